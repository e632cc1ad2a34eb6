// The "General" page on the X display, after choosing
// "Integración PXR-HASELGROVE": the chosen option and the captions of the
// seed and points frames in the highlight colour, the other methods black.
// Usage: generator_general_page <folder for the PNGs>
#include <QApplication>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "generator/editor/frmportada.h"
#include "generator/editor/mdkalp.h"
#include "generator/editor/pagina_general.h"
#include "tests/generator/support/scripted_services.h"

namespace {

QString picture_folder;

bool highlighted(QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 60; }

// Highlight-coloured pixels in a widget's part of the window picture.
int highlighted_in(const QImage& window, const QWidget& part, const QWidget& top) {
  const QRect area(part.mapTo(&top, QPoint(0, 0)), part.size());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += highlighted(window.pixel(x, y));
  return count;
}

// The caption strip at the top of a frame, where its title is drawn.
class CaptionStrip : public QWidget {
 public:
  explicit CaptionStrip(QWidget& frame) : QWidget(&frame) {
    setGeometry(0, 0, frame.width(), fontMetrics().height());
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }
};

}  // namespace

class GeneralPage : public QObject {
  Q_OBJECT

 private slots:
  void haselgroveShowsItsColours() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    generator_test::ScriptedServices services;
    mdkalp.nombre_programa = "Brelto";
    frmportada portada;
    portada.SSTab1->show();
    portada.show();
    QVERIFY(QTest::qWaitForWindowExposed(&portada));
    PaginaGeneral& pagina = *portada.pagina_general;
    pagina.optint[1]->click();
    CaptionStrip semilla(*pagina.frmsemilla), puntos(*pagina.frmnpuntos), metodo(*pagina.frmscf);
    QTest::qWait(300);
    const QImage window = portada.grab().toImage().convertToFormat(QImage::Format_RGB32);
    window.save(picture_folder + "/general_haselgrove.png");
    QVERIFY(highlighted_in(window, *pagina.optint[1], portada) > 20);
    QVERIFY(highlighted_in(window, semilla, portada) > 20);
    QVERIFY(highlighted_in(window, puntos, portada) > 20);
    for (int other : {0, 2, 3, 4, 5, 6}) QCOMPARE(highlighted_in(window, *pagina.optint[other], portada), 0);
    QCOMPARE(highlighted_in(window, metodo, portada), 0);
    QCOMPARE(portada.windowTitle(), QString("Brelto-(Sin Título)*"));
    QVERIFY2(services.problems().isEmpty(), qPrintable(services.problems()));
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    qWarning("usage: generator_general_page <folder for the PNGs>");
    return 2;
  }
  picture_folder = QString::fromLocal8Bit(argv[1]);
  GeneralPage checks;
  const char* test_arguments[] = {argv[0]};
  return QTest::qExec(&checks, 1, const_cast<char**>(test_arguments));
}

#include "general_page.moc"
