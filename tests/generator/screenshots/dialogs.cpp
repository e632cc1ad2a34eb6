// The dialogs on the X display with openbox managing the windows (where it
// is installed): the file chooser, the calendar, the nuclei count's notice
// and the viewer, which the window manager is asked not to let the user
// move. The PNGs show the whole screen, window frames included.
// Usage: generator_dialogs <folder for the PNGs>
#include <QApplication>
#include <QCalendarWidget>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QHeaderView>
#include <QTreeView>
#include <QtTest>
#include <memory>

#include "generator/editor/viewer/datos.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/platform_qt/file_chooser.h"
#include "generator/platform_qt/form.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/spanish.h"
#include "tests/generator/screenshots/x_geometry.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::waited_exposed;
using generator_test::waited_for;
using generator_test::x_frame_extents;
using generator_test::x_tool_output;

namespace {

QString picture_folder;

// Whether the window manager has framed the window: it says so through the
// frame's extents.
bool framed(const QWidget& window) {
  return waited_for([&window] { return x_frame_extents(window).has_value(); });
}

// The whole screen, once the window is framed and has painted itself.
bool save_screen(QWidget& window, const QString& file) {
  if (!framed(window)) return false;
  window.repaint();
  return QApplication::primaryScreen()->grabWindow(0).save(picture_folder + "/" + file);
}

// Where the X server has the window, as xwininfo says it.
QPoint frame_position(const QWidget& window) {
  const QString text = x_tool_output("xwininfo", {"-id", QString::number(window.winId())});
  const auto x = QRegularExpression("Absolute upper-left X:\\s+(-?\\d+)").match(text);
  const auto y = QRegularExpression("Absolute upper-left Y:\\s+(-?\\d+)").match(text);
  return {x.captured(1).toInt(), y.captured(1).toInt()};
}

// Whether the window is framed and Qt has the position the X server has:
// the window manager has placed it, and Qt has taken its answer.
bool placed(const QWidget& window) {
  return framed(window) && waited_for([&window] { return frame_position(window) == window.geometry().topLeft(); });
}

void pointer(const QStringList& actions) { x_tool_output("xdotool", actions); }

// A user's press on the window's title bar and a drag of it 120 pixels
// right and 80 down, the button still held: each pointer move waits for the
// X server to have made it.
void press_and_drag_title_bar(const QWidget& window) {
  const QRect client = window.geometry();
  const QPoint title(client.center().x(), client.top() - x_frame_extents(window).value_or(QMargins()).top() / 2);
  const QPoint to = title + QPoint(120, 80);
  pointer({"mousemove", "--sync", QString::number(title.x()), QString::number(title.y()), "mousedown", "1"});
  pointer({"mousemove", "--sync", QString::number(title.x() + 10), QString::number(title.y() + 10)});
  pointer({"mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
}

void release() { pointer({"mouseup", "1"}); }

}  // namespace

class Dialogs : public QObject {
  Q_OBJECT

  QProcess window_manager;
  std::unique_ptr<generator_test::TestBench> bench;

  // Openbox runs its startup command once it takes windows: a window mapped
  // before then can have its map request dropped, and never shows.
  static constexpr const char* ready_mark = "_DIALOGS_WINDOW_MANAGER_READY";
  bool window_manager_runs() { return x_tool_output("xprop", {"-root", ready_mark}).contains("= 1"); }

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    platform_qt::install_spanish_translation(*qApp);
    window_manager.start("openbox",
                         {"--startup", QString("xprop -root -f %1 32c -set %1 1").arg(QLatin1String(ready_mark))});
    if (window_manager.waitForStarted(generator_test::hang_guard_ms))
      WAIT_FOR(waited_for([this] { return window_manager_runs(); }), "openbox's start-up mark");
    bench = std::make_unique<generator_test::TestBench>();
    bench->start();
  }
  void cleanupTestCase() {
    bench->finish();
    window_manager.kill();
    window_manager.waitForFinished(3000);
  }

  void fileChooser() {
    QTemporaryDir folder;
    for (const char* name : {"h2.dat", "litio_a_3.015_bohr.dat", "notas.txt", "h2.res", "h2.min"}) {
      QFile file(folder.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(991, 'x'));
    }
    platform_qt::OpenFileDialog dialog(nullptr, folder.path(), "Todos los archivos (*.*)");
    QSignalSpy read(qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel()),
                    &QFileSystemModel::directoryLoaded);
    dialog.show();
    WAIT_FOR(waited_exposed(&dialog), "the file chooser shown");
    WAIT_FOR(waited_for([&] { return read.contains({folder.path()}); }), "the folder read");
    WAIT_FOR(save_screen(dialog, "selector_de_archivos.png"), "the file chooser framed");
    const QRect screen = QApplication::primaryScreen()->geometry();
    QVERIFY2(screen.contains(dialog.geometry().marginsAdded(*x_frame_extents(dialog))),
             "the file chooser leaves the screen");
  }

  // "Abrir" on data files, then switched to every file: the type column
  // widens to "Resultados de un caso".
  void fileChooserSwitchedToEveryFile() {
    QTemporaryDir folder;
    for (const char* name : {"h2.dat", "12.RES", "h2.res", "h2.min", "he.int"})
      QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
    platform_qt::OpenFileDialog dialog(nullptr, folder.path(), "Archivos de datos (*.dat);;Todos los archivos (*.*)");
    QSignalSpy read(qobject_cast<QFileSystemModel*>(dialog.proxyModel()->sourceModel()),
                    &QFileSystemModel::directoryLoaded);
    dialog.show();
    WAIT_FOR(waited_exposed(&dialog), "the file chooser shown");
    WAIT_FOR(waited_for([&] { return read.contains({folder.path()}); }), "the folder read");
    dialog.selectNameFilter("Todos los archivos (*.*)");
    auto* view = dialog.findChild<QTreeView*>("treeView");
    QVERIFY(view);
    const int type_column = 2;
    TRY_VERIFY(view->model()->rowCount(view->rootIndex()) == 5 &&
               view->header()->sectionSize(type_column) >=
                   static_cast<QAbstractItemView*>(view)->sizeHintForColumn(type_column));
    WAIT_FOR(save_screen(dialog, "selector_todos_los_archivos.png"), "the file chooser framed");
  }

  // December, the month the arrow ran over, and September, the longest name.
  void calendar() {
    frmportada main_window;
    main_window.show();
    WAIT_FOR(waited_exposed(&main_window), "the main window shown");
    main_window.calendar_Click();
    for (const auto& [month, file] :
         {std::pair{12, "calendario_diciembre.png"}, std::pair{9, "calendario_septiembre.png"}}) {
      controles_portada(main_window).calendario->setCurrentPage(2026, month);
      WAIT_FOR(save_screen(main_window, file), "the main window framed");
    }
  }

  void nucleiCountNotice() {
    platform_qt::MessageDialog notice("Nº mínimo de núcleos = 0\rNº máximo de núcleos = 5", 64, "");
    notice.show();
    WAIT_FOR(waited_exposed(&notice), "the notice shown");
    WAIT_FOR(save_screen(notice, "mensaje_numero_de_nucleos.png"), "the notice framed");
  }

  // The viewer stays where it is under a drag of its title bar; the same
  // drag then moves a window of the same kind, which shows both that the
  // drag works and, as the window manager takes the drags in turn, that it
  // is done with the first.
  void theViewerStaysWhereItIs() {
    if (!window_manager_runs()) QSKIP("openbox not found: no window manager to ask");
    if (QStandardPaths::findExecutable("xdotool").isEmpty()) QSKIP("xdotool not found (scripts/setup.sh installs it)");
    Datos viewer(nullptr);
    viewer.muestra("h2.min", "    PROGRAMA  *KALP*   V1.0 para WIN98\r\n");
    WAIT_FOR(waited_exposed(&viewer), "the viewer shown");
    WAIT_FOR(placed(viewer), "the viewer placed by the window manager");
    const QPoint before = frame_position(viewer);
    press_and_drag_title_bar(viewer);
    release();

    auto* movable = new platform_qt::Form(nullptr, "Movible", 4000, 2000);  // deleted when it closes
    movable->move(10, 10);                                                  // clear of the viewer
    movable->show();
    WAIT_FOR(waited_exposed(movable), "the movable window shown");
    const bool ready = placed(*movable);
    const QPoint movable_before = frame_position(*movable);
    if (ready) press_and_drag_title_bar(*movable);
    // The window manager's answer: the frame follows the pointer.
    const bool moved = ready && waited_for([&] { return frame_position(*movable) != movable_before; });
    release();
    movable->close();
    QVERIFY2(ready, "the window manager does not place the movable window");
    QVERIFY2(moved, "the drag moves no window: the check cannot tell");
    QVERIFY(save_screen(viewer, "visor_tras_arrastrarlo.png"));
    QCOMPARE(frame_position(viewer), before);
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    qWarning("usage: generator_dialogs <folder for the PNGs>");
    return 2;
  }
  picture_folder = QString::fromLocal8Bit(argv[1]);
  Dialogs checks;
  const char* test_arguments[] = {argv[0]};
  return QTest::qExec(&checks, 1, const_cast<char**>(test_arguments));
}

#include "dialogs.moc"
