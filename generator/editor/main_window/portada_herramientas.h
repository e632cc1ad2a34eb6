#pragma once
// The main window as the batch and scan windows see it.
#include "generator/tools/editor_scan.h"
#include "generator/tools/portada.h"

class frmportada;

class PortadaHerramientas final : public Portada, public EditorScan {
 public:
  explicit PortadaHerramientas(frmportada& portada) : portada_(portada) {}

  int shell_y_espera(const QString& nombre) override;
  bool rechaza_si_en_marcha() override;
  void detiene_motor() override;
  void apagar() override;
  void retira_ver_datos() override;
  void escribir_archivo_pantalla(const QString& archivo) override;

  QString lee_archivo(const QString& archivo) override;
  std::vector<Coordenadas> posiciones() const override;
  QStringList nombres_nucleos() const override;
  void pon_posicion(int nucleo, const Coordenadas& posicion) override;
  std::vector<Coordenadas> origenes() const override;
  bool sigue_a_su_nucleo(int funcion) const override;
  void pon_origen(int funcion, const Coordenadas& origen) override;
  void pon_nombre_archivo(const QString& nombre) override;
  QString leeres(const QString& archivo) override;
  QString valida_y_guarda(const QString& archivo) override;

 private:
  frmportada& portada_;
};
