#pragma once
// The drive, folder and file lists of the tool windows. Each fills itself at
// once (synchronously) when its drive, folder or pattern is set, so the code
// that set it reads the new entries on the next line.
#include <QComboBox>
#include <QListWidget>
#include <QString>

namespace platform_qt {

class Volumes;

class DriveList : public QComboBox {
  Q_OBJECT
 public:
  explicit DriveList(QWidget* parent = nullptr);
  void refresh(Volumes& volumes);
  QString drive() const { return currentText(); }
};

// The folders directly below a folder, in name order whatever their case.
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

// The regular files of a folder that match the pattern ("*.dat", several
// joined by ";"), matched as Windows does, whatever the case.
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
