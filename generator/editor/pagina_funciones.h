#pragma once
// The "Funciones de Base" page: on "Datos Generales" the count of basis
// functions; on "Definición de las funciones de Base" the table of rows.
// It is what the nuclei editor reaches the rows through.
#include <QWidget>

#include "generator/editor/filas_funciones_base.h"

class QLineEdit;
class DatosGeneralesFb;
class QTabWidget;
class TablaFilasFb;
class frmportada;

namespace platform_qt {
class StepArrows;
}

class PaginaFunciones : public QWidget, public FilasFuncionesBase {
  Q_OBJECT
 public:
  PaginaFunciones(frmportada& portada, QWidget* parent);

  // The rows' share of a new data set: one row, "exp(-R)", "S", at 0, 0, 0.
  void valores_por_defecto();

  void sbfb_SpinUp();
  void sbfb_SpinDown();
  void textnfb_Change();

  // FilasFuncionesBase
  int num_filas() const override;
  std::int16_t centro(int fila) const override;
  bool centradas_en_nucleos() const override;
  void escribe_origen(int fila, int eje, const QString& texto) override;
  void habilita_sbfb(bool habilitado) override;
  void refresca_habilitado_recorte() override;

  QTabWidget* SSTab3;
  QLineEdit* textnfb;
  platform_qt::StepArrows* sbfb;
  TablaFilasFb* filas;
  DatosGeneralesFb* datos;

 private:
  void create_count_frame(QWidget* datos_generales);
  // After either arrow: the functions sized to the count, then the
  // occupations' refresh and the title.
  void tras_flecha(bool anadida);
  // Until the occupations have their editor: the count of functions only.
  void redimensiona_noc();

  frmportada& portada_;
};
