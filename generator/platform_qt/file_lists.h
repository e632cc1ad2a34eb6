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
// symbolic links and hidden folders (names beginning with ".") are left out.
QStringList subfolders(const QString& folder);
// The regular files of a folder whose names match the pattern ("*.dat",
// several joined by ";"), matched as Windows does: whatever the case, and
// "*.*" is every name. Symbolic links and hidden files are left out.
QStringList matching_files(const QString& folder, const QString& pattern);

class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);
  void refresh(Volumes& volumes);
  QString drive() const { return currentText(); }
};

// The way down from the root to a folder, each folder one level further in
// and open, then the folder's subfolders one more level in. The folder is
// the current entry; a double-click on any entry, above or below it, opens
// that one.
class FolderList : public QListWidget {
  Q_OBJECT
 public:
  // Each entry's full path and its depth below the root (0).
  static constexpr int folder_role = Qt::UserRole;
  static constexpr int level_role = Qt::UserRole + 1;

  explicit FolderList(QWidget* parent = nullptr);
  void set_path(const QString& folder);
  const QString& path() const { return path_; }
  // The folder of the highlighted entry; empty when none is highlighted.
  QString highlighted_folder() const;

 signals:
  // A double-click opened a folder.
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
