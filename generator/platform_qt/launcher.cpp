#include "generator/platform_qt/launcher.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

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

WaitOutcome QtLauncher::start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                       int /*style*/) {
  QProcess process;
  process.setWorkingDirectory(folder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  QEventLoop wait;
  QObject::connect(&process, &QProcess::finished, &wait, &QEventLoop::quit);
  QObject::connect(&process, &QProcess::errorOccurred, &wait, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) wait.quit();
  });
  process.start(program, arguments);
  if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart) wait.exec();
  if (process.error() == QProcess::FailedToStart) return {false, 0, process.errorString()};
  if (process.exitStatus() == QProcess::CrashExit) return {true, -1, {}};
  return {true, process.exitCode(), {}};
}

}  // namespace platform_qt
