/*
 * Lays out the nuclei page. The General tab holds the nucleus count, its step arrows, the unit
 * captions and the coordinate choice; five atom tabs hold the element boxes and the Cartesian and
 * spherical coordinate boxes; the molecule viewer stands beside them. Every change to the count or
 * a coordinate box first passes all five positions and the count to the viewer through
 * pasa_nucleos_al_dibujo, then redraws. convierte_coordenadas keeps the Cartesian and spherical
 * boxes in step, and its convirtiendo_ flag stops the boxes it writes from converting back. Other
 * pages read and write the nuclei through methods that work on the box texts.
 */
#include "generator/editor/pages/nucleos/pagina_nucleos.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <array>

#include "generator/platform_qt/eleccion.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/editor/pages/nucleos/frmmolecula.h"
#include "generator/editor/pages/nucleos/iconos_nucleos.h"
#include "generator/shared_state/datos_caso.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/shared_state/resalte.h"
#include "generator/editor/pages/nucleos/numeros_caja.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;

namespace {

// Key limits of the coordinate boxes: φ is the shortest.
constexpr int limite_coordenada = 10;
constexpr int limite_fi = 7;
const QColor azul_unidades = platform_qt::colour_of(azul_resalte);

QLabel* etiqueta(const QString& texto, QWidget* padre, QRect donde) {
  auto* hecha = new QLabel(texto, padre);
  hecha->setGeometry(donde);
  platform_qt::grow_to_text(*hecha);
  return hecha;
}

// Boxes without a limit show at least this many characters whole.
constexpr int sin_limite = 12;

// A box that holds `maximo` characters at most (0 for no limit) and shows
// `mostrados` whole (the limit when none is given).
QLineEdit* caja(QWidget* padre, QRect donde, const QString& texto = {}, int maximo = 0, int mostrados = 0) {
  auto* hecha = new platform_qt::TextBox(texto, padre);
  hecha->set_typing_limit(maximo);
  hecha->setAlignment(Qt::AlignRight);
  hecha->setGeometry(donde);
  // With maximo 0 and no mostrados the box keeps its design width.
  if (const int largo = mostrados > 0 ? mostrados : maximo) platform_qt::grow_to_characters(*hecha, largo);
  return hecha;
}

}  // namespace

PaginaNucleos::PaginaNucleos(QWidget* parent) : QWidget(parent) {
  sstab2 = new QTabWidget(this);
  sstab2->setGeometry(rect_in_twips(3300, 120, 5880, 2520));
  // Six tabs in one row, as narrow as their captions allow.
  sstab2->setStyleSheet("QTabBar::tab { padding: 4px 5px; }");
  create_general_tab();
  // Tab index k is the atom tab of nucleus k, and index 0 is the General tab; titles, enabling and
  // marker clicks all use this numbering.
  for (int k = 1; k <= max_nucleos; ++k) create_atom_tab(k);
  // The design count is 1.
  for (int k = 2; k <= max_nucleos; ++k) sstab2->setTabEnabled(k, false);
  molecula = new frmmolecula(this);
  molecula->move(platform_qt::to_pixels(120), platform_qt::to_pixels(60));
  // The boxes got their first texts before their change handlers were connected, and those
  // handlers use molecula, so the viewer receives the nuclei here for the first time.
  pasa_nucleos_al_dibujo();
  // Clicking marker k selects tab k.
  connect(molecula, &frmmolecula::atomo_pulsado, sstab2, &QTabWidget::setCurrentIndex);
  name_controls();
}

void PaginaNucleos::name_controls() {
  nombra({{sstab2, "sstab2"}, {Textnnucleos, "Textnnucleos"}, {sbnnuc, "sbnnuc"}, {molecula, "molecula"}});
  nombra(opcoord, "opcoord");
  for (int k = 1; k <= max_nucleos; ++k) {
    const PestanaAtomo& pestana = atomo(k);
    // Names take the form "Textnombre(3)" for nucleus 3.
    const auto de_k = [k](const char* nombre) { return QString("%1(%2)").arg(nombre).arg(k); };
    pestana.Textnombre->setObjectName(de_k("Textnombre"));
    pestana.Textmatomica->setObjectName(de_k("Textmatomica"));
    pestana.Textcnuclear->setObjectName(de_k("Textcnuclear"));
    pestana.Label5->setObjectName(de_k("Label5"));
    pestana.imagen->setObjectName(de_k("imagen"));
    nombra(pestana.cartesianas, de_k("cartesianas"));
    nombra(pestana.esfericas, de_k("esfericas"));
    nombra(pestana.etiquetas_cartesianas, de_k("etiquetas_cartesianas"));
    nombra(pestana.etiquetas_esfericas, de_k("etiquetas_esfericas"));
  }
}

void PaginaNucleos::create_general_tab() {
  auto* general = new QWidget;
  sstab2->addTab(general, "General");
  etiqueta("Nº de núcleos:", general, rect_in_twips(240, 300, 1500, 285));
  // One character at most, so the count text is a single digit; the box is disabled and changes
  // only through the arrows or code.
  Textnnucleos = caja(general, rect_in_twips(1800, 270, 375, 315), "1", 1);
  Textnnucleos->setEnabled(false);
  sbnnuc = new platform_qt::StepArrows(general);
  sbnnuc->setGeometry(rect_in_twips(2175, 240, 255, 375));
  // The arrows move right if the box has grown into them.
  sbnnuc->move(std::max(sbnnuc->x(), Textnnucleos->geometry().right() + 1), sbnnuc->y());
  connect(sbnnuc, &platform_qt::StepArrows::up, this, &PaginaNucleos::sbnnuc_SpinUp);
  connect(sbnnuc, &platform_qt::StepArrows::down, this, &PaginaNucleos::sbnnuc_SpinDown);
  // Connected after the box got its "1", so that first text triggers nothing.
  connect(Textnnucleos, &QLineEdit::textChanged, this, &PaginaNucleos::Textnnucleos_Change);

  const char* unidades[] = {"Unidades de masa atómica:", "Unidades de carga nuclear:", "Unidades de distancia:"};
  std::array<QLabel*, 3> nombres{};
  for (int i = 0; i < 3; ++i) nombres[i] = etiqueta(unidades[i], general, rect_in_twips(240, 840 + 360 * i, 2400, 285));
  // The units stand in one column, a gap after the longest name.
  int columna_unidades = platform_qt::to_pixels(2700);
  for (const QLabel* nombre : nombres) columna_unidades = std::max(columna_unidades, platform_qt::x_after(*nombre, 60));
  for (const QLabel* nombre : nombres)
    platform_qt::set_text_colour(
        *etiqueta("u.a.", general, {columna_unidades, nombre->y(), platform_qt::to_pixels(600), nombre->height()}),
        azul_unidades);

  etiqueta("Tipos de coordenadas:", general, rect_in_twips(3600, 300, 2000, 285));
  const char* formas[] = {"Cartesianas", "Esféricas"};
  for (int i = 0; i < 2; ++i) {
    opcoord[i] = new QRadioButton(formas[i], general);
    opcoord[i]->setGeometry(rect_in_twips(3720, 660 + 360 * i, 1800, 285));
  }
  // Cartesian is the starting choice, which is why the spherical boxes are created disabled.
  opcoord[0]->setChecked(true);
  for (int i = 0; i < 2; ++i) platform_qt::on_click(opcoord[i], [this, i] { opcoord_Click(i); });
  platform_qt::set_text_colour(*opcoord[0], platform_qt::colour_of(azul_resalte));
}

void PaginaNucleos::create_atom_tab(int k) {
  auto* pestana = new QWidget;
  sstab2->addTab(pestana, "Átomo " + QString::number(k));
  PestanaAtomo& atomo = atomos_[k - 1];
  etiqueta("Nombre:", pestana, rect_in_twips(120, 300, 1400, 285));
  // The name box takes any length and shows 12 characters whole; it is disabled, so only code
  // fills it.
  atomo.Textnombre = caja(pestana, rect_in_twips(1560, 270, 1380, 315), {}, 0, sin_limite);
  atomo.Textnombre->setAlignment(Qt::AlignLeft);
  atomo.Textnombre->setEnabled(false);
  etiqueta("Masa atómica:", pestana, rect_in_twips(120, 660, 1400, 285));
  // The mass box takes at most 10 characters and is grown to show them.
  atomo.Textmatomica = caja(pestana, rect_in_twips(1560, 630, 1380, 315), {}, 10);
  atomo.Label5 = etiqueta("Carga nuclear:", pestana, rect_in_twips(120, 1020, 1400, 285));
  atomo.Textcnuclear = caja(pestana, rect_in_twips(1560, 990, 1380, 315), {}, 0, sin_limite);
  atomo.imagen = new QLabel(pestana);
  atomo.imagen->setPixmap(dibujo_atomo(k));
  atomo.imagen->setGeometry(rect_in_twips(1560, 1380, 480, 480));

  // The coordinates stand right of the widest box of the element, and the
  // spherical ones right of the Cartesian boxes, each a design gap after.
  int izquierda_coordenadas = platform_qt::to_pixels(3120);
  for (const QLineEdit* elemento : {atomo.Textnombre, atomo.Textmatomica, atomo.Textcnuclear})
    izquierda_coordenadas = std::max(izquierda_coordenadas, platform_qt::x_after(*elemento, 180));
  // corrido is how far the grown element boxes push the coordinate column right of its design
  // position at 3120 twips.
  const int corrido = izquierda_coordenadas - platform_qt::to_pixels(3120);
  const auto en_columna = [corrido](int x, int y, int ancho, int alto) {
    return rect_in_twips(x, y, ancho, alto).translated(corrido, 0);
  };
  etiqueta("Coordenadas:", pestana, en_columna(3120, 120, 1500, 285));
  const char* cartesianas[] = {"X:", "Y:", "Z:"};
  const char* esfericas[] = {"R:", "θ:", "φ:"};
  for (int i = 0; i < 3; ++i) {
    const int arriba = 480 + 390 * i;
    atomo.etiquetas_cartesianas[i] = etiqueta(cartesianas[i], pestana, en_columna(3120, arriba + 30, 300, 285));
    // Cartesian boxes get no typing limit of their own; the key filter in connect_coordinate_box
    // applies limite_coordenada to them.
    atomo.cartesianas[i] = caja(pestana, en_columna(3420, arriba, 1080, 315), "0", 0, limite_coordenada);
  }
  int izquierda_esfericas = platform_qt::to_pixels(4620) + corrido;
  for (const QLineEdit* cartesiana : atomo.cartesianas)
    izquierda_esfericas = std::max(izquierda_esfericas, platform_qt::x_after(*cartesiana, 120));
  const int corrido_esfericas = izquierda_esfericas - platform_qt::to_pixels(4620);
  for (int i = 0; i < 3; ++i) {
    const int arriba = 480 + 390 * i;
    atomo.etiquetas_esfericas[i] =
        etiqueta(esfericas[i], pestana, rect_in_twips(4620, arriba + 30, 300, 285).translated(corrido_esfericas, 0));
    // Spherical captions and boxes start disabled to match the Cartesian choice.
    atomo.etiquetas_esfericas[i]->setEnabled(false);
    atomo.esfericas[i] = caja(pestana, rect_in_twips(4920, arriba, 840, 315).translated(corrido_esfericas, 0), "0", 0,
                              i == 2 ? limite_fi : limite_coordenada);
    atomo.esfericas[i]->setEnabled(false);
    // Each handler receives its nucleus k and its component i, 0..2.
    connect_coordinate_box(atomo.cartesianas[i], limite_coordenada, [this, k, i] { cartesiana_Change(k, i); });
    connect_coordinate_box(atomo.esfericas[i], i == 2 ? limite_fi : limite_coordenada,
                           [this, k, i] { esferica_Change(k, i); });
  }
  // The tabs widen to hold the grown boxes, the design margin after them.
  const int derecha = atomo.esfericas[0]->geometry().right() + 1 + platform_qt::to_pixels(120);
  const int marco = 2 * sstab2->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  sstab2->resize(std::max(sstab2->width(), derecha + marco), sstab2->height());
}

void PaginaNucleos::connect_coordinate_box(QLineEdit* caja, int limite, std::function<void()> cambio) {
  connect(caja, &QLineEdit::textChanged, this, std::move(cambio));
  platform_qt::on_key_press(caja, [this, caja, limite](std::int16_t& tecla) {
    // validanumfloat gets the key by reference together with the limit and the current text; the
    // case is marked modified only when it returns true.
    if (validanumfloat(static_cast<std::int16_t>(limite), tecla, caja->text())) emit caso_modificado();
  });
  // After the click that gave the focus has placed the cursor.
  platform_qt::on_got_focus(caja, [caja] { QTimer::singleShot(0, caja, &QLineEdit::selectAll); });
  // A click in a coordinate box removes any guide lines first.
  platform_qt::on_mouse_click(caja, [this] { coordenada_Click(); });
}

QString PaginaNucleos::llena_caso(DatosCaso& caso) const {
  // The count is the leading number of the count box.
  caso.num_nucleos = static_cast<std::int16_t>(numero_de_nucleos());
  // With a count of 0, caso.nucleos is left as it was.
  if (caso.num_nucleos != 0) caso.nucleos.assign(static_cast<std::size_t>(caso.num_nucleos), Nucleo{});
  for (int k = 1; k <= caso.num_nucleos; ++k) {
    Nucleo& nucleo = caso.nucleos[static_cast<std::size_t>(k - 1)];
    const auto [x, y, z] = posicion(k);
    nucleo.posicion = {x, y, z};
    // An empty charge ends the fill at nucleus k with a message; nuclei up to k have their
    // positions, and later ones stay default.
    if (carga(k).isEmpty()) return "Debes introducir la carga nuclear del núcleo " + QString::number(k);
    nucleo.carga = carga(k);
  }
  // An empty string means the case was filled.
  return {};
}

void PaginaNucleos::muestra_caso(const std::vector<Nucleo>& nucleos) {
  // No nuclei: only the count box changes, to "0".
  if (nucleos.empty()) {
    Textnnucleos->setText("0");
    return;
  }
  for (std::size_t k = 0; k < nucleos.size(); ++k) {
    // at throws std::out_of_range for more than five nuclei.
    const PestanaAtomo& atomo = atomos_.at(k);
    const Coordenadas& posicion = nucleos[k].posicion;
    atomo.Textx()->setText(posicion.x);
    atomo.Texty()->setText(posicion.y);
    atomo.Textz()->setText(posicion.z);
    atomo.Textcnuclear->setText(nucleos[k].carga);
  }
  // The count is raised by stepping the arrows up once for each nucleus after the first, not by
  // writing the count text.
  for (std::size_t k = 1; k < nucleos.size(); ++k) sbnnuc->step_up();
}

void PaginaNucleos::reinicia_molecula() { molecula->reinicia(); }

void PaginaNucleos::pon_valores_nuevos() {
  Textnnucleos->setText("1");
  for (int k = 1; k <= max_nucleos; ++k) {
    const PestanaAtomo& pestana = atomo(k);
    pestana.Textcnuclear->setText("");
    emit carga_borrada(k);
    for (QLineEdit* caja : pestana.cartesianas) caja->setText("0");
  }
}

void PaginaNucleos::elige_cartesianas() {
  platform_qt::elige(opcoord[0], [this] { opcoord_Click(0); });
}

void PaginaNucleos::pon_numero_de_nucleos(int n) { Textnnucleos->setText(QString::number(n)); }

void PaginaNucleos::dibuja_molecula() { molecula->dibuja_molecula(); }

void PaginaNucleos::pon_posicion(int k, const std::array<QString, 3>& posicion) {
  const PestanaAtomo& pestana = atomo(k);
  for (int eje = 0; eje < 3; ++eje) pestana.cartesianas[eje]->setText(posicion[eje]);
}

int PaginaNucleos::numero_de_nucleos() const {
  // Read from the box text, so the count is whatever the box shows now.
  return static_cast<int>(platform_qt::leading_number(Textnnucleos->text()));
}

QString PaginaNucleos::carga(int k) const { return atomos_.at(k - 1).Textcnuclear->text(); }

std::array<QString, 3> PaginaNucleos::posicion(int k) const {
  const PestanaAtomo& nucleo = atomos_.at(k - 1);
  return {nucleo.Textx()->text(), nucleo.Texty()->text(), nucleo.Textz()->text()};
}

QString PaginaNucleos::titulo(int k) const { return sstab2->tabText(k); }

int PaginaNucleos::pestana_elegida() const { return sstab2->currentIndex(); }

void PaginaNucleos::pon_titulo(int k, const QString& titulo) { sstab2->setTabText(k, titulo); }

IdentidadNucleo& PaginaNucleos::identidad(int k) { return atomo(k); }

bool PaginaNucleos::cartesianas_elegidas() const { return opcoord[0]->isChecked(); }

// An empty count becomes 1, a count of 0 stays and shows a message, and a positive count drops by
// one. The setText already redraws through Textnnucleos_Change, and dibuja_molecula then draws
// again. Every press, even a refused one, marks the case modified.
void PaginaNucleos::sbnnuc_SpinDown() {
  if (Textnnucleos->text().isEmpty()) {
    Textnnucleos->setText("1");
    molecula->dibuja_molecula();
  } else if (const int valor = numero_de_nucleos(); valor == 0) {
    muestra_mensaje("Nº mínimo de átomos = 0", platform_qt::estilo::informacion);
  } else if (valor > 0) {
    Textnnucleos->setText(QString::number(valor - 1));
    molecula->dibuja_molecula();
  }
  mdkalp.modificado = true;
  emit caso_modificado();
}

// The same steps as sbnnuc_SpinDown, with 5 as the upper bound.
void PaginaNucleos::sbnnuc_SpinUp() {
  if (Textnnucleos->text().isEmpty()) {
    Textnnucleos->setText("1");
    molecula->dibuja_molecula();
  } else if (const int valor = numero_de_nucleos(); valor == max_nucleos) {
    muestra_mensaje("Nº máximo de núcleos = 5", platform_qt::estilo::informacion);
  } else if (valor < max_nucleos) {
    Textnnucleos->setText(QString::number(valor + 1));
    molecula->dibuja_molecula();
  }
  mdkalp.modificado = true;
  emit caso_modificado();
}

void PaginaNucleos::Textnnucleos_Change() {
  // The viewer receives the new count first, so the redraw below uses it.
  pasa_nucleos_al_dibujo();
  // All atom tabs are disabled and the count is reported invalid until the text passes the checks
  // below; an empty text leaves it that way.
  for (int k = 1; k <= max_nucleos; ++k) sstab2->setTabEnabled(k, false);
  emit numero_de_nucleos_valido(false);
  if (!Textnnucleos->text().isEmpty()) {
    const int n = numero_de_nucleos();
    // num_atomos takes the raw count before the range check, and the guide buttons loop up to it.
    molecula->num_atomos = static_cast<std::int16_t>(n);
    if (n < 0 || n > max_nucleos) {
      muestra_mensaje("Nº mínimo de núcleos = 0\rNº máximo de núcleos = 5", platform_qt::estilo::informacion);
      // Resetting to "1" re-enters this handler, which then accepts 1.
      Textnnucleos->setText("1");
    } else {
      for (int k = 1; k <= n; ++k) sstab2->setTabEnabled(k, true);
      // If the selected tab lies beyond the new count, the General tab is selected instead.
      if (sstab2->currentIndex() > n) sstab2->setCurrentIndex(0);
      emit numero_de_nucleos_valido(true);
      molecula->dibuja_molecula();
    }
  }
  // Only the enabling: the R0 and D the user typed stay.
  emit numero_de_nucleos_editado();
  mdkalp.modificado = true;
  emit caso_modificado();
}

void PaginaNucleos::opcoord_Click(int index) {
  pasa_nucleos_al_dibujo();
  const bool esfericas = index == 1;
  // On each tab, the Cartesian boxes and captions are usable only with Cartesian chosen, and the
  // spherical ones only with spherical.
  for (PestanaAtomo& atomo : atomos_)
    for (int i = 0; i < 3; ++i) {
      for (QWidget* control :
           {static_cast<QWidget*>(atomo.cartesianas[i]), static_cast<QWidget*>(atomo.etiquetas_cartesianas[i])})
        control->setEnabled(!esfericas);
      for (QWidget* control :
           {static_cast<QWidget*>(atomo.esfericas[i]), static_cast<QWidget*>(atomo.etiquetas_esfericas[i])})
        control->setEnabled(esfericas);
    }
  colorea_grupo(opcoord, index);
  // The Cartesian texts are what gets saved: either choice only brings the
  // spherical boxes up to date, it never rewrites a Cartesian text.
  refresca_esfericas();
}

// An emptied box is refilled with "0" and true is returned. That setText fires textChanged again,
// and the nested call does the work with "0", so the caller stops. Texts of 5 or more characters
// become their own tooltip; shorter ones clear it.
bool PaginaNucleos::ajusta_caja(QLineEdit& caja) {
  if (caja.text().isEmpty()) {
    caja.setText("0");
    return true;
  }
  caja.setToolTip(caja.text().size() < 5 ? QString() : caja.text());
  return false;
}

void PaginaNucleos::cartesiana_Change(int k, int eje) {
  pasa_nucleos_al_dibujo();
  QLineEdit& caja = *atomo(k).cartesianas[eje];
  if (ajusta_caja(caja)) return;
  // origen_cambiado is emitted even when the text comes from a conversion.
  emit origen_cambiado(k, eje, caja.text());
  // A Cartesian text written by convierte_coordenadas(1, k) stops here, so the spherical boxes the
  // user is typing in are not rewritten from it.
  if (convirtiendo_) return;
  // This writes every nucleus's spherical boxes; their handlers see convirtiendo_ set and stop
  // after ajusta_caja.
  refresca_esfericas();
  molecula->dibuja_molecula();
}

void PaginaNucleos::esferica_Change(int k, int componente) {
  pasa_nucleos_al_dibujo();
  if (ajusta_caja(*atomo(k).esfericas[componente]) || convirtiendo_) return;
  // Only nucleus k is converted; its Cartesian handlers run inside the conversion and stop at
  // convirtiendo_.
  convierte_coordenadas(1, k);
  molecula->dibuja_molecula();
}

void PaginaNucleos::refresca_esfericas() {
  // All five nuclei are converted, not only the counted ones.
  for (int k = 1; k <= max_nucleos; ++k) convierte_coordenadas(0, k);
}

namespace {

// True when any Cartesian box of the nucleus holds "-" and nothing else.
bool tiene_menos_solo(const PestanaAtomo& atomo) {
  for (const QLineEdit* caja : atomo.cartesianas)
    if (caja->text() == "-") return true;
  return false;
}

template <std::size_t n>
std::array<float, n> valores(const std::array<QLineEdit*, n>& cajas) {
  std::array<float, n> leidos{};
  // Each box gives its leading number as a float.
  for (std::size_t i = 0; i < n; ++i) leidos[i] = static_cast<float>(platform_qt::leading_number(cajas[i]->text()));
  return leidos;
}

Esfericas esfericas_de(const PestanaAtomo& atomo) {
  const auto [r, theta, fi] = valores(atomo.esfericas);
  return {r, theta, fi};
}

}  // namespace

void PaginaNucleos::convierte_coordenadas(std::int16_t direccion, int k) {
  // 0 turns Cartesian into spherical and 1 turns spherical into Cartesian; any other direction
  // does nothing and is not counted.
  if (direccion != 0 && direccion != 1) return;
  ++conversiones;
  const PestanaAtomo& nucleo = atomo(k);
  // The flag is restored rather than cleared, so a conversion nested inside another leaves the
  // outer one still marked.
  const bool antes = convirtiendo_;
  convirtiendo_ = true;
  if (direccion == 0) {
    // A lone "-" is a number still being typed: its nucleus counts as the origin.
    const Esfericas esfericas = a_esfericas(tiene_menos_solo(nucleo) ? Cartesianas{} : valores(nucleo.cartesianas));
    nucleo.textr()->setText(formato_coordenada(esfericas.r));
    nucleo.texttheta()->setText(formato_coordenada(esfericas.theta));
    nucleo.textfi()->setText(formato_coordenada(esfericas.fi));
  } else {
    const Cartesianas punto = a_cartesianas(esfericas_de(nucleo));
    // Each Cartesian box is rewritten in the "0.###" form, so editing a spherical box rounds that
    // nucleus's Cartesian texts to three decimals.
    for (int eje = 0; eje < 3; ++eje) nucleo.cartesianas[eje]->setText(formato_coordenada(punto[eje]));
  }
  convirtiendo_ = antes;
}

Cartesianas PaginaNucleos::coordenadas_nucleo(int k) const {
  const PestanaAtomo& nucleo = atomos_.at(k - 1);
  // The lone "-" check reads the Cartesian boxes even when spherical coordinates are chosen.
  if (tiene_menos_solo(nucleo)) return {};
  if (cartesianas_elegidas()) return valores(nucleo.cartesianas);
  return a_cartesianas(esfericas_de(nucleo));
}

void PaginaNucleos::pasa_nucleos_al_dibujo() {
  std::array<Cartesianas, max_nucleos> posiciones{};
  // All five positions go over whatever the count; the viewer reads only as many as the count it
  // is given.
  for (int k = 1; k <= max_nucleos; ++k) posiciones[k - 1] = coordenadas_nucleo(k);
  molecula->pon_nucleos(numero_de_nucleos(), posiciones);
}

void PaginaNucleos::coordenada_Click() {
  // No guide line may outlive the coordinates it was drawn from.
  if (molecula->sombra) molecula->btsombra_Click();
  // Each toggle refuses while the other guide is on, so at most one of these two calls does
  // anything.
  if (molecula->rejilla) molecula->btgrid_Click();
}

}  // namespace brelto
