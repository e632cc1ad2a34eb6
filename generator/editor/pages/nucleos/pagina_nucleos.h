#pragma once
// The "Núcleos" page: the nuclei editor (how many nuclei, their identity
// boxes and their positions in Cartesian or spherical form) and, beside it,
// the molecule drawing. Its controls are its own: it puts them into caso
// when the data set is checked, shows a case read from a file, and goes back
// to a new data set's values.
#include <QWidget>
#include <array>
#include <functional>
#include <cstdint>
#include <vector>

#include "generator/editor/pages/nucleos/coordenadas_esfericas.h"
#include "generator/editor/pages/nucleos/identidad_nucleo.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
namespace platform_qt {
class StepArrows;
}

namespace brelto {

struct DatosCaso;
struct Nucleo;
class frmmolecula;

// The controls of tab k ("Átomo k").
struct PestanaAtomo : IdentidadNucleo {
  // x, y, z and R, θ, φ with their labels ("X:", "Y:", "Z:"; "R:", "θ:", "φ:").
  std::array<QLineEdit*, 3> cartesianas{};
  std::array<QLineEdit*, 3> esfericas{};
  std::array<QLabel*, 3> etiquetas_cartesianas{};
  std::array<QLabel*, 3> etiquetas_esfericas{};
  QLabel* imagen = nullptr;

  QLineEdit* Textx() const { return cartesianas[0]; }
  QLineEdit* Texty() const { return cartesianas[1]; }
  QLineEdit* Textz() const { return cartesianas[2]; }
  QLineEdit* textr() const { return esfericas[0]; }
  QLineEdit* texttheta() const { return esfericas[1]; }
  QLineEdit* textfi() const { return esfericas[2]; }
};

class PaginaNucleos : public QWidget, public NucleosDefinidos {
  Q_OBJECT
 public:
  explicit PaginaNucleos(QWidget* parent);

  // The count and the nuclei 1..n into caso, each position before its
  // charge; the message of the first nucleus without a charge, else empty.
  QString llena_caso(DatosCaso& caso) const;
  // The nuclei of a case read from a file into the boxes, then the count
  // climbs to theirs one press of its up arrow at a time; none sets it to 0.
  void muestra_caso(const std::vector<Nucleo>& nucleos);

  // A new data set's: the molecule's view back to its start; one nucleus,
  // every charge box empty (carga_borrada for each) and every position at
  // the origin; the Cartesian form chosen.
  void reinicia_molecula();
  void pon_valores_nuevos();
  void elige_cartesianas();
  void pon_numero_de_nucleos(int n);
  void dibuja_molecula();
  // The Cartesian boxes x, y, z of nucleus k, written in that order.
  void pon_posicion(int k, const std::array<QString, 3>& posicion);

  // NucleosDefinidos; the count is Textnnucleos as a number.
  int numero_de_nucleos() const override;
  QString carga(int k) const override;
  std::array<QString, 3> posicion(int k) const override;
  QString titulo(int k) const override;
  int pestana_elegida() const override;
  void pon_titulo(int k, const QString& titulo) override;
  IdentidadNucleo& identidad(int k) override;

  // Handlers.
  void sbnnuc_SpinDown();
  void sbnnuc_SpinUp();
  void Textnnucleos_Change();
  void opcoord_Click(int index);
  void cartesiana_Change(int k, int eje);
  void esferica_Change(int k, int componente);
  void coordenada_Click();

  // Conversions run so far: each edit must cost a bounded number of them.
  int conversiones = 0;

 signals:
  // An edit of this page marked the data set modified.
  void caso_modificado();
  // The charge box of nucleus k emptied for a new data set, also when it was
  // empty already: what shows its element must forget it.
  void carga_borrada(int k);
  // An edit of the count: false as it starts, true once it holds 0..5
  // nuclei, then numero_de_nucleos_editado when it is done.
  void numero_de_nucleos_valido(bool valido);
  void numero_de_nucleos_editado();
  // Cartesian box eje (0 x, 1 y, 2 z) of nucleus k now holds texto.
  void origen_cambiado(int k, int eje, const QString& texto);

 private:
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  // Tab k of sstab2, k = 1..5.
  PestanaAtomo& atomo(int k) { return atomos_.at(k - 1); }

  QTabWidget* sstab2;
  QLineEdit* Textnnucleos;
  platform_qt::StepArrows* sbnnuc;
  std::array<QRadioButton*, 2> opcoord{};  // "Cartesianas", "Esféricas"
  frmmolecula* molecula;

  void create_general_tab();
  void create_atom_tab(int k);
  void connect_coordinate_box(QLineEdit* caja, int limite, std::function<void()> cambio);
  // Cartesian position of nucleus k in the chosen form; the origin while one
  // of its Cartesian boxes holds a lone "-".
  Cartesianas coordenadas_nucleo(int k) const;
  // The drawing handed the nuclei as the boxes hold them now: called first
  // by every handler of a box or option they depend on.
  void pasa_nucleos_al_dibujo();
  // Spherical boxes of every nucleus from its Cartesian boxes.
  void refresca_esfericas();
  // Writes the other form of nucleus k: 0 spherical from Cartesian, 1
  // Cartesian from spherical. The written boxes' own handlers keep their
  // tooltips and the rows' origins but convert nothing again.
  void convierte_coordenadas(std::int16_t direccion, int k);
  // Empty box to "0" (true: that change did the rest) and its tooltip.
  bool ajusta_caja(QLineEdit& caja);
  bool cartesianas_elegidas() const;

  std::array<PestanaAtomo, max_nucleos> atomos_;
  bool convirtiendo_ = false;
};

}  // namespace brelto
