#pragma once
// The printer as the viewer drives it: measures and positions in twips, a
// current position that printed text moves right and each ended line moves
// down, numbered pages, and an end of document. Without a printer the pages
// go to a PDF file.
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

namespace platform_qt {

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  virtual void set_paper(QPageSize::PageSizeId paper) = 0;
  // The printable area.
  virtual int page_width() const = 0;
  virtual int page_height() const = 0;
  virtual void set_font(const QFont& font) = 0;
  virtual int text_width(const QString& text) const = 0;
  virtual int text_height() const = 0;
  virtual int current_x() const = 0;
  virtual int current_y() const = 0;
  virtual void move_to(int x, int y) = 0;
  // Prints at the current position and moves right past the text.
  virtual void print(const QString& text) = 0;
  // Moves to the left edge, one line lower.
  virtual void end_line() = 0;
  // 1 on the first page.
  virtual int page_number() const = 0;
  // Opens the next page; a page opened and never printed on is dropped.
  virtual void new_page() = 0;
  // Finishes the document: "" when it went to a printer, else the PDF's path.
  virtual QString end_document() = 0;
};

class PrinterSurface final : public PrintSurface {
 public:
  // The default printer; without one, <pdf_folder>/<document_name>.pdf.
  PrinterSurface(const QString& pdf_folder, const QString& document_name);

  void set_paper(QPageSize::PageSizeId paper) override;
  int page_width() const override;
  int page_height() const override;
  void set_font(const QFont& font) override;
  int text_width(const QString& text) const override;
  int text_height() const override;
  int current_x() const override { return x_; }
  int current_y() const override { return y_; }
  void move_to(int x, int y) override;
  void print(const QString& text) override;
  void end_line() override;
  int page_number() const override { return page_; }
  void new_page() override;
  QString end_document() override;

 private:
  int to_device(int twips) const;
  int to_twips(int device) const;
  QPainter& painter();

  QPrinter printer_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  QString pdf_path_;
  int x_ = 0;
  int y_ = 0;
  int page_ = 1;
  bool page_pending_ = false;
};

// Where documents are printed; tests give a recording fake.
class Printers {
 public:
  virtual ~Printers() = default;
  // The default printer, or a PDF named after the document in the folder.
  virtual std::unique_ptr<PrintSurface> default_printer(const QString& pdf_folder, const QString& document_name) = 0;
};

class SystemPrinters final : public Printers {
 public:
  std::unique_ptr<PrintSurface> default_printer(const QString& pdf_folder, const QString& document_name) override {
    return std::make_unique<PrinterSurface>(pdf_folder, document_name);
  }
};

}  // namespace platform_qt
