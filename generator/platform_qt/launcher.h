#pragma once
// Starting other programs. Programs are always given as a program and an
// argument vector, never as a command line a shell would read.
#include <QString>
#include <QStringList>

namespace platform_qt {

// How a waited-for program ended: its exit status, or why it never started.
struct WaitOutcome {
  bool started = false;
  int status = 0;       // exit status; -1 when a signal ended it
  QString failure;      // the system's reason when it did not start
};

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
  // keep processing events. The style is the window style 0..6 of the
  // program's console.
  virtual WaitOutcome start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                     int style) = 0;
};

class QtLauncher final : public Launcher {
 public:
  QString find_program(const QStringList& candidates) override;
  bool start(const QString& program, const QStringList& arguments) override;
  bool open(const QString& file) override;
  bool open_address(const QString& address) override;
  WaitOutcome start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                             int style) override;
};

}  // namespace platform_qt
