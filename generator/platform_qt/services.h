#pragma once
// The platform services every window reaches. The program installs the real
// ones at start; tests install scripted fakes.
namespace platform_qt {

class FileChooser;
class Launcher;
class MessageBox;
class ProgramEnd;
class Printers;
class Shutdown;
class Volumes;

struct Services {
  MessageBox* message_box = nullptr;
  FileChooser* file_chooser = nullptr;
  Launcher* launcher = nullptr;
  Shutdown* shutdown = nullptr;
  Volumes* volumes = nullptr;
  ProgramEnd* program_end = nullptr;
  Printers* printers = nullptr;
};

Services& services();

MessageBox& message_box();
FileChooser& file_chooser();
Launcher& launcher();
Shutdown& shutdown();
Volumes& volumes();
ProgramEnd& program_end();
Printers& printers();

}  // namespace platform_qt
