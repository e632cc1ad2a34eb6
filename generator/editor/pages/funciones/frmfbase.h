#pragma once
// "Funciones de Base": edits one basis-function row, its radial part (n, a,
// b of R^n exp(-aR-bR^2), or an expression built on the keypad), its angular
// part and its centre. One window for the program's life: closing it hides
// it and puts it back to its design state, and the next use loads it again.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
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

// The display for n, a and b: the fields that are neither "0" nor empty.
QString expresion_exponencial(const QString& n, const QString& a, const QString& b);

// What a "Definir" and a commit need of the main window.
class DuenoFbase {
 public:
  virtual ~DuenoFbase() = default;
  virtual int numero_de_nucleos() const = 0;
  virtual QString titulo_atomo(int k) const = 0;
  virtual std::array<QString, 3> posicion_nucleo(int k) const = 0;
  virtual bool exponenciales() const = 0;
  virtual bool metodo_analitico_o_gss() const = 0;
  // Row fb_actual gets the radial label (and whether it is long), the angular
  // caption, or the origin texts.
  virtual bool existe_fila(int fila) const = 0;
  virtual void escribe_radial(int fila, const QString& expresion, const QString& angular) = 0;
  virtual void escribe_origen_fila(int fila, const std::array<QString, 3>& origen) = 0;
  virtual int num_filas_fb() const = 0;
  virtual void btrada1_Click(std::int16_t fila) = 0;
  virtual void validanumfloat(std::int16_t nmax, std::int16_t& tecla, const QString& cadena) = 0;
};

class frmfbase : public QWidget {
  Q_OBJECT
 public:
  static constexpr int largo_pantalla = 100;

  explicit frmfbase(DuenoFbase& dueno, QWidget* owner = nullptr);

  // A row's function as "Definir" shows it.
  struct Funcion {
    std::optional<std::array<QString, 3>> nab;  // n, a, b of an exponential
    QString expresion;                          // else its typed expression
    int angular = 0;                            // the angular part's code, 0..15
    int centro = 0;                             // nucleus 1..5 it sits on, 0 none
  };
  // Row fila's function in the fields, the centres as the nuclei are now;
  // the window shown on top.
  void edita(std::int16_t fila, const Funcion& funcion);
  // The fields as a user types them: n, a and b or the expression, and the
  // angular part; the centre stays.
  void rellena(const Funcion& funcion);

  // Runs the loading steps when the window was closed since its last use.
  void asegura_cargado();
  // The controls of the kind: n, a, b or the keypad.
  void prepara_tipo(bool exponencial, bool gss);
  // Centre options 1..N from the nuclei as they are now.
  void refresca_centros();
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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void create_radial_frame();
  void create_angular_frame();
  void create_centre_frame();
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  void txtfbexp_KeyPress(int index, std::int16_t& tecla);
  void a_la_pantalla();
  // Whether typing texto at field i's selection would keep every character.
  bool se_puede_teclear(int index, const QString& texto) const;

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

  DuenoFbase& dueno_;
  bool cargado_ = false;
};
