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
#include "tests/generator/support/controles_herramientas.h"
#include "tests/generator/support/list_texts.h"
#include "tests/generator/support/scripted_services.h"

using namespace brelto;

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

  const QString confirmation = "Estás seguro que deseas eliminar los archivos seleccionados";

  generator_test::ScriptedMessageBox& boxes() { return bench.services().message_box; }
  generator_test::ControlesPurgue controles() const { return generator_test::ControlesPurgue(*window); }

  // S holds s.res; A holds a.res and A1/a1.res; B holds b.res and X.RES; a
  // link out of the tree, a loop back to S and a linked file sit among them,
  // and hidden files and folders, a repository's among them.
  void make_tree() {
    S = bench.folder() + "/S";
    for (const char* name : {"s.res", "s.dat", "A/a.res", "A/A1/a1.res", "B/b.res", "B/X.RES"})
      make_file(S + "/" + name);
    for (const char* name : {".h.res", ".oculta/h.res", "B/.git/HEAD", "B/.git/objects/x.res"})
      make_file(S + "/" + name);
    make_file(outside.path() + "/fuera.res");
    QVERIFY(QFile::link(outside.path(), S + "/A/afuera"));
    QVERIFY(QFile::link(S, S + "/B/bucle"));
    QVERIFY(QFile::link(outside.path() + "/fuera.res", S + "/enlace.res"));
  }

  void open_in(const QString& folder) {
    controles().lstdirectorio->set_path(folder);
    window->lstdirectorio_Change();
  }

  // The row of the folder list that stands for that folder.
  int row_of(const QString& folder) const {
    for (int row = 0; row < controles().lstdirectorio->count(); ++row)
      if (controles().lstdirectorio->item(row)->data(platform_qt::FolderList::folder_role) == folder) return row;
    return -1;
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
    QCOMPARE(controles().txtarchivos->text(), QString("*.res"));
    QCOMPARE(controles().cmbarchivos->currentText(), QString("*.res"));
    QVERIFY(controles().Option2->isChecked());
    QCOMPARE(controles().lbcontador->text(), QString("0"));
    QCOMPARE(controles().btseleccionar->text(), QString("Se&leccionar"));
    QCOMPARE(controles().lstdirectorio->path(), QDir::currentPath());
  }

  // Depth first, the last subfolder first, a folder's own files after its
  // subfolders; links, the loop and anything outside S never listed; the
  // pattern matches any case.
  void treeWalkOrderStaysInsideTheTree() {
    open_in(S);
    controles().btseleccionar->click();
    QCOMPARE(entries(*controles().lstencuentrarchivo),
             QStringList({S + "/B/b.res", S + "/B/X.RES", S + "/A/A1/a1.res", S + "/A/a.res", S + "/s.res"}));
    QCOMPARE(controles().lbcontador->text(), QString("5"));
    QCOMPARE(controles().btseleccionar->text(), QString("&Deseleccionar"));
    controles().btseleccionar->click();
    QCOMPARE(controles().lstencuentrarchivo->count(), 0);
    QCOMPARE(controles().lbcontador->text(), QString("0"));
    QCOMPARE(controles().btseleccionar->text(), QString("Se&leccionar"));
  }

  // What the window shows each time the walk lets its events through: the
  // files found so far, the counter with them, before the walk has ended.
  void theListAndTheCounterGrowAsFilesAreFound() {
    open_in(S);
    QList<QStringList> shown;
    QTimer at_each_pump;
    connect(&at_each_pump, &QTimer::timeout, window, [&] {
      if (controles().btseleccionar->text() != "&Cancelar") return;
      const QStringList listed = entries(*controles().lstencuentrarchivo);
      QCOMPARE(controles().lbcontador->text(), QString::number(listed.size()));
      if (shown.isEmpty() || shown.back() != listed) shown << listed;
    });
    at_each_pump.start(0);
    controles().btseleccionar->click();
    at_each_pump.stop();
    const QStringList all = entries(*controles().lstencuentrarchivo);
    QCOMPARE(all.size(), 5);
    // S, B, A and A1 are entered; B holds the first two files.
    QCOMPARE(shown, QList<QStringList>({{}, all.mid(0, 2)}));
  }

  void aHighlightedFolderIsEnteredFirst() {
    open_in(S);
    controles().lstdirectorio->setCurrentRow(row_of(S + "/A"));
    controles().btseleccionar->click();
    QCOMPARE(entries(*controles().lstencuentrarchivo), QStringList({S + "/A/A1/a1.res", S + "/A/a.res"}));
    QCOMPARE(controles().txtunidir->text(), "..." + (S + "/A").right(20));
  }

  void currentFolderOnly() {
    open_in(S + "/B");
    controles().Option3->setChecked(true);
    controles().btseleccionar->click();
    QCOMPARE(entries(*controles().lstencuentrarchivo), QStringList({S + "/B/b.res", S + "/B/X.RES"}));
    QCOMPARE(controles().lbcontador->text(), QString(" 2"));
    controles().btseleccionar->click();
    QCOMPARE(controles().btseleccionar->text(), QString("Se&leccionar"));
    controles().lstarchivos->item(1)->setSelected(true);
    controles().btseleccionar->click();
    QCOMPARE(entries(*controles().lstencuentrarchivo), QStringList({S + "/B/X.RES"}));
  }

  void wholeDiskStartsAtTheDriveRoot() {
    bench.services().volumes.listed = {S};
    delete window;
    window = new frmpurgue(nullptr);
    controles().cmbunidad->refresh(bench.services().volumes);
    controles().cmbunidad->setCurrentIndex(0);
    open_in(S + "/A/A1");
    controles().txtarchivos->setText("*.dat");
    controles().Option1->setChecked(true);
    controles().btseleccionar->click();
    QCOMPARE(entries(*controles().lstencuentrarchivo), QStringList({S + "/s.dat"}));
  }

  void nothingFoundSaysSo() {
    open_in(S);
    controles().txtarchivos->setText("*.int");
    boxes().expect(64, "No se ha encontrado ningún archivo", 1);
    controles().btseleccionar->click();
    QCOMPARE(controles().btseleccionar->text(), QString("Se&leccionar"));
  }

  // A click on "&Cancelar" gets in where the walk lets events through.
  void cancelThroughTheEventPump() {
    open_in(S);
    QTimer::singleShot(0, window, [this] {
      QCOMPARE(controles().btseleccionar->text(), QString("&Cancelar"));
      controles().btseleccionar->click();
    });
    boxes().expect(64, "No se ha encontrado ningún archivo", 1);
    controles().btseleccionar->click();
    QCOMPARE(controles().lstencuentrarchivo->count(), 0);
  }

  void patternChangeEmptiesTheFoundList() {
    open_in(S);
    controles().btseleccionar->click();
    controles().cmbarchivos->setCurrentIndex(1);
    emit controles().cmbarchivos->activated(1);
    QCOMPARE(controles().txtarchivos->text(), QString("*.min"));
    QCOMPARE(controles().lstencuentrarchivo->count(), 0);
  }

  void deleteAsksFirstAndNoDeletesNothing() {
    boxes().expect(64, "No has seleccionado ningún archivo", 1);
    controles().btEliminar->click();
    open_in(S + "/B");
    controles().btseleccionar->click();
    boxes().expect(52, confirmation, 7);
    controles().btEliminar->click();
    QVERIFY(QFile::exists(S + "/B/b.res") && QFile::exists(S + "/B/X.RES"));
    QCOMPARE(controles().lstencuentrarchivo->count(), 2);
  }

  // Between the search and "Eliminar" a listed file, or a folder on the way
  // to listed files, is moved out of the tree and a link to it put in its
  // place: Yes deletes the other listed files and nothing through the link.
  void deleteRemovesTheListedFilesOnly_data() {
    QTest::addColumn<QString>("swapped");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("a file") << "A/a.res" << QStringList{"a.res"};
    QTest::newRow("a folder") << "A/A1" << QStringList{"A1/a1.res"};
    QTest::newRow("a folder just below the start") << "A" << QStringList{"A/a.res", "A/A1/a1.res"};
  }
  void deleteRemovesTheListedFilesOnly() {
    QFETCH(QString, swapped);
    QFETCH(QStringList, kept);
    open_in(S);
    controles().btseleccionar->click();
    const QStringList listed = entries(*controles().lstencuentrarchivo);
    const QString moved = outside.filePath(QFileInfo(swapped).fileName());
    QVERIFY(QDir().rename(S + "/" + swapped, moved));
    QVERIFY(QFile::link(moved, S + "/" + swapped));
    boxes().expect(52, confirmation, 6);
    boxes().expect(64, QString("No se han podido eliminar %1 de los archivos seleccionados").arg(kept.size()), 1);
    controles().btEliminar->click();
    for (const QString& file : kept) QVERIFY2(QFile::exists(outside.filePath(file)), qPrintable(file));
    for (const QString& file : listed)
      if (!file.startsWith(S + "/" + swapped)) QVERIFY2(!QFile::exists(file), qPrintable(file));
    QVERIFY(QFileInfo(S + "/" + swapped).isSymLink());
    QVERIFY(QFile::exists(outside.filePath("fuera.res")));
    QVERIFY(QFile::exists(S + "/s.dat"));
    QCOMPARE(controles().lbcontador->text(), QString("0"));
    QCOMPARE(controles().btseleccionar->text(), QString("Se&leccionar"));
  }

  // Hidden files and folders are not shown, searched or deleted, whatever
  // the pattern.
  void hiddenFilesAndFoldersStayOut() {
    open_in(S);
    controles().txtarchivos->setText("*.*");
    QCOMPARE(entries(*controles().lstarchivos), QStringList({"s.dat", "s.res"}));
    QCOMPARE(row_of(S + "/.oculta"), -1);
    controles().btseleccionar->click();
    QCOMPARE(entries(*controles().lstencuentrarchivo), QStringList({S + "/B/b.res", S + "/B/X.RES", S + "/A/A1/a1.res",
                                                                    S + "/A/a.res", S + "/s.dat", S + "/s.res"}));
    boxes().expect(52, confirmation, 6);
    controles().btEliminar->click();
    for (const char* hidden : {".h.res", ".oculta/h.res", "B/.git/HEAD", "B/.git/objects/x.res"})
      QVERIFY2(QFile::exists(S + "/" + hidden), hidden);
  }

  // The folder list shows the way up from the current folder: a
  // double-clicked ancestor is opened, a highlighted one searched from and
  // deleted in.
  void anAncestorInTheFolderListIsOpenedOrSearched() {
    open_in(S + "/A/A1");
    QCOMPARE(controles().lstdirectorio->currentRow(), row_of(S + "/A/A1"));
    emit controles().lstdirectorio->itemDoubleClicked(controles().lstdirectorio->item(row_of(S + "/A")));
    QCOMPARE(controles().lstdirectorio->path(), S + "/A");
    QCOMPARE(entries(*controles().lstarchivos), QStringList{"a.res"});
    QCOMPARE(controles().txtunidir->text(), "..." + (S + "/A").right(20));
    controles().lstdirectorio->setCurrentRow(row_of(S));
    controles().btseleccionar->click();
    QCOMPARE(controles().lstdirectorio->path(), S);
    QCOMPARE(controles().lbcontador->text(), QString("5"));
    boxes().expect(52, confirmation, 6);
    controles().btEliminar->click();
    for (const char* gone : {"B/b.res", "B/X.RES", "A/A1/a1.res", "A/a.res", "s.res"})
      QVERIFY2(!QFile::exists(S + "/" + gone), gone);
  }

  // Each label's text fits its width at the window's font.
  void labelsShowTheirWholeText() {
    for (const QLabel* label : window->findChildren<QLabel*>())
      QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
               qPrintable(label->text()));
  }

  void walkEntersNoOtherFileSystem() {
    QStringList found;
    BusquedaArchivos walk(
        "*.res", [] { return true; },
        [this](const QString& folder) -> std::optional<std::uint64_t> { return folder == S + "/A" ? 2 : 1; });
    QVERIFY(walk.recorre(S, [&](const QString& file) { found << file; }));
    QCOMPARE(found, QStringList({S + "/B/b.res", S + "/B/X.RES", S + "/s.res"}));
  }

  void walkStopsWhenToldAndKeepsWhatItFound() {
    QStringList found;
    int folders = 0;
    BusquedaArchivos walk("*.res", [&] { return ++folders < 4; });
    QVERIFY(!walk.recorre(S, [&](const QString& file) { found << file; }));
    QCOMPARE(found, QStringList({S + "/B/b.res", S + "/B/X.RES"}));
    QVERIFY(!walk.lleno());
  }
};

QTEST_MAIN(Purgue)
#include "frmpurgue_test.moc"
