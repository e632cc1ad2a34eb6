#pragma once
// The console window a waited-for program runs in: it shows what the program
// writes and passes each line typed into its input line to the program's
// standard input, so that the program's questions can be answered. Closing
// it while the program runs asks whether to stop the calculation: Yes stops
// the program and closes the window once the program has gone. It keeps
// its text for the next look. It opens 80 columns wide, and a longer line
// wraps.
#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

namespace platform_qt {

class ConsoleWindow final : public QWidget {
  Q_OBJECT
 public:
  ConsoleWindow();

  // A new run: the earlier text goes and the window is shown in the start
  // style 0..6 (0 hidden, 1 normal, 2 minimised, 3 maximised, 4 normal
  // without the focus, 5 as it was, 6 minimised without the focus).
  void begin(const QString& title, int style);
  // The program's output, UTF-8 as it comes (a character may be split
  // between two pieces).
  void add_output(const QByteArray& bytes);
  // The program has ended: the input line goes grey and the title says how.
  void end(const QString& outcome);
  // Ends the program as Yes to the question does.
  void stop() {
    if (running_) emit stop_asked();
  }
  // The program was ended on the user's word: a line says so below its text.
  void show_stopped();
  bool running() const { return running_; }
  // Up to "most" of the last lines that hold text, after any blank line
  // above them, joined by line ends.
  QString last_lines(int most) const;

  QPlainTextEdit* output;
  QLineEdit* input;

 signals:
  // A typed line, UTF-8 with its line end.
  void line_entered(const QByteArray& line);
  // The user answered Yes to stopping the program.
  void stop_asked();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void show_in_style(int style);
  bool other_window_open() const;
  void append(const QString& text);
  void send_input();

  QStringDecoder decoder_{QStringDecoder::Utf8};
  QString title_;
  bool running_ = false;
  bool close_when_ended_ = false;
};

// "¿Detener el cálculo?" in the shared Yes/No box: true on Yes.
bool stop_confirmed();

}  // namespace platform_qt
