#pragma once
// Starting other programs. Programs are always given as a program and an
// argument vector, never as a command line a shell would read.
#include <QString>
#include <QStringList>
#include <memory>

namespace platform_qt {

// How a waited-for program ended: its exit status, or why it never started.
struct WaitOutcome {
  bool started = false;
  int status = 0;        // exit status; -1 when a signal ended it
  QString failure;       // the system's reason when it did not start
  int start_error = 0;   // then: 53 no such program, 70 not executable
  bool stopped = false;  // the user ended it from its console
  QString last_lines;    // its console's last lines that hold text, for a failure's box
};

namespace start_error {
constexpr int missing = 53;
constexpr int not_executable = 70;
}  // namespace start_error

class ConsoleWindow;

class Launcher {
 public:
  virtual ~Launcher() = default;
  // The first of the candidates found on the search path, or "".
  virtual QString find_program(const QStringList& candidates) = 0;
  // Starts a program and returns at once; false when it could not start.
  virtual bool start(const QString& program, const QStringList& arguments) = 0;
  // Hands a file to the desktop's program for it; false when none took it.
  virtual bool open(const QString& file) = 0;
  // Opens a web address in the desktop's browser; false when none took it.
  virtual bool open_address(const QString& address) = 0;
  // Starts a program in a folder and waits for its end while the windows
  // keep processing events. The program runs in a console window of ours,
  // shown in the window style 0..6; closing that window during the run and
  // answering Yes ends the program.
  virtual WaitOutcome start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                     int style) = 0;
  // Ends the program being waited for, as Yes in its console does; nothing
  // when none runs.
  virtual void stop_waited() = 0;
};

// The program keeps the application alive while it runs: with every other
// window closed, the console stays until the program has ended and the user
// closes it.
class QtLauncher final : public Launcher {
 public:
  QtLauncher();
  ~QtLauncher() override;
  QString find_program(const QStringList& candidates) override;
  bool start(const QString& program, const QStringList& arguments) override;
  bool open(const QString& file) override;
  bool open_address(const QString& address) override;
  WaitOutcome start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                             int style) override;
  void stop_waited() override;

  // The console of the last wait, nullptr before the first.
  ConsoleWindow* console() const { return console_.get(); }

 private:
  std::unique_ptr<ConsoleWindow> console_;
};

}  // namespace platform_qt
