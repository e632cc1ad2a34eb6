/*
 * Runs other programs through Qt: detached starts, desktop opens and waited runs. start_and_wait
 * starts a QProcess and streams its merged output to a ConsoleWindow that is made once and reused.
 * It sends the console's typed lines and stop requests to the process and runs a local event loop
 * until the program finishes.
 */
#include "generator/platform_qt/launcher.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QEventLoopLocker>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "generator/platform_qt/console_window.h"

namespace platform_qt {

QString QtLauncher::find_program(const QStringList& candidates) {
  for (const QString& candidate : candidates)
    if (!QStandardPaths::findExecutable(candidate).isEmpty()) return candidate;
  return {};
}

bool QtLauncher::start(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

bool QtLauncher::open(const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }

bool QtLauncher::open_address(const QString& address) { return QDesktopServices::openUrl(QUrl(address)); }

QtLauncher::QtLauncher() = default;
QtLauncher::~QtLauncher() = default;

namespace {

WaitOutcome not_started(const QString& program, const QProcess& process) {
  // A program that exists as a path or is found on the search path, yet did not start, counts as
  // not executable (70); otherwise it counts as missing (53).
  const int error = QFileInfo::exists(program) || !QStandardPaths::findExecutable(program).isEmpty()
                        ? start_error::not_executable
                        : start_error::missing;
  return {false, 0, process.errorString(), error};
}

QString outcome_text(const WaitOutcome& outcome) {
  if (outcome.stopped) return "detenido por el usuario";
  return outcome.status == -1 ? QString("terminado por una señal")
                              : "terminado con el código " + QString::number(outcome.status);
}

}  // namespace

WaitOutcome QtLauncher::start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                       int style) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // waitForStarted(-1) blocks with no time limit until the start succeeds or fails.
  if (!process.waitForStarted(-1)) return not_started(program, process);

  if (!console_) console_ = std::make_unique<ConsoleWindow>();
  ConsoleWindow& console = *console_;
  console.begin((QStringList{QFileInfo(program).fileName()} + arguments).join(' '), style);
  // These connections capture process and stopped by reference. Each has the process as sender or
  // context, so all of them end when process is destroyed at return.
  QObject::connect(&process, &QProcess::readyReadStandardOutput, &console,
                   [&] { console.add_output(process.readAllStandardOutput()); });
  QObject::connect(&console, &ConsoleWindow::line_entered, &process,
                   [&](const QByteArray& line) { process.write(line); });
  // Killed outright, so that it ends at once whatever it is doing: the
  // engine replaces its checkpoint whole, so only the work since the last
  // one is lost.
  bool stopped = false;
  QObject::connect(&console, &ConsoleWindow::stop_asked, &process, [&] {
    if (process.state() == QProcess::NotRunning) return;
    stopped = true;
    process.kill();
  });
  // Closing the last window must not end the application, and with it
  // this wait and the program.
  const QEventLoopLocker program_running;
  QEventLoop wait;
  QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
  if (process.state() != QProcess::NotRunning) wait.exec();
  // Reads the output still unread when the program ended.
  console.add_output(process.readAllStandardOutput());

  // How the program said it ended: the lines it wrote last.
  constexpr int lines_quoted = 3;
  // A crash, which includes being killed after a stop, gives -1 as the status.
  const WaitOutcome outcome{true,    process.exitStatus() == QProcess::CrashExit ? -1 : process.exitCode(),
                            {},      0,
                            stopped, console.last_lines(lines_quoted)};
  if (stopped) console.show_stopped();
  console.end(outcome_text(outcome));
  return outcome;
}

void QtLauncher::stop_waited() {
  // Does nothing before the first wait, while no console exists yet.
  if (console_) console_->stop();
}

}  // namespace platform_qt
