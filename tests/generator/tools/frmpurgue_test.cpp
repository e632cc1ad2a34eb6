#include "generator/tools/frmpurgue.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "generator/tools/busqueda_archivos.h"
#include "tests/generator/support/list_texts.h"
#include "tests/generator/support/scripted_services.h"

using generator_test::entries;

namespace {

void make_file(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class Purgue : public QObject {
  Q_OBJECT

  generator_test::TestBench bench;
  QTemporaryDir outside;  // what links point to: never to be listed
  QString S;
  QPointer<frmpurgue> window;

  generator_test::ScriptedMessageBox& boxes() { return bench.services().message_box; }

  // S holds s.res; A holds a.res and A1/a1.res; B holds b.res and X.RES; a
  // link out of the tree, a loop back to S and a linked file sit among them.
  void make_tree() {
    S = bench.folder() + "/S";
    for (const char* name : {"s.res", "s.dat", "A/a.res", "A/A1/a1.res", "B/b.res", "B/X.RES"}) make_file(S + "/" + name);
    make_file(outside.path() + "/fuera.res");
    QVERIFY(QFile::link(outside.path(), S + "/A/afuera"));
    QVERIFY(QFile::link(S, S + "/B/bucle"));
    QVERIFY(QFile::link(outside.path() + "/fuera.res", S + "/enlace.res"));
  }

  void open_in(const QString& folder) {
    window->lstdirectorio->set_path(folder);
    window->lstdirectorio_Change();
  }

 private slots:
  void init() {
    bench.start();
    QVERIFY(outside.isValid());
    make_tree();
    window = new frmpurgue(nullptr);
    window->show();
  }
  void cleanup() {
    delete window;
    const QString problems = bench.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  void loadsWithResultFilesInTheCurrentFolderAndBelow() {
    QCOMPARE(window->windowTitle(), QString("Purgue"));
    QCOMPARE(window->txtarchivos->text(), QString("*.res"));
    QCOMPARE(window->cmbarchivos->currentText(), QString("*.res"));
    QVERIFY(window->Option2->isChecked());
    QCOMPARE(window->lbcontador->text(), QString("0"));
    QCOMPARE(window->btseleccionar->text(), QString("Se&leccionar"));
    QCOMPARE(window->lstdirectorio->path(), QDir::currentPath());
  }

  // Depth first, the last subfolder first, a folder's own files after its
  // subfolders; links, the loop and anything outside S never listed; the
  // pattern matches any case.
  void treeWalkOrderStaysInsideTheTree() {
    open_in(S);
    window->btseleccionar->click();
    QCOMPARE(entries(*window->lstencuentrarchivo),
             QStringList({S + "/B/b.res", S + "/B/X.RES", S + "/A/A1/a1.res", S + "/A/a.res", S + "/s.res"}));
    QCOMPARE(window->lbcontador->text(), QString("5"));
    QCOMPARE(window->btseleccionar->text(), QString("&Deseleccionar"));
    window->btseleccionar->click();
    QCOMPARE(window->lstencuentrarchivo->count(), 0);
    QCOMPARE(window->lbcontador->text(), QString("0"));
    QCOMPARE(window->btseleccionar->text(), QString("Se&leccionar"));
  }

  void aHighlightedFolderIsEnteredFirst() {
    open_in(S);
    window->lstdirectorio->setCurrentRow(0);  // A
    window->btseleccionar->click();
    QCOMPARE(entries(*window->lstencuentrarchivo), QStringList({S + "/A/A1/a1.res", S + "/A/a.res"}));
    QCOMPARE(window->txtunidir->text(), "..." + (S + "/A").right(20));
  }

  void currentFolderOnly() {
    open_in(S + "/B");
    window->Option3->setChecked(true);
    window->btseleccionar->click();
    QCOMPARE(entries(*window->lstencuentrarchivo), QStringList({S + "/B/b.res", S + "/B/X.RES"}));
    QCOMPARE(window->lbcontador->text(), QString(" 2"));
    window->btseleccionar->click();
    QCOMPARE(window->btseleccionar->text(), QString("Se&leccionar"));
    window->lstarchivos->item(1)->setSelected(true);
    window->btseleccionar->click();
    QCOMPARE(entries(*window->lstencuentrarchivo), QStringList({S + "/B/X.RES"}));
  }

  void wholeDiskStartsAtTheDriveRoot() {
    bench.services().volumes.listed = {S};
    delete window;
    window = new frmpurgue(nullptr);
    window->cmbunidad->refresh(bench.services().volumes);
    window->cmbunidad->setCurrentIndex(0);
    open_in(S + "/A/A1");
    window->txtarchivos->setText("*.dat");
    window->Option1->setChecked(true);
    window->btseleccionar->click();
    QCOMPARE(entries(*window->lstencuentrarchivo), QStringList({S + "/s.dat"}));
  }

  void nothingFoundSaysSo() {
    open_in(S);
    window->txtarchivos->setText("*.int");
    boxes().expect(64, "No se ha encontrado ningún archivo", 1);
    window->btseleccionar->click();
    QCOMPARE(window->btseleccionar->text(), QString("Se&leccionar"));
  }

  // A click on "&Cancelar" gets in where the walk lets events through.
  void cancelThroughTheEventPump() {
    open_in(S);
    QTimer::singleShot(0, window, [this] {
      QCOMPARE(window->btseleccionar->text(), QString("&Cancelar"));
      window->btseleccionar->click();
    });
    boxes().expect(64, "No se ha encontrado ningún archivo", 1);
    window->btseleccionar->click();
    QCOMPARE(window->lstencuentrarchivo->count(), 0);
  }

  void patternChangeEmptiesTheFoundList() {
    open_in(S);
    window->btseleccionar->click();
    window->cmbarchivos->setCurrentIndex(1);
    emit window->cmbarchivos->activated(1);
    QCOMPARE(window->txtarchivos->text(), QString("*.min"));
    QCOMPARE(window->lstencuentrarchivo->count(), 0);
  }

  void deleteAsksWithTheCountAndNoDeletesNothing() {
    boxes().expect(64, "No has seleccionado ningún archivo", 1);
    window->btEliminar->click();
    open_in(S + "/B");
    window->btseleccionar->click();
    boxes().expect(52, "Estás seguro que deseas eliminar los 2 archivos seleccionados", 7);
    window->btEliminar->click();
    QVERIFY(QFile::exists(S + "/B/b.res") && QFile::exists(S + "/B/X.RES"));
    QCOMPARE(window->lstencuentrarchivo->count(), 2);
  }

  // Yes deletes exactly the listed files; one swapped for a link since the
  // search stays, and so does what it points to.
  void deleteRemovesTheListedFilesOnly() {
    open_in(S);
    window->btseleccionar->click();
    QVERIFY(QFile::remove(S + "/A/a.res"));
    QVERIFY(QFile::link(outside.path() + "/fuera.res", S + "/A/a.res"));
    boxes().expect(52, "Estás seguro que deseas eliminar los 5 archivos seleccionados", 6);
    boxes().expect(64, "No se han podido eliminar 1 de los archivos seleccionados", 1);
    window->btEliminar->click();
    for (const char* gone : {"B/b.res", "B/X.RES", "A/A1/a1.res", "s.res"}) QVERIFY(!QFile::exists(S + "/" + gone));
    QVERIFY(QFileInfo(S + "/A/a.res").isSymLink());
    QVERIFY(QFile::exists(outside.path() + "/fuera.res"));
    QVERIFY(QFile::exists(S + "/s.dat"));
    QCOMPARE(window->lbcontador->text(), QString("0"));
    QCOMPARE(window->btseleccionar->text(), QString("Se&leccionar"));
  }

  void walkEntersNoOtherFileSystem() {
    QStringList found;
    BusquedaArchivos walk("*.res", [] { return true; }, [this](const QString& folder) -> std::optional<std::uint64_t> {
      return folder == S + "/A" ? 2 : 1;
    });
    QVERIFY(walk.recorre(S, found));
    QCOMPARE(found, QStringList({S + "/B/b.res", S + "/B/X.RES", S + "/s.res"}));
  }

  void walkStopsWhenToldAndKeepsWhatItFound() {
    QStringList found;
    int folders = 0;
    BusquedaArchivos walk("*.res", [&] { return ++folders < 4; });
    QVERIFY(!walk.recorre(S, found));
    QCOMPARE(found, QStringList({S + "/B/b.res", S + "/B/X.RES"}));
    QVERIFY(!walk.lleno());
  }
};

QTEST_MAIN(Purgue)
#include "frmpurgue_test.moc"
