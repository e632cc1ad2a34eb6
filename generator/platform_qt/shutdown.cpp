/*
 * Runs systemctl poweroff through the launcher. When CI is set, or when the launcher fails to
 * start it, an untitled information box says why and nothing else happens.
 */
#include "generator/platform_qt/shutdown.h"

#include <QtGlobal>

#include "generator/platform_qt/launcher.h"
#include "generator/platform_qt/message_box.h"

namespace platform_qt {

void SystemShutdown::power_off() {
  if (qEnvironmentVariableIsSet("CI")) {
    boxes_.show("El ordenador no se apaga: la variable de entorno CI está definida", estilo::informacion, "");
    return;
  }
  if (!launcher_.start("systemctl", {"poweroff"}))
    boxes_.show("No se ha podido apagar el ordenador (systemctl poweroff)", estilo::informacion, "");
}

}  // namespace platform_qt
