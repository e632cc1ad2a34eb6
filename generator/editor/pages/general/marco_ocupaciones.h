#pragma once
// The frame "Números de ocupación y coeficientes iniciales" of the "General"
// page: for the spin shown, which orbitals are occupied and the initial
// coefficients of the occupied ones, edited through a box laid over the
// clicked cell. The arrays live in mdkalp.caso (num_fb, noc_alfa, noc_beta,
// coef_alfa, coef_beta); after every refresh or read of a spin's grids,
// column 0 of orbital i holds its occupation's text, an orbital whose column
// 0 is not "1" has "0" everywhere, and the coefficient grid lists exactly
// the orbitals whose column 0 is "1", in order.
#include <array>
#include <cstdint>

#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/flex_grid.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace brelto {

class FuncionesDefinidas;
class NucleosDefinidos;

class MarcoOcupaciones : public platform_qt::CaptionFrame {
  Q_OBJECT
 public:
  // Placed at geometry_twips inside parent.
  MarcoOcupaciones(QWidget* parent, QRect geometry_twips);
  // The nuclei whose charges give the electrons, the functions whose count
  // gives the orbitals.
  void enlaza(const NucleosDefinidos& nucleos, const FuncionesDefinidas& funciones);

  // Automatic occupations: the neutral molecule's electrons fill the
  // orbitals from 1 up, alpha before beta in each.
  void rellena_noc();
  // Arrays and grids to the count of basis functions in textnfb.
  void redimensiona_noc();
  void muestra_noc(std::int16_t espin);
  void lee_grid_noc(std::int16_t espin);
  void lee_grid_coc(std::int16_t espin);
  void optnoc_Click(int Index);
  // What every arrow of the count of basis functions asks of this frame,
  // after it has stepped the count (cambiada) or stopped at a bound.
  void cuenta_fb_pulsada(bool cambiada);

  // A new data set's: no function, so no orbital, and the alpha spin shown.
  void pon_valores_nuevos();
  // A case read from a file: the alpha spin chosen and shown.
  void muestra_alfa();
  // The grids of the spin chosen redone from the arrays.
  void refresca_espin_elegido();

  void btautonoc_Click();
  void btmnula_Click();
  void btmunidad_Click();
  void gridnoc_Click();
  void gridcoc_Click();
  void txtnoc_KeyPress(std::int16_t& tecla);
  void txtcoc_KeyPress(std::int16_t& tecla);
  void txtnoc_Change();
  void txtcoc_Change();

 signals:
  // An edit marked the data set modified.
  void caso_modificado();
  // "Lee *.res": the occupations and coefficients of a chosen result file.
  void leeres_pedido();

 private:
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  void create_controls();
  void connect_handlers();
  void connect_editing(platform_qt::FlexGrid& grid, QLineEdit& caja);
  // Steps 2 to 4 of a refresh: the coefficient grid from the arrays.
  void muestra_coeficientes(std::int16_t espin);
  void rellena_matriz(bool unidad);
  void abre_caja(platform_qt::FlexGrid& grid, QLineEdit& caja);
  void escribe_celda(platform_qt::FlexGrid& grid, QLineEdit& caja);
  int numero_de_funciones() const;
  void marca_modificado();

  std::array<QRadioButton*, 2> optnoc;  // "Orbital Alfa", "Orbital Beta"
  QLabel* lbnoc;
  QPushButton* btautonoc;
  platform_qt::FlexGrid* gridnoc;
  QLabel* lbcoc;
  platform_qt::FlexGrid* gridcoc;
  QPushButton* btmnula;
  QPushButton* btmunidad;
  QPushButton* btleeres;
  QLineEdit* txtnoc;
  QLineEdit* txtcoc;

  const NucleosDefinidos* nucleos_ = nullptr;
  const FuncionesDefinidas* funciones_ = nullptr;
};

}  // namespace brelto
