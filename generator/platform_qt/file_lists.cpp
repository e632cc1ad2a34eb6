/*
 * Fills the drive, folder and file lists straight from the file system. entries reads the names
 * for subfolders and matching_files. FolderList keeps each entry's full path and level in item
 * roles, and IndentByLevel turns the level into an indentation when the entry is drawn.
 */
#include "generator/platform_qt/file_lists.h"

#include <QDir>
#include <QStyle>
#include <QStyledItemDelegate>

#include "generator/platform_qt/volumes.h"

namespace platform_qt {
namespace {

// Returns bare names, not paths, sorted by name whatever their case; an empty pattern list matches
// every name.
QStringList entries(const QString& folder, const QStringList& patterns, QDir::Filters kind) {
  QDir dir(folder);
  dir.setNameFilters(patterns);
  // No CaseSensitive flag: names match whatever their case. No Hidden flag:
  // the platform's lists show hidden entries only when asked.
  dir.setFilter(kind | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  return dir.entryList();
}

// The folders from the root down to an absolute, clean path, both included.
QStringList path_from_root(const QString& folder) {
  QStringList down{folder};
  // Climbs by parent paths until the parent equals the topmost entry, which happens at the root:
  // "/a/b" gives "/", "/a", "/a/b".
  for (QString up = QFileInfo(folder).path(); up != down.front(); up = QFileInfo(up).path()) down.prepend(up);
  return down;
}

// Shifts each entry right by its level.
class IndentByLevel : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // Moves the icon and text right by the level's shift, so an entry of level 2 starts 16 pixels
    // in.
    option->rect.setLeft(option->rect.left() + shift(index));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Widens the hint by the same shift, so that the list leaves room for the indented names.
    return QStyledItemDelegate::sizeHint(option, index) + QSize(shift(index), 0);
  }

 private:
  static int shift(const QModelIndex& index) { return index.data(FolderList::level_role).toInt() * indent; }
  static constexpr int indent = 8;  // pixels
};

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
  // The drive chosen before stays chosen if it is still among the roots; otherwise the current
  // entry is whichever one the combo box picked on filling.
  if (const int found = findText(chosen); found >= 0) setCurrentIndex(found);
}

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentByLevel(this));
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The path is copied out of the item before set_path clears the list, which deletes that item;
    // the signal then carries the cleaned, absolute path.
    set_path(item->data(folder_role).toString());
    emit path_changed(path_);
  });
}

void FolderList::set_path(const QString& folder) {
  path_ = QDir::cleanPath(QDir(folder).absolutePath());
  clear();
  const auto add = [this](const QString& entry, int level, QStyle::StandardPixmap picture) {
    const QString name = QFileInfo(entry).fileName();
    // A root has no file name, so it shows its whole path.
    auto* item = new QListWidgetItem(style()->standardIcon(picture), name.isEmpty() ? entry : name, this);
    item->setData(folder_role, entry);
    item->setData(level_role, level);
  };
  const QStringList down = path_from_root(path_);
  // Each ancestor's level is its row, so the root is 0.
  for (const QString& above : down) add(above, count(), QStyle::SP_DirOpenIcon);
  setCurrentRow(count() - 1);
  const QDir current(path_);
  // Subfolders sit one level below the folder itself, whose level is down.size() - 1.
  for (const QString& below : subfolders(path_)) add(current.filePath(below), down.size(), QStyle::SP_DirClosedIcon);
}

QString FolderList::highlighted_folder() const {
  const QListWidgetItem* highlighted = currentItem();
  // Also empty when the current entry has been deselected.
  return highlighted && highlighted->isSelected() ? highlighted->data(folder_role).toString() : QString();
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
