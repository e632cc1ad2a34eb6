#pragma once
// The unit converter with the tables of atomic units and physical constants.
#include <array>
#include <cstdint>

#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/flex_grid.h"
#include "generator/platform_qt/form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace brelto {

class Convert : public platform_qt::Form {
  Q_OBJECT
 public:
  explicit Convert(QWidget* owner);

  void optunit_Click(int index);
  void cmb_Click(int index);
  void txtunit_KeyPress(int index, std::int16_t& tecla);
  void btigual_Click();

  // The box a conversion starts from: 0 the left, 1 the right.
  std::int16_t sentido_conversion = 0;

 private:
  QTabWidget* st;
  platform_qt::FlexGrid* grid;
  QLabel* lbua;
  platform_qt::FlexGrid* grid1;
  QLabel* lbcf;
  QGroupBox* SSFrame1;
  std::array<QRadioButton*, 2> optunit;
  std::array<QComboBox*, 2> cmb;
  std::array<QLineEdit*, 2> txtunit;
  QPushButton* btigual;
  QLabel* lbcoment;

  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  void Form_Load();
  void deja_sitio_a_las_tablas();
  void crea_pagina_conversion(QWidget& pagina);
  void selecciona_unidad(int lista, int unidad);
  void valida_tecla_numero(int limite, std::int16_t& tecla, const QString& texto);
  void convierte_unidades();
  void rellena_tabla_ua();
  void rellena_tabla_constantes();
};

}  // namespace brelto
