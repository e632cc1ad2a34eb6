/*
 * Keeps one process-wide table of service pointers, filled in at start or by a test, and hands
 * each service out by reference. Asking for a service that was not installed aborts through
 * qFatal, which names it.
 */
#include "generator/platform_qt/services.h"

#include <QtGlobal>

namespace platform_qt {
namespace {

template <class Service>
Service& installed(Service* service, const char* name) {
  if (!service) qFatal("platform service not installed: %s", name);
  return *service;
}

}  // namespace

Services& services() {
  // A function-local static, built on the first call and shared by every caller.
  static Services installed_services;
  return installed_services;
}

MessageBox& message_box() { return installed(services().message_box, "message box"); }
FileChooser& file_chooser() { return installed(services().file_chooser, "file chooser"); }
Launcher& launcher() { return installed(services().launcher, "launcher"); }
Shutdown& shutdown() { return installed(services().shutdown, "shutdown"); }
Volumes& volumes() { return installed(services().volumes, "volumes"); }
ProgramEnd& program_end() { return installed(services().program_end, "program end"); }
Printers& printers() { return installed(services().printers, "printers"); }

}  // namespace platform_qt
