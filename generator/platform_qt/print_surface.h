#pragma once
// The printer as the viewer drives it: measures and positions in twips, a
// current position that each printed line moves down, new pages, and an end
// of document. Without a printer the pages go to a PDF file.
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

namespace platform_qt {

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;
  // The printable area.
  virtual int page_width() const = 0;
  virtual int page_height() const = 0;
  virtual void set_font(const QFont& font) = 0;
  virtual int text_width(const QString& text) const = 0;
  virtual int text_height() const = 0;
  virtual int current_x() const = 0;
  virtual int current_y() const = 0;
  virtual void move_to(int x, int y) = 0;
  // Prints at the current position, then moves to the start of the next line.
  virtual void print(const QString& text) = 0;
  virtual void new_page() = 0;
  // Finishes the document: "" when it went to a printer, else the PDF's path.
  virtual QString end_document() = 0;
};

class PrinterSurface final : public PrintSurface {
 public:
  // The default printer; without one, <pdf_folder>/<document_name>.pdf.
  PrinterSurface(const QString& pdf_folder, const QString& document_name);

  int page_width() const override;
  int page_height() const override;
  void set_font(const QFont& font) override;
  int text_width(const QString& text) const override;
  int text_height() const override;
  int current_x() const override { return x_; }
  int current_y() const override { return y_; }
  void move_to(int x, int y) override;
  void print(const QString& text) override;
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
};

}  // namespace platform_qt
