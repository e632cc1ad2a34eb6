#pragma once
// What holds for every basis function of the case, on "Datos Generales":
// the kind (generalised exponentials or typed expressions), the cut-off box
// (none, rigid, soft) with the rows' R0 and D, and the polygonals used with
// typed expressions.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ServiciosPortada;
class TablaFilasFb;

namespace platform_qt {
class CaptionFrame;
class StepArrows;
}  // namespace platform_qt

class DatosGeneralesFb : public QWidget {
  Q_OBJECT
 public:
  DatosGeneralesFb(ServiciosPortada& portada, TablaFilasFb& filas, QWidget* parent);

  bool exponenciales() const;
  // 0 none, 1 rigid, 2 soft.
  std::int16_t tipo_recorte() const;
  // The rows' R0 and D boxes enabled as the ticked box and the kind say,
  // their texts left alone.
  void habilita_recorte();

  void opttipofb_Click(int index);
  void chkrc_Click(int index);
  void Upnpoli_UpClick();
  void Upnpoli_DownClick();
  void upincrement_UpClick();
  void upincrement_DownClick();
  void Textfin_Change();

  // The basis-function editor follows the kind.
  std::function<void(bool exponencial)> al_cambiar_tipo;

  platform_qt::CaptionFrame* frmtipofb;
  platform_qt::CaptionFrame* frmrecort;
  platform_qt::CaptionFrame* frmpoli;
  QLabel* lbfe;
  QLabel* lbfg;
  std::array<QRadioButton*, 2> opttipofb{};
  QLabel* Lbrc;
  std::array<QCheckBox*, 2> chkrc{};
  QLabel* lbpoli;
  QLabel* Lbnpoli;
  QLineEdit* Textnpoli;
  platform_qt::StepArrows* Upnpoli;
  QLabel* Lbincrement;
  QLineEdit* textincrement;
  platform_qt::StepArrows* upincrement;
  QLabel* lbinifin;
  QLineEdit* Textini;
  QLineEdit* Textfin;

 private:
  void create_kind_frame();
  void create_cut_off_frame();
  void create_polygonal_frame();
  // Ticked box or kind changed: the defaults go into every R0 and D.
  void aplica_recorte(bool con_valores_por_defecto);
  void marca_modificado();
  // An up-down's box past its bound goes back to it, with a message.
  void limita(QLineEdit& caja, bool arriba, int limite, const QString& mensaje);

  ServiciosPortada& portada_;
  TablaFilasFb& filas_;
  int tipo_actual_ = -1;
  bool desmarcando_ = false;
};
