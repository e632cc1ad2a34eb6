// Starts the real TIV_PXR on the X display (xvfb-run gives one), finds its
// windows with xwininfo and checks screenshots of them: sizes, titles and
// colours. The PNGs stay in the folder given, for a person to look at.
// Usage: generator_screenshots <TIV_PXR> <folder for the PNGs>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

namespace {

QString program;
QString picture_folder;

struct XWindow {
  QString id;
  QString name;
  QRect geometry;
};

QString run(const QString& command, const QStringList& arguments) {
  QProcess process;
  process.start(command, arguments);
  process.waitForFinished(5000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

bool is_viewable(const QString& id) { return run("xwininfo", {"-id", id}).contains("Map State: IsViewable"); }

// The mapped top-level window of that size (and name, when one is given).
std::optional<XWindow> find_window(QSize size, const QString& name = {}) {
  static const QRegularExpression line(
      "^\\s+(0x[0-9a-f]+) (?:\"([^\"]*)\"|\\(has no name\\)).*?(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)");
  for (const QString& text : run("xwininfo", {"-root", "-children"}).split('\n')) {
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

std::optional<XWindow> wait_for_window(QSize size, const QString& name, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    if (auto found = find_window(size, name)) return found;
    QTest::qWait(100);
  }
  return std::nullopt;
}

QImage screenshot_of(const XWindow& window, const QString& file) {
  QTest::qWait(300);  // let the window finish painting
  const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  screen.save(picture_folder + "/" + file);
  return screen.copy(window.geometry);
}

bool near(QRgb pixel, QColor expected, int tolerance = 12) {
  return std::abs(qRed(pixel) - expected.red()) <= tolerance && std::abs(qGreen(pixel) - expected.green()) <= tolerance &&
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

}  // namespace

class Screenshots : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    QVERIFY(folder.isValid());
    tiv_pxr.setWorkingDirectory(folder.path());
    tiv_pxr.start(program, {});
    QVERIFY2(tiv_pxr.waitForStarted(), qPrintable(tiv_pxr.errorString()));
  }

  // 7380 x 4245 twips at 15 twips a pixel, showing the logo.
  void splashShowsTheLogo() {
    const auto splash = wait_for_window({492, 283}, {}, 4000);
    QVERIFY2(splash, "no 492 x 283 splash window");
    const QImage picture = screenshot_of(*splash, "splash.png");
    struct Sample { QPoint at; QColor colour; };
    for (const Sample& sample : {Sample{{10, 10}, QColor(0, 0, 192)}, Sample{{110, 185}, QColor(200, 30, 30)},
                                 Sample{{246, 165}, QColor(30, 150, 60)}, Sample{{382, 185}, QColor(240, 200, 0)},
                                 Sample{{20, 120}, Qt::white}})
      QVERIFY2(near(picture.pixel(sample.at), sample.colour),
               qPrintable(QString("logo pixel (%1, %2) is %3, expected %4")
                              .arg(sample.at.x()).arg(sample.at.y())
                              .arg(QColor(picture.pixel(sample.at)).name(), sample.colour.name())));
  }

  // 9510 x 6795 twips; after five ticks the splash gives way to it.
  void mainWindowAfterTheSplash() {
    const auto main_window = wait_for_window({634, 453}, "Generador de datos", 10000);
    QVERIFY2(main_window, "no 634 x 453 window titled \"Generador de datos\"");
    QVERIFY(!find_window({492, 283}));
    const QImage picture = screenshot_of(*main_window, "frmportada.png");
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

  void cleanupTestCase() {
    tiv_pxr.kill();
    tiv_pxr.waitForFinished(3000);
  }

 private:
  QTemporaryDir folder;
  QProcess tiv_pxr;
};

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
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
