#include "generator/platform_qt/file_chooser.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <algorithm>

#include "generator/platform_qt/spanish.h"

namespace platform_qt {
namespace {

// The programs' own files by their names, whatever the case: the desktop
// knows their extensions for other kinds of file, or not at all.
QString type_of_our_file(const QString& name) {
  const QString suffix = QFileInfo(name).suffix().toLower();
  if (suffix == "dat") return "Archivo de datos";
  if (suffix == "int") return "Archivo de integrales";
  if (suffix == "min") return "Resumen de resultados";
  if (suffix != "res") return {};
  static const QRegularExpression case_number("^[0-9]+$");
  return case_number.match(QFileInfo(name).completeBaseName()).hasMatch() ? "Resultados de un caso"
                                                                          : "Archivo de resultados";
}

// Sizes, dates and the programs' own types as Spanish writes them: Qt's file
// model takes sizes and dates from the system's locale, whatever the
// program's.
class SpanishFileColumns final : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = static_cast<const QFileSystemModel*>(sourceModel());
    const QModelIndex file = mapToSource(index);
    if (role != Qt::DisplayRole || !files || files->isDir(file)) return QIdentityProxyModel::data(index, role);
    switch (index.column()) {
      case size_column: return spanish().formattedDataSize(files->size(file));
      case date_column: return spanish().toString(files->lastModified(file), QLocale::ShortFormat);
      case type_column:
        if (const QString ours = type_of_our_file(files->fileInfo(file).fileName()); !ours.isEmpty()) return ours;
        return QIdentityProxyModel::data(index, role);
      default: return QIdentityProxyModel::data(index, role);
    }
  }

 private:
  static constexpr int size_column = 1;
  static constexpr int type_column = 2;
  static constexpr int date_column = 3;
};

}  // namespace

DefaultLocale::DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }

DefaultLocale::~DefaultLocale() { QLocale::setDefault(previous_); }

OpenFileDialog::OpenFileDialog(QWidget* parent, const QString& folder, const QString& filter)
    : DefaultLocale(spanish()), QFileDialog(parent, QString(), folder, filter) {
  setOption(QFileDialog::DontUseNativeDialog);
  setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
  setFileMode(QFileDialog::ExistingFile);
  auto* columns = new SpanishFileColumns(this);
  setProxyModel(columns);
  if (auto* files = qobject_cast<QFileSystemModel*>(columns->sourceModel()))
    connect(files, &QFileSystemModel::directoryLoaded, this, &OpenFileDialog::fit_columns);
  // A filter shows or hides rows, and the types of a folder's files come
  // in after them.
  fit_pending_.setSingleShot(true);
  fit_pending_.setInterval(0);
  connect(&fit_pending_, &QTimer::timeout, this, &OpenFileDialog::fit_columns);
  connect(columns, &QAbstractItemModel::rowsInserted, this, &OpenFileDialog::fit_columns_soon);
  connect(columns, &QAbstractItemModel::dataChanged, this, &OpenFileDialog::fit_columns_soon);
  connect(columns, &QAbstractItemModel::layoutChanged, this, &OpenFileDialog::fit_columns_soon);
}

void OpenFileDialog::fit_columns_soon() { fit_pending_.start(); }

void OpenFileDialog::fit_columns() {
  auto* view = findChild<QTreeView*>("treeView");
  if (!view) return;
  QHeaderView* header = view->header();
  const QAbstractItemView& list = *view;  // where the column's size hint is public
  int needed = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < header->count(); ++column) {
    if (header->isSectionHidden(column)) continue;
    const int width = std::max(list.sizeHintForColumn(column), header->sectionSizeHint(column));
    header->resizeSection(column, width);
    needed += width;
  }
  // The places list beside it shows its names whole too; it is given its
  // width once the dialog has grown, so that the growth is not shared.
  auto* places = findChild<QListView*>("sidebar");
  auto* splitter = findChild<QSplitter*>("splitter");
  int places_wanted = 0;
  if (places && splitter && splitter->count() == 2)
    places_wanted = places->sizeHintForColumn(0) + 2 * places->frameWidth() + places->spacing() + 4;
  const int places_missing = places_wanted > 0 ? std::max(places_wanted - splitter->sizes()[0], 0) : 0;
  const int missing = needed - view->width() + places_missing;
  grow_by(missing);
  if (places_wanted > 0 && (missing > 0 || places_missing > 0)) {
    const QList<int> sizes = splitter->sizes();
    splitter->setSizes({places_wanted, sizes[0] + sizes[1] - places_wanted});
  }
}

void OpenFileDialog::grow_by(int missing) {
  if (missing <= 0) return;
  const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, width() + missing, height());
  const int grown = std::min(width() + missing, room.width());
  // Before it shows, Qt centres it over its parent; once shown, it grows
  // from its middle, on the screen.
  if (!isVisible()) return resize(grown, height());
  QRect placed = geometry();
  placed.setLeft(placed.left() - (grown - placed.width()) / 2);
  placed.setWidth(grown);
  placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() + 1 - grown));
  setGeometry(placed);
}

std::optional<QString> QtFileChooser::choose(const QString& folder, const QString& filter) {
  OpenFileDialog dialog(QApplication::activeWindow(), folder, filter);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace platform_qt
