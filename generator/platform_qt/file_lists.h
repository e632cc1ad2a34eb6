#pragma once
// The drive, folder and file lists of the tool windows. Each fills itself at
// once (synchronously) when its drive, folder or pattern is set, so the code
// that set it reads the new entries on the next line.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform_qt {

class Volumes;

// The folders directly below a folder, in name order whatever their case;
// symbolic links are left out.
QStringList subfolders(const QString& folder);
// The regular files of a folder whose names match the pattern ("*.dat",
// several joined by ";"), matched as Windows does: whatever the case, and
// "*.*" is every name. Symbolic links are left out.
QStringList matching_files(const QString& folder, const QString& pattern);

class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);
  void refresh(Volumes& volumes);
  QString drive() const { return currentText(); }
};

// The subfolders of a folder.
class FolderList : public QListWidget {
  Q_OBJECT
 public:
  explicit FolderList(QWidget* parent = nullptr);
  void set_path(const QString& folder);
  const QString& path() const { return path_; }

 signals:
  // A double-click entered a folder.
  void path_changed(const QString& folder);

 private:
  QString path_;
};

// The matching files of a folder.
class FileList : public QListWidget {
  Q_OBJECT
 public:
  explicit FileList(QWidget* parent = nullptr);
  void set_path(const QString& folder);
  void set_pattern(const QString& pattern);
  void refresh();
  const QString& path() const { return path_; }
  const QString& pattern() const { return pattern_; }
  QString file_name() const;

 private:
  QString path_;
  QString pattern_ = "*.*";
};

}  // namespace platform_qt
