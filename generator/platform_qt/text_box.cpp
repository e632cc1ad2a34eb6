#include "generator/platform_qt/text_box.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "generator/platform_qt/text_room.h"

namespace platform_qt {

TextBox::TextBox(QWidget* parent) : TextBox(QString(), parent) {}

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
  show_start_of_text_set_by_code();
  // setText signals a new text before the cursor's move, and an unchanged
  // text only by that move or by the selection it drops; all of them before
  // setText returns, so a cursor the caller places afterwards stays there.
  // (An unchanged text with the cursor at its end already signals nothing,
  // and the box goes on showing what it showed.)
  connect(this, &QLineEdit::textChanged, this, &TextBox::show_start_of_text_set_by_code);
  connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::show_start_of_text_set_by_code);
  connect(this, &QLineEdit::selectionChanged, this, &TextBox::show_start_of_text_set_by_code);
  connect(this, &QLineEdit::textChanged, this, &TextBox::show_whole_text_in_tooltip);
}

void TextBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  show_whole_text_in_tooltip();
}

void TextBox::show_whole_text_in_tooltip() {
  const bool cut = width_for_text(*this, text()) > width();
  if (cut) {
    setToolTip(text());
  } else if (!text_in_tooltip_.isNull() && toolTip() == text_in_tooltip_) {
    setToolTip({});
  }
  text_in_tooltip_ = cut ? text() : QString();
}

void TextBox::show_start_of_text_set_by_code() {
  if (isModified() || user_edits_ > 0) return;
  setModified(true);
  setCursorPosition(0);
}

void TextBox::set_typing_limit(int characters) { limit_ = std::max(characters, 0); }

QString TextBox::fitting(const QString& text, qsizetype replaced) const {
  if (limit_ == 0) return text;
  const qsizetype kept = QLineEdit::text().size() - replaced;
  return text.left(std::max<qsizetype>(limit_ - kept, 0));
}

void TextBox::paste_within_limit(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString pasted = fitting(QGuiApplication::clipboard()->text(mode), selectedText().size());
  if (!pasted.isEmpty() || hasSelectedText()) insert(pasted);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const UserEdit editing(*this);
  if (limit_ == 0 || isReadOnly()) return QLineEdit::keyPressEvent(event);
  if (event->matches(QKeySequence::Paste)) {
    paste_within_limit();
    return event->accept();
  }
  const QString& text = event->text();
  const bool inserts = !text.isEmpty() && text.front().isPrint();
  const QString typed = inserts ? fitting(text, selectedText().size()) : text;
  if (typed == text) return QLineEdit::keyPressEvent(event);
  // The same key carrying only what fits; a key with nothing left to type
  // is taken here, so that it reaches no other control.
  QKeyEvent cut(event->type(), event->key(), event->modifiers(), event->nativeScanCode(), event->nativeVirtualKey(),
                event->nativeModifiers(), typed, event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&cut);
  event->accept();
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const UserEdit editing(*this);
  const QString committed = fitting(event->commitString(), selectedText().size() + event->replacementLength());
  if (committed == event->commitString()) return QLineEdit::inputMethodEvent(event);
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(committed, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&cut);
  event->setAccepted(cut.isAccepted());
}

void TextBox::dropEvent(QDropEvent* event) {
  const UserEdit editing(*this);
  // A drop inserts at the drop point; text moved within the box leaves its
  // old place afterwards, so it takes no room.
  const bool moved_within = event->source() == this && event->dropAction() == Qt::MoveAction;
  const QString dropped = event->mimeData()->text();
  const QString kept = fitting(dropped, moved_within ? selectedText().size() : 0);
  if (kept == dropped) return QLineEdit::dropEvent(event);
  QMimeData cut_text;
  cut_text.setText(kept);
  QDropEvent cut(event->position(), event->possibleActions(), &cut_text, event->buttons(), event->modifiers(),
                 event->type());
  cut.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&cut);
  event->setDropAction(cut.dropAction());
  event->setAccepted(cut.isAccepted());
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  const UserEdit editing(*this);
  if (limit_ == 0 || event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
    return QLineEdit::mouseReleaseEvent(event);
  if (!isReadOnly()) {
    deselect();
    paste_within_limit(QClipboard::Selection);
  }
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  if (limit_ == 0) return QLineEdit::contextMenuEvent(event);
  QMenu* menu = createStandardContextMenu();
  // The entry Qt wired to paste() is the one whose connection comes undone;
  // Qt 6 makes that connection by name, so it is undone by name.
  for (QAction* entry : menu->actions())
    if (disconnect(entry, SIGNAL(triggered()), this, SLOT(paste())) ||
        disconnect(entry, &QAction::triggered, this, &QLineEdit::paste))
      connect(entry, &QAction::triggered, this, [this] { paste_within_limit(); });
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

}  // namespace platform_qt
