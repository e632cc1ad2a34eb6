/*
 * Runs the scan window: the user picks an initial and a final data file and a number of steps, and
 * both files are read through the editor. A straight line is then built for each nucleus and for
 * each basis function that does not follow its nucleus. Each step writes its places into the
 * editor, saves them as a new data file and runs the engine. Any failure travels as ParadaScan:
 * each step puts its case name in front of it, and OKButton_Click catches it, gives the controls
 * back and shows the cause.
 */
#include "generator/tools/frmscan.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <optional>
#include <initializer_list>
#include <utility>

#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"
#include "generator/tools/editor_scan.h"
#include "generator/engine_run/estado_motor.h"
#include "generator/engine_run/motor.h"
#include "generator/tools/portada.h"
#include "generator/tools/resumen_scan.h"
#include "generator/platform_qt/numbers_in_text.h"

namespace brelto {

using platform_qt::leading_number;
using platform_qt::rect_in_twips;
using platform_qt::whole_integer;

namespace {

// The text of the first selected entry, or an empty string when nothing is selected, which
// comprueba_eleccion reads as no choice made.
QString elegido(const platform_qt::FileList& lista) {
  const QList<QListWidgetItem*> elegidos = lista.selectedItems();
  return elegidos.isEmpty() ? QString() : elegidos.front()->text();
}

// The largest distance between two nuclei, from the texts of their boxes.
float diametro(const std::vector<Coordenadas>& nucleos) {
  double mayor = 0;
  // Each pair is compared once (m starts after j), so fewer than two nuclei give 0; nuclei at
  // (0,0,0) and (3,4,0) give 5.
  for (std::size_t j = 0; j < nucleos.size(); ++j)
    for (std::size_t m = j + 1; m < nucleos.size(); ++m) {
      const double dx = leading_number(nucleos[j].x) - leading_number(nucleos[m].x);
      const double dy = leading_number(nucleos[j].y) - leading_number(nucleos[m].y);
      const double dz = leading_number(nucleos[j].z) - leading_number(nucleos[m].z);
      mayor = std::max(mayor, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
  return static_cast<float>(mayor);
}

// An empty cause means the editor call went well; any other text stops the scan by throwing it as
// a ParadaScan, so an editor result can be checked in one line.
void exige(const QString& causa) {
  if (!causa.isEmpty()) throw ParadaScan(causa);
}

// Why two end files cannot be scanned between, "" when they can.
QString distintos(std::size_t inicial, std::size_t final_, const QString& que) {
  // With 3 nuclei in the initial file and 4 in the final one the result names the mismatch; equal
  // counts give an empty string.
  return inicial == final_ ? QString() : "El archivo inicial y el final no tienen el mismo número de " + que;
}

}  // namespace

// Sizes and places are in twips, turned into pixels by rect_in_twips; Form_Load runs last, once
// every control exists.
frmscan::frmscan(QWidget* owner, Motor& motor, Portada& portada, EditorScan& editor)
    : FormEjecucion(owner, "Scan", 5940, 3975), motor_(motor), portada_(portada), editor_(editor) {
  Label1 = new QLabel("Archivos de datos iniciales:", this);
  Label1->setGeometry(rect_in_twips(120, 120, 2700, 255));
  File1 = new platform_qt::FileList(this);
  File1->setGeometry(rect_in_twips(120, 390, 2700, 1740));
  Label2 = new QLabel("Archivo de datos finales:", this);
  Label2->setGeometry(rect_in_twips(3120, 120, 2700, 255));
  File2 = new platform_qt::FileList(this);
  File2->setGeometry(rect_in_twips(3120, 390, 2700, 1740));
  for (platform_qt::FileList* lista : {File1, File2}) lista->set_pattern("*.dat");
  lbscasos = new QLabel("Nº de casos:", this);
  lbscasos->setGeometry(rect_in_twips(120, 2220, 1140, 285));
  auto* casos = new platform_qt::TextBox(this);
  casos->setGeometry(rect_in_twips(1320, 2190, 780, 315));
  casos->setAlignment(Qt::AlignRight);
  // Typed counts are kept to four characters, and the key filter validanumint sees every key
  // pressed in the box.
  casos->set_typing_limit(4);
  platform_qt::grow_to_characters(*casos, 4);
  txtscasos = casos;
  platform_qt::on_key_press(txtscasos, [](std::int16_t& tecla) { validanumint(tecla); });
  platform_qt::on_got_focus(txtscasos, [this] { txtscasos->selectAll(); });
  chkmd = new QCheckBox("Utilizar la matriz densidad del cálculo anterior", this);
  chkmd->setGeometry(rect_in_twips(120, 2520, 5700, 285));
  // Checked by default, so from step 1 on each case starts from the previous step's result file.
  chkmd->setChecked(true);
  const Pie pie = crea_pie();
  pgbscan = pie.progreso;
  lbactual = pie.actual;
  OKButton = pie.ejecutar;
  connect(OKButton, &QPushButton::clicked, this, &frmscan::OKButton_Click);
  btCancel = pie.cancelar;
  connect(btCancel, &QPushButton::clicked, this, &frmscan::btCancel_Click);
  // Found by their names, as a user finds them on screen.
  for (auto [control, nombre] : std::initializer_list<std::pair<QObject*, const char*>>{{Label1, "Label1"},
                                                                                        {File1, "File1"},
                                                                                        {Label2, "Label2"},
                                                                                        {File2, "File2"},
                                                                                        {lbscasos, "lbscasos"},
                                                                                        {txtscasos, "txtscasos"},
                                                                                        {chkmd, "chkmd"},
                                                                                        {pgbscan, "pgbscan"},
                                                                                        {lbactual, "lbactual"},
                                                                                        {OKButton, "OKButton"},
                                                                                        {btCancel, "btCancel"}})
    control->setObjectName(nombre);
  Form_Load();
}

void frmscan::Form_Load() {
  // Both lists show the data folder, and lee_extremo and the saved step files use that same
  // folder, so the chosen names are taken relative to it.
  File1->set_path(mdkalp.dir_datos);
  File2->set_path(mdkalp.dir_datos);
}

void frmscan::btCancel_Click() { close(); }

void frmscan::permite_eleccion(bool permitida) {
  // btCancel is left out so that it stays usable to cancel a running scan.
  for (QWidget* control : std::initializer_list<QWidget*>{File1, File2, txtscasos, chkmd, OKButton})
    control->setEnabled(permitida);
}

QString frmscan::comprueba_eleccion() const {
  // Checks run in this order and the first failure wins; a count that is empty, not a whole number
  // or 0 gives the last message, since value_or turns the first two into 0.
  if (elegido(*File1).isEmpty()) return "Elige un fichero de datos iniciales";
  if (elegido(*File2).isEmpty()) return "Elige un fichero de datos finales";
  if (elegido(*File1) == elegido(*File2)) return "El archivo inicial y final es el mismo";
  if (whole_integer<int>(txtscasos->text()).value_or(0) == 0) return "Introduce el número de casos que deseas hacer";
  return {};
}

frmscan::Extremo frmscan::lee_extremo(const QString& archivo) {
  // Reading the file loads it into the editor, so after the second call the editor holds the final
  // data set; the places are kept in the Extremo's own vectors, so the initial ones survive that
  // load.
  exige(editor_.lee_archivo(mdkalp.dir_datos + archivo));
  return {editor_.posiciones(), editor_.origenes()};
}

frmscan::Recorrido frmscan::recorrido(const Extremo& inicio, const Extremo& fin, int pasos) const {
  // Every line shares the step count, so all nuclei and functions reach their final places
  // together at step pasos.
  const auto recta = [pasos](const Coordenadas& desde, const Coordenadas& hasta) {
    return RectaScan(RectaScan::punto(desde), RectaScan::punto(hasta), pasos);
  };
  Recorrido lineas;
  // Indexes fin by the sizes of inicio, so both must have the same counts; OKButton_Click checks
  // that before calling this.
  for (std::size_t i = 0; i < inicio.nucleos.size(); ++i)
    lineas.nucleos.push_back(recta(inicio.nucleos[i], fin.nucleos[i]));
  for (std::size_t f = 0; f < inicio.origenes.size(); ++f)
    if (const int funcion = static_cast<int>(f) + 1; !editor_.sigue_a_su_nucleo(funcion))
      lineas.funciones.emplace_back(funcion, recta(inicio.origenes[f], fin.origenes[f]));
  return lineas;
}

void frmscan::OKButton_Click() {
  // A click while this window or the engine is already running does nothing.
  if (ejecutando() || motor_.rechaza_si_en_marcha()) return;
  if (const QString aviso = comprueba_eleccion(); !aviso.isEmpty()) {
    muestra_mensaje(aviso, platform_qt::estilo::informacion);
    return;
  }
  // Loading the end files replaces the data set the editor holds.
  if (!editor_.deja_datos_actuales()) return;
  // The names are taken once: the lists stay live while the engine runs.
  const QString inicial = elegido(*File1);
  const QString final_ = elegido(*File2);
  const int pasos = whole_integer<int>(txtscasos->text()).value_or(0);
  // From here on every exit ends the run with termina_ejecucion, and the exits that leave the
  // window open also give the controls back.
  empieza_ejecucion();
  permite_eleccion(false);
  Pasos pasos_hechos;
  try {
    const Extremo inicio = lee_extremo(inicial);
    // Thrown here so the catch below restores the window like any other stop.
    if (inicio.nucleos.empty()) throw ParadaScan("El archivo inicial no tiene núcleos");
    const Extremo fin = lee_extremo(final_);
    QString aviso = distintos(inicio.nucleos.size(), fin.nucleos.size(), "núcleos");
    if (aviso.isEmpty()) aviso = distintos(inicio.origenes.size(), fin.origenes.size(), "funciones de base");
    // A count mismatch leaves the window open, with the controls enabled again, so another pair
    // can be chosen.
    if (!aviso.isEmpty()) {
      termina_ejecucion();
      permite_eleccion(true);
      muestra_mensaje(aviso, platform_qt::estilo::informacion);
      return;
    }
    // chopped(4) drops the four-character extension, so an initial file agua.dat names the cases
    // agua_0, agua_1 and so on.
    pasos_hechos = recorre_pasos(inicial.chopped(4), pasos, recorrido(inicio, fin, pasos));
  } catch (const ParadaScan& parada) {
    termina_ejecucion();
    permite_eleccion(true);
    lbactual->setText("");
    muestra_mensaje(parada.causa(), platform_qt::estilo::informacion);
    // A stop the user asked for closes the window after the message; any other stop keeps it open.
    if (cancelado()) close();
    return;
  }
  termina_ejecucion();
  lbactual->setText("");
  // The window closes whether the steps all ran or a cancel cut them short; only a full run goes
  // on to the shutdown, the convergence report and the viewer.
  close();
  if (!pasos_hechos.terminados) return;
  if (mdkalp.apagar_al_terminar) motor_.apagar();
  if (!pasos_hechos.sin_convergencia.isEmpty())
    muestra_mensaje("Convergencia no alcanzada en:\n" + pasos_hechos.sin_convergencia.join('\n'),
                    platform_qt::estilo::informacion);
  // Shows the result folder's .min file of the initial name, the file the summary was built on.
  portada_.escribir_archivo_pantalla(busca_archivo(mdkalp.dir_result, inicial.chopped(4) + ".min"));
}

frmscan::Pasos frmscan::recorre_pasos(const QString& inicial, int pasos, const Recorrido& recorrido) {
  portada_.retira_ver_datos();
  pgbscan->setValue(pgbscan->minimum());
  // Steps run from 0 to pasos, so the bar has pasos + 1 units: 10 steps mean 11 engine runs.
  pgbscan->setMaximum(pasos + 1);
  std::optional<ResumenScan> resumen;
  Pasos hechos;
  for (int k = 0; k <= pasos; ++k) {
    const EnergiaPaso energia = ejecuta_paso(inicial, k, recorrido);
    pgbscan->setValue(k + 1);
    // The summary is created once, after step 0 has run, from the result folder's .min file of the
    // initial name and the editor's nucleus names.
    if (!resumen) resumen.emplace(busca_archivo(mdkalp.dir_result, inicial + ".min"), editor_.nombres_nucleos());
    // Each row holds the step number, the largest internuclear distance of the places just set and
    // the step's energy.
    resumen->anade_caso(k, diametro(editor_.posiciones()), energia);
    if (!energia.convergida) hechos.sin_convergencia << inicial + "_" + QString::number(k);
    // Cancel is checked after the step is recorded, so that step stays in the table, but termina
    // is not called and terminados stays false.
    if (cancelado()) return hechos;
  }
  resumen->termina(inicial);
  hechos.terminados = true;
  return hechos;
}

EnergiaPaso frmscan::ejecuta_paso(const QString& inicial, int k, const Recorrido& recorrido) {
  // Case names add the step to the base name: base agua and k = 3 give agua_3, saved as
  // agua_3.dat.
  const QString caso = inicial + "_" + QString::number(k);
  try {
    // Nuclei are numbered from 1 in the editor; each takes its line's place at step k.
    for (std::size_t g = 0; g < recorrido.nucleos.size(); ++g)
      editor_.pon_posicion(static_cast<int>(g) + 1, recorrido.nucleos[g].en_paso(k));
    for (const auto& [funcion, recta] : recorrido.funciones) editor_.pon_origen(funcion, recta.en_paso(k));
    editor_.pon_nombre_archivo(caso);
    // From step 1 on, with the box checked, the previous step's .res file is loaded into the
    // editor, so step 3 reads agua_2.res; step 0 loads none.
    if (chkmd->isChecked() && k > 0)
      exige(editor_.leeres(busca_archivo(mdkalp.dir_result, inicial + "_" + QString::number(k - 1) + ".res")));
    exige(editor_.valida_y_guarda(mdkalp.dir_datos + caso + ".dat"));
    lbactual->setText("Ejecutando... " + caso);
    // Blocks until the engine ends; its exit code is also kept in the shared state, and any code
    // other than 0 stops the scan with the cause causa_del_fallo gives.
    const int codigo = motor_.shell_y_espera(caso);
    mdkalp.codigo_salida = codigo;
    if (codigo != 0) throw ParadaScan(causa_del_fallo(codigo));
    return lee_energia_min(caso);
  } catch (const ParadaScan& parada) {
    // Every stop inside a step, from the editor or the engine, reaches OKButton_Click with the
    // case name in front of its cause.
    throw ParadaScan("El scan se ha detenido en el caso " + caso + ": " + parada.causa());
  }
}

}  // namespace brelto
