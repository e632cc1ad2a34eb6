// The editing pages on the X display: the "General" page after choosing
// "Integración PXR-HASELGROVE" (the chosen option and the captions of the
// seed and points frames in the highlight colour, the other methods black),
// and the "Núcleos" page with the periodic table's information window.
// Usage: generator_general_page <folder for the PNGs>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/screenshots/x_geometry.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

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

QImage picture_of(QWidget& window, const QString& file) {
  QCoreApplication::processEvents();  // what the last action queued: layouts, repaints
  const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  picture.save(picture_folder + "/" + file);
  return picture;
}

}  // namespace

class GeneralPage : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder;
  std::unique_ptr<generator_test::ScriptedServices> services;
  std::unique_ptr<frmportada> shown;

 private slots:
  // Each check on a fresh main window, its editing tabs shown.
  void init() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    folder = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(folder->path());
    services = std::make_unique<generator_test::ScriptedServices>();
    mdkalp.nombre_programa = "Brelto";
    shown = std::make_unique<frmportada>();
    controles_portada(*shown).SSTab1->show();
    shown->show();
    WAIT_FOR(generator_test::waited_exposed(shown.get()), "the page shown");
  }
  void cleanup() {
    shown.reset();
    const QString problems = services->problems();
    services.reset();
    folder.reset();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  void haselgroveShowsItsColours() {
    frmportada& portada = *shown;
    PaginaGeneral& pagina = generator_test::pagina_general_de(portada);
    controles(pagina).optint[1]->click();
    CaptionStrip semilla(*controles(pagina).frmsemilla), puntos(*controles(pagina).frmnpuntos),
        metodo(*controles(pagina).frmscf);
    const QImage window = picture_of(portada, "general_haselgrove.png");
    QVERIFY(highlighted_in(window, *controles(pagina).optint[1], portada) > 20);
    QVERIFY(highlighted_in(window, semilla, portada) > 20);
    QVERIFY(highlighted_in(window, puntos, portada) > 20);
    for (int other : {0, 2, 3, 4, 5, 6}) QCOMPARE(highlighted_in(window, *controles(pagina).optint[other], portada), 0);
    QCOMPARE(highlighted_in(window, metodo, portada), 0);
    QCOMPARE(portada.windowTitle(), QString("Brelto-(Sin Título)*"));
  }

  // The "Núcleos" page with the information window of "H" in its light
  // yellow, and the occupation frame after "Auto" for a person to look at.
  void nucleiPageShowsTheInformationWindow() {
    frmportada& portada = *shown;

    generator_test::controles_funciones(generator_test::funciones_de(portada)).textnfb->setText("3");
    controles(generator_test::pagina_general_de(portada)).frmnoc->redimensiona_noc();
    generator_test::controles_nucleos(generator_test::nucleos_de(portada)).atomo(1).Textcnuclear->setText("3");
    controles(generator_test::pagina_general_de(portada)).frmnoc->btautonoc_Click();
    picture_of(portada, "general_occupations.png");

    controles_portada(portada).SSTab1->setCurrentWidget(controles_portada(portada).pagina_nucleos);
    generator_test::controles_nucleos(generator_test::nucleos_de(portada)).sstab2->setCurrentIndex(1);
    controles_portada(portada).frmtp->lbatomos_MouseMove(1);
    const QImage window = picture_of(portada, "nuclei_hydrogen.png");
    QCOMPARE(window.size(), QSize(634 + generator_test::funciones_de(portada).ancho_extra(), 453));
    QCOMPARE(portada.windowTitle(), QString("Brelto-(Sin Título)*"));
    const QWidget& ventana = *generator_test::ControlesTablaPeriodica(*controles_portada(portada).frmtp).lbventana;
    const QPoint inside = ventana.mapTo(&portada, QPoint(ventana.width() - 4, ventana.height() / 2));
    QCOMPARE(QColor(window.pixel(inside)), QColor(255, 255, 192));
    QCOMPARE(generator_test::ControlesTablaPeriodica(*controles_portada(portada).frmtp).lbventnombre->text(),
             QString("Hidrógeno"));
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
