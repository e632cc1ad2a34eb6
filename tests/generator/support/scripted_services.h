#pragma once
// Scripted fakes of the platform services. Each fake takes the calls the
// test announced, in order, and answers them as scripted; any other call is
// recorded as unexpected. problems() lists what went wrong, so a fixture can
// fail a test for an unexpected call or an expected one that never came.
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/file_chooser.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/program_end.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/shutdown.h"
#include "generator/platform_qt/volumes.h"
#include "tests/generator/support/recording_printer.h"

namespace brelto::generator_test {

template <class Answer>
class Script {
 public:
  explicit Script(QString name, Answer fallback) : name_(std::move(name)), fallback_(std::move(fallback)) {}

  void expect(const QString& call, Answer answer) { expected_.emplace_back(call, std::move(answer)); }

  Answer take(const QString& call) {
    calls.push_back(call);
    if (expected_.empty() || expected_.front().first != call) {
      unexpected_ << call;
      return fallback_;
    }
    Answer answer = std::move(expected_.front().second);
    expected_.pop_front();
    return answer;
  }

  QStringList problems() const {
    QStringList found;
    for (const QString& call : unexpected_) found << name_ + ": unexpected call " + call;
    for (const auto& [call, answer] : expected_) found << name_ + ": expected call never came " + call;
    return found;
  }

  QStringList calls;

 private:
  QString name_;
  Answer fallback_;
  std::deque<std::pair<QString, Answer>> expected_;
  QStringList unexpected_;
};

// Calls read "<style> <prompt>".
class ScriptedMessageBox final : public platform_qt::MessageBox {
 public:
  void expect(std::int16_t style, const QString& prompt, std::int16_t answer) {
    script.expect(QString::number(style) + " " + prompt, answer);
  }
  std::int16_t show(const QString& prompt, std::int16_t style, const QString& title) override {
    titles << title;
    return script.take(QString::number(style) + " " + prompt);
  }
  Script<std::int16_t> script{"message box", platform_qt::respuesta::aceptar};
  QStringList titles;
};

// Calls read "<folder> <filter>"; an empty answer is a cancel.
class ScriptedFileChooser final : public platform_qt::FileChooser {
 public:
  std::optional<QString> choose(const QString& folder, const QString& filter) override {
    QString chosen = script.take(folder + " " + filter);
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
  }
  Script<QString> script{"file chooser", {}};
};

// Calls read "start <program> <arguments...>", "open <file>", "open address <address>" or
// "wait <folder> <style> <program> <arguments...>". find_program answers
// from the programs the test declares installed.
class ScriptedLauncher final : public platform_qt::Launcher {
 public:
  QString find_program(const QStringList& candidates) override {
    for (const QString& candidate : candidates)
      if (installed.contains(candidate)) return candidate;
    return {};
  }
  bool start(const QString& program, const QStringList& arguments) override {
    return starts.take(QStringList({"start", program}).join(' ') +
                       (arguments.isEmpty() ? "" : " " + arguments.join(' ')));
  }
  bool open(const QString& file) override { return starts.take("open " + file); }
  bool open_address(const QString& address) override { return starts.take("open address " + address); }
  platform_qt::WaitOutcome start_and_wait(const QString& program, const QStringList& arguments, const QString& folder,
                                          int style) override {
    if (const std::function<void()> action = std::exchange(during_wait, nullptr)) action();
    return waits.take(QStringList({"wait", folder, QString::number(style), program}).join(' ') +
                      (arguments.isEmpty() ? "" : " " + arguments.join(' ')));
  }
  void stop_waited() override { starts.take("stop"); }
  QStringList installed;
  Script<bool> starts{"launcher", false};
  Script<platform_qt::WaitOutcome> waits{"launcher", {}};
  // What the user does while the next program "runs".
  std::function<void()> during_wait;
};

class RecordingShutdown final : public platform_qt::Shutdown {
 public:
  void power_off() override { script.take("power off"); }
  Script<bool> script{"shutdown", false};
};

// The call reads "end now"; the fake returns, where the real one never does.
class RecordingProgramEnd final : public platform_qt::ProgramEnd {
 public:
  void end_now() override { script.take("end now"); }
  Script<bool> script{"program end", false};
};

class FakeVolumes final : public platform_qt::Volumes {
 public:
  QStringList roots() override { return listed; }
  QStringList listed;
};

// Installs the fakes for one test, and puts the shared state back to its
// start: every test begins with a fresh mdkalp.
struct ScriptedServices {
  ScriptedServices() {
    platform_qt::services() = {&message_box, &file_chooser, &launcher, &shutdown, &volumes, &program_end, &printers};
    mdkalp = Mdkalp{};
  }
  ~ScriptedServices() { platform_qt::services() = {}; }
  ScriptedServices(const ScriptedServices&) = delete;
  ScriptedServices& operator=(const ScriptedServices&) = delete;

  QString problems() const {
    return (message_box.script.problems() + file_chooser.script.problems() + launcher.starts.problems() +
            launcher.waits.problems() + shutdown.script.problems() + program_end.script.problems())
        .join('\n');
  }

  ScriptedMessageBox message_box;
  ScriptedFileChooser file_chooser;
  ScriptedLauncher launcher;
  RecordingShutdown shutdown;
  FakeVolumes volumes;
  RecordingProgramEnd program_end;
  RecordingPrinters printers;
};

// Runs a test in a fresh, empty current directory and goes back afterwards.
class InTemporaryFolder {
 public:
  InTemporaryFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(folder_.path()); }
  ~InTemporaryFolder() { QDir::setCurrent(previous_); }
  InTemporaryFolder(const InTemporaryFolder&) = delete;
  InTemporaryFolder& operator=(const InTemporaryFolder&) = delete;

  QString path() const { return folder_.path(); }

 private:
  QString previous_;
  QTemporaryDir folder_;
};

// One test's surroundings, made in QtTest's init() and ended in cleanup():
// a fresh current folder, the scripted services and a fresh mdkalp.
class TestBench {
 public:
  void start() {
    folder_ = std::make_unique<InTemporaryFolder>();
    services_ = std::make_unique<ScriptedServices>();
  }
  // What the fakes saw go wrong, "" when nothing did.
  QString finish() {
    const QString problems = services_->problems();
    services_.reset();
    folder_.reset();
    return problems;
  }
  ScriptedServices& services() { return *services_; }
  QString folder() const { return folder_->path(); }

 private:
  std::unique_ptr<InTemporaryFolder> folder_;
  std::unique_ptr<ScriptedServices> services_;
};

}  // namespace brelto::generator_test
