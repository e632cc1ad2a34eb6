/*
 * Exercises the main window frmportada and the free functions that pick its folders, help files
 * and engine, with a TestBench reset before each test and checked after it. Each test builds a
 * window and scripts the launcher, file chooser, message boxes and program end it expects, then
 * acts through toolbar positions, menu actions or the handlers themselves. It checks the result in
 * the window's widgets, in the shared mdkalp globals and in the calls the services recorded.
 * Cleanup fails the test when banco.finish() reports any problem.
 */
#include "generator/editor/main_window/frmportada.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "generator/shared_state/carpetas.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/editor/main_window/ventanas_herramientas.h"
#include "generator/platform_qt/form.h"
#include "generator/platform_qt/twips.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::ScriptedServices;

namespace {

// Lists the entries in a folder without "." and "..". The order comes from QDir's default name
// sort, which ignores case, so the expected lists in the folder rows must follow that order.
QStringList names_in(const QString& folder) { return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

// Destroys at once every object already scheduled with deleteLater, rather than waiting for the
// next turn of an event loop, so a closed window can be counted as gone.
void drain_deferred_deletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Not Portada, the tool windows' interface the main window implements: a
// second class of that name here would take the place of its destructor and
// vtable in this program.
class VentanaPortada : public QObject {
  Q_OBJECT

 private:
  // Per-test bench: it gives the test folder and the scripted services, is started in init and is
  // checked in cleanup.
  generator_test::TestBench banco;
  ScriptedServices& servicios() { return banco.services(); }

  // What the last command did that can be seen from outside.
  QStringList efectos(frmportada& portada) {
    // The list has a fixed order: open tool windows first, then calendar, toolbar and window
    // state, then launcher starts and program-end calls in the order they were made. Expected
    // lists must follow this order, not the order of the actions.
    QStringList vistos;
    if (portada.herramientas().convert()) vistos << "Convert";
    if (portada.herramientas().purgue()) vistos << "frmpurgue";
    if (portada.herramientas().varias()) vistos << "frmvarias";
    if (portada.herramientas().about()) vistos << "frmAbout";
    if (portada.herramientas().scan()) vistos << "frmscan";
    // Uses isHidden rather than isVisible, so the calendar counts as shown even when the main
    // window itself has not been shown.
    if (!controles_portada(portada).calendario->isHidden()) vistos << "calendario";
    if (controles_portada(portada).Toolbar->isHidden()) vistos << "sin barra";
    if (!portada.isVisible()) vistos << "cerrada";
    // Appends the recorded call strings, such as "start xcalc" or "end now", as they were made.
    vistos << servicios().launcher.starts.calls << servicios().program_end.script.calls;
    return vistos;
  }

 private slots:
  // Runs before each test slot, so every test starts with a fresh bench and fresh scripts.
  void init() { banco.start(); }
  void cleanup() {
    // An empty string means the bench found nothing wrong.
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  // Each row gives the subfolders that exist before the window loads, the folders present
  // afterwards, and the names the data and result paths must use.
  void loadFindsOrCreatesEachFolder_data() {
    QTest::addColumn<QStringList>("antes");
    QTest::addColumn<QStringList>("despues");
    QTest::addColumn<QString>("datos");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << QStringList{} << QStringList{"datos", "result"} << "datos"
                           << "result";
    // A datos/ without result/ gets its result/: the engine makes no folder.
    QTest::newRow("datos only") << QStringList{"datos"} << QStringList{"datos", "result"} << "datos"
                                << "result";
    // A result/ without datos/ gets datos/ created beside it.
    QTest::newRow("result only") << QStringList{"result"} << QStringList{"datos", "result"} << "datos"
                                 << "result";
    QTest::newRow("both") << QStringList{"datos", "result"} << QStringList{"datos", "result"} << "datos"
                          << "result";
    // Existing folders are found whatever their case and reused under their own spelling, so no
    // lowercase twins are made.
    QTest::newRow("DATOS and Result") << QStringList{"DATOS", "Result"} << QStringList{"DATOS", "Result"} << "DATOS"
                                      << "Result";
  }
  void loadFindsOrCreatesEachFolder() {
    QFETCH(QStringList, antes);
    QFETCH(QStringList, despues);
    QFETCH(QString, datos);
    QFETCH(QString, result);
    // The folders are made before the window is constructed, because loading looks for them.
    for (const QString& nombre : antes) QVERIFY(QDir(banco.folder()).mkdir(nombre));
    const QString actual = QDir::currentPath();
    frmportada portada;
    QCOMPARE(names_in(banco.folder()), despues);
    // Loading must find or create folders without changing the working directory.
    QCOMPARE(QDir::currentPath(), actual);
    QCOMPARE(mdkalp.dir_programa, actual + "/");
    QCOMPARE(mdkalp.dir_datos, actual + "/" + datos + "/");
    QCOMPARE(mdkalp.dir_result, actual + "/" + result + "/");
    // With no help folder in the program folder, help falls back to the one beside the executable.
    QCOMPARE(mdkalp.dir_help, QCoreApplication::applicationDirPath() + "/help/");
  }

  void helpFolderOfTheProgramFolderComesFirst() {
    // A Help folder in the program folder is preferred over the one beside the executable, and its
    // spelling is kept in the path.
    QVERIFY(QDir(banco.folder()).mkdir("Help"));
    frmportada portada;
    QCOMPARE(mdkalp.dir_help, QDir::currentPath() + "/Help/");
  }

  void programFolderGetsOneTrailingSlash() {
    // A program folder that already ends in "/" is not given a second one. The second argument is
    // only the base under which help is placed.
    const Carpetas carpetas = prepara_carpetas(banco.folder() + "/", "/nowhere");
    QCOMPARE(carpetas.programa, banco.folder() + "/");
    QCOMPARE(carpetas.datos, banco.folder() + "/datos/");
    QCOMPARE(carpetas.help, QString("/nowhere/help/"));
  }

  void helpFilesAreLookedForBelowTheFirstBaseThenTheSecond() {
    const QString primera = banco.folder() + "/primera";
    const QString segunda = banco.folder() + "/segunda";
    QVERIFY(QDir().mkpath(primera + "/HELP") && QDir().mkpath(segunda + "/help"));
    QFile(segunda + "/help/logo.bmp").open(QIODevice::WriteOnly);
    // Only the second base has the file so far, so it is found there.
    QCOMPARE(busca_en_help("logo.bmp", primera, segunda), segunda + "/help/logo.bmp");
    QFile(primera + "/HELP/LOGO.BMP").open(QIODevice::WriteOnly);
    // Once the first base has the file, matched regardless of case in both folder and file name,
    // the first base wins and its own spelling is returned.
    QCOMPARE(busca_en_help("logo.bmp", primera, segunda), primera + "/HELP/LOGO.BMP");
    // A file found under neither base still yields a path under the second base's lowercase help
    // folder.
    QCOMPARE(busca_en_help("otro.avi", primera, segunda), segunda + "/help/otro.avi");
  }

  void theEngineOfTheProgramFolderComesFirst() {
    // With no kalp in the program folder, the engine path is built from the second argument.
    QCOMPARE(programa_motor(banco.folder() + "/", "/opt/brelto"), QString("/opt/brelto/kalp"));
    // Creating an empty kalp file in the program folder is enough for it to be chosen first.
    QFile(banco.folder() + "/kalp").open(QIODevice::WriteOnly);
    QCOMPARE(programa_motor(banco.folder() + "/", "/opt/brelto"), banco.folder() + "/kalp");
  }

  void loadPutsToolbarMenusAndColoursInTheirStartingState() {
    frmportada portada;
    QCOMPARE(portada.windowTitle(), QString("Generador de datos"));
    // 9510 x 6795 twips, wider by what the basis-function rows need.
    QCOMPARE(portada.size(), QSize(634 + generator_test::funciones_de(portada).ancho_extra(), 453));
    QStringList botones;
    // Toolbar positions are counted from 1. Each entry is written as its data key, " (off)" when
    // disabled, and its tooltip, or as "-" for a separator.
    for (int posicion = 1; posicion <= 20; ++posicion) {
      QAction* boton = portada.boton_barra(posicion);
      botones << (boton->isSeparator()
                      ? QString("-")
                      : boton->data().toString() + (boton->isEnabled() ? "" : " (off)") + ": " + boton->toolTip());
    }
    QCOMPARE(botones, QStringList({"nuevo: Nuevo archivo",
                                   "abrir: Abrir archivo",
                                   "guardar (off): Guardar archivo",
                                   "ejecutar (off): Ejecuta el programa",
                                   "-",
                                   "calculadora: Calculadora",
                                   "unit: Tablas de constantes y unidades atómicas",
                                   "calendar: Calendario",
                                   "purgue: Elimina archivos de datos y resultados",
                                   "-",
                                   "editor (off): Archivo de datos",
                                   "editor1 (off): Archivo de Resultado",
                                   "-",
                                   "apaga: Apaga el ordenador al terminar (Desactivado)",
                                   "varios: Ejecuta varios archivos a la vez",
                                   "scan: Scan",
                                   "-",
                                   "help: Ayuda",
                                   "acercade: Acerca de ...",
                                   "salir: Salir"}));
    QStringList menus;
    // Each top-level menu is followed by its entries, indented, with markers for disabled, ticked
    // and any shortcut.
    for (QAction* menu : portada.menuBar()->actions()) {
      menus << menu->text();
      for (QAction* entrada : menu->menu()->actions())
        menus << "  " + (entrada->isSeparator() ? QString("-") : entrada->text()) +
                     (entrada->isEnabled() ? "" : " (off)") + (entrada->isChecked() ? " (ticked)" : "") +
                     (entrada->shortcut().isEmpty() ? "" : " " + entrada->shortcut().toString());
    }
    QCOMPARE(menus, QStringList({"&Archivos",
                                 "  &Nuevo archivo datos",
                                 "  &Abrir archivo datos...",
                                 "  -",
                                 "  &Guardar archivo datos (off)",
                                 "  -",
                                 "  &Ejecutar archivo (off)",
                                 "  E&jecutar varios archivos",
                                 "  -",
                                 "  &Salir Ctrl+S",
                                 "&Ver",
                                 "  Mostrar barra de botones (ticked)",
                                 "&Herramientas",
                                 "  &Calculadora",
                                 "  &Unidades atómicas y constantes físicas",
                                 "  &Editor de texto",
                                 "  Ca&lendario",
                                 "  &Apagar ordenador",
                                 "  &Purgue",
                                 "Ay&uda...",
                                 "  &Ayuda de Brelto",
                                 "  A&cerca de Brelto"}));
    // The tab pages stay hidden until a document is opened or created.
    QVERIFY(controles_portada(portada).SSTab1->isHidden());
    QCOMPARE(controles_portada(portada).SSTab1->count(), 3);
    QCOMPARE(controles_portada(portada).SSTab1->tabText(0), QString("General"));
    QCOMPARE(controles_portada(portada).SSTab1->tabText(1), QString("Núcleos"));
    QCOMPARE(controles_portada(portada).SSTab1->tabText(2), QString("Funciones de Base"));
    QCOMPARE(controles_portada(portada).btejecutar->text(), QString("Ejecutar"));
    QVERIFY(controles_portada(portada).calendario->isHidden());
    // The calendar sits 8 pixels in from the left and 8 pixels below the toolbar's bottom edge.
    QCOMPARE(controles_portada(portada).calendario->pos(), QPoint(8, controles_portada(portada).Toolbar->height() + 8));
    QVERIFY(controles_portada(portada).calendario->width() >= 175 &&
            controles_portada(portada).calendario->height() >= 158);
    // The background image starts right under the toolbar. The toolbar test shows it moving up
    // when the toolbar hides.
    QCOMPARE(controles_portada(portada).imgfondo->y(), controles_portada(portada).Toolbar->height());
    // Load sets these exact colour values, compared as the doubles stored in mdkalp.
    QCOMPARE(mdkalp.color_resalte, 12582912.0);
    QCOMPARE(mdkalp.color_normal, 0.0);
    QVERIFY(!mdkalp.apagar_al_terminar);
  }

  // Each row gives the document name, the modified flag and whether run and view were enabled
  // beforehand. The expected title, save state and run/view state follow from those three values.
  void cambiaTituloTable_data() {
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("modificado");
    QTest::addColumn<bool>("antes");  // run and view enabled before, as after a save
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("guardar");
    QTest::addColumn<bool>("ejecutar_ver");
    QTest::newRow("new, not modified") << "" << false << false << "Brelto-(Sin Título)" << false << false;
    QTest::newRow("new, modified") << "" << true << false << "Brelto-(Sin Título)*" << true << false;
    QTest::newRow("named, not modified") << "h2.dat" << false << false << "Brelto-h2.dat" << false << false;
    QTest::newRow("saved: run and view stay") << "h2.dat" << false << true << "Brelto-h2.dat" << false << true;
    QTest::newRow("edit after a save withdraws run and view")
        << "h2.dat" << true << true << "Brelto-h2.dat*" << true << false;
  }
  void cambiaTituloTable() {
    QFETCH(QString, nombre);
    QFETCH(bool, modificado);
    QFETCH(bool, antes);
    QFETCH(QString, titulo);
    QFETCH(bool, guardar);
    QFETCH(bool, ejecutar_ver);
    frmportada portada;
    // The title is built from mdkalp.nombre_programa, so it is set after construction and before
    // cambia_titulo reads it.
    mdkalp.nombre_programa = "Brelto";
    generator_test::textfichdat_de(portada).setText(nombre);
    // Positions 4, 11 and 12 are run, data file and result file in the toolbar list. Together with
    // the menu's ejecutar and the Ejecutar button, they form the set that an edit withdraws.
    for (int posicion : {4, 11, 12}) portada.boton_barra(posicion)->setEnabled(antes);
    controles_portada(portada).ejecutar->setEnabled(antes);
    controles_portada(portada).btejecutar->setEnabled(antes);
    mdkalp.modificado = modificado;
    portada.cambia_titulo();
    QCOMPARE(portada.windowTitle(), titulo);
    // An empty name becomes "(Sin Título)" in the stored title as well as in the window title.
    QCOMPARE(mdkalp.titulo_documento, nombre.isEmpty() ? QString("(Sin Título)") : nombre);
    QCOMPARE(controles_portada(portada).guardafich->isEnabled(), guardar);
    // Saving is offered exactly when the document is modified, from the menu and from position 3
    // alike.
    QCOMPARE(portada.boton_barra(3)->isEnabled(), guardar);
    // Run and view stay enabled only if they were enabled and the document is unmodified. They are
    // never switched on here.
    for (QAction* retirada : {portada.boton_barra(4), portada.boton_barra(11), portada.boton_barra(12),
                              controles_portada(portada).ejecutar})
      QCOMPARE(retirada->isEnabled(), ejecutar_ver);
    QCOMPARE(controles_portada(portada).btejecutar->isEnabled(), ejecutar_ver);
  }

  void eachToolbarPositionRunsItsActionOrNothing_data() {
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QStringList>("efectos");
    const QStringList nada;
    // Separators and the file commands whose outcome efectos cannot see are expected to leave no
    // trace.
    for (int posicion : {1, 2, 3, 4, 5, 10, 11, 12, 13, 17}) QTest::addRow("%d", posicion) << posicion << nada;
    // 2 opens the chooser, whose cancel the box tells.
    QTest::newRow("6 calculadora") << 6 << QStringList{"start xcalc"};
    QTest::newRow("7 unit") << 7 << QStringList{"Convert"};
    QTest::newRow("8 calendar") << 8 << QStringList{"calendario"};
    QTest::newRow("9 purgue") << 9 << QStringList{"frmpurgue"};
    QTest::newRow("15 varios") << 15 << QStringList{"frmvarias"};
    QTest::newRow("16 scan") << 16 << QStringList{"frmscan"};
    QTest::newRow("18 help") << 18
                             << QStringList{"open " + QCoreApplication::applicationDirPath() + "/help/tiv-pxr.htm"};
    QTest::newRow("19 acercade") << 19 << QStringList{"frmAbout"};
    QTest::newRow("20 salir") << 20 << QStringList{"end now"};
  }
  void eachToolbarPositionRunsItsActionOrNothing() {
    QFETCH(int, posicion);
    QFETCH(QStringList, efectos);
    frmportada portada;
    portada.show();
    // Only xcalc is installed, so the calculator's lookup finds it and its start is the one call
    // recorded.
    servicios().launcher.installed = {"xcalc"};
    // Every start or open the row expects is scripted to succeed.
    for (const QString& llamada : efectos)
      if (llamada.startsWith("start ") || llamada.startsWith("open "))
        servicios().launcher.starts.expect(llamada, true);
    if (posicion == 2) {
      // The chooser opens on the data folder with the data-file filter and returns an empty name,
      // which is how a cancel is scripted.
      servicios().file_chooser.script.expect(mdkalp.dir_datos + " Archivos de datos (*.dat);;Todos los archivos (*.*)",
                                             "");
      servicios().message_box.expect(64, "Seleccion cancelada", platform_qt::respuesta::aceptar);
    }
    // Saving an unnamed set stops at validation; leaving an unmodified one asks first.
    if (posicion == 3) servicios().message_box.expect(64, "Debes introducir un nombre para el archivo de datos", 1);
    if (posicion == 20) {
      // The answer 6 to the leave question is what leads on to the "end now" call scripted next.
      servicios().message_box.expect(36, "Estás seguro que deseas abandonar el programa", 6);
      servicios().program_end.script.expect("end now", true);
    }
    // The handler is called with the toolbar's own action, just as a click would pass it.
    portada.Toolbar_ButtonClick(portada.boton_barra(posicion));
    QCOMPARE(this->efectos(portada), efectos);
  }

  void menuEntriesShareHandlersWithTheToolbar() {
    frmportada portada;
    portada.show();
    servicios().launcher.installed = {"mousepad"};
    // The menu's "editor" starts the text editor; the toolbar's shows the data file.
    servicios().launcher.starts.expect("start mousepad", true);
    // The menu's editor launches mousepad, while toolbar position 11 only shows the data file and
    // stays disabled without one.
    controles_portada(portada).editor->trigger();
    controles_portada(portada).unit->trigger();
    controles_portada(portada).acercadebrelto->trigger();
    // The windows come before the launch in efectos's order, even though the editor was triggered
    // first.
    QCOMPARE(efectos(portada), QStringList({"Convert", "frmAbout", "start mousepad"}));
    servicios().message_box.expect(36, "Estás seguro que deseas abandonar el programa", 6);
    servicios().program_end.script.expect("end now", true);
    // The menu's Salir asks the same question and ends the program on the same answer as toolbar
    // position 20.
    controles_portada(portada).salir->trigger();
    QCOMPARE(servicios().program_end.script.calls, QStringList{"end now"});
  }

  // The close button asks as the menu's Salir does; the window stays
  // unless the program ends, and with it the work a failed save kept.
  void closeButtonClosesOnlyWhenLeavingIsSettled_data() {
    QTest::addColumn<bool>("modificado");
    QTest::addColumn<int>("respuesta");
    QTest::addColumn<QStringList>("efectos");
    // Declining the leave question keeps the window open and does not end the program.
    QTest::newRow("unmodified, stay") << false << int(platform_qt::respuesta::no) << QStringList{};
    QTest::newRow("unmodified, leave") << false << int(platform_qt::respuesta::si) << QStringList{"cerrada", "end now"};
    // Agreeing to save an unnamed document stops at the name check, so neither the window nor the
    // program closes.
    QTest::newRow("modified, save fails") << true << int(platform_qt::respuesta::si) << QStringList{};
    QTest::newRow("modified, not saved") << true << int(platform_qt::respuesta::no)
                                         << QStringList{"cerrada", "end now"};
  }
  void closeButtonClosesOnlyWhenLeavingIsSettled() {
    QFETCH(bool, modificado);
    QFETCH(int, respuesta);
    QFETCH(QStringList, efectos);
    frmportada portada;
    portada.show();
    // Starting a new, unnamed document makes the save path fail at name validation.
    portada.nuevoarchivo_Click();
    mdkalp.modificado = modificado;
    if (modificado) {
      servicios().message_box.expect(36, "El archivo de datos ha cambiado. ¿Deseas guardar los cambios?",
                                     static_cast<std::int16_t>(respuesta));
      // Only a yes to saving goes on to the save attempt and its name warning.
      if (respuesta == platform_qt::respuesta::si)
        servicios().message_box.expect(64, "Debes introducir un nombre para el archivo de datos", 1);
    } else {
      servicios().message_box.expect(36, "Estás seguro que deseas abandonar el programa",
                                     static_cast<std::int16_t>(respuesta));
    }
    // End of program is scripted only for rows that expect it. An unexpected end would show up as
    // a surplus call.
    if (efectos.contains("end now")) servicios().program_end.script.expect("end now", true);
    // close() goes through the window's close handling, as the title-bar button does.
    portada.close();
    QCOMPARE(this->efectos(portada), efectos);
  }

  void toolWindowsOpenOnceWithTheirCaptionsAndSizes_data() {
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QSize>("tamano");
    // Unidades widens where its tables' texts need the room and grows
    // taller to show their rows, Purgue widens where its folder box needs it.
    QTest::addColumn<bool>("puede_ensancharse");
    QTest::addColumn<bool>("puede_alargarse");
    // Each row gives the toolbar position that opens the window, its caption, its size in pixels,
    // and whether width or height is a lower bound or exact.
    QTest::newRow("Convert") << 7 << "Unidades" << QSize(543, 213) << true << true;
    QTest::newRow("frmpurgue") << 9 << "Purgue" << QSize(456, 331) << true << false;
    QTest::newRow("frmvarias") << 15 << "Selección de múltiples ficheros de datos" << QSize(396, 265) << false << false;
    QTest::newRow("frmscan") << 16 << "Scan" << QSize(396, 265) << false << false;
    QTest::newRow("frmAbout") << 19 << "Acerca de Brelto" << QSize(344, 237) << false << false;
  }
  void toolWindowsOpenOnceWithTheirCaptionsAndSizes() {
    QFETCH(int, posicion);
    QFETCH(QString, titulo);
    QFETCH(QSize, tamano);
    QFETCH(bool, puede_ensancharse);
    QFETCH(bool, puede_alargarse);
    frmportada portada;
    portada.show();
    // Counts direct Form children with this caption, so a second copy opened by a repeated click
    // would be counted.
    auto abiertas = [&] {
      QList<QWidget*> encontradas;
      for (auto* hija : portada.findChildren<platform_qt::Form*>(Qt::FindDirectChildrenOnly))
        if (hija->windowTitle() == titulo) encontradas << hija;
      return encontradas;
    };
    portada.Toolbar_ButtonClick(portada.boton_barra(posicion));
    // A second click while the window is open must reuse it, not open another.
    portada.Toolbar_ButtonClick(portada.boton_barra(posicion));
    QCOMPARE(abiertas().size(), 1);
    QWidget* ventana = abiertas().first();
    QVERIFY(ventana->isVisible());
    // Tool windows are not modal, so the main window stays usable.
    QVERIFY(!ventana->isModal());
    // A window that may grow only has to reach the listed size. Any other window must match it
    // exactly.
    if (puede_alargarse)
      QVERIFY(ventana->height() >= tamano.height());
    else
      QCOMPARE(ventana->height(), tamano.height());
    if (puede_ensancharse)
      QVERIFY(ventana->width() >= tamano.width());
    else
      QCOMPARE(ventana->width(), tamano.width());
    ventana->close();
    // The closed window is only gone from the children once deferred deletes have run.
    drain_deferred_deletes();
    QCOMPARE(abiertas().size(), 0);
    // After closing, the same position opens a fresh window.
    portada.Toolbar_ButtonClick(portada.boton_barra(posicion));
    QCOMPARE(abiertas().size(), 1);
  }

  void barraTwiceRestoresTheSizes() {
    frmportada portada;
    portada.show();
    const QSize tamano = portada.size();
    const QRect pestanas = controles_portada(portada).SSTab1->geometry();
    // The amount the window shrinks is the toolbar's height in twips less 70, converted back to
    // pixels. It must be positive for the test to show any move.
    const int paso = platform_qt::to_pixels(platform_qt::to_twips(controles_portada(portada).Toolbar->height()) - 70);
    QVERIFY(paso > 0);
    controles_portada(portada).barra->trigger();
    QVERIFY(!controles_portada(portada).barra->isChecked());
    QVERIFY(controles_portada(portada).Toolbar->isHidden());
    // The height kept in twips drops by the same twips amount, so hiding and showing the toolbar
    // can restore frmportada::alto_twips exactly.
    QCOMPARE(portada.alto_actual_twips(),
             frmportada::alto_twips - (platform_qt::to_twips(controles_portada(portada).Toolbar->height()) - 70));
    QCOMPARE(portada.height(), tamano.height() - paso);
    // The tabs move up by the same step, keeping their size.
    QCOMPARE(controles_portada(portada).SSTab1->geometry(), pestanas.translated(0, -paso));
    // Without the toolbar, the background image starts at the top and fills the whole central
    // widget.
    QCOMPARE(controles_portada(portada).imgfondo->y(), 0);
    QCOMPARE(controles_portada(portada).imgfondo->height(), portada.centralWidget()->height());
    // Calling the handler directly must undo everything that the menu trigger did.
    portada.barra_Click();
    QVERIFY(controles_portada(portada).barra->isChecked());
    QVERIFY(!controles_portada(portada).Toolbar->isHidden());
    QCOMPARE(portada.size(), tamano);
    QCOMPARE(portada.alto_actual_twips(), frmportada::alto_twips);
    QCOMPARE(controles_portada(portada).SSTab1->geometry(), pestanas);
    QCOMPARE(controles_portada(portada).imgfondo->y(), controles_portada(portada).Toolbar->height());
  }

  void calendarTwiceHidesAndEveryOpeningSelectsToday() {
    frmportada portada;
    portada.show();
    controles_portada(portada).calendar->trigger();
    QVERIFY(controles_portada(portada).calendario->isVisible());
    QVERIFY(controles_portada(portada).calendar->isChecked());
    QVERIFY(controles_portada(portada).calendario->isGridVisible());
    QCOMPARE(controles_portada(portada).calendario->selectedDate(), QDate::currentDate());
    // Moving the selection away lets the next opening prove that it selects today again.
    controles_portada(portada).calendario->setSelectedDate(QDate::currentDate().addDays(-40));
    // Toolbar position 8 toggles the same calendar and keeps the menu tick in step.
    portada.Toolbar_ButtonClick(portada.boton_barra(8));
    QVERIFY(controles_portada(portada).calendario->isHidden());
    QVERIFY(!controles_portada(portada).calendar->isChecked());
    portada.calendar_Click();
    QVERIFY(controles_portada(portada).calendario->isVisible());
    QVERIFY(controles_portada(portada).calendar->isChecked());
    QCOMPARE(controles_portada(portada).calendario->selectedDate(), QDate::currentDate());
  }

  // Each month's name stands a blank clear of the arrow of the month list,
  // which Qt's style draws in the lower right corner of the name's button
  // (from its indicator's width less 4 pixels before the edge); the arrows to
  // the month before and after stay clear of the name and the year.
  void everyMonthNameStandsClearOfTheArrows() {
    frmportada portada;
    portada.show();
    portada.calendar_Click();
    const auto parte = [&portada](const char* nombre) {
      return controles_portada(portada).calendario->findChild<QToolButton*>(nombre);
    };
    QToolButton* mes = parte("qt_calendar_monthbutton");
    QToolButton* anio = parte("qt_calendar_yearbutton");
    QToolButton* anterior = parte("qt_calendar_prevmonth");
    QToolButton* siguiente = parte("qt_calendar_nextmonth");
    QVERIFY(mes && anio && anterior && siguiente);
    // Width of the style's menu-button indicator, which is the month list's arrow.
    const int flecha = mes->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, mes);
    for (int numero = 1; numero <= 12; ++numero) {
      controles_portada(portada).calendario->setCurrentPage(2026, numero);
      // Posted layout requests are flushed so that the month button's width reflects the new name
      // before it is measured.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      const QFontMetrics medidas(mes->font());
      // The name is centred, so it ends at half of the button width plus the text width. For
      // example, a width of 100 and a text of 60 end at 80. With a 4-pixel space and a 20-pixel
      // arrow, 84 <= 100 + 4 - 20 = 84 just passes.
      const int fin_del_nombre = (mes->width() + medidas.horizontalAdvance(mes->text())) / 2;
      QVERIFY2(fin_del_nombre + medidas.horizontalAdvance(' ') <= mes->width() + 4 - flecha,
               qPrintable(
                   QString("%1 ends at %2 of %3 pixels").arg(mes->text()).arg(fin_del_nombre).arg(mes->width())));
      QVERIFY(!anterior->geometry().intersects(mes->geometry()));
      QVERIFY(!siguiente->geometry().intersects(anio->geometry()));
    }
  }

  // The main window and every tool window it opens: no maximise button
  // offered to the window manager, and a size that cannot change.
  void windowsAreFixedWithoutMaximiseButton() {
    frmportada portada;
    portada.show();
    // Opens Unidades, Purgue, Varias, Scan and About together beside the main window.
    for (int posicion : {7, 9, 15, 16, 19}) portada.Toolbar_ButtonClick(portada.boton_barra(posicion));
    QStringList ventanas;
    // Only visible top-level windows are checked, so hidden leftovers from Qt or the bench are
    // skipped.
    for (const QWidget* ventana : QApplication::topLevelWidgets()) {
      if (!ventana->isVisible()) continue;
      ventanas << ventana->windowTitle();
      QVERIFY2(!(ventana->windowFlags() & Qt::WindowMaximizeButtonHint), qPrintable(ventana->windowTitle()));
      // Equal minimum and maximum sizes are what keep a window from being resized.
      QVERIFY2(ventana->minimumSize() == ventana->maximumSize(), qPrintable(ventana->windowTitle()));
    }
    // Sorted because topLevelWidgets gives no defined order.
    ventanas.sort();
    QCOMPARE(ventanas, (QStringList{"Acerca de Brelto", "Generador de datos", "Purgue", "Scan",
                                    "Selección de múltiples ficheros de datos", "Unidades"}));
  }

  // The month view shows all seven days and their Spanish names whole,
  // without week numbers, Monday first, at least at its twips.
  void calendarInSpanishWithEveryDayWhole() {
    frmportada portada;
    portada.show();
    portada.calendar_Click();
    controles_portada(portada).calendario->setCurrentPage(2026, 12);
    // Waits until the window is exposed, so the calendar view has real column widths to measure.
    WAIT_FOR(generator_test::waited_exposed(&portada), "the main window shown");
    const auto* mes = controles_portada(portada).calendario->findChild<QToolButton*>("qt_calendar_monthbutton");
    QVERIFY(mes);
    // The month name comes out in Spanish and in lowercase.
    QCOMPARE(mes->text(), QString("diciembre"));
    const auto* vista = controles_portada(portada).calendario->findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(vista);
    QCOMPARE(vista->model()->columnCount(), 7);
    const QStringList dias{"lun", "mar", "mié", "jue", "vie", "sáb", "dom"};
    int ancho_dias = 0;
    for (int columna = 0; columna < 7; ++columna) {
      QCOMPARE(vista->model()->index(0, columna).data().toString(), dias[columna]);
      // sizeHintForColumn is protected in QTableView but public in QAbstractItemView, so it is
      // called through a base-class reference.
      const QAbstractItemView& celdas = *vista;
      QVERIFY2(celdas.sizeHintForColumn(columna) <= vista->columnWidth(columna),
               qPrintable(QString("%1: %2 px of %3")
                              .arg(dias[columna])
                              .arg(celdas.sizeHintForColumn(columna))
                              .arg(vista->columnWidth(columna))));
      ancho_dias += vista->columnWidth(columna);
    }
    // The seven columns together must fit in the viewport, so no day is cut off at the right edge.
    QVERIFY(ancho_dias <= vista->viewport()->width());
    QVERIFY(controles_portada(portada).calendario->height() >=
            controles_portada(portada).calendario->minimumSizeHint().height());
  }

  void helpWithoutABrowserSaysWhatToInstall() {
    frmportada portada;
    // Opening the help page is scripted to fail, as it does when no browser is installed.
    servicios().launcher.starts.expect("open " + mdkalp.dir_help + "tiv-pxr.htm", false);
    servicios().message_box.expect(
        64, "Para ver la ayuda del programa debes instalar un buscador como el Explorer o Netscape", 1);
    portada.ayudadebrelto_Click();
    // The message box's answer is kept in mdkalp.respuesta.
    QCOMPARE(mdkalp.respuesta, 1);
    // The warning is shown with an empty title.
    QCOMPARE(servicios().message_box.titles, QStringList({""}));
  }

  // Each row gives whether the calculator or the editor is asked for, which programs are
  // installed, whether the start succeeds, the expected start call and the expected warning.
  void calculatorAndEditorStartTheFirstInstalled_data() {
    QTest::addColumn<bool>("calculadora");
    QTest::addColumn<QStringList>("instalados");
    QTest::addColumn<bool>("arranca");
    QTest::addColumn<QString>("llamada");
    QTest::addColumn<QString>("aviso");
    // With xcalc and gnome-calculator both installed, gnome-calculator starts. The choice follows
    // the program's own order of preference, not the order of the installed list.
    QTest::newRow("calculator: first of the list")
        << true << QStringList{"xcalc", "gnome-calculator"} << true << "start gnome-calculator"
        << "";
    QTest::newRow("calculator: none") << true << QStringList{"mousepad"} << false << ""
                                      << "No se ha encontrado ninguna calculadora";
    // A calculator that is found but fails to start gives the same warning as finding none.
    QTest::newRow("calculator: fails to start") << true << QStringList{"kcalc"} << false << "start kcalc"
                                                << "No se ha encontrado ninguna calculadora";
    QTest::newRow("editor: first of the list") << false << QStringList{"xedit", "gedit"} << true << "start gedit"
                                               << "";
    QTest::newRow("editor: none") << false << QStringList{"xcalc"} << false << ""
                                  << "No se ha encontrado ningún editor de textos";
  }
  void calculatorAndEditorStartTheFirstInstalled() {
    QFETCH(bool, calculadora);
    QFETCH(QStringList, instalados);
    QFETCH(bool, arranca);
    QFETCH(QString, llamada);
    QFETCH(QString, aviso);
    frmportada portada;
    servicios().launcher.installed = instalados;
    // Only the calls the row expects are scripted. The test asserts nothing itself and relies on
    // cleanup's check of banco.finish().
    if (!llamada.isEmpty()) servicios().launcher.starts.expect(llamada, arranca);
    if (!aviso.isEmpty()) servicios().message_box.expect(64, aviso, 1);
    calculadora ? portada.calculadora_Click() : portada.editor_Click();
  }
};

// Creates the QApplication that the widgets need and runs every private slot, with init and
// cleanup around each one.
QTEST_MAIN(VentanaPortada)
#include "frmportada_test.moc"
