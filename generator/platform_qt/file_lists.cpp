#include "generator/platform_qt/file_lists.h"

#include <QDir>

#include "generator/platform_qt/volumes.h"

namespace platform_qt {
namespace {

QStringList entries(const QString& folder, const QStringList& patterns, QDir::Filters kind) {
  QDir dir(folder);
  dir.setNameFilters(patterns);
  // No CaseSensitive flag: names match whatever their case.
  dir.setFilter(kind | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  return dir.entryList();
}

}  // namespace

QStringList subfolders(const QString& folder) { return entries(folder, {}, QDir::Dirs); }

QStringList matching_files(const QString& folder, const QString& pattern) {
  QStringList patterns = pattern.split(';', Qt::SkipEmptyParts);
  // "*.*" is every name on Windows, also one without a point.
  for (QString& each : patterns)
    if (each.trimmed() == "*.*") each = "*";
  return entries(folder, patterns, QDir::Files);
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {}

void DriveList::refresh(Volumes& volumes) {
  const QString chosen = drive();
  clear();
  addItems(volumes.roots());
  if (const int found = findText(chosen); found >= 0) setCurrentIndex(found);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    set_path(QDir(path_).filePath(item->text()));
    emit path_changed(path_);
  });
}

void FolderList::set_path(const QString& folder) {
  path_ = QDir::cleanPath(folder);
  clear();
  addItems(subfolders(path_));
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {}

void FileList::set_path(const QString& folder) {
  path_ = QDir::cleanPath(folder);
  refresh();
}

void FileList::set_pattern(const QString& pattern) {
  pattern_ = pattern;
  refresh();
}

void FileList::refresh() {
  clear();
  addItems(matching_files(path_, pattern_));
}

QString FileList::file_name() const { return currentItem() ? currentItem()->text() : QString(); }

}  // namespace platform_qt
