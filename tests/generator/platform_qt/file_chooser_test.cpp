#include "generator/platform_qt/file_chooser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class FileChoosers : public QObject {
  Q_OBJECT

 private:
  // The names the open dialog lists, once its folder has been read.
  static QStringList listed(QFileDialog& dialog) {
    auto* view = dialog.findChild<QAbstractItemView*>("listView");
    QStringList names;
    if (!view) return names;
    if (!QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }, 5000)) return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
      const QModelIndex entry = view->model()->index(row, 0, view->rootIndex());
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
    QCOMPARE(chooser.choose(folder.path(), "Archivos de datos (*.dat)"), std::optional<QString>(folder.filePath("H2.DAT")));
  }
};

QTEST_MAIN(FileChoosers)
#include "file_chooser_test.moc"
