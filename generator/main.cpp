// TIV_PXR ("Brelto"): builds data files for the engine kalp, runs it and
// shows its results.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <clocale>
#include <memory>

#include "generator/shared_state/carpetas.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/main_window/frmsplash.h"
#include "generator/platform_qt/file_chooser.h"
#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/program_end.h"
#include "generator/platform_qt/print_surface.h"
#include "generator/platform_qt/services.h"
#include "generator/platform_qt/shutdown.h"
#include "generator/platform_qt/spanish.h"
#include "generator/platform_qt/volumes.h"

using namespace brelto;

int main(int argc, char* argv[]) {
  // Built first because its constructor takes the locale from the environment, so the numeric
  // locale can only be set back to "C" after it.
  QApplication application(argc, argv);
  // Numbers are read and written with "." whatever the desktop's language.
  std::setlocale(LC_NUMERIC, "C");
  platform_qt::install_spanish_translation(application);

  // These service objects live on main's stack until exec returns, and services() keeps pointers
  // to them, so they must not move into a narrower scope.
  platform_qt::QtMessageBox message_box;
  platform_qt::QtFileChooser file_chooser;
  platform_qt::QtLauncher launcher;
  // Declared after the message box and launcher it is given, so both exist when it is built.
  platform_qt::SystemShutdown shutdown(message_box, launcher);
  platform_qt::MountedVolumes volumes;
  platform_qt::ProcessEnd program_end;
  platform_qt::SystemPrinters printers;
  platform_qt::services() = {&message_box, &file_chooser, &launcher, &shutdown, &volumes, &program_end, &printers};

  // Declared before the splash's lambda captures it by reference; it stays valid because main's
  // frame lasts through exec.
  std::unique_ptr<frmportada> portada;
  auto* splash = new frmSplash(busca_en_help("logo.bmp", QCoreApplication::applicationDirPath(), QDir::currentPath()));
  // Each muestra_principal from the splash builds and shows a main window; a second signal would
  // destroy the first window by replacing it.
  QObject::connect(splash, &frmSplash::muestra_principal, [&portada] {
    portada = std::make_unique<frmportada>();
    portada->show();
  });
  splash->show();
  // Runs the event loop until the application quits and returns its exit code.
  return application.exec();
}
