#pragma once
// Ending the whole program at once, as when the user leaves without saving:
// no window's handler runs afterwards. Tests install a recording fake.
namespace platform_qt {

class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void end_now() = 0;
};

// Ends the process with status 0. The program keeps no file open between
// events (every save is written whole within its handler), so nothing is
// lost; a run of the engine still going is left to finish on its own.
class ProcessEnd final : public ProgramEnd {
 public:
  [[noreturn]] void end_now() override;
};

}  // namespace platform_qt
