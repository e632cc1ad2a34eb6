#pragma once
// Switching the computer off when a run ends.
namespace platform_qt {

class Launcher;
class MessageBox;

class Shutdown {
 public:
  virtual ~Shutdown() = default;
  virtual void power_off() = 0;
};

// Asks the system to power off. Under continuous integration (the variable
// CI set) it refuses with a box instead, so that no test run can switch off
// the machine it runs on.
class SystemShutdown final : public Shutdown {
 public:
  SystemShutdown(MessageBox& boxes, Launcher& launcher) : boxes_(boxes), launcher_(launcher) {}
  void power_off() override;

 private:
  MessageBox& boxes_;
  Launcher& launcher_;
};

}  // namespace platform_qt
