// The "Núcleos" page on the X display with the periodic table's information
// window shown for "H": the window's size and title, the yellow of the
// information window, and the occupation frame of the "General" page after
// "Auto" for a picture a person can look at.
// Usage: generator_nuclei_page <folder for the PNGs>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "generator/editor/frmportada.h"
#include "generator/editor/marco_ocupaciones.h"
#include "generator/editor/mdkalp.h"
#include "generator/editor/pagina_general.h"
#include "generator/editor/tabla_periodica.h"
#include "generator/platform_qt/step_arrows.h"
#include "tests/generator/support/scripted_services.h"

namespace {

QString picture_folder;

QImage picture_of(QWidget& window, const QString& file) {
  QTest::qWait(300);
  const QImage picture = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  picture.save(picture_folder + "/" + file);
  return picture;
}

}  // namespace

class NucleiPage : public QObject {
  Q_OBJECT

 private slots:
  void informationWindowIsYellow() {
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under xvfb-run");
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    generator_test::ScriptedServices services;
    mdkalp.nombre_programa = "Brelto";
    frmportada portada;
    portada.SSTab1->show();
    portada.show();
    QVERIFY(QTest::qWaitForWindowExposed(&portada));

    portada.textnfb->setText("3");
    portada.pagina_general->frmnoc->redimensiona_noc();
    portada.atomos[1].Textcnuclear->setText("3");
    portada.pagina_general->frmnoc->btautonoc_Click();
    picture_of(portada, "general_occupations.png");

    portada.SSTab1->setCurrentWidget(portada.pagina_nucleos);
    portada.sstab2->setCurrentIndex(1);
    portada.frmtp->lbatomos_MouseMove(1);
    const QImage window = picture_of(portada, "nuclei_hydrogen.png");
    QCOMPARE(window.size(), QSize(634, 453));
    QCOMPARE(portada.windowTitle(), QString("Brelto-(Sin Título)*"));
    const QWidget& ventana = *portada.frmtp->lbventana;
    const QPoint inside = ventana.mapTo(&portada, QPoint(ventana.width() - 4, ventana.height() / 2));
    QCOMPARE(QColor(window.pixel(inside)), QColor(255, 255, 192));
    QCOMPARE(portada.frmtp->lbventnombre->text(), QString("Hidrógeno"));
    QVERIFY2(services.problems().isEmpty(), qPrintable(services.problems()));
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    qWarning("usage: generator_nuclei_page <folder for the PNGs>");
    return 2;
  }
  picture_folder = QString::fromLocal8Bit(argv[1]);
  NucleiPage checks;
  const char* test_arguments[] = {argv[0]};
  return QTest::qExec(&checks, 1, const_cast<char**>(test_arguments));
}

#include "nuclei_page.moc"
