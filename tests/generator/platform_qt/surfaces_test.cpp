/*
 * Exercises the display and output widgets. FileList filters a folder by semicolon-separated
 * patterns regardless of case. FolderList shows the path from the root down, with the subfolders
 * below it. DriveList keeps its choice across refreshes. LineCanvas maps drawing units to pixels.
 * PrinterSurface writes its pages to a PDF when no printer is present. Files and folders are made
 * in a QTemporaryDir, so the results depend only on what each test creates.
 */
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "generator/platform_qt/file_lists.h"
#include "generator/platform_qt/line_canvas.h"
#include "generator/platform_qt/print_surface.h"
#include "tests/generator/support/scripted_services.h"

using namespace brelto;

namespace {

// Opening for writing creates the empty file; the temporary QFile closes it as it goes.
void touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }

QStringList texts(const QListWidget& list) {
  QStringList found;
  for (int row = 0; row < list.count(); ++row) found << list.item(row)->text();
  return found;
}

}  // namespace

class Surfaces : public QObject {
  Q_OBJECT

 private slots:
  void fileListMatchesPatternsWhateverTheCase_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("*.dat") << "*.dat" << QStringList{"a.dat", "B.DAT", "c.Dat"};
    QTest::newRow("*.RES") << "*.RES" << QStringList{"x.res"};
    QTest::newRow("two patterns") << "*.min;*.res" << QStringList{"a.MIN", "x.res"};
    // *.* also takes names with no dot, such as sin_punto. Hidden files and the folder sub.dat
    // never appear, and names sort without regard to case.
    QTest::newRow("*.* is every name") << "*.*"
                                       << QStringList{"a.dat", "a.MIN", "B.DAT", "c.Dat", "sin_punto", "x.res"};
    QTest::newRow("nothing") << "*.int" << QStringList{};
  }
  void fileListMatchesPatternsWhateverTheCase() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, files);
    QTemporaryDir folder;
    for (const char* name : {"a.dat", "B.DAT", "c.Dat", "x.res", "a.MIN", "sin_punto", ".oculto.dat", ".oculto"})
      touch(folder.filePath(name));
    // A folder whose name matches *.dat must not be listed among the files.
    QDir(folder.path()).mkdir("sub.dat");
    platform_qt::FileList list;
    list.set_path(folder.path());
    list.set_pattern(pattern);
    QCOMPARE(texts(list), files);
  }

  // The way down from the root, one level further in at each folder, then
  // the subfolders (not the hidden one) one more level in; a double-click
  // opens a subfolder or an ancestor.
  void folderListShowsThePathDownAndTheFoldersBelow() {
    QTemporaryDir temporary;
    const QString top = temporary.filePath("top");
    for (const char* name : {"top/b", "top/A", "top/c/d", "top/.oculta"}) QDir(temporary.path()).mkpath(name);
    touch(temporary.filePath("top/file"));
    platform_qt::FolderList list;
    // The given path is normalized: the .. and the trailing slash resolve to top itself.
    list.set_path(top + "/c/../");
    QCOMPARE(list.path(), top);
    QStringList above;
    // Walks parents up from top until / heads the list, which gives the ancestor chain from the
    // root down. Its length is depth, and top sits at row depth - 1.
    for (QString folder = top; above.isEmpty() || above.front() != "/"; folder = QFileInfo(folder).path())
      above.prepend(folder);
    const int depth = int(above.size());
    QStringList folders, levels;
    for (int row = 0; row < list.count(); ++row) {
      folders << list.item(row)->data(platform_qt::FolderList::folder_role).toString();
      levels << list.item(row)->data(platform_qt::FolderList::level_role).toString();
    }
    // Below the ancestors come the subfolders, sorted without regard to case, so A comes before b.
    // .oculta and the plain file are absent.
    QCOMPARE(folders, above + QStringList({top + "/A", top + "/b", top + "/c"}));
    QCOMPARE(levels.mid(0, 2), QStringList({"0", "1"}));
    // Each ancestor sits one level further in than the one above it. top is at level depth - 1 and
    // its subfolders at depth.
    QCOMPARE(levels.mid(depth - 1), QStringList({QString::number(depth - 1), QString::number(depth),
                                                 QString::number(depth), QString::number(depth)}));
    QCOMPARE(texts(list).first(), QString("/"));
    QCOMPARE(texts(list).mid(depth - 1), QStringList({"top", "A", "b", "c"}));
    // The current row is the folder itself.
    QCOMPARE(list.currentRow(), depth - 1);

    QSignalSpy opened(&list, &platform_qt::FolderList::path_changed);
    // Row depth + 2 is the third subfolder, c. Opening it makes c the path, and d is its only
    // subfolder.
    emit list.itemDoubleClicked(list.item(depth + 2));
    QCOMPARE(list.path(), top + "/c");
    QCOMPARE(texts(list).mid(depth - 1), QStringList({"top", "c", "d"}));
    // Row depth - 1 is still top in the new list, so opening it goes back up. Each opening emits
    // path_changed once.
    emit list.itemDoubleClicked(list.item(depth - 1));
    QCOMPARE(list.path(), top);
    QCOMPARE(opened.count(), 2);
    list.setCurrentRow(0);
    // highlighted_folder gives the current row's folder, here the root at row 0.
    QCOMPARE(list.highlighted_folder(), QString("/"));
  }

  void driveListHoldsTheMountedVolumes() {
    generator_test::FakeVolumes volumes;
    volumes.listed = {"/", "/media/usb"};
    platform_qt::DriveList drives;
    drives.refresh(volumes);
    drives.setCurrentIndex(1);
    // The choice follows the drive's name, not its row: after /home takes row 1, /media/usb is
    // still the chosen drive.
    volumes.listed = {"/", "/home", "/media/usb"};
    drives.refresh(volumes);
    QCOMPARE(drives.count(), 3);
    QCOMPARE(drives.drive(), QString("/media/usb"));
  }

  void canvasKeepsItsLinesUntilErased() {
    platform_qt::LineCanvas canvas(1500, 750);  // 100 x 50 pixels
    QCOMPARE(canvas.image().size(), QSize(100, 50));
    // At 15 units per pixel, y 150 is pixel row 10 and x 150..1350 spans columns 10..90. So (50,
    // 10) is drawn and the row below it stays white.
    canvas.draw_line(150, 150, 1350, 150, QColor(224, 224, 224));
    QCOMPARE(canvas.image().pixelColor(50, 10), QColor(224, 224, 224));
    QCOMPARE(canvas.image().pixelColor(50, 11), QColor(Qt::white));
    canvas.erase();
    QCOMPARE(canvas.image().pixelColor(50, 10), QColor(Qt::white));
  }

  // The test machine has no printer: the pages go to a PDF in the folder
  // given, and the page a last new_page opened but never used is dropped.
  void withoutAPrinterThePagesGoToAPdf() {
    QTemporaryDir folder;
    platform_qt::PrinterSurface surface(folder.path(), "h2.res");
    surface.set_paper(QPageSize::A4);
    QVERIFY(surface.page_width() > 9000 && surface.page_height() > 13000);  // A4, in twips
    QVERIFY(surface.text_width("0123456789") > surface.text_width("01234"));
    surface.move_to(720, 1440);
    surface.print("PROGRAMA");
    // print advances x by the text's width from where move_to put it.
    QCOMPARE(surface.current_x(), 720 + surface.text_width("PROGRAMA"));
    surface.print("  *KALP*");
    surface.end_line();
    QCOMPARE(surface.current_x(), 0);
    // end_line returns x to 0 and moves y down by one text height.
    QCOMPARE(surface.current_y(), 1440 + surface.text_height());
    QCOMPARE(surface.page_number(), 1);
    surface.new_page();
    QCOMPARE(surface.page_number(), 2);
    // A new page starts with y at 0.
    QCOMPARE(surface.current_y(), 0);
    surface.print("segunda página");
    // This new_page opens a third page that nothing is drawn on; end_document drops it, so the PDF
    // holds two pages.
    surface.new_page();
    // Without a printer, the output is the given name with .pdf added, in the given folder.
    QCOMPARE(surface.end_document(), folder.filePath("h2.res.pdf"));
    QFile pdf(folder.filePath("h2.res.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects as /Page followed by anything but s, so the /Pages tree node is not
    // counted.
    QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page[^s]")), 2);
  }
};

QTEST_MAIN(Surfaces)
#include "surfaces_test.moc"
