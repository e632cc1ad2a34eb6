#pragma once
// A text box whose length limit, as on Windows, stops only what the user
// puts in: typed keys, pastes (keys, context menu, middle button), drops and
// input-method text are cut to what fits, while a text set by code is kept
// whole. QLineEdit's own maximum length would cut setText too, so that a
// value opened from a file would silently lose its last digits.
// A text set by code shows from its first character, as a Windows box
// does: QLineEdit puts the cursor at the end, so that a box narrower than
// its text would show 3.015 as ".015". A text longer than the box can show
// (one read from a file, past the box's length) shows whole in its tooltip.
#include <QClipboard>
#include <QLineEdit>

namespace platform_qt {

class TextBox : public QLineEdit {
 public:
  explicit TextBox(QWidget* parent = nullptr);
  explicit TextBox(const QString& text, QWidget* parent = nullptr);

  // Characters the user may bring the text to; 0 for no limit.
  void set_typing_limit(int characters);
  int typing_limit() const { return limit_; }

  // Puts the clipboard's text over the selection, cut to what fits.
  void paste_within_limit(QClipboard::Mode mode = QClipboard::Clipboard);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Qt lowers the modified flag in setText and nowhere else (the flag is
  // never read by QLineEdit); the box keeps it raised, so that a lowered
  // flag tells a text just set by code, also one equal to the text before.
  void show_start_of_text_set_by_code();

  // The tooltip holds a text the box cannot show whole, and goes when the
  // text fits again; a tooltip of the caller's own stays.
  void show_whole_text_in_tooltip();
  QString text_in_tooltip_;

  // While the user edits the box, a text code sets in it (a handler
  // rewriting what was typed) leaves the cursor where the edit put it.
  class UserEdit {
   public:
    explicit UserEdit(TextBox& box) : box_(box) { ++box_.user_edits_; }
    ~UserEdit() {
      if (--box_.user_edits_ == 0) box_.setModified(true);
    }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;

   private:
    TextBox& box_;
  };

  // The part of a text put over `replaced` characters that keeps the box
  // within its limit: nothing when the text is already at or past it.
  QString fitting(const QString& text, qsizetype replaced) const;

  int limit_ = 0;
  int user_edits_ = 0;
};

}  // namespace platform_qt
