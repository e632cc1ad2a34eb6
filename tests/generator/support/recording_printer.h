#pragma once
// A printer that records what is printed where, with the metrics of a
// fixed-pitch font: every character 120 twips wide (Courier 10 is 6 points),
// every line 240 twips high, on a printable area of 11000 x 15000 twips.
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>

#include "generator/platform_qt/print_surface.h"

namespace brelto::generator_test {

struct PrintedText {
  int page;
  int x;
  int y;
  QString text;
};

struct PrintedDocument {
  QString folder;
  QString name;
  QPageSize::PageSizeId paper = QPageSize::Letter;
  QFont font;
  std::vector<PrintedText> texts;
  int pages = 0;  // pages that went out
  bool ended = false;

  // The texts of a page that start at that height, joined in order.
  QString line(int page, int y) const {
    QString joined;
    for (const PrintedText& t : texts)
      if (t.page == page && t.y == y) joined += t.text;
    return joined;
  }
};

class RecordingSurface final : public platform_qt::PrintSurface {
 public:
  static constexpr int char_width = 120;
  static constexpr int line_height = 240;
  static constexpr int width = 11000;
  static constexpr int height = 15000;

  explicit RecordingSurface(PrintedDocument& document) : document_(document) {}

  void set_paper(QPageSize::PageSizeId paper) override { document_.paper = paper; }
  int page_width() const override { return width; }
  int page_height() const override { return height; }
  void set_font(const QFont& font) override { document_.font = font; }
  int text_width(const QString& text) const override { return char_width * static_cast<int>(text.size()); }
  int text_height() const override { return line_height; }
  int current_x() const override { return x_; }
  int current_y() const override { return y_; }
  void move_to(int x, int y) override {
    x_ = x;
    y_ = y;
  }
  void print(const QString& text) override {
    if (!text.isEmpty()) {
      document_.texts.push_back({page_, x_, y_, text});
      document_.pages = page_;
    }
    x_ += text_width(text);
  }
  void end_line() override {
    x_ = 0;
    y_ += line_height;
  }
  int page_number() const override { return page_; }
  void new_page() override {
    ++page_;
    move_to(0, 0);
  }
  QString end_document() override {
    document_.ended = true;
    return {};
  }

 private:
  PrintedDocument& document_;
  int page_ = 1;
  int x_ = 0;
  int y_ = 0;
};

class RecordingPrinters final : public platform_qt::Printers {
 public:
  std::unique_ptr<platform_qt::PrintSurface> default_printer(const QString& pdf_folder,
                                                             const QString& document_name) override {
    PrintedDocument& document = documents.emplace_back();
    document.folder = pdf_folder;
    document.name = document_name;
    return std::make_unique<RecordingSurface>(document);
  }
  std::deque<PrintedDocument> documents;
};

}  // namespace brelto::generator_test
