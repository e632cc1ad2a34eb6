// A new data set's defaults, the data-file name box, and leaving the program
// from the menu or the close button.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "generator/platform_qt/step_arrows.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/fixtures.h"
#include "tests/generator/support/formulario.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

using generator_test::Formulario;
using generator_test::LEE;

namespace {

// The questions raised on replacing or leaving a set, matched by their text in the scripted boxes.
const QString pregunta_guardar = "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?";
const QString pregunta_salir = "Estás seguro que deseas abandonar el programa";
const QString pregunta_existe = "El archivo ya existe. ¿Deseas sobreescribirlo (S) o Ampliarlo (N)?";
// The open dialog's filter. The scripted chooser is keyed on the data folder, a blank, and this
// filter.
const QString filtro_datos = "Archivos de datos (*.dat);;Todos los archivos (*.*)";

}  // namespace

class NuevoArchivo : public QObject {
  Q_OBJECT

  std::unique_ptr<Formulario> f;

  // Checks the state of a fresh set, in the window and in the model alike. Both
  // newDataSetHasTheDefaults and the new-after-edits test use it, so anything left over from
  // earlier edits fails here.
  void comprueba_valores_por_defecto() {
    frmportada& p = *f->portada;
    PaginaGeneral& g = f->general();
    QCOMPARE(p.windowTitle(), QString("Brelto-(Sin Título)"));
    QVERIFY(!mdkalp.modificado);
    QVERIFY(!controles_portada(p).SSTab1->isHidden());
    // The save and run actions and toolbar buttons 3, 4, 11 and 12 must all be off before anything
    // is edited.
    for (QAction* accion : {controles_portada(p).guardafich, controles_portada(p).ejecutar, p.boton_barra(3),
                            p.boton_barra(4), p.boton_barra(11), p.boton_barra(12)})
      QVERIFY(!accion->isEnabled());
    QVERIFY(!controles_portada(p).btejecutar->isEnabled());
    QCOMPARE(g.metodo_elegido(), std::optional(MetodoIntegracion::hammersley));
    QCOMPARE(controles(g).Textnp->text(), QString("10000"));
    QCOMPARE(controles(g).txtsemilla->text(), QString("1"));
    // The seed and the Gaussian count stay disabled under the default method.
    QVERIFY(!controles(g).txtsemilla->isEnabled() && !controles(g).UpDsemilla->isEnabled());
    QCOMPARE(controles(g).txtgss->text(), QString("18"));
    QVERIFY(!controles(g).txtgss->isEnabled());
    QVERIFY(controles(g).optscf[0]->isChecked() && controles(g).optitmet[1]->isChecked());
    QCOMPARE(controles(g).textnivconverg->text(), QString("0.0000001"));
    QVERIFY(!controles(g).chkamort->isChecked() && !controles(g).chkunasola->isChecked());
    for (QLineEdit* caja : {controles(g).textptex, controles(g).textptey, controles(g).textptez})
      QCOMPARE(caja->text(), QString("0"));
    QCOMPARE(f->en_nucleos().Textnnucleos->text(), QString("1"));
    QVERIFY(f->en_nucleos().opcoord[0]->isChecked());
    // All five atom tabs are checked even though the count is 1, so a new set must clear the tabs
    // beyond it too.
    for (int k = 1; k <= 5; ++k) {
      const PestanaAtomo& atomo = f->en_nucleos().atomo(k);
      QCOMPARE(atomo.Textcnuclear->text(), QString());
      QCOMPARE(atomo.Textnombre->text(), QString());
      QCOMPARE(atomo.Label5->text(), QString("Carga nuclear:"));
      // Enabled in their tab (tabs beyond the count are disabled whole).
      for (QLineEdit* caja : {atomo.Textcnuclear, atomo.Textmatomica})
        QVERIFY(!caja->testAttribute(Qt::WA_ForceDisabled));
      QCOMPARE(f->en_nucleos().sstab2->tabText(k), "Átomo " + QString::number(k));
      for (QLineEdit* caja : atomo.cartesianas) QCOMPARE(caja->text(), QString("0"));
    }
    QCOMPARE(f->en_funciones().textnfb->text(), QString("1"));
    QCOMPARE(f->en_funciones().filas->filas(), 1);
    const FilaFb& fila = f->en_funciones().filas->fila(1);
    QCOMPARE(fila.lbradiala1->text(), QString("exp(-R)"));
    QCOMPARE(fila.lbanga1->text(), QString("S"));
    for (QLineEdit* caja : fila.origen()) QCOMPARE(caja->text(), QString("0"));
    // mdkalp.fexp[0] holds n, a and b of the first function as typed text, here the exp(-R) shown
    // in its row.
    QCOMPARE(mdkalp.fexp[0], (std::array<QString, 3>{"0", "1", "0"}));
    QVERIFY(f->en_funciones().datos.opttipofb[0]->isChecked());
    QCOMPARE(f->en_funciones().datos.marco->tipo_recorte(), std::int16_t(0));
    QVERIFY(!f->en_funciones().tabla.btcentrafb->isChecked());
    // The model holds one function and a single alpha occupation of 0, matching the single row.
    QCOMPARE(mdkalp.caso.num_fb, std::int16_t(1));
    QCOMPARE(mdkalp.caso.fbase.size(), std::size_t(1));
    QCOMPARE(mdkalp.caso.noc_alfa, std::vector<std::int16_t>{0});
  }

 private slots:
  void init() { f = std::make_unique<Formulario>(); }
  void cleanup() {
    const QString problemas = generator_test::termina(f);
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void newDataSetHasTheDefaults() { comprueba_valores_por_defecto(); }

  // Five nuclei (one of them a point charge), twelve rows, another method
  // and kind: a new data set puts all of it back.
  void newAfterFiveNucleiAndTwelveRows() {
    f->nombre("h2");
    // Four steps up from 1 give five nuclei.
    for (int paso = 0; paso < 4; ++paso) f->en_nucleos().sbnnuc->step_up();
    // Tab index k is atom k, so index 3 is atom 3. Option 1 of cmbotros makes it the point charge
    // named Carga.
    f->en_nucleos().sstab2->setCurrentIndex(3);
    controles_portada(*f->portada).frmtp->cmbotros_Click(1);
    QCOMPARE(f->en_nucleos().atomo(3).Textnombre->text(), QString("Carga"));
    f->carga(2, "8");
    f->en_nucleos().atomo(5).Textx()->setText("1.5");
    f->funciones_hasta(12);
    f->metodo(generator_test::GSS);
    f->recorte(1);
    f->centradas(true);
    controles(f->general()).chkunasola->setChecked(true);
    // The molecule view is moved off its default so that the reset to caballera can be checked.
    f->en_nucleos().molecula->bt3di_Click();
    // Answering 7 to the save question drops the edits.
    f->servicios.message_box.expect(35, pregunta_guardar, 7);
    f->portada->nuevoarchivo_Click();
    comprueba_valores_por_defecto();
    QCOMPARE(f->en_nucleos().molecula->vista, std::int16_t(frmmolecula::caballera));
    // The model's row count goes back to one, as well as the table.
    QCOMPARE(mdkalp.num_filas_fb, std::int16_t(1));
  }

  // A new or an opened data set takes the place of edits only once they
  // were saved or given up: the answers, and what came of them.
  void replacingTheDataSet_data() {
    // respuestas lists the answers in the order the boxes appear: the save question first, then
    // the existing-file question.
    QTest::addColumn<bool>("abriendo");
    QTest::addColumn<bool>("modificado");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("guardado");
    QTest::addColumn<QString>("nombre_despues");
    using R = QList<int>;
    QTest::newRow("new, unmodified") << false << false << R{} << false << "";
    QTest::newRow("new, yes saves first") << false << true << R{6} << true << "";
    QTest::newRow("new, no drops the edits") << false << true << R{7} << false << "";
    QTest::newRow("new, cancel keeps them") << false << true << R{2} << false << "edicion";
    QTest::newRow("open, unmodified") << true << false << R{} << false << "helio.dat";
    QTest::newRow("open, yes saves first") << true << true << R{6} << true << "helio.dat";
    QTest::newRow("open, no drops the edits") << true << true << R{7} << false << "helio.dat";
    QTest::newRow("open, cancel keeps them") << true << true << R{2} << false << "edicion";
    // Answering yes saves edicion.dat, which already exists. Cancelling the overwrite keeps the
    // set, and the name shows with the extension it got from the first save.
    QTest::newRow("open, yes, cancel the overwrite") << true << true << R{6, 2} << false << "edicion.dat";
    QTest::newRow("open, yes, append") << true << true << R{6, 7} << true << "helio.dat";
  }
  void replacingTheDataSet() {
    QFETCH(bool, abriendo);
    QFETCH(bool, modificado);
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, guardado);
    QFETCH(QString, nombre_despues);
    frmportada& p = *f->portada;
    // Two answers mean a second question. The file is saved once here, so the later save finds
    // edicion.dat on disk.
    const bool existe = respuestas.size() > 1;
    f->nombre("edicion");
    f->carga(1, "1");
    if (existe) p.guardafich_Click();
    const QByteArray antes = generator_test::contenido(f->datos("edicion.dat"));
    f->carga(1, "2");
    // For unmodified rows the flag is cleared and the title refreshed, so no save question comes
    // up.
    if (!modificado) {
      mdkalp.modificado = false;
      p.cambia_titulo();
    }
    // helio.dat is put in the data folder for the chooser to return.
    const QString helio = f->datos("helio.dat");
    QFile archivo(helio);
    QVERIFY(archivo.open(QIODevice::WriteOnly));
    archivo.write(generator_test::fixture("examples/helio.dat"));
    archivo.close();
    generator_test::ScriptedServices& servicios = f->servicios;
    if (modificado) servicios.message_box.expect(35, pregunta_guardar, static_cast<std::int16_t>(respuestas[0]));
    if (existe) servicios.message_box.expect(35, pregunta_existe, static_cast<std::int16_t>(respuestas[1]));
    // The rows whose name stays edicion are the cancelled ones, where the set is kept. The chooser
    // is scripted only when the open goes on.
    const bool sigue = !nombre_despues.startsWith("edicion");
    if (abriendo && sigue) servicios.file_chooser.script.expect(mdkalp.dir_datos + " " + filtro_datos, helio);

    if (abriendo)
      p.abrefich_Click();
    else
      p.nuevoarchivo_Click();

    QCOMPARE(generator_test::textfichdat_de(p).text(), nombre_despues);
    const QByteArray despues = generator_test::contenido(f->datos("edicion.dat"));
    // Saved means edicion.dat holds bytes unlike those it held before this step.
    QCOMPARE(!despues.isEmpty() && despues != antes, guardado);
    // A cancelled replacement keeps the edits unsaved.
    if (!sigue) QVERIFY(mdkalp.modificado);
  }

  void integralFileFollowsTheName_data() {
    QTest::addColumn<bool>("lee");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("integrales");
    // The integral name follows the data name with .dat removed and .int added. .DAT differs in
    // case, so it stays and .int is added after it.
    QTest::newRow("h2") << false << "h2"
                        << "h2.int";
    QTest::newRow("h2.dat") << false << "h2.dat"
                            << "h2.int";
    QTest::newRow("h2.DAT") << false << "h2.DAT"
                            << "h2.DAT.int";
    // Under LEE the name typed in the integral box is kept when the data name changes.
    QTest::newRow("under LEE the typed name stays") << true << "h2"
                                                    << "propio.int";
  }
  void integralFileFollowsTheName() {
    QFETCH(bool, lee);
    QFETCH(QString, nombre);
    QFETCH(QString, integrales);
    if (lee) {
      f->metodo(LEE);
      controles(f->general()).Textint->setText("propio.int");
    }
    f->nombre(nombre);
    QCOMPARE(controles(f->general()).Textint->text(), integrales);
    QVERIFY(mdkalp.modificado);
    // While the set is modified, the title carries the name and a trailing star.
    QCOMPARE(f->portada->windowTitle(), "Brelto-" + nombre + "*");
  }

  void longNameIsItsOwnTooltip() {
    // Up to 18 characters the box shows no tooltip; from 19 on, the tooltip holds the whole name.
    f->nombre(QString(18, 'a'));
    QCOMPARE(generator_test::textfichdat_de(*f->portada).toolTip(), QString());
    f->nombre(QString(19, 'a'));
    QCOMPARE(generator_test::textfichdat_de(*f->portada).toolTip(), QString(19, 'a'));
  }

  void typingMarksTheSetModified() {
    // A real keystroke in the name box marks the set modified.
    QTest::keyClick(&generator_test::textfichdat_de(*f->portada), Qt::Key_A);
    QVERIFY(mdkalp.modificado);
    QCOMPARE(generator_test::textfichdat_de(*f->portada).text(), QString("a"));
  }

  void clipsPlayAndMissingOnesAreSilent() {
    QVERIFY(controles_portada(*f->portada).Animation1->frame_count() > 1 &&
            controles_portada(*f->portada).Animation1->is_playing());
    QVERIFY(controles_portada(*f->portada).Animation2->frame_count() > 1 &&
            controles_portada(*f->portada).Animation2->is_playing());
    // Pointing the help folder at a missing one and starting a new set loads no clips. Both
    // animations end with no frames, and no box is scripted for it.
    mdkalp.dir_help = f->carpeta.path() + "/sin_ayuda/";
    f->portada->nuevoarchivo_Click();
    QCOMPARE(controles_portada(*f->portada).Animation1->frame_count(), 0);
    QCOMPARE(controles_portada(*f->portada).Animation2->frame_count(), 0);
  }

  // Leaving: what was modified, the way out, the answers given, and what
  // came of it: the program ended, the file written, the window still open.
  void leaving_data() {
    // preparado sets up the save to come: a file already on disk, an empty name, or a missing data
    // folder.
    QTest::addColumn<bool>("modificado");
    QTest::addColumn<bool>("cerrando");
    QTest::addColumn<QString>("preparado");
    QTest::addColumn<QList<int>>("respuestas");
    QTest::addColumn<bool>("terminado");
    QTest::addColumn<bool>("guardado");
    QTest::addColumn<bool>("abierta");
    using R = QList<int>;
    // Exiting from the menu ends the program through the scripted program end but leaves the
    // window shown. Closing with yes also hides it.
    QTest::newRow("unmodified, menu, no") << false << false << "" << R{7} << false << false << true;
    QTest::newRow("unmodified, menu, yes") << false << false << "" << R{6} << true << false << true;
    QTest::newRow("unmodified, close, no") << false << true << "" << R{7} << false << false << true;
    QTest::newRow("unmodified, close, yes") << false << true << "" << R{6} << true << false << false;
    // When modified, no ends without saving. Yes saves and does not end, and closes the window
    // only on the close path.
    QTest::newRow("modified, menu, no saves nothing") << true << false << "" << R{7} << true << false << true;
    QTest::newRow("modified, close, no") << true << true << "" << R{7} << true << false << false;
    QTest::newRow("modified, menu, yes saves and stays") << true << false << "" << R{6} << false << true << true;
    QTest::newRow("modified, close, yes saves and closes") << true << true << "" << R{6} << false << true << false;
    // An empty name brings up the name-required box, answered 1. Nothing is saved, so the window
    // stays open.
    QTest::newRow("modified, close, yes without a name")
        << true << true << "sin nombre" << R{6, 1} << false << false << true;
    QTest::newRow("modified, close, yes, cancel the overwrite")
        << true << true << "existe" << R{6, 2} << false << false << true;
    QTest::newRow("modified, close, yes, append") << true << true << "existe" << R{6, 7} << false << true << false;
    QTest::newRow("modified, close, yes, write fails")
        << true << true << "sin datos" << R{6, 1} << false << false << true;
  }
  void leaving() {
    QFETCH(bool, modificado);
    QFETCH(bool, cerrando);
    QFETCH(QString, preparado);
    QFETCH(QList<int>, respuestas);
    QFETCH(bool, terminado);
    QFETCH(bool, guardado);
    QFETCH(bool, abierta);
    frmportada& p = *f->portada;
    // Shown so that isVisible can tell whether the close went through.
    p.show();
    f->nombre("salida");
    f->carga(1, "1");
    QByteArray antes;
    // The first save makes salida.dat exist, and the new charge then makes a second save differ
    // from it.
    if (preparado == "existe") {
      p.guardafich_Click();
      antes = generator_test::contenido(f->datos("salida.dat"));
      f->carga(1, "2");
    }
    if (preparado == "sin nombre") f->nombre("");
    if (preparado == "sin datos") QVERIFY(QDir(mdkalp.dir_datos).removeRecursively());
    if (!modificado) {
      mdkalp.modificado = false;
      p.cambia_titulo();
    }
    generator_test::ScriptedMessageBox& cajas = f->servicios.message_box;
    // The leaving question is the save question when the set is modified, and the plain exit
    // question otherwise.
    cajas.expect(36, modificado ? pregunta_guardar : pregunta_salir, static_cast<std::int16_t>(respuestas[0]));
    if (preparado == "sin nombre") cajas.expect(64, "Debes introducir un nombre para el archivo de datos", 1);
    if (preparado == "existe") cajas.expect(35, pregunta_existe, static_cast<std::int16_t>(respuestas[1]));
    if (preparado == "sin datos")
      cajas.expect(64, "No se ha podido guardar el archivo " + f->datos("salida.dat") + ": la carpeta no existe", 1);
    // The program end is scripted only where it is expected, and its call count is checked
    // afterwards.
    if (terminado) f->servicios.program_end.script.expect("end now", true);

    if (cerrando)
      p.close();
    else
      p.salir_Click();

    QCOMPARE(f->servicios.program_end.script.calls.size(), terminado ? 1 : 0);
    QCOMPARE(p.isVisible(), abierta);
    const QByteArray despues = generator_test::contenido(f->datos("salida.dat"));
    QCOMPARE(!despues.isEmpty() && despues != antes, guardado);
    QCOMPARE(mdkalp.modificado, modificado && !guardado);
    // A save that leaves the window open shows the name with .dat and no star.
    if (guardado && abierta) QCOMPARE(p.windowTitle(), QString("Brelto-salida.dat"));
  }
};

QTEST_MAIN(NuevoArchivo)
#include "nuevo_archivo_test.moc"
