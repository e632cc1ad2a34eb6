#pragma once
// Every text of the program is Spanish, Qt's own included: the standard
// dialogs and the buttons and menus Qt draws by itself.
#include <QLibraryInfo>
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace platform_qt {

// The Spanish the windows show: month and day names, never numbers, which
// are read and written with "." whatever the language.
QLocale spanish();

// Installs Qt's Spanish translation from the folder when it is there, and
// says whether it was; without it Qt's texts stay as they come and the
// program runs all the same.
bool install_spanish_translation(QCoreApplication& application,
                                 const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace platform_qt
