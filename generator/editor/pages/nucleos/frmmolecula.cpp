/*
 * Builds the molecule viewer: a 2800-twip square canvas with three axis lines and their letters,
 * five clickable nucleus markers, and two rows of view and guide buttons beneath it. The page
 * hands in the nuclei through pon_nucleos. dibuja_molecula then scales them so the largest extent
 * reaches the axis length, projects them with the current view and moves the markers. Guide lines
 * are painted on the canvas and removed by painting the same lines again in its background, so
 * each toggle must run with the positions, scale and view it was drawn with. Grid and shadows
 * refuse to start while the other is on.
 */
#include "generator/editor/pages/nucleos/frmmolecula.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "generator/shared_state/nombres_controles.h"
#include "generator/editor/pages/nucleos/iconos_nucleos.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/line_canvas.h"
#include "generator/platform_qt/line_control.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;
using platform_qt::to_pixels;

namespace {

const QColor color_guias(224, 224, 224);  // &HE0E0E0
// The axes start here, a few twips off the picture centre (1400, 1400) about which the nuclei are
// projected.
const QPoint origen_ejes(1395, 1395);     // the three axes' common end
// The Z axis is 1290 twips long, and reinicia takes that as longitud_eje, the twips the largest
// extent is scaled to.
const QPoint punta_z(1395, 105);
const QPoint letra_z(1200, 0);
const QPoint fin_horizontal_plano(2715, 1395);
const QPoint letra_horizontal_plano(2520, 1080);
constexpr int borde_dibujo = 120;
constexpr int lado_boton = 585;
// Buttons stand at x = 120 + 738 * column, so column 3 runs from 2334 to 2919 twips, inside the
// 3040-twip frame width.
constexpr int paso_botones = 738;  // four buttons across the picture

// oculta_ejes hides the letters, so placing one also shows it again.
void coloca_letra(QLabel* letra, QPoint arriba_izquierda) {
  letra->move(to_pixels(arriba_izquierda.x()), to_pixels(arriba_izquierda.y()));
  letra->show();
}

}  // namespace

MarcadorAtomo::MarcadorAtomo(int k, QWidget* parent) : QLabel(parent) {
  setPixmap(marcador_nucleo(k));
  setScaledContents(true);
  // The 8-pixel picture is stretched to 120 twips square; dibuja_molecula offsets each marker by
  // half of that to centre it on its nucleus.
  setFixedSize(to_pixels(lado_twips), to_pixels(lado_twips));
  setCursor(Qt::PointingHandCursor);
  // Hidden until dibuja_molecula shows the first num_atomos markers.
  hide();
}

// left_twips and top_twips return these stored twips, not a value recovered from the pixel
// position.
void MarcadorAtomo::coloca(std::int16_t left_twips, std::int16_t top_twips) {
  left_ = left_twips;
  top_ = top_twips;
  move(to_pixels(left_), to_pixels(top_));
}

frmmolecula::frmmolecula(QWidget* parent) : platform_qt::CaptionFrame("Visor Molecular", parent) {
  create_picture();
  create_buttons();
  name_controls();
  // 3040 twips wide: the canvas plus a 120-twip border on each side.
  resize(to_pixels(2 * borde_dibujo + lado_dibujo_twips), to_pixels(4440));
  // Must follow create_picture: reinicia measures the axis length from ejez and erases dib3d.
  reinicia();
}

void frmmolecula::name_controls() {
  nombra({{dib3d, "dib3d"},
          {ejex, "ejex"},
          {ejey, "ejey"},
          {ejez, "ejez"},
          {Label15, "Label15"},
          {Label16, "Label16"},
          {Label14, "Label14"},
          {btxy, "btxy"},
          {btyz, "btyz"},
          {btxz, "btxz"},
          {btgrid, "btgrid"},
          {bt3dcaball, "bt3dcaball"},
          {bt3di, "bt3di"},
          {btsombra, "btsombra"}});
  nombra(atom, "atom");
}

void frmmolecula::create_picture() {
  dib3d = new platform_qt::LineCanvas(lado_dibujo_twips, lado_dibujo_twips, this);
  dib3d->move(to_pixels(borde_dibujo), to_pixels(300));
  ejex = new platform_qt::LineControl(dib3d);
  ejey = new platform_qt::LineControl(dib3d);
  ejez = new platform_qt::LineControl(dib3d);
  // Only the Z axis is fixed here; each view's ejes_ function sets the X and Y ends.
  ejez->set_points(origen_ejes.x(), origen_ejes.y(), punta_z.x(), punta_z.y());
  Label15 = new QLabel("X", dib3d);
  Label16 = new QLabel("Y", dib3d);
  Label14 = new QLabel("Z", dib3d);
  for (QLabel* letra : {Label15, Label16, Label14}) letra->resize(to_pixels(240), to_pixels(285));
  for (int k = 1; k <= 5; ++k) {
    atom[k - 1] = new MarcadorAtomo(k, dib3d);
    // Marker k reports k, and the page turns that into tab index k, the atom tab of that nucleus.
    platform_qt::on_mouse_click(atom[k - 1], [this, k] { atom_Click(k); });
  }
}

void frmmolecula::create_buttons() {
  auto boton = [this](int columna, int fila, void (frmmolecula::*accion)(), const QString& texto,
                      const QPixmap& dibujo) {
    auto* hecho = new QPushButton(texto, this);
    hecho->setGeometry(
        rect_in_twips(borde_dibujo + paso_botones * columna, 3165 + (lado_boton + 45) * fila, lado_boton, lado_boton));
    // Text buttons pass an empty pixmap and get no icon.
    if (!dibujo.isNull()) {
      hecho->setIcon(dibujo);
      hecho->setIconSize(dibujo.size());
    }
    connect(hecho, &QPushButton::clicked, this, accion);
    return hecho;
  };
  btxy = boton(0, 0, &frmmolecula::btxy_Click, "XY", {});
  btyz = boton(1, 0, &frmmolecula::btyz_Click, "YZ", {});
  btxz = boton(2, 0, &frmmolecula::btxz_Click, "XZ", {});
  btgrid = boton(3, 0, &frmmolecula::btgrid_Click, {}, dibujo_rejilla());
  bt3dcaball = boton(0, 1, &frmmolecula::bt3dcaball_Click, {}, dibujo_caballera());
  bt3di = boton(1, 1, &frmmolecula::bt3di_Click, {}, dibujo_isometrica());
  btsombra = boton(3, 1, &frmmolecula::btsombra_Click, {}, dibujo_sombra());
  btgrid->setToolTip("Rejilla");
  bt3dcaball->setToolTip("Perspectiva caballera");
  bt3di->setToolTip("Perspectiva isométrica");
  btsombra->setToolTip("Sombras");
}

void frmmolecula::reinicia() {
  vista = caballera;
  // Both are 1400, the centre of the 2800-twip picture; every projection and the shadow lines'
  // inner ends use this point.
  centro_x = static_cast<std::int16_t>(lado_dibujo_twips / 2);
  centro_y = static_cast<std::int16_t>(lado_dibujo_twips / 2);
  num_atomos = 1;
  // |105 - 1395| = 1290 twips.
  longitud_eje = static_cast<float>(std::abs(ejez->end_twips().y() - ejez->start_twips().y()));
  escala = 1;
  // Lines left from the last data set go with it.
  rejilla = false;
  sombra = false;
  dib3d->erase();
  ejes_caballera();
}

void frmmolecula::pon_nucleos(int numero, const std::array<Cartesianas, 5>& posiciones) {
  numero_nucleos_ = numero;
  posiciones_ = posiciones;
}

// Cavalier draws x at half length, down and to the left: x = 1290 lands at (1400 - 645, 1400 +
// 645) = (755, 2045), beside the X axis end (750, 2040). Isometric divides by √2 and √6. For an
// unknown view, X and Y keep the values passed in.
void frmmolecula::proyecta(float x, float y, float z, float& X, float& Y) const {
  const float cx = centro_x;
  const float cy = centro_y;
  switch (vista) {
    case caballera:
      X = cx + y - x / 2;
      Y = cy - z + x / 2;
      break;
    case plano_xy:
      X = cx + x;
      Y = cy - y;
      break;
    case plano_yz:
      X = cx + y;
      Y = cy - z;
      break;
    case plano_xz:
      X = cx + x;
      Y = cy - z;
      break;
    case isometrica:
      X = static_cast<float>(cx + (y - x) / std::sqrt(2.0));
      Y = static_cast<float>(cy - (2 * z - y - x) / std::sqrt(6.0));
      break;
    default: break;
  }
}

void frmmolecula::proyecta_punto(float x, float y, float z, float& X, float& Y) const {
  // In a plane view X and Y stay as passed; the guide buttons refuse to draw in those views
  // anyway.
  if (vista_3d()) proyecta(x, y, z, X, Y);
}

void frmmolecula::dibuja_molecula() {
  // Counts outside 0..5 are clamped, and num_atomos takes the clamped value.
  const int n = std::clamp(numero_nucleos_, 0, 5);
  num_atomos = static_cast<std::int16_t>(n);
  if (n == 0) {
    // With no nuclei every marker is hidden, and escala keeps its last value.
    for (MarcadorAtomo* marcador : atom) marcador->hide();
    return;
  }
  for (int i = 1; i <= n; ++i) {
    const Cartesianas& punto = posiciones_[i - 1];
    // maximo starts at 0, because each full redraw ends by resetting it, and it grows to the
    // largest absolute coordinate of the nuclei seen so far.
    for (float coordenada : punto) maximo = std::abs(coordenada) >= maximo ? std::abs(coordenada) : maximo;
    // For a nucleus with any negative coordinate, maximo widens to √2 times itself, or to that
    // nucleus's distance r from the origin if r is larger.
    if (std::any_of(punto.begin(), punto.end(), [](float c) { return c < 0; })) {
      const auto [x, y, z] = punto;
      const float r = std::sqrt(x * x + y * y + z * z);
      // Once for each nucleus with a negative coordinate.
      maximo = static_cast<float>(std::sqrt(2.0) * maximo);
      if (r >= maximo) maximo = r;
    }
  }
  // Example: a single nucleus at (2, 0, 0) gives maximo 2 and escala 1290 / 2 = 645 twips per
  // unit; if every nucleus is at the origin, escala is 1.
  escala = maximo == 0 ? 1 : longitud_eje / maximo;
  for (int i = 1; i <= n; ++i) {
    const auto [x, y, z] = posiciones_[i - 1];
    float X = 0;
    float Y = 0;
    proyecta(x * escala, y * escala, z * escala, X, Y);
    constexpr float medio = MarcadorAtomo::lado_twips / 2.0f;
    // The marker's corner is half its 120-twip side up and left of the projected point: for (2, 0,
    // 0) at scale 645, (755, 2045) becomes (695, 1985).
    atom[i - 1]->coloca(static_cast<std::int16_t>(std::nearbyint(X - medio)),
                        static_cast<std::int16_t>(std::nearbyint(Y - medio)));
  }
  // Markers beyond the count are hidden, so lowering the count removes them.
  for (int i = 1; i <= 5; ++i) atom[i - 1]->setVisible(i <= n);
  // Reset so the next redraw measures only the positions it is given.
  maximo = 0;
}

QColor frmmolecula::color_de_guias(bool mostradas) const {
  // Lines on the picture are taken away by drawing them again in its background.
  return mostradas ? dib3d->background() : color_guias;
}

namespace {

struct Punto {
  float X = 0;
  float Y = 0;
};

}  // namespace

void frmmolecula::btgrid_Click() {
  // The grid needs a 3-D view and no shadows.
  if (!vista_3d() || sombra) return;
  // The colour comes from the state before the toggle at the end.
  const QColor color = color_de_guias(rejilla);
  for (int i = 1; i <= num_atomos; ++i) {
    const auto [x0, y0, z0] = posiciones_.at(i - 1);
    const float x = x0 * escala, y = y0 * escala, z = z0 * escala;
    // O, N, (x,0,z), (x,0,0), (x,y,0), (0,y,0), (0,y,z), (0,0,z)
    const float esquinas[8][3] = {{0, 0, 0}, {x, y, z}, {x, 0, z}, {x, 0, 0},
                                  {x, y, 0}, {0, y, 0}, {0, y, z}, {0, 0, z}};
    // Corner e of the box is projected into p[e], and aristas joins the corners into the 12 edges
    // of the box between the origin and the nucleus.
    Punto p[8];
    for (int e = 0; e < 8; ++e) proyecta_punto(esquinas[e][0], esquinas[e][1], esquinas[e][2], p[e].X, p[e].Y);
    constexpr int aristas[12][2] = {{0, 3}, {0, 5}, {0, 7}, {1, 2}, {2, 3}, {3, 4},
                                    {1, 4}, {4, 5}, {5, 6}, {1, 6}, {6, 7}, {2, 7}};
    for (const auto& [a, b] : aristas)
      dib3d->draw_line(std::lround(p[a].X), std::lround(p[a].Y), std::lround(p[b].X), std::lround(p[b].Y), color);
  }
  // The redraw recomputes escala from the same positions, so it stays the scale these lines were
  // drawn at.
  dibuja_molecula();
  rejilla = !rejilla;
}

void frmmolecula::btsombra_Click() {
  if (!vista_3d() || rejilla) return;
  const QColor color = color_de_guias(sombra);
  for (int i = 1; i <= num_atomos; ++i) {
    const auto [x0, y0, z0] = posiciones_.at(i - 1);
    Punto pie;
    Punto nucleo;
    // The foot is the nucleus's point on the XY plane, z = 0.
    proyecta_punto(x0 * escala, y0 * escala, 0, pie.X, pie.Y);
    proyecta_punto(x0 * escala, y0 * escala, z0 * escala, nucleo.X, nucleo.Y);
    // The drop line ends inside the marker, 50 twips below the nucleus's point.
    dib3d->draw_line(std::lround(pie.X), std::lround(pie.Y), std::lround(nucleo.X), std::lround(nucleo.Y + 50), color);
    // The second line runs along the plane from the foot to the picture centre, where the origin
    // projects.
    dib3d->draw_line(std::lround(pie.X), std::lround(pie.Y), centro_x, centro_y, color);
  }
  sombra = !sombra;
}

void frmmolecula::cambia_vista(EjesDeVista ejes, Vista nueva) {
  // Guides come off first, while vista is still the old view, so the erasing lines retrace the
  // drawn ones; each toggle removes its guide because its flag is true.
  if (sombra) btsombra_Click();
  if (rejilla) btgrid_Click();
  (this->*ejes)();
  // vista changes only after the old guides are off and the new axes are set.
  vista = nueva;
  dibuja_molecula();
}

void frmmolecula::btxy_Click() { cambia_vista(&frmmolecula::ejes_xy, plano_xy); }
void frmmolecula::btyz_Click() { cambia_vista(&frmmolecula::ejes_yz, plano_yz); }
void frmmolecula::btxz_Click() { cambia_vista(&frmmolecula::ejes_xz, plano_xz); }
void frmmolecula::bt3dcaball_Click() { cambia_vista(&frmmolecula::ejes_caballera, caballera); }
void frmmolecula::bt3di_Click() { cambia_vista(&frmmolecula::ejes_isometrica, isometrica); }

void frmmolecula::atom_Click(int index) { emit atomo_pulsado(index); }

void frmmolecula::oculta_ejes() {
  for (QWidget* parte : std::initializer_list<QWidget*>{ejex, ejey, ejez, Label15, Label16, Label14}) parte->hide();
}

void frmmolecula::ejes_3d(QPoint fin_x, QPoint fin_y, QPoint letra_x, QPoint letra_y) {
  // Everything is hidden first, so a letter left by a plane view does not stay.
  oculta_ejes();
  ejex->set_points(origen_ejes.x(), origen_ejes.y(), fin_x.x(), fin_x.y());
  ejey->set_points(origen_ejes.x(), origen_ejes.y(), fin_y.x(), fin_y.y());
  for (QWidget* eje : {ejex, ejey, ejez}) eje->show();
  coloca_letra(Label15, letra_x);
  coloca_letra(Label16, letra_y);
  coloca_letra(Label14, letra_z);
}

// The horizontal line carries the first letter of the view's name, the
// vertical one the second.
void frmmolecula::ejes_plano(QLabel* horizontal, QLabel* vertical) {
  oculta_ejes();
  // In every plane view ejey serves as the horizontal axis and ejez as the vertical one; ejex and
  // the unused letter stay hidden.
  ejey->set_points(origen_ejes.x(), origen_ejes.y(), fin_horizontal_plano.x(), fin_horizontal_plano.y());
  ejey->show();
  ejez->show();
  coloca_letra(horizontal, letra_horizontal_plano);
  coloca_letra(vertical, letra_z);
}

// Y runs 1290 twips to the right, and X runs 645 left and 645 down, the cavalier image of a 1290
// length along x.
void frmmolecula::ejes_caballera() { ejes_3d({750, 2040}, {2685, 1395}, {510, 1875}, {2520, 1080}); }
void frmmolecula::ejes_isometrica() { ejes_3d({256, 2052}, {2534, 2052}, {240, 2280}, {2520, 2280}); }
void frmmolecula::ejes_xy() { ejes_plano(Label15, Label16); }
void frmmolecula::ejes_xz() { ejes_plano(Label15, Label14); }
void frmmolecula::ejes_yz() { ejes_plano(Label16, Label14); }

}  // namespace brelto
