#pragma once
// "Funciones de Base": edits one basis-function row, its radial part (n, a,
// b of R^n exp(-aR-bR^2), or an expression built on the keypad), its angular
// part and its centre. One window for the program's life: closing it hides
// it and puts it back to its design state, and the next use loads it again.
// It is handed what it shows and tells by signals what it writes back.
#include <QStringList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

#include "generator/platform_qt/text_box.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace brelto {

// The display for n, a and b: the fields that are neither "0" nor empty.
QString expresion_exponencial(const QString& n, const QString& a, const QString& b);

class frmfbase : public QWidget {
  Q_OBJECT
 public:
  static constexpr int largo_pantalla = 100;

  explicit frmfbase(QWidget* owner = nullptr);

  // A row's function as "Definir" shows it.
  struct Funcion {
    std::optional<std::array<QString, 3>> nab;  // n, a, b of an exponential
    QString expresion;                          // else its typed expression
    int angular = 0;                            // the angular part's code, 0..15
    int centro = 0;                             // nucleus 1..5 it sits on, 0 none
  };
  // What "Aceptar" gives back for the row: the display (empty: no radial
  // part), the angular part's code, n, a and b with an empty field as "0",
  // and the nucleus 1..5 chosen, 0 none.
  struct Aceptada {
    QString radial;
    int angular = 0;
    std::array<QString, 3> nab;
    int centro = 0;
  };
  // Row fila's function in the fields, the centres from the captions of the
  // nuclei 1..N as they are now; the window shown on top.
  void edita(std::int16_t fila, const Funcion& funcion, const QStringList& nucleos);
  // The fields as a user types them: n, a and b or the expression, and the
  // angular part; the centre stays.
  void rellena(const Funcion& funcion);

  // The controls of the kind: n, a, b or the keypad. The first use since a
  // close also loads the window, its centres from the nuclei's captions.
  void prepara_tipo(bool exponencial, bool gss, const QStringList& nucleos);
  // n takes one integer digit at the keyboard (the analytic and Gaussian
  // methods), else a decimal like a and b.
  void pon_n_entero(bool entero);
  // Hides without writing, back to the design state.
  void cierra();
  bool cargado() const { return cargado_; }

  void bt_Click(int index);
  void cmbfbase_Click();
  void txtfbexp_Change(int index);
  void edicion_Click();
  void ediccopiar_Click();
  void edicpegar_Click();
  void btaceptar_Click();
  void btproxima_Click();
  void btCancel_Click();

  // The window's own state: the row being edited, "Proxima" moving on to
  // the next row, the n, a or b field the popup acts on.
  std::int16_t fb_actual = 0;
  bool encadenar = false;
  std::int16_t campo_edicion = 0;

 signals:
  // "Aceptar" on row fila; the row may be gone since it was opened.
  void funcion_aceptada(std::int16_t fila, const frmfbase::Aceptada& aceptada);
  // "Proxima": row fila wanted in the fields as its "Definir" gives it.
  void fila_pedida(std::int16_t fila);
  // A key in n, a or b marked the data set modified.
  void caso_modificado();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void create_radial_frame();
  void create_angular_frame();
  void create_centre_frame();
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  // Runs the loading steps when the window was closed since its last use.
  void asegura_cargado();
  // Centre options 1..N from nucleos_.
  void refresca_centros();
  void txtfbexp_KeyPress(int index, std::int16_t& tecla);
  void a_la_pantalla();

  QLineEdit* textpantalla;
  QToolButton* btchain;
  std::array<QPushButton*, 34> bt{};
  QComboBox* cmbfbase;
  std::array<QLabel*, 2> Lbfbexp{};
  std::array<QLabel*, 3> lbn{};
  std::array<platform_qt::TextBox*, 3> txtfbexp{};
  std::array<QRadioButton*, 16> optangular{};
  std::array<QRadioButton*, 6> optcentro{};  // 1..5; 0 unused
  QPushButton* btproxima;
  QPushButton* btCancel;
  QPushButton* btaceptar;
  QMenu* edicion;
  QAction* ediccopiar;
  QAction* edicpegar;

  QStringList nucleos_;
  bool n_entero_ = false;
  bool cargado_ = false;
};

}  // namespace brelto
