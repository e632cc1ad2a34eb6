// Starts the real TIV_PXR on the X display (xvfb-run gives one), finds its
// windows with xwininfo and checks screenshots of them: sizes, titles and
// colours. The PNGs stay in the folder given, for a person to look at.
// Where a check drives the program, xdotool clicks and types as a user
// would, at the places a hidden copy of the main window in this process
// shows the same controls (same code, same style and fonts, same display).
// Usage: generator_screenshots <TIV_PXR> <folder for the PNGs>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/line_canvas.h"
#include "generator/platform_qt/step_arrows.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/screenshots/x_geometry.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;
using generator_test::waited_for;
using generator_test::x_tool_output;

namespace {

QString program;
QString picture_folder;

struct XWindow {
  QString id;
  QString name;
  QRect geometry;
};

bool is_viewable(const QString& id) { return x_tool_output("xwininfo", {"-id", id}).contains("Map State: IsViewable"); }

// The mapped top-level window of that size (and name, when one is given).
std::optional<XWindow> find_window(QSize size, const QString& name = {}) {
  static const QRegularExpression line(
      "^\\s+(0x[0-9a-f]+) (?:\"([^\"]*)\"|\\(has no name\\)).*?(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)");
  for (const QString& text : x_tool_output("xwininfo", {"-root", "-children"}).split('\n')) {
    const auto match = line.match(text);
    if (!match.hasMatch()) continue;
    const XWindow window{match.captured(1), match.captured(2),
                         QRect(match.captured(5).toInt(), match.captured(6).toInt(), match.captured(3).toInt(),
                               match.captured(4).toInt())};
    if (window.geometry.size() == size && (name.isEmpty() || window.name == name) && is_viewable(window.id))
      return window;
  }
  return std::nullopt;
}

std::optional<XWindow> wait_for_window(QSize size, const QString& name) {
  std::optional<XWindow> found;
  waited_for([&] { return (found = find_window(size, name)).has_value(); });
  return found;
}

bool has_title(const XWindow& window, const QString& title) {
  return x_tool_output("xwininfo", {"-id", window.id}).contains("\"" + title + "\"");
}

QImage screen_part(const XWindow& window) {
  return QApplication::primaryScreen()
      ->grabWindow(0)
      .toImage()
      .convertToFormat(QImage::Format_RGB32)
      .copy(window.geometry);
}

// The window's picture once it shows what `ready` looks for: the program
// paints in its own time, after the input it was given. The whole screen
// is kept in the file, for a person to look at.
QImage screenshot_of(const XWindow& window, const QString& file, const std::function<bool(const QImage&)>& ready) {
  QImage picture;
  waited_for([&] { return ready(picture = screen_part(window)); });
  QApplication::primaryScreen()->grabWindow(0).save(picture_folder + "/" + file);
  return picture;
}

bool near(QRgb pixel, QColor expected, int tolerance = 12) {
  return std::abs(qRed(pixel) - expected.red()) <= tolerance &&
         std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
         std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

int saturation(QRgb pixel) {
  return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) - std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

// The toolbar's buttons, left to right, as the column ranges of their
// 16-pixel tiles (top: the first row crossing the coloured tiles); the
// separators are too thin to count.
std::vector<std::pair<int, int>> toolbar_tiles(const QImage& window, int& top) {
  top = -1;
  for (int y = 0; y < 90 && top < 0; ++y) {
    int coloured = 0;
    for (int x = 0; x < window.width(); ++x) coloured += saturation(window.pixel(x, y)) > 60;
    if (coloured >= 100) top = y;
  }
  std::vector<std::pair<int, int>> tiles;
  if (top < 0) return tiles;
  const QRgb background = window.pixel(window.width() - 3, top + 8);
  auto differs = [&](int x) {
    for (int y = top; y < top + 16; ++y) {
      const QRgb pixel = window.pixel(x, y);
      if (std::abs(qGray(pixel) - qGray(background)) > 25 || saturation(pixel) > 40) return true;
    }
    return false;
  };
  for (int x = 0; x < window.width();) {
    if (!differs(x)) {
      ++x;
      continue;
    }
    const int start = x;
    while (x < window.width() && differs(x)) ++x;
    if (x - start >= 10) tiles.emplace_back(start, x);
  }
  return tiles;
}

// The strongest colour in a tile: near 0 for a greyed button.
int most_saturated(const QImage& window, std::pair<int, int> tile, int top) {
  int most = 0;
  for (int x = tile.first; x < tile.second; ++x)
    for (int y = top; y < top + 16; ++y) most = std::max(most, saturation(window.pixel(x, y)));
  return most;
}

// No longer one colour throughout.
bool is_painted(const QImage& window) {
  for (int y = 0; y < window.height(); ++y)
    for (int x = 0; x < window.width(); ++x)
      if (window.pixel(x, y) != window.pixel(0, 0)) return true;
  return false;
}

bool has_xdotool() { return QProcess::execute("sh", {"-c", "command -v xdotool >/dev/null"}) == 0; }

// Input as a user gives it, at a point of the screen.
// The program takes the X events in the order they were given, so each
// action lands where the one before left the window; the checks wait for
// the outcome they look for.
void click_at(QPoint point) {
  x_tool_output("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
}

void replace_text_at(QPoint point, const QString& text) {
  click_at(point);
  x_tool_output("xdotool", {"key", "ctrl+a"});
  x_tool_output("xdotool", {"type", "--delay", "40", "--", text});
}

// The main window as TIV_PXR lays it out, never shown: where its controls are.
class LayoutProbe {
 public:
  LayoutProbe() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    QDir::setCurrent(previous);
  }
  // A point inside a control, in the real window's screen coordinates.
  QPoint on_screen(const QRect& real_window, const QWidget* control, QPoint inside) const {
    return real_window.topLeft() + control->mapTo(&window, inside);
  }
  QPoint centre_on_screen(const QRect& real_window, const QWidget* control) const {
    return on_screen(real_window, control, control->rect().center());
  }

  // Each action below is done to the copy by code and to the real window
  // with the mouse.
  void new_data_set(const QRect& real_window) {
    window.nuevoarchivo_Click();
    click_at(centre_on_screen(real_window, controles_portada(window).Toolbar->widgetForAction(window.boton_barra(1))));
  }
  // The copy catches up with a real window that goes on with the data set
  // the checks before it edited (a new one would first ask about the edits).
  void follow_edited_data_set() {
    mdkalp.modificado = false;
    window.nuevoarchivo_Click();
  }
  void choose_tab(const QRect& real_window, QTabWidget* tabs, int index) {
    tabs->setCurrentIndex(index);
    const QTabBar* bar = tabs->findChild<QTabBar*>();
    click_at(real_window.topLeft() + bar->mapTo(&window, bar->tabRect(index).center()));
  }
  void press_up(const QRect& real_window, platform_qt::StepArrows* arrows, int times) {
    const QPoint up_arrow = on_screen(real_window, arrows, {arrows->width() / 2, arrows->height() / 4});
    for (int step = 0; step < times; ++step) {
      arrows->step_up();
      click_at(up_arrow);
    }
  }

  frmportada window;

 private:
  QTemporaryDir folder_;
};

// The main window's size: 9510 x 6795 twips, widened by what the
// basis-function rows need at this display's fonts.
QSize main_window_size() {
  static const QSize size = LayoutProbe().window.size();
  return size;
}

}  // namespace

class Screenshots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QApplication::platformName() == "xcb", "run under xvfb-run");
    QVERIFY(folder.isValid());
    tiv_pxr.setWorkingDirectory(folder.path());
    tiv_pxr.start(program, {});
    QVERIFY2(tiv_pxr.waitForStarted(generator_test::hang_guard_ms), qPrintable(tiv_pxr.errorString()));
  }

  // 7380 x 4245 twips at 15 twips a pixel, showing the logo.
  void splashShowsTheLogo() {
    const auto splash = wait_for_window({492, 283}, {});
    QVERIFY2(splash, "no 492 x 283 splash window");
    struct Sample {
      QPoint at;
      QColor colour;
    };
    const Sample samples[] = {Sample{{10, 10}, QColor(0, 0, 192)}, Sample{{110, 185}, QColor(200, 30, 30)},
                              Sample{{246, 165}, QColor(30, 150, 60)}, Sample{{382, 185}, QColor(240, 200, 0)},
                              Sample{{20, 120}, Qt::white}};
    const QImage picture = screenshot_of(*splash, "splash.png", [&](const QImage& shown) {
      return std::all_of(std::begin(samples), std::end(samples),
                         [&](const Sample& sample) { return near(shown.pixel(sample.at), sample.colour); });
    });
    for (const Sample& sample : samples)
      QVERIFY2(near(picture.pixel(sample.at), sample.colour),
               qPrintable(QString("logo pixel (%1, %2) is %3, expected %4")
                              .arg(sample.at.x())
                              .arg(sample.at.y())
                              .arg(QColor(picture.pixel(sample.at)).name(), sample.colour.name())));
  }

  // After five ticks the splash gives way to it.
  void mainWindowAfterTheSplash() {
    const auto main_window = wait_for_window(main_window_size(), "Generador de datos");
    QVERIFY2(main_window, "no main-window-sized window titled \"Generador de datos\"");
    QCOMPARE(main_window_size().height(), 453);
    QVERIFY(!find_window({492, 283}));
    const QImage picture = screenshot_of(*main_window, "frmportada.png", [](const QImage& shown) {
      int top = 0;
      return toolbar_tiles(shown, top).size() == 16;
    });
    int top = 0;
    const auto tiles = toolbar_tiles(picture, top);
    QCOMPARE(int(tiles.size()), 16);
    QStringList grey;
    for (std::size_t i = 0; i < tiles.size(); ++i)
      if (most_saturated(picture, tiles[i], top) < 40) grey << QString::number(i + 1);
    // Buttons 1 to 16 are the toolbar's positions less the separators 5, 10, 13 and 17.
    QCOMPARE(grey, QStringList({"3", "4", "9", "10"}));
    QVERIFY(QDir(folder.path()).exists("datos") && QDir(folder.path()).exists("result"));
  }

  // "nuevo": the editing tabs appear on the "General" page, the title names
  // no file yet, and HAMMERSLEY, the chosen method, is in the highlight colour.
  void newDataSetShowsTheGeneralPage() {
    if (!has_xdotool()) QSKIP("xdotool not found (scripts/setup.sh installs it)");
    const auto main_window = wait_for_window(main_window_size(), {});
    QVERIFY(main_window);
    LayoutProbe probe;
    frmportada& copy = probe.window;
    probe.new_data_set(main_window->geometry);
    WAIT_FOR(waited_for([&] { return has_title(*main_window, "Brelto-(Sin Título)"); }), "the title of a new data set");
    auto highlighted_in = [&](const QImage& window, const QWidget* control) {
      int highlighted = 0;
      for (int y = 0; y < control->height(); ++y)
        for (int x = 0; x < control->width(); ++x)
          highlighted += near(window.pixel(control->mapTo(&copy, QPoint(x, y))), QColor(0, 0, 192), 40);
      return highlighted;
    };
    const QWidget* hammersley = controles(generator_test::pagina_general_de(copy)).optint[3];
    const QImage window = screenshot_of(*main_window, "nuevo.png",
                                        [&](const QImage& shown) { return highlighted_in(shown, hammersley) > 20; });
    QVERIFY2(highlighted_in(window, hammersley) > 20, "HAMMERSLEY is not drawn in blue");
    QCOMPARE(highlighted_in(window, controles(generator_test::pagina_general_de(copy)).optint[1]), 0);
  }

  // "nuevo", then three nuclei typed on the "Núcleos" page, the isometric
  // view and the grid: the drawing shows red, blue and yellow markers and
  // the grey lines of the boxes, where the hidden copy driven by code has them.
  void nucleiPageDrawsThreeNucleiIsometricWithGrid() {
    if (!has_xdotool()) QSKIP("xdotool not found (scripts/setup.sh installs it)");
    const auto main_window = wait_for_window(main_window_size(), {});
    QVERIFY(main_window);
    const QRect real = main_window->geometry;
    LayoutProbe probe;
    frmportada& copy = probe.window;
    const generator_test::ControlesNucleos nucleos =
        generator_test::controles_nucleos(generator_test::nucleos_de(copy));

    probe.new_data_set(real);
    probe.choose_tab(real, controles_portada(copy).SSTab1, 1);
    probe.press_up(real, nucleos.sbnnuc, 2);
    const std::vector<QStringList> positions = {{"1.5", "1", "0.5"}, {"-1", "1", "1.5"}};
    for (int k = 2; k <= 3; ++k) {
      probe.choose_tab(real, nucleos.sstab2, k);
      for (int axis = 0; axis < 3; ++axis) {
        QLineEdit* box = nucleos.atomo(k).cartesianas[axis];
        box->setText(positions[k - 2][axis]);
        replace_text_at(probe.centre_on_screen(real, box), positions[k - 2][axis]);
      }
    }
    const generator_test::ControlesMolecula drawing(*nucleos.molecula);
    for (QPushButton* button : {drawing.bt3di, drawing.btgrid}) {
      button->click();
      click_at(probe.centre_on_screen(real, button));
    }

    WAIT_FOR(waited_for([&] { return has_title(*main_window, "Brelto-(Sin Título)*"); }),
             "the title of an edited data set");
    const QRect picture(drawing.dib3d->mapTo(&copy, QPoint()), drawing.dib3d->size());
    QCOMPARE(picture.size(), QSize(187, 187));
    const QColor marker_colours[] = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
    auto marker_centre = [&](int k) { return drawing.atom[k - 1]->geometry().center() + picture.topLeft(); };
    const QImage expected = drawing.dib3d->grab().toImage();
    int grey = 0;
    auto matching_grey = [&](const QImage& window) {
      grey = 0;
      int matching = 0;
      for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
          if (expected.pixelColor(x, y) == QColor(224, 224, 224)) {
            ++grey;
            matching += near(window.pixel(picture.topLeft() + QPoint(x, y)), QColor(224, 224, 224), 0);
          }
      return matching;
    };
    const QImage window = screenshot_of(*main_window, "nucleos.png", [&](const QImage& shown) {
      for (int k = 1; k <= 3; ++k)
        if (!near(shown.pixel(marker_centre(k)), marker_colours[k - 1], 30)) return false;
      return matching_grey(shown) == grey;
    });
    window.copy(picture).save(picture_folder + "/dib3d.png");
    QVERIFY(near(window.pixel(picture.topLeft() + QPoint(2, 2)), Qt::white, 0));
    QVERIFY(near(window.pixel(picture.bottomRight() - QPoint(2, 2)), Qt::white, 0));

    for (int k = 1; k <= 3; ++k) {
      const QPoint centre = marker_centre(k);
      QVERIFY2(near(window.pixel(centre), marker_colours[k - 1], 30),
               qPrintable(QString("marker %1 at (%2, %3) is %4")
                              .arg(k)
                              .arg(centre.x())
                              .arg(centre.y())
                              .arg(QColor(window.pixel(centre)).name())));
    }
    QVERIFY(drawing.atom[3]->isHidden() && drawing.atom[4]->isHidden());

    const int matching = matching_grey(window);
    QVERIFY2(grey > 200, qPrintable(QString::number(grey)));
    QCOMPARE(matching, grey);
  }

  // Twelve rows, scrolled to the last, and "Definir" of row 12: the editor
  // window opens over the table; the chosen kind is in the highlight colour.
  void basisFunctionWindowOverTwelveScrolledRows() {
    if (!has_xdotool()) QSKIP("xdotool not found (scripts/setup.sh installs it)");
    const auto main_window = wait_for_window(main_window_size(), {});
    QVERIFY(main_window);
    const QRect real = main_window->geometry;
    LayoutProbe probe;
    frmportada& copy = probe.window;
    const generator_test::ControlesFunciones funciones =
        generator_test::controles_funciones(generator_test::funciones_de(copy));
    probe.follow_edited_data_set();
    probe.choose_tab(real, controles_portada(copy).SSTab1, 2);
    probe.press_up(real, funciones.sbfb, 11);
    const QRadioButton* exponentials = funciones.datos.opttipofb[0];
    auto highlighted_in = [&](const QImage& window) {
      int highlighted = 0;
      for (int y = 0; y < exponentials->height(); ++y)
        for (int x = 0; x < exponentials->width(); ++x)
          highlighted += near(window.pixel(exponentials->mapTo(&copy, QPoint(x, y))), QColor(0, 0, 192), 40);
      return highlighted;
    };
    const QImage general = screenshot_of(*main_window, "datos_generales.png",
                                         [&](const QImage& shown) { return highlighted_in(shown) > 20; });
    const int highlighted = highlighted_in(general);
    QVERIFY2(highlighted > 20, qPrintable(QString::number(highlighted)));

    probe.choose_tab(real, funciones.SSTab3, 1);
    TablaFilasFb& rows = *funciones.filas;
    QScrollBar* const scroll = funciones.tabla.VScroll1;
    const QPoint scroll_down = probe.on_screen(real, scroll, {scroll->width() / 2, scroll->height() - 6});
    for (int step = 0; step < 2; ++step) click_at(scroll_down);
    scroll->setValue(2);
    click_at(probe.centre_on_screen(real, rows.fila(12).btrada1));

    const auto editor = wait_for_window(generator_test::editor_de_funciones(copy).size(), "Funciones de Base");
    QVERIFY2(editor, "no window titled \"Funciones de Base\"");
    const QImage picture = screenshot_of(*editor, "frmfbase.png", is_painted);
    QVERIFY(!picture.isNull());
    // Row 12's number stands in the last line of the scrolled table.
    const QImage table = QApplication::primaryScreen()->grabWindow(0).toImage().copy(
        QRect(real.topLeft() + funciones.tabla.frmfondo1->mapTo(&copy, QPoint()), funciones.tabla.frmfondo1->size()));
    table.save(picture_folder + "/filas.png");
    QCOMPARE(rows.fila(12).lbnumfb1->mapTo(funciones.tabla.frmfondo1, QPoint()).y() +
                     rows.fila(12).lbnumfb1->height() <=
                 funciones.tabla.frmfondo1->height(),
             true);
  }

  void cleanupTestCase() {
    tiv_pxr.kill();
    tiv_pxr.waitForFinished(3000);
  }

 private:
  QTemporaryDir folder;
  QProcess tiv_pxr;
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 3) {
    qWarning("usage: generator_screenshots <TIV_PXR> <folder for the PNGs>");
    return 2;
  }
  program = QString::fromLocal8Bit(argv[1]);
  picture_folder = QString::fromLocal8Bit(argv[2]);
  Screenshots checks;
  const char* test_arguments[] = {argv[0]};
  return QTest::qExec(&checks, 1, const_cast<char**>(test_arguments));
}

#include "screenshots.moc"
