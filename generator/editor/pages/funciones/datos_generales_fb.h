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

namespace platform_qt {
class CaptionFrame;
class StepArrows;
}  // namespace platform_qt

namespace brelto {

class TablaFilasFb;
struct DatosCaso;

class DatosGeneralesFb : public QWidget {
  Q_OBJECT
 public:
  DatosGeneralesFb(TablaFilasFb& filas, QWidget* parent);

  bool exponenciales() const;
  // 0 none, 1 rigid, 2 soft.
  std::int16_t tipo_recorte() const;
  // The rows' R0 and D boxes enabled as the ticked box and the kind say,
  // their texts left alone.
  void habilita_recorte();
  // Typed expressions allowed beside the generalised exponentials, or not:
  // then the exponentials are chosen.
  void admite_expresiones(bool admitidas);

  // The polygonals (with typed expressions) and the cut-off kind into caso.
  void llena_caso(DatosCaso& caso) const;
  // A case read from a file: its polygonals, its kind, its cut-off box.
  void muestra_poligonales(const QString& numero, const QString& vertices, const QString& inicio, const QString& fin);
  void elige_tipo(bool exponencial);
  void elige_recorte(std::int16_t tipo);
  // A new data set's: no cut-off, one polygonal of 100 vertices from 0 to
  // 10, the generalised exponentials.
  void pon_valores_nuevos();

  void opttipofb_Click(int index);
  void chkrc_Click(int index);
  void Upnpoli_UpClick();
  void Upnpoli_DownClick();
  void upincrement_UpClick();
  void upincrement_DownClick();
  void Textfin_Change();

  // The basis-function editor follows the kind.
  std::function<void(bool exponencial)> al_cambiar_tipo;

 signals:
  // An edit marked the data set modified.
  void caso_modificado();

 private:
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

  void create_kind_frame();
  void create_cut_off_frame();
  void create_polygonal_frame();
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  // Ticked box or kind changed: the defaults go into every R0 and D.
  void aplica_recorte(bool con_valores_por_defecto);
  void marca_modificado();
  // An up-down's box past its bound goes back to it, with a message.
  void limita(QLineEdit& caja, bool arriba, int limite, const QString& mensaje);

  TablaFilasFb& filas_;
  int tipo_actual_ = -1;
  bool desmarcando_ = false;
};

}  // namespace brelto
