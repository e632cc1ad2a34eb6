// The tool windows on the X display: each window's size and title as the X
// server reports them, and the atomic-units note in its blue.
// Usage: generator_tool_windows <folder for the PNGs>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "generator/shared_state/mdkalp.h"
#include "generator/tools/convert.h"
#include "generator/tools/frmabout.h"
#include "generator/tools/frmpurgue.h"
#include "generator/tools/frmscan.h"
#include "generator/tools/frmvarias.h"
#include "tests/generator/screenshots/x_geometry.h"
#include "tests/generator/support/controles_herramientas.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/tools/fake_editor_scan.h"
#include "tests/generator/tools/fake_portada.h"

using namespace brelto;

using generator_test::x_geometry;

namespace {

// Set from the first command-line argument in main before the tests run, and read by every slot
// that saves a picture; it lives at file scope because test slots take no arguments.
QString picture_folder;

}  // namespace

// QtTest runs initTestCase first, then the private slots in their declared order, then
// cleanupTestCase; each slot builds one tool window, checks it through check and saves its
// pictures.
class ToolWindows : public QObject {
  Q_OBJECT

  QTemporaryDir folder;
  // Created in initTestCase, after the working directory has moved to the temporary folder, and
  // reset in cleanupTestCase.
  std::unique_ptr<generator_test::ScriptedServices> services;
  generator_test::FakePortada portada;
  generator_test::FakeEditorScan editor;

  // A picture is saved only after the window has been exposed and both the X-reported size and
  // title have matched; each comparison runs xwininfo afresh through x_geometry.
  void check(QWidget& window, QSize size, const QString& title, const QString& picture) {
    window.show();
    WAIT_FOR(generator_test::waited_exposed(&window), "the tool window shown");
    // As the X server has it once it has taken the window's requests.
    TRY_COMPARE(x_geometry(window).size, size);
    TRY_COMPARE(x_geometry(window).name, title);
    window.grab().save(picture_folder + "/" + picture);
  }

 private slots:
  void initTestCase() {
    // xwininfo is asked about winId(), which names an X window only on the xcb platform.
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    QVERIFY(folder.isValid());
    // Relative paths now resolve inside the temporary folder, which QTemporaryDir removes when
    // this object is destroyed.
    QDir::setCurrent(folder.path());
    services = std::make_unique<generator_test::ScriptedServices>();
    mdkalp.dir_datos = folder.path() + "/";
    mdkalp.dir_help = QString(HELP_DIR) + "/";
    mdkalp.color_resalte = 12582912;
  }
  void cleanupTestCase() { services.reset(); }

  void batch() {
    frmvarias window(nullptr, portada, portada);
    check(window, {396, 265}, "Selección de múltiples ficheros de datos", "frmvarias.png");
  }
  void scan() {
    frmscan window(nullptr, portada, portada, editor);
    check(window, {396, 265}, "Scan", "frmscan.png");
  }
  // Pictured at load, and during a search once the list has its first
  // files, the button offering to cancel.
  void purge() {
    // Five empty files spread over three folder depths under purga, so the search must descend
    // into subfolders to reach the count of 5 checked below.
    for (const char* name : {"purga/a/1.res", "purga/a/2.res", "purga/b/3.res", "purga/b/c/4.res", "purga/5.res"}) {
      QVERIFY(QDir(folder.path()).mkpath(QFileInfo(name).path()));
      QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
    }
    frmpurgue window(nullptr);
    check(window, {490, 331}, "Purgue", "frmpurgue.png");
    const generator_test::ControlesPurgue controles(window);
    controles.lstdirectorio->set_path(folder.filePath("purga"));
    window.lstdirectorio_Change();
    bool pictured = false;
    // A zero-interval timer fires on each pass of the event loop; since pictured is checked right
    // after click() returns, the search started by the click must pump events while it runs for
    // this picture to be taken.
    QTimer at_each_pump;
    connect(&at_each_pump, &QTimer::timeout, &window, [&] {
      // Takes one picture only, while the button reads "&Cancelar" and at least one file is
      // listed.
      if (pictured || controles.btseleccionar->text() != "&Cancelar" || controles.lstencuentrarchivo->count() == 0)
        return;
      pictured = true;
      window.grab().save(picture_folder + "/frmpurgue_buscando.png");
    });
    at_each_pump.start(0);
    controles.btseleccionar->click();
    at_each_pump.stop();
    QVERIFY(pictured);
    QCOMPARE(controles.lbcontador->text(), QString("5"));
    window.grab().save(picture_folder + "/frmpurgue_encontrados.png");
  }
  void about() {
    frmAbout window(nullptr);
    check(window, {344, 237}, "Acerca de Brelto", "frmabout.png");
  }
  void units() {
    Convert window(nullptr);
    // Wider and taller than its twips where the tables' texts and rows need
    // the room.
    QVERIFY(window.width() >= 543);
    QVERIFY(window.height() >= 213);
    // The expected size is the window's own, so this compares Qt's size with the size the X server
    // reports.
    check(window, window.size(), "Unidades", "convert.png");
    const generator_test::ControlesConvert controles(window);
    controles.st->setCurrentIndex(0);
    QCoreApplication::processEvents();  // the layout the page change asked for
    // RGB32 gives pixel() plain 0xffRRGGBB values for the colour test below.
    const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    picture.save(picture_folder + "/convert_unidades_atomicas.png");
    // The label's rectangle mapped into window coordinates, which the loop reads from the grabbed
    // picture.
    const QRect note(controles.lbua->mapTo(&window, QPoint(0, 0)), controles.lbua->size());
    int blue = 0;
    for (int y = note.top(); y <= note.bottom(); ++y)
      for (int x = note.left(); x <= note.right(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        // A pixel counts when it is strongly blue with little red or green: (30, 30, 200) counts,
        // (100, 100, 200) does not; the bool adds 0 or 1.
        blue += qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 60;
      }
    QVERIFY2(blue > 50, qPrintable(QString("%1 blue pixels in lbua").arg(blue)));
    controles.st->setCurrentIndex(2);
    QCoreApplication::processEvents();
    window.grab().save(picture_folder + "/convert_constantes.png");
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    qWarning("usage: generator_tool_windows <folder for the PNGs>");
    return 2;
  }
  picture_folder = QString::fromLocal8Bit(argv[1]);
  ToolWindows checks;
  // Only the program name reaches QTest, so the folder argument is not taken as a test function or
  // option.
  const char* test_arguments[] = {argv[0]};
  return QTest::qExec(&checks, 1, const_cast<char**>(test_arguments));
}

#include "tool_windows.moc"
