#pragma once
// "Visor Molecular": the nuclei of the case as coloured markers, in one of
// five views (cavalier, isometric and the three coordinate planes), with
// optional guide lines in the 3-D views: the box between the origin and each
// nucleus (grid) or each nucleus's drop line onto the XY plane (shadows).
// A display only: it is handed the nuclei and tells which marker was clicked.
//
// Positions inside the picture are twips from its top left corner, y down.
#include <QLabel>
#include <array>
#include <cstdint>

#include "generator/editor/pages/nucleos/coordenadas_esfericas.h"
#include "generator/platform_qt/colours.h"

class QPushButton;

namespace platform_qt {
class LineCanvas;
class LineControl;
}  // namespace platform_qt

namespace brelto {

// A nucleus's marker, placed by its left and top edges in twips.
class MarcadorAtomo : public QLabel {
  Q_OBJECT
 public:
  static constexpr int lado_twips = 120;
  MarcadorAtomo(int k, QWidget* parent);
  void coloca(std::int16_t left_twips, std::int16_t top_twips);
  std::int16_t left_twips() const { return left_; }
  std::int16_t top_twips() const { return top_; }

 private:
  std::int16_t left_ = 0;
  std::int16_t top_ = 0;
};

class frmmolecula : public platform_qt::CaptionFrame {
  Q_OBJECT
 public:
  enum Vista : std::int16_t { caballera = 0, plano_xy = 1, plano_yz = 2, plano_xz = 3, isometrica = 4 };
  static constexpr int lado_dibujo_twips = 2800;

  explicit frmmolecula(QWidget* parent);

  // The nuclei as they are now: their count and the position of each of the
  // five, what the next drawing and guide lines take.
  void pon_nucleos(int numero, const std::array<Cartesianas, 5>& posiciones);

  // A new data set: cavalier view, no guide lines, scale 1, one nucleus.
  void reinicia();
  void dibuja_molecula();
  // Picture point of a scaled point in the 3-D views; else X and Y stay.
  void proyecta_punto(float x, float y, float z, float& X, float& Y) const;

  void btgrid_Click();
  void btsombra_Click();
  void btxy_Click();
  void btyz_Click();
  void btxz_Click();
  void bt3dcaball_Click();
  void bt3di_Click();
  void atom_Click(int index);

  void oculta_ejes();
  void ejes_caballera();
  void ejes_isometrica();
  void ejes_xy();
  void ejes_xz();
  void ejes_yz();

  std::int16_t vista = caballera;
  std::int16_t centro_x = 0;
  std::int16_t centro_y = 0;
  float longitud_eje = 0;  // twips of the drawing's unit length
  float escala = 1;        // twips per bohr, from the last redraw
  float maximo = 0;        // largest coordinate during a redraw
  std::int16_t num_atomos = 0;
  bool rejilla = false;
  bool sombra = false;

 signals:
  // The marker of nucleus k was clicked.
  void atomo_pulsado(int k);

 private:
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  platform_qt::LineCanvas* dib3d;
  std::array<MarcadorAtomo*, 5> atom{};  // atom[k - 1] is nucleus k's
  platform_qt::LineControl* ejex;
  platform_qt::LineControl* ejey;
  platform_qt::LineControl* ejez;
  QLabel* Label15;  // "X"
  QLabel* Label16;  // "Y"
  QLabel* Label14;  // "Z"
  QPushButton* btxy;
  QPushButton* btyz;
  QPushButton* btxz;
  QPushButton* btgrid;
  QPushButton* bt3dcaball;
  QPushButton* bt3di;
  QPushButton* btsombra;

  using EjesDeVista = void (frmmolecula::*)();
  void create_picture();
  void create_buttons();
  void cambia_vista(EjesDeVista ejes, Vista nueva);
  // Picture point of a scaled point in the current view.
  void proyecta(float x, float y, float z, float& X, float& Y) const;
  bool vista_3d() const { return vista == caballera || vista == isometrica; }
  QColor color_de_guias(bool mostradas) const;
  void ejes_3d(QPoint fin_x, QPoint fin_y, QPoint letra_x, QPoint letra_y);
  void ejes_plano(QLabel* horizontal, QLabel* vertical);

  int numero_nucleos_ = 0;
  std::array<Cartesianas, 5> posiciones_{};
};

}  // namespace brelto
