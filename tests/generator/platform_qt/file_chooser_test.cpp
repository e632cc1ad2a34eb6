/*
 * Tests the Qt file choosers. QtFileChooser::choose blocks in a modal dialog, so each test first
 * queues a zero-delay timer. That timer finds the active modal dialog and, from inside the
 * dialog's event loop, reads its list and then cancels or accepts it. The OpenFileDialog tests
 * show the dialog and wait for QFileSystemModel's directoryLoaded signal for the test folder,
 * because the model reads folders in the background. Only then do they check the rows, the Spanish
 * texts and the column widths.
 */
#include "generator/platform_qt/file_chooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTimer>
#include <QtTest>

#include "generator/platform_qt/spanish.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

class FileChoosers : public QObject {
  Q_OBJECT

 private:
  // The names the open dialog lists, once its folder has been read.
  static QStringList listed(QFileDialog& dialog) {
    // The view is found by object name. The helper returns an empty list when no view exists or
    // when nothing is listed before the wait gives up.
    auto* view = dialog.findChild<QAbstractItemView*>("listView");
    QStringList names;
    if (!view) return names;
    if (!generator_test::waited_for([&] { return view->model()->rowCount(view->rootIndex()) > 0; })) return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      const QModelIndex entry = view->model()->index(row, 0, view->rootIndex());
      // Disabled entries are skipped, so a file the filter rejects but the view still lists greyed
      // out does not count.
      if (entry.flags() & Qt::ItemIsEnabled) names << entry.data().toString();
    }
    names.sort();
    return names;
  }

 private slots:
  void theFilterIgnoresCaseAndCancelGivesNothing() {
    QTemporaryDir folder;
    for (const char* name : {"a.dat", "B.DAT", "c.res"}) QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    QStringList seen;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      seen = listed(*dialog);
      dialog->reject();
    });
    platform_qt::QtFileChooser chooser;
    QCOMPARE(chooser.choose(folder.path(), "Archivos de datos (*.dat)"), std::optional<QString>());
    // B.DAT passes the *.dat filter in spite of its case, and c.res does not. The case-sensitive
    // sort puts "B.DAT" first, since B (66) comes before a (97).
    QCOMPARE(seen, QStringList({"B.DAT", "a.dat"}));
  }

  void aChosenFileComesBackWithItsPath() {
    QTemporaryDir folder;
    QFile(folder.filePath("H2.DAT")).open(QIODevice::WriteOnly);
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->selectFile("H2.DAT");
      QMetaObject::invokeMethod(dialog, "accept");
    });
    platform_qt::QtFileChooser chooser;
    QCOMPARE(chooser.choose(folder.path(), "Archivos de datos (*.dat)"),
             std::optional<QString>(folder.filePath("H2.DAT")));
  }

  // Opened on data files and switched to every file, as the main window's
  // "Abrir" offers: the type column takes the width of its longest name as
  // the folder's other files come into the list.
  void theTypeColumnFitsTheFilesEachFilterShows() {
    QTemporaryDir folder;
    for (const char* name : {"h2.dat", "12.RES", "h2.res", "he.int"})
      QFile(folder.filePath(name)).open(QIODevice::WriteOnly);
    platform_qt::OpenFileDialog dialog(nullptr, folder.path(), "Archivos de datos (*.dat);;Todos los archivos (*.*)");
    auto* view = dialog.findChild<QTreeView*>("treeView");
    QVERIFY(view);
    auto* files = qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel());
    QVERIFY(files);
    QSignalSpy read(files, &QFileSystemModel::directoryLoaded);
    dialog.show();
    WAIT_FOR(generator_test::waited_exposed(&dialog), "the file chooser shown");
    WAIT_FOR(generator_test::waited_for([&] { return read.contains({folder.path()}); }), "the folder read");
    const QAbstractItemModel& shown = *view->model();
    const auto rows = [&] { return shown.rowCount(view->rootIndex()); };
    // Under the data-file filter only h2.dat is listed, because the .RES and .int files are left
    // out.
    TRY_COMPARE(rows(), 1);
    QHeaderView& header = *view->header();
    // The columns are name, size, type and date, so the type is column 2.
    const int type_column = 2;
    const int for_data_files = header.sectionSize(type_column);
    dialog.selectNameFilter("Todos los archivos (*.*)");
    TRY_COMPARE(rows(), 4);
    // "Resultados de un caso" is the type the other test expects for 12.RES, and it is the longest
    // type among these files.
    const int longest = view->fontMetrics().horizontalAdvance("Resultados de un caso");
    TRY_VERIFY(header.sectionSize(type_column) >=
               static_cast<QAbstractItemView*>(view)->sizeHintForColumn(type_column));
    QVERIFY(header.sectionSize(type_column) > longest);
    QVERIFY(header.sectionSize(type_column) > for_data_files);
    // The date column, the last one, must end inside the viewport, so widening the type column
    // pushes nothing out of sight.
    QVERIFY(header.sectionViewportPosition(3) + header.sectionSize(3) <= view->viewport()->width());
  }

  // Types, sizes and dates in Spanish, each column as wide as its heading
  // and its longest entry, all of them inside the list; the program's
  // default locale is its own again once the dialog is gone.
  void theColumnsAreSpanishAndWhole() {
    QTemporaryDir folder;
    const QDateTime december(QDate(2026, 12, 16), QTime(23, 5));
    const auto write = [&](const char* name, const QByteArray& bytes) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(bytes);
      QVERIFY(file.flush());
      QVERIFY(file.setFileTime(december, QFileDevice::FileModificationTime));
    };
    write("notas_del_calculo_de_litio.txt", "R = 3.015\n");
    // 1536 bytes are 1.5 × 1024, shown as "1,50 KiB" with a decimal comma; the ten-character text
    // above shows as "10 bytes".
    write("he.int", QByteArray(1536, '\0'));
    for (const char* ours : {"h2.DAT", "H2.RES", "12.RES", "h2.min"}) write(ours, "0");
    // The locale is saved before the dialog exists. The block below ends the dialog's life before
    // the comparison with this saved locale.
    const QLocale before;
    {
      platform_qt::OpenFileDialog dialog(nullptr, folder.path(), "Todos los archivos (*.*)");
      auto* view = dialog.findChild<QTreeView*>("treeView");
      QVERIFY(view);
      auto* files = qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel());
      QVERIFY(files);
      QSignalSpy read(files, &QFileSystemModel::directoryLoaded);  // the folder's parents come first
      dialog.show();
      WAIT_FOR(generator_test::waited_exposed(&dialog), "the file chooser shown");
      WAIT_FOR(generator_test::waited_for([&] { return read.contains({folder.path()}); }), "the folder read");
      const QAbstractItemModel& shown = *view->model();
      QMap<QString, QStringList> rows;
      for (int row = 0; row < shown.rowCount(view->rootIndex()); ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
          cells << shown.index(row, column, view->rootIndex()).data().toString();
        // The name becomes the key, and the three remaining cells are size, type and date, in that
        // order.
        rows[cells.takeFirst()] = cells;
      }
      QCOMPARE(rows.value("notas_del_calculo_de_litio.txt"),
               QStringList({"10 bytes", "documento de texto sencillo", "16/12/26 23:05"}));
      QCOMPARE(rows.value("he.int"), QStringList({"1,50 KiB", "Archivo de integrales", "16/12/26 23:05"}));
      // H2.RES and 12.RES share an extension but not a type, so the type is not decided by the
      // extension alone.
      const QMap<QString, QString> types{{"h2.DAT", "Archivo de datos"},
                                         {"H2.RES", "Archivo de resultados"},
                                         {"12.RES", "Resultados de un caso"},
                                         {"h2.min", "Resumen de resultados"}};
      for (auto type = types.cbegin(); type != types.cend(); ++type)
        QCOMPARE(rows.value(type.key()).value(1), type.value());

      QHeaderView& header = *view->header();
      QCOMPARE(header.count(), 4);
      for (int column = 0; column < header.count(); ++column) {
        // A column needs the larger of its contents' width and its heading's width, so that
        // neither of them is cut off.
        const int needed =
            std::max(static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column), header.sectionSizeHint(column));
        QVERIFY2(header.sectionSize(column) >= needed,
                 qPrintable(
                     QString("column %1: %2 of %3 pixels").arg(column).arg(header.sectionSize(column)).arg(needed)));
      }
      QVERIFY(header.sectionViewportPosition(3) + header.sectionSize(3) <= view->viewport()->width());
      // While the dialog lives, the default locale is the Spanish one.
      QCOMPARE(QLocale(), platform_qt::spanish());
    }
    QCOMPARE(QLocale(), before);
  }
};

QTEST_MAIN(FileChoosers)
#include "file_chooser_test.moc"
