#include "generator/platform_qt/console_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/services.h"

namespace platform_qt {
namespace {
// As much as a console keeps to scroll back through.
constexpr int lines_kept = 5000;
constexpr int columns = 80;
constexpr int lines = 25;
}  // namespace

ConsoleWindow::ConsoleWindow()
    : QWidget(nullptr, Qt::Window), output(new QPlainTextEdit(this)), input(new QLineEdit(this)) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  output->setFont(fixed);
  output->setReadOnly(true);
  output->setMaximumBlockCount(lines_kept);
  // A line longer than the window goes on below rather than out of sight.
  output->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  output->setWordWrapMode(QTextOption::WrapAnywhere);
  output->setFocusPolicy(Qt::NoFocus);
  input->setFont(fixed);
  input->setEnabled(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(output);
  layout->addWidget(input);
  // 80 columns by 25 lines, as a console opens: the text's room and what
  // lies around it, the frame, the document margin, the cursor and the
  // scroll bar.
  const QFontMetrics metrics(fixed);
  const int margin = static_cast<int>(std::ceil(output->document()->documentMargin()));
  const int around_text = 2 * (output->frameWidth() + margin);
  const QMargins window = layout->contentsMargins();
  resize(window.left() + window.right() + around_text + metrics.horizontalAdvance(QString(columns, '0')) +
             output->cursorWidth() + output->verticalScrollBar()->sizeHint().width(),
         window.top() + window.bottom() + around_text + metrics.lineSpacing() * lines + layout->spacing() +
             input->sizeHint().height());
  connect(input, &QLineEdit::returnPressed, this, &ConsoleWindow::send_input);
}

void ConsoleWindow::begin(const QString& title, int style) {
  running_ = true;
  close_when_ended_ = false;
  setAttribute(Qt::WA_QuitOnClose, true);
  decoder_.resetState();
  output->clear();
  title_ = title;
  setWindowTitle(title_);
  input->clear();
  input->setEnabled(true);
  show_in_style(style);
  input->setFocus();
}

void ConsoleWindow::show_in_style(int style) {
  const bool keeps_focus_away = style == 4 || style == 6;
  setAttribute(Qt::WA_ShowWithoutActivating, keeps_focus_away);
  switch (style) {
    case 0: return hide();
    case 2:
    case 6: showMinimized(); break;
    case 3: showMaximized(); break;
    case 5: show(); break;
    default: showNormal(); break;
  }
  if (keeps_focus_away) return;
  raise();
  activateWindow();
}

void ConsoleWindow::append(const QString& text) {
  QScrollBar* bar = output->verticalScrollBar();
  const bool at_end = bar->value() == bar->maximum();
  output->moveCursor(QTextCursor::End);
  output->insertPlainText(text);
  if (at_end) bar->setValue(bar->maximum());
}

void ConsoleWindow::add_output(const QByteArray& bytes) {
  QString text = decoder_.decode(bytes);
  text.remove('\r');
  append(text);
}

// A console echoes what is typed.
void ConsoleWindow::send_input() {
  const QString line = input->text() + '\n';
  input->clear();
  append(line);
  emit line_entered(line.toUtf8());
}

bool ConsoleWindow::other_window_open() const {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(), [this](const QWidget* window) {
    return window != this && window->isVisible() && window->testAttribute(Qt::WA_QuitOnClose) &&
           (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
  });
}

// An idle console keeps the application going only when the program's
// other windows closed during the run: leaving otherwise closes it too.
void ConsoleWindow::end(const QString& outcome) {
  running_ = false;
  input->setEnabled(false);
  setWindowTitle(title_ + " - " + outcome);
  setAttribute(Qt::WA_QuitOnClose, !other_window_open());
  if (std::exchange(close_when_ended_, false)) close();
}

QString ConsoleWindow::last_lines(int most) const {
  const QStringList all = output->toPlainText().split('\n');
  QStringList last;
  auto line = all.crbegin();
  while (line != all.crend() && line->trimmed().isEmpty()) ++line;
  for (; line != all.crend() && !line->trimmed().isEmpty() && last.size() < most; ++line) last.prepend(*line);
  return last.join('\n');
}

void ConsoleWindow::show_stopped() {
  const bool at_line_start = output->document()->isEmpty() || output->toPlainText().endsWith('\n');
  append(QString(at_line_start ? "" : "\n") + "Cálculo detenido por el usuario\n");
}

// A Yes/No question, so that neither Esc nor the close button stops a run
// by a reflex. The program may have ended by itself while it was asked;
// either way the window closes as asked once its end has been told.
void ConsoleWindow::closeEvent(QCloseEvent* event) {
  if (!running_) return QWidget::closeEvent(event);
  event->ignore();
  if (!stop_confirmed()) return;
  close_when_ended_ = true;
  stop();
}

bool stop_confirmed() { return message_box().show("¿Detener el cálculo?", estilo::pregunta, "") == respuesta::si; }

}  // namespace platform_qt
