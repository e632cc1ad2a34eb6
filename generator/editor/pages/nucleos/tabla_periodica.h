#pragma once
// The periodic table of the "Núcleos" page: one button per element 1..103 in
// the long table with the f-block below it, an information window that a
// pointer over a button fills and shows for five seconds, and a combo of the
// two kinds that are no element ("Ficticio", "Carga"). Clicking an element
// gives it to the nucleus of the selected atom tab; typing a charge in an
// atom tab looks its element up. The kind of a nucleus lives in its name
// box: "Carga" marks a point charge, whose charge is any decimal number.
#include <QFrame>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QTimer;
class QToolButton;

namespace brelto {

class NucleosDefinidos;
struct Elemento;

class TablaPeriodica : public QFrame {
  Q_OBJECT
 public:
  // Placed with its top left corner at top_left_twips inside parent. It
  // connects the handlers of the nuclei's atom tabs.
  TablaPeriodica(NucleosDefinidos& nucleos, QWidget* parent, QPoint top_left_twips);

  static constexpr int lado_boton = 255;  // twips

  // Row 1..7 of the long table, 8 and 9 the f-rows; column 1..18.
  struct Lugar {
    int fila;
    int columna;
  };
  static Lugar lugar(int atomico);

  void lbatomos_MouseMove(int Index);
  void frmtp_MouseMove();
  void Timer_Timer();
  void lbatomos_Click(int Index);
  void cmbotros_Click(int elegido);
  void cmbotros_LostFocus();
  // tecleado: the user's typing made the change, not code.
  void Textcnuclear_Change(int k, bool tecleado);
  void Textcnuclear_KeyPress(int k, std::int16_t& tecla);
  void Textmatomica_Change(int k);
  void Textmatomica_KeyPress(int k, std::int16_t& tecla);
  // Tab k as a nucleus of no kind yet: name and mass empty, boxes enabled.
  void sin_carga(int k);

 signals:
  // An edit marked the data set modified.
  void caso_modificado();
  // An element button was clicked, whether a tab took its element or not.
  void elemento_pulsado();

 private:
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  void create_buttons();
  void create_window();
  void create_others();
  void connect_atom_boxes();

  void muestra_ventana(const Elemento& e);
  void limpia_ventana();
  int pestana_elegida() const;
  void titulo_pestana(int k, const QString& titulo);
  void da_elemento(int k, std::int16_t atomico, bool reescribe_carga);
  void carga_puntual(int k);
  void fuera_de_tabla(int k);
  void marca_modificado();

  std::array<QToolButton*, 104> lbatomos{};  // 1..103
  QFrame* lbventana;
  QLabel* lbventnombre;
  QLabel* lbventsimb;
  QLabel* lbventcn;
  QLabel* lbventmatom;
  QComboBox* cmbotros;
  QTimer* Timer;

  NucleosDefinidos& nucleos_;
};

}  // namespace brelto
