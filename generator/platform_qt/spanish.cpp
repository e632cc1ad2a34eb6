/*
 * Supplies the Spanish locale and loads Qt's own qtbase Spanish translation into the application.
 */
#include "generator/platform_qt/spanish.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace platform_qt {

QLocale spanish() { return QLocale(QLocale::Spanish, QLocale::Spain); }

bool install_spanish_translation(QCoreApplication& application, const QString& folder) {
  auto translation = std::make_unique<QTranslator>(&application);
  if (!translation->load(spanish(), "qtbase", "_", folder)) return false;
  // The application, as parent, owns the translator; on a failed load the unique_ptr deletes it.
  return application.installTranslator(translation.release());
}

}  // namespace platform_qt
