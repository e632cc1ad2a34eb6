/*
 * Drives a QPrinter, or a PDF file when there is no default printer, in twips. Positions are kept
 * in twips and turned into device units at the printer's resolution when drawn. The painter is
 * made on the first draw, and pages wait in page_pending_, so nothing reaches the document until
 * something is drawn; end_document closes it.
 */
#include "generator/platform_qt/print_surface.h"

#include <QFontMetrics>
#include <QPrinterInfo>

namespace platform_qt {
namespace {
constexpr int twips_per_inch = 1440;
}

PrinterSurface::PrinterSurface(const QString& pdf_folder, const QString& document_name)
    : printer_(QPrinter::HighResolution), font_("DejaVu Sans Mono", 10) {
  printer_.setDocName(document_name);
  if (QPrinterInfo::defaultPrinter().isNull()) {
    // Adds a slash only when one is missing: "out" and "doc" give "out/doc.pdf".
    pdf_path_ = pdf_folder + (pdf_folder.endsWith('/') ? "" : "/") + document_name + ".pdf";
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdf_path_);
  }
}

int PrinterSurface::to_device(int twips) const {
  // Widened so the product cannot overflow int; at 1200 dpi, 720 twips give 600 device units.
  return static_cast<int>(static_cast<long long>(twips) * printer_.resolution() / twips_per_inch);
}
int PrinterSurface::to_twips(int device) const {
  return static_cast<int>(static_cast<long long>(device) * twips_per_inch / printer_.resolution());
}

// The document starts with the first thing drawn, so that a surface made
// and never used leaves no empty file behind; a new page, too, waits for
// something to be drawn on it.
QPainter& PrinterSurface::painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&printer_);
    painter_->setFont(font_);
  }
  if (page_pending_) {
    printer_.newPage();
    page_pending_ = false;
  }
  return *painter_;
}

void PrinterSurface::set_paper(QPageSize::PageSizeId paper) { printer_.setPageSize(QPageSize(paper)); }

int PrinterSurface::page_width() const {
  return to_twips(printer_.pageLayout().paintRectPixels(printer_.resolution()).width());
}
int PrinterSurface::page_height() const {
  return to_twips(printer_.pageLayout().paintRectPixels(printer_.resolution()).height());
}

void PrinterSurface::set_font(const QFont& font) {
  font_ = font;
  if (painter_) painter_->setFont(font_);
}

int PrinterSurface::text_width(const QString& text) const {
  return to_twips(QFontMetrics(font_, &printer_).horizontalAdvance(text));
}
int PrinterSurface::text_height() const { return to_twips(QFontMetrics(font_, &printer_).height()); }

void PrinterSurface::move_to(int x, int y) {
  x_ = x;
  y_ = y;
}

void PrinterSurface::print(const QString& text) {
  const QFontMetrics metrics(font_, &printer_);
  // drawText takes the baseline, so adding the ascent turns y_, the top of the line, into it.
  painter().drawText(to_device(x_), to_device(y_) + metrics.ascent(), text);
  x_ += text_width(text);
}

void PrinterSurface::end_line() {
  x_ = 0;
  y_ += text_height();
}

void PrinterSurface::new_page() {
  // Begins the document if needed and turns an earlier pending page into a real one, before
  // deferring this one.
  painter();
  page_pending_ = true;
  ++page_;
  move_to(0, 0);
}

QString PrinterSurface::end_document() {
  // Cleared first so that closing adds no trailing empty page.
  page_pending_ = false;
  painter().end();
  painter_.reset();
  return pdf_path_;
}

}  // namespace platform_qt
