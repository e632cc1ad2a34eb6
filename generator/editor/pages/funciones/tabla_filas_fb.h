#pragma once
// The table of basis-function rows, 1 to 100: per row its number, radial
// and angular labels, the "Definir" button, the centre boxes and the cut-off
// boxes R0 and D, under a heading with the two column toggles. Ten rows show
// at a time; the scroll bar moves the rest into view.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <deque>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class QToolButton;

namespace brelto {

class NucleosDefinidos;

// Row i: element i of the fourteen control arrays, in the order they are
// made and destroyed.
struct FilaFb {
  QLabel* lbnumfb1 = nullptr;
  QLabel* lbradiala1 = nullptr;
  QPushButton* btrada1 = nullptr;
  QLabel* lbanga1 = nullptr;
  QLabel* lbxa1 = nullptr;
  QLineEdit* textxa1 = nullptr;
  QLabel* lbya1 = nullptr;
  QLineEdit* textya1 = nullptr;
  QLabel* lbza1 = nullptr;
  QLineEdit* textza1 = nullptr;
  QLabel* lbra1 = nullptr;
  QLineEdit* textra1 = nullptr;
  QLabel* lbda1 = nullptr;
  QLineEdit* textda1 = nullptr;

  std::array<QLineEdit*, 3> origen() const { return {textxa1, textya1, textza1}; }
  std::array<QLabel*, 3> etiquetas_origen() const { return {lbxa1, lbya1, lbza1}; }
  std::array<QWidget*, 14> controles() const;
};

class TablaFilasFb : public QWidget {
  Q_OBJECT
 public:
  static constexpr int paso_fila_twips = 463;
  static constexpr int filas_visibles = 10;
  static constexpr int max_filas = 100;

  explicit TablaFilasFb(QWidget* parent);
  // The nuclei whose positions the centred rows take.
  void enlaza(const NucleosDefinidos& nucleos);

  // Row i, 1..filas(), for the page's own use: its boxes are the page's.
  FilaFb& fila(int i) { return filas_.at(i - 1); }
  int filas() const { return static_cast<int>(filas_.size()); }
  int top_frmscroll1_twips() const { return top_frmscroll1_; }
  int alto_frmscroll1_twips() const { return alto_frmscroll1_; }
  // Pixels the table is wider than its design, for boxes that show their
  // longest numbers whole.
  int ancho_extra() const { return ancho_extra_; }

  void anade_fila_fb();
  void quita_fila_fb();
  void btcentrafb_Click(bool abajo);
  void VScroll1_Change(int valor);

  // The ribbon that centres the functions on the nuclei: down, or put down
  // or up (its handler runs).
  bool centradas() const;
  void centra(bool abajo);
  // The ribbon that changes a whole column, enabled with the cut-off boxes.
  void habilita_cadena(bool habilitada);

 signals:
  // A key in a row's box marked the data set modified.
  void caso_modificado();
  // "Definir" of row fila.
  void definir_pulsado(std::int16_t fila);

 private:
  // Every control of the heading named, for tests to find it by.
  void name_controls();
  QWidget* frmfondo1;
  QWidget* frmscroll1;
  QScrollBar* VScroll1;
  QToolButton* btcentrafb;
  QToolButton* btchain;
  std::array<QLabel*, 4> sstit1{};
  std::array<QFrame*, 4> ssline1{};

  // Row 1 of the fourteen controls in pixels: the design places with each
  // box as wide as its longest number, what stands right of it moved along.
  void mide_columnas();
  QRect geometria(int control, int fila) const;
  // How far the column of a control moved right of its design place.
  int corrimiento(int control) const;
  void create_heading();
  void make_room_in_heading();
  // Row i, a copy of the model row when there is one (else the design row).
  void crea_fila(int i, const FilaFb* modelo);
  void conecta_fila(int i);
  void caja_Change(QLineEdit& caja, const std::function<QLineEdit*(FilaFb&)>& columna, int i);
  void cambia_alto(int alto_twips);
  std::array<QRect, 14> columnas_{};
  int ancho_extra_ = 0;

  const NucleosDefinidos* nucleos_ = nullptr;
  std::deque<FilaFb> filas_;  // references to a row stay valid while rows come and go at the end
  int top_frmscroll1_ = 0;
  int alto_frmscroll1_ = filas_visibles * paso_fila_twips;
  bool copiando_columna_ = false;
};

}  // namespace brelto
