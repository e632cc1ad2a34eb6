/*
 * Builds a modal dialog from a style number. Its low four bits choose the buttons and the answer
 * Esc gives, and bits 0x70 choose the icon. Every button ends the dialog with its answer code,
 * which QtMessageBox::show returns from exec. The dialog is parented to the active window and its
 * size is fixed by its layout.
 */
#include "generator/platform_qt/message_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace platform_qt {
namespace {

struct ButtonSet {
  std::int16_t style;
  std::initializer_list<std::pair<const char*, std::int16_t>> buttons;
  std::int16_t escape_answer;
};

// Unknown button bits fall back to the OK set. For example, style 52 (aviso) gives 52 & 0x0F = 4,
// the Yes/No set, whose escape answer 0 leaves Esc without effect.
const ButtonSet& button_set(std::int16_t style) {
  static const ButtonSet sets[] = {
      {estilo::aceptar, {{"Aceptar", respuesta::aceptar}}, respuesta::aceptar},
      {estilo::si_no_cancelar,
       {{"Sí", respuesta::si}, {"No", respuesta::no}, {"Cancelar", respuesta::cancelar}},
       respuesta::cancelar},
      {estilo::si_no, {{"Sí", respuesta::si}, {"No", respuesta::no}}, 0},
  };
  for (const ButtonSet& set : sets)
    if (set.style == (style & 0x0F)) return set;
  return sets[0];
}

QStyle::StandardPixmap icon_of(std::int16_t style) {
  switch (style & 0x70) {
    case estilo::icono_pregunta: return QStyle::SP_MessageBoxQuestion;
    case estilo::icono_exclamacion: return QStyle::SP_MessageBoxWarning;
    case estilo::icono_informacion: return QStyle::SP_MessageBoxInformation;
    case 16: return QStyle::SP_MessageBoxCritical;
    // SP_CustomBase stands for no icon, and the constructor then adds no picture.
    default: return QStyle::SP_CustomBase;
  }
}

// The programs break a message's lines with CR, CR LF or LF; a label breaks
// only at LF and shows a lone CR as a blank.
QString with_line_feeds(QString prompt) {
  // CR LF goes first, because replacing lone CRs first would turn each CR LF into two line feeds.
  return prompt.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

MessageDialog::MessageDialog(const QString& prompt, std::int16_t style, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(title);
  setModal(true);
  auto* text_row = new QHBoxLayout;
  if (const auto icon = icon_of(style); icon != QStyle::SP_CustomBase) {
    auto* picture = new QLabel;
    picture->setPixmap(this->style()->standardIcon(icon).pixmap(32, 32));
    picture->setAlignment(Qt::AlignTop);
    text_row->addWidget(picture);
  }
  auto* text = new QLabel(with_line_feeds(prompt));
  text->setTextFormat(Qt::PlainText);
  // Only prompts over 60 characters wrap; shorter ones stay on the lines they were given.
  text->setWordWrap(prompt.size() > 60);
  text_row->addWidget(text, 1);

  auto* button_row = new QHBoxLayout;
  button_row->addStretch();
  const ButtonSet& set = button_set(style);
  for (const auto& [caption, answer] : set.buttons) add_button(*button_row, QString::fromUtf8(caption), answer);
  button_row->addStretch();
  escape_answer_ = set.escape_answer;

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(text_row);
  layout->addLayout(button_row);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void MessageDialog::add_button(QHBoxLayout& row, const QString& caption, std::int16_t answer) {
  auto* button = new QPushButton(caption);
  button->setAutoDefault(true);
  // The row already holds the leading stretch, so a count of 1 means no button has been added yet.
  if (row.count() == 1) button->setDefault(true);  // the first button answers Enter
  // exec returns the value given to done, so the answer code becomes the dialog's result.
  connect(button, &QPushButton::clicked, this, [this, answer] { done(answer); });
  row.addWidget(button);
}

QAbstractButton* MessageDialog::button(const QString& caption) const {
  // Matches the shown caption exactly, and gives nullptr when no push button has it.
  for (auto* candidate : findChildren<QPushButton*>())
    if (candidate->text() == caption) return candidate;
  return nullptr;
}

void MessageDialog::reject() {
  // Esc and the window's close button both arrive here; with 0 the dialog stays open.
  if (escape_answer_ != 0) done(escape_answer_);
}

std::int16_t QtMessageBox::show(const QString& prompt, std::int16_t style, const QString& title) {
  MessageDialog dialog(prompt, style, title, QApplication::activeWindow());
  return static_cast<std::int16_t>(dialog.exec());
}

}  // namespace platform_qt
