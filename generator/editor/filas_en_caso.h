#pragma once
// The basis-function rows as the data set holds them, until the rows have
// their own controls: origins go into caso.fbase, the ribbon is a flag, the
// spin's enabling and the cut-off refreshes are only recorded.
#include "generator/editor/filas_funciones_base.h"

class FilasEnCaso final : public FilasFuncionesBase {
 public:
  int num_filas() const override;
  std::int16_t centro(int fila) const override;
  bool centradas_en_nucleos() const override { return btcentrafb_abajo; }
  void escribe_origen(int fila, int eje, const QString& texto) override;
  void habilita_sbfb(bool habilitado) override { sbfb_habilitado = habilitado; }
  void refresca_habilitado_recorte() override { ++refrescos_recorte; }

  bool btcentrafb_abajo = false;
  bool sbfb_habilitado = true;
  int refrescos_recorte = 0;
};
