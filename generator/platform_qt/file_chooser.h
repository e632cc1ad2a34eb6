#pragma once
// The open dialog: a folder to start in and a filter such as
// "Archivos de datos (*.dat)", matched whatever the case of the names.
#include <QString>
#include <optional>

namespace platform_qt {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's path, or nothing when the user cancelled.
  virtual std::optional<QString> choose(const QString& folder, const QString& filter) = 0;
};

class QtFileChooser final : public FileChooser {
 public:
  std::optional<QString> choose(const QString& folder, const QString& filter) override;
};

}  // namespace platform_qt
