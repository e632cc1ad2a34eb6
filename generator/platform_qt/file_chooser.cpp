#include "generator/platform_qt/file_chooser.h"

#include <QApplication>
#include <QFileDialog>

namespace platform_qt {

std::optional<QString> QtFileChooser::choose(const QString& folder, const QString& filter) {
  QFileDialog dialog(QApplication::activeWindow(), QString(), folder, filter);
  // Qt's own dialog, whose filter ignores case when CaseSensitive is left out.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace platform_qt
