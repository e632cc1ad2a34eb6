/*
 * Joins the Portada and EditorScan interfaces in one final class, so the tool windows reach the
 * main window only through it. Each request is forwarded to a member of Partes, which holds
 * references to the main window's viewer, saver, readers, pages, file-name box, toolbar action and
 * exit guard. Those objects must outlive this one.
 */
#pragma once
// The main window as the batch and scan windows see it.
#include <functional>

#include "generator/tools/editor_scan.h"
#include "generator/tools/portada.h"

class QAction;
class QLineEdit;

namespace brelto {

class GuardadoCaso;
class LecturasEditor;
class PaginaFunciones;
class PaginaNucleos;
class Salida;
class VisorArchivos;

class PortadaHerramientas final : public Portada, public EditorScan {
 public:
  // The parts of the main window the tool windows act through.
  struct Partes {
    VisorArchivos& visor;
    GuardadoCaso& guardado;
    LecturasEditor& lecturas;
    PaginaNucleos& nucleos;
    PaginaFunciones& funciones;
    QLineEdit& nombre_archivo;
    // retira_ver_datos disables this action.
    QAction& ver_datos;  // toolbar button 11
    Salida& salida;
    // Called after a successful valida_y_guarda, to refresh the window title.
    std::function<void()> cambia_titulo;
  };
  // The references are bound once, here, and cannot be reseated later.
  explicit PortadaHerramientas(const Partes& partes) : partes_(partes) {}

  void retira_ver_datos() override;
  void escribir_archivo_pantalla(const QString& archivo) override;

  bool deja_datos_actuales() override;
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
  // A copy of the struct: the references still name the main window's own objects.
  Partes partes_;
};

}  // namespace brelto
