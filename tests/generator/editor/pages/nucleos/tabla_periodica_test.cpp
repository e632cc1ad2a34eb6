/*
 * Tests the periodic table frame of the nuclei page. init() starts the test bench and builds the
 * main window on the nuclei page with 20 basis functions and 2 nuclei, then selects the tab of
 * nucleus 1. The lbatomos buttons, indexed by atomic number from 1 to 103, are checked against the
 * long table, and hovering shows an element window on a 5-second timer. A click, a key, a typed or
 * pasted charge, or the fictitious-centre and point-charge choices of cmbotros fill the name,
 * mass, charge, label and tab caption of the selected nucleus. Each message box is scripted before
 * the step that raises it.
 */
#include "generator/editor/pages/nucleos/tabla_periodica.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <optional>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

namespace {

// The long table and its two f-rows, one line a row, "." an empty column.
const char* const tabla_larga[] = {
    "H . . . . . . . . . . . . . . . . He",
    "Li Be . . . . . . . . . . B C N O F Ne",
    "Na Mg . . . . . . . . . . Al Si P S Cl Ar",
    "K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr",
    "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe",
    "Cs Ba La Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn",
    "Fr Ra Ac",
    "Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu",
    "Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lw",
};

enum Boxes { nombre, masa, carga };

}  // namespace

class Tabla : public QObject {
  Q_OBJECT

 private:
  // Started in init(); its finish() report, taken once portada is reset, fails the test when not
  // empty.
  generator_test::TestBench banco;
  std::unique_ptr<frmportada> portada;
  TablaPeriodica* tabla = nullptr;
  std::optional<generator_test::ControlesTablaPeriodica> en_tabla;
  generator_test::ControlesNucleos en_nucleos() const {
    return generator_test::controles_nucleos(generator_test::nucleos_de(*portada));
  }
  generator_test::ControlesFunciones en_funciones() const {
    return generator_test::controles_funciones(generator_test::funciones_de(*portada));
  }
  generator_test::ScriptedMessageBox& mensajes() { return banco.services().message_box; }

  PestanaAtomo atomo(int k) const { return en_nucleos().atomo(k); }
  QString caption(int k) const { return en_nucleos().sstab2->tabText(k); }
  // Sends an enter event to the button of element z, as the mouse moving onto it would.
  void hover(int z) {
    QEnterEvent entrada(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(en_tabla->lbatomos[z], &entrada);
  }
  // One user edit that replaces the whole charge, as a paste is.
  void pega(int k, const QString& texto) {
    QApplication::clipboard()->setText(texto);
    atomo(k).Textcnuclear->selectAll();
    atomo(k).Textcnuclear->paste();
  }
  // setCurrentIndex alone does not emit activated, so the signal is sent by hand, as a user's
  // choice would send it.
  void elige_otro(int cual) {
    en_tabla->cmbotros->setCurrentIndex(cual);
    emit en_tabla->cmbotros->activated(cual);
  }
  // Checks every field an element choice sets on the tab of nucleus k, the tab caption included.
  void presentacion(int k, const QString& esperado_nombre, const QString& esperada_masa, bool masa_activa,
                    const QString& esperada_carga, bool carga_activa, const QString& rotulo, const QString& titulo) {
    QCOMPARE(atomo(k).Textnombre->text(), esperado_nombre);
    QCOMPARE(atomo(k).Textmatomica->text(), esperada_masa);
    QCOMPARE(atomo(k).Textmatomica->isEnabled(), masa_activa);
    QCOMPARE(atomo(k).Textcnuclear->text(), esperada_carga);
    QCOMPARE(atomo(k).Textcnuclear->isEnabled(), carga_activa);
    QCOMPARE(atomo(k).Label5->text(), rotulo);
    QCOMPARE(caption(k), titulo);
  }

 private slots:
  void init() {
    banco.start();
    mdkalp.nombre_programa = "Brelto";
    portada = std::make_unique<frmportada>();
    tabla = controles_portada(*portada).frmtp;
    en_tabla.emplace(*tabla);
    controles_portada(*portada).SSTab1->show();
    controles_portada(*portada).SSTab1->setCurrentWidget(controles_portada(*portada).pagina_nucleos);
    portada->show();
    WAIT_FOR(generator_test::waited_active(portada.get()), "the main window active");
    en_funciones().textnfb->setText("20");
    controles(generator_test::pagina_general_de(*portada)).frmnoc->redimensiona_noc();
    en_nucleos().Textnnucleos->setText("2");
    en_nucleos().sstab2->setCurrentIndex(1);
  }
  void cleanup() {
    portada.reset();
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void buttonsFormTheLongTable() {
    // Hydrogen's button anchors the grid: every button is a square of its width, placed column ×
    // side across and row × side down from it.
    const QRect h = en_tabla->lbatomos[1]->geometry();
    const int lado = h.width();
    QCOMPARE(h.height(), lado);
    const int debajo_de_fr = en_tabla->lbatomos[87]->geometry().bottom();
    int vistos = 0;
    for (int fila = 0; fila < 9; ++fila) {
      const QStringList columnas = QString(tabla_larga[fila]).split(' ');
      for (int columna = 0; columna < columnas.size(); ++columna) {
        if (columnas[columna] == ".") continue;
        const QToolButton* boton = nullptr;
        // Finds the button whose text is the symbol; a missing symbol leaves boton null and fails
        // naming that symbol.
        for (int z = 1; z <= 103; ++z)
          if (en_tabla->lbatomos[z]->text() == columnas[columna]) boton = en_tabla->lbatomos[z];
        QVERIFY2(boton, qPrintable(columnas[columna]));
        QCOMPARE(boton->size(), QSize(lado, lado));
        QCOMPARE(boton->x(), h.x() + columna * lado);
        // Only the first seven rows lie directly on that grid; the two f-rows are checked after
        // the loop.
        if (fila < 7) QCOMPARE(boton->y(), h.y() + fila * lado);
        ++vistos;
      }
    }
    QCOMPARE(vistos, 103);
    // The f-rows below a gap, one under the other.
    const int ce = en_tabla->lbatomos[58]->y();
    // The cerium row starts more than a pixel below francium's button, and thorium lies one side
    // lower.
    QVERIFY(ce > debajo_de_fr + 1);
    QCOMPARE(en_tabla->lbatomos[90]->y(), ce + lado);
    // The other-kinds combo sits right of lutetium, button 71, the last of the first f-row.
    QVERIFY(en_tabla->cmbotros->x() >= en_tabla->lbatomos[71]->geometry().right());
    QCOMPARE(en_tabla->cmbotros->placeholderText(), QString("Otros tipos"));
    QVERIFY(!en_tabla->lbventana->isVisible());
  }

  void hoverShowsTheElementForFiveSeconds() {
    QVERIFY(!en_tabla->Timer->isActive());
    hover(1);
    QVERIFY(en_tabla->lbventana->isVisible());
    QCOMPARE(en_tabla->lbventnombre->text(), QString("Hidrógeno"));
    QCOMPARE(en_tabla->lbventsimb->text(), QString("H"));
    QCOMPARE(en_tabla->lbventcn->text(), QString("1"));
    QCOMPARE(en_tabla->lbventmatom->text(), QString("1.0079"));
    QVERIFY(en_tabla->Timer->isActive());
    QCOMPARE(en_tabla->Timer->interval(), 5000);
    // Runs the timer slot at once instead of waiting 5 seconds; it hides the window and stops the
    // timer.
    tabla->Timer_Timer();
    QVERIFY(!en_tabla->lbventana->isVisible());
    QVERIFY(!en_tabla->Timer->isActive());

    hover(67);
    QCOMPARE(en_tabla->lbventmatom->text(), QString("164.93"));
    QMouseEvent sobre_el_marco(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                               Qt::NoModifier);
    // A move over the frame itself hides the window, but the timer keeps running and the holmium
    // texts stay.
    QCoreApplication::sendEvent(tabla, &sobre_el_marco);
    QVERIFY(!en_tabla->lbventana->isVisible());
    QVERIFY(en_tabla->Timer->isActive());
    QCOMPARE(en_tabla->lbventnombre->text(), QString("Holmio"));
  }

  void clickedElementGoesToTheSelectedAtom() {
    // Nucleus 1 keeps charge 1, so iron on nucleus 2 gives 1 + 26 = 27 electrons.
    atomo(1).Textcnuclear->setText("1");
    en_nucleos().sstab2->setCurrentIndex(2);
    mdkalp.modificado = false;
    hover(26);
    en_tabla->lbatomos[26]->click();
    presentacion(2, "Hierro", "55.847", true, "26", true, "Carga nuclear:", "Hierro");
    // 27 electrons: 14 alpha, 13 beta.
    QCOMPARE(std::count(mdkalp.caso.noc_alfa.begin(), mdkalp.caso.noc_alfa.end(), 1), 14);
    QCOMPARE(std::count(mdkalp.caso.noc_beta.begin(), mdkalp.caso.noc_beta.end(), 1), 13);
    QVERIFY(mdkalp.modificado);
  }

  // The element of the button pressed, not the one the window shows.
  void keyboardPressGivesTheButtonsElement() {
    hover(8);
    QCOMPARE(en_tabla->lbventnombre->text(), QString("Oxígeno"));
    en_tabla->lbatomos[26]->setFocus();
    QTest::keyClick(en_tabla->lbatomos[26], Qt::Key_Space);
    presentacion(1, "Hierro", "55.847", true, "26", true, "Carga nuclear:", "Hierro");
  }

  void generalTabTakesNoElement() {
    en_nucleos().sstab2->setCurrentIndex(0);
    atomo(1).Textcnuclear->setText("2");
    mdkalp.caso.noc_alfa.assign(20, 0);
    mdkalp.modificado = false;
    // On the General tab, an element click and a combo choice are each refused with this message,
    // scripted just before each.
    mensajes().expect(64, "Elegir primero una carpeta con los datos del átomo", 1);
    en_tabla->lbatomos[6]->click();
    mensajes().expect(64, "Elegir primero una carpeta con los datos del átomo", 1);
    elige_otro(0);
    // Nucleus 1 still shows the helium that its typed charge 2 chose.
    presentacion(1, "Helio", "4.0026", true, "2", true, "Carga nuclear:", "Helio");
    QCOMPARE(mdkalp.caso.noc_alfa[0], 1);  // recomputed by the element click
    QVERIFY(mdkalp.modificado);
  }

  void typedCharge_data() {
    QTest::addColumn<QString>("tecleado");
    QTest::addColumn<bool>("aviso");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("masa");
    QTest::addColumn<QString>("carga");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("007 becomes 7") << "007" << false << "Nitrógeno"
                                   << "14.006"
                                   << "7"
                                   << "Nitrógeno";
    // Charge 0 picks the fictitious centre.
    QTest::newRow("0 is the fictitious centre") << "0" << false << "Ficticio"
                                                << "0"
                                                << "0"
                                                << "Ficticio";
    // Any charge above 103 warns, blanks the name, mass and charge, and gives the tab back its
    // Átomo caption.
    QTest::newRow("104") << "104" << true << ""
                         << ""
                         << ""
                         << "Átomo 1";
    QTest::newRow("25 digits") << QString(25, '9') << true << ""
                               << ""
                               << ""
                               << "Átomo 1";
    // 65537 does not fit 16 bits and must warn just as 104 does.
    QTest::newRow("beyond 16 bits") << "65537" << true << ""
                                    << ""
                                    << ""
                                    << "Átomo 1";
  }
  void typedCharge() {
    QFETCH(QString, tecleado);
    QFETCH(bool, aviso);
    if (aviso) mensajes().expect(64, "Sólo existen 103 elementos", 1);
    pega(1, tecleado);
    QFETCH(QString, nombre);
    QFETCH(QString, masa);
    QFETCH(QString, carga);
    QFETCH(QString, titulo);
    presentacion(1, nombre, masa, true, carga, true, "Carga nuclear:", titulo);
    // A refused charge also clears the name in the hover window.
    if (aviso) QCOMPARE(en_tabla->lbventnombre->text(), QString());
  }

  void keysOfAnElementAndOfAPointCharge() {
    atomo(1).Textcnuclear->setFocus();
    // For an element only digits are kept, so "1.2a" leaves 12, magnesium.
    QTest::keyClicks(atomo(1).Textcnuclear, "1.2a");
    QCOMPARE(atomo(1).Textcnuclear->text(), QString("12"));
    QCOMPARE(atomo(1).Textnombre->text(), QString("Magnesio"));
    elige_otro(1);
    atomo(1).Textcnuclear->setFocus();
    // A point charge keeps a minus and one point.
    QTest::keyClicks(atomo(1).Textcnuclear, "-0.5.a");
    QCOMPARE(atomo(1).Textcnuclear->text(), QString("-0.5"));
  }

  void pointChargeThenAnElement() {
    atomo(1).Textcnuclear->setText("6");
    // Index 1 of cmbotros is the point charge: the mass is blanked and disabled, the charge
    // blanked, and the label becomes Carga puntual:.
    elige_otro(1);
    presentacion(1, "Carga", "", false, "", true, "Carga puntual:", "Carga");
    atomo(1).Textcnuclear->setFocus();
    QTest::keyClicks(atomo(1).Textcnuclear, "0.5");
    presentacion(1, "Carga", "", false, "0.5", true, "Carga puntual:", "Carga");
    en_tabla->lbatomos[6]->click();
    presentacion(1, "Carbono", "12.011", true, "6", true, "Carga nuclear:", "Carbono");
  }

  void fictitiousOverAnyKind_data() {
    QTest::addColumn<bool>("punto");
    QTest::newRow("over an element") << false;
    QTest::newRow("over a point charge") << true;
  }
  void fictitiousOverAnyKind() {
    QFETCH(bool, punto);
    atomo(1).Textcnuclear->setText("6");
    if (punto) {
      elige_otro(1);
      atomo(1).Textcnuclear->setText("0.5");
    }
    elige_otro(0);
    // The fictitious centre blanks and disables the mass and fixes the charge at a disabled 0.
    presentacion(1, "Ficticio", "", false, "0", false, "Carga nuclear:", "Ficticio");
    QCOMPARE(en_tabla->cmbotros->currentText(), QString("Ficticio"));
    en_tabla->cmbotros->setFocus();
    QVERIFY(en_tabla->cmbotros->hasFocus());
    en_nucleos().sstab2->setFocus();
    // Once the combo loses focus its choice is dropped, leaving index -1 and no text.
    QCOMPARE(en_tabla->cmbotros->currentIndex(), -1);
    QCOMPARE(en_tabla->cmbotros->currentText(), QString());
  }

  // The kind is not saved: a charge written by code decides it from its text.
  void chargeSetByCode_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("masa");
    QTest::addColumn<QString>("rotulo");
    QTest::newRow("0.5") << "0.5"
                         << "Carga"
                         << ""
                         << "Carga puntual:";
    QTest::newRow("-1") << "-1"
                        << "Carga"
                        << ""
                        << "Carga puntual:";
    QTest::newRow("200") << "200"
                         << "Carga"
                         << ""
                         << "Carga puntual:";
    QTest::newRow("007") << "007"
                         << "Nitrógeno"
                         << "14.006"
                         << "Carga nuclear:";
    QTest::newRow("1.0") << "1.0"
                         << "Hidrógeno"
                         << "1.0079"
                         << "Carga nuclear:";
  }
  void chargeSetByCode() {
    QFETCH(QString, texto);
    QFETCH(QString, nombre);
    QFETCH(QString, masa);
    QFETCH(QString, rotulo);
    elige_otro(1);  // a point charge before: the text still decides
    // 8 first, so that the final setText is a change away from an element.
    atomo(1).Textcnuclear->setText("8");
    atomo(1).Textcnuclear->setText(texto);
    // Element rows leave the mass box enabled, while point charges disable it.
    const bool elemento = rotulo == "Carga nuclear:";
    presentacion(1, nombre, masa, elemento, texto, true, rotulo, nombre);
  }

  void emptiedChargeGivesTheTabBack() {
    atomo(2).Textcnuclear->setText("8");
    // Clearing the charge blanks the fields of the nucleus and restores the Átomo 2 caption.
    atomo(2).Textcnuclear->clear();
    presentacion(2, "", "", true, "", true, "Carga nuclear:", "Átomo 2");
    QCOMPARE(en_tabla->lbventnombre->text(), QString());
  }
};

QTEST_MAIN(Tabla)
#include "tabla_periodica_test.moc"
