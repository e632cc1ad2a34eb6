#pragma once
// The "Funciones de Base" page: on "Datos Generales" the count of basis
// functions; on "Definición de las funciones de Base" the table of rows.
// It is what the other pages reach the rows through. Its controls are its
// own: it puts them into caso when the data set is checked, shows a case
// read from a file, and goes back to a new data set's values.
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/pages/funciones/funciones_definidas.h"
#include "generator/lectura/metodo_integracion.h"

class QLineEdit;

class QTabWidget;
namespace platform_qt {
class StepArrows;
}

namespace brelto {

class DatosGeneralesFb;
struct CasoArchivo;
struct DatosCaso;
class NucleosDefinidos;
class TablaFilasFb;

class PaginaFunciones : public QWidget, public FuncionesDefinidas {
  Q_OBJECT
 public:
  // The basis-function editor is a window of ventana_principal's;
  // metodo_elegido gives the integration method chosen.
  PaginaFunciones(std::function<std::optional<MetodoIntegracion>()> metodo_elegido, QWidget* parent,
                  QWidget* ventana_principal);
  // The nuclei the rows can sit on.
  void enlaza(const NucleosDefinidos& nucleos);

  // The checks of the data set on this page, each in its place of the
  // order: it fills its fields of caso and gives the message of the first
  // check that fails, empty when all pass.
  void pon_tipo_y_cuenta(DatosCaso& caso) const;          // before the nuclei
  QString pon_funciones(DatosCaso& caso) const;           // the rows, after the nuclei
  void pon_poligonales_y_recorte(DatosCaso& caso) const;  // after the single integral

  // A case read from a file, in the reader's order.
  void muestra_cuenta(std::int16_t num_fb);  // the count's up arrow pressed up to it
  void muestra_poligonales(const CasoArchivo& leido);
  void muestra_centradas(const CasoArchivo& leido);
  // Each row rebuilt through the basis-function editor as the user would,
  // then the cut-off box and the rows' centre and cut-off boxes.
  void muestra_funciones(const CasoArchivo& leido);

  // A new data set's values: the count and the centring ribbon before the
  // nuclei's, the rows, cut-off, polygonals and kind after the occupations'.
  void pon_cuenta_nueva();
  void pon_filas_nuevas();

  // The origin boxes x, y, z of row i, read and written.
  std::array<QString, 3> origen(int fila) const;
  void escribe_origen_fila(int fila, const std::array<QString, 3>& origen);
  // Pixels the rows' table is wider than its design.
  int ancho_extra() const;

  void sbfb_SpinUp();
  void sbfb_SpinDown();
  void textnfb_Change();

  // FuncionesDefinidas
  int num_filas() const override;
  void admite_expresiones(bool admitidas) override;

  // Nucleus 1..5 row i (1..num_filas) is centred on, 0 when free.
  std::int16_t centro(int fila) const;
  // The ribbon that centres the functions on the nuclei is down.
  bool centradas_en_nucleos() const;

  // What the nuclei's edits ask of this page: the row count's arrows
  // enabled or not; the cut-off boxes enabled as the ticked box says, typed
  // texts kept; the origin boxes of the rows centred on nucleus k, on axis
  // 0 x, 1 y, 2 z, following its position.
  void habilita_sbfb(bool habilitado);
  void refresca_habilitado_recorte();
  void sigue_nucleo(int k, int eje, const QString& texto);

 signals:
  // An edit of this page marked the data set modified.
  void caso_modificado();
  // An arrow of the count added or removed a row.
  void fila_anadida_o_quitada();
  // Either arrow of the count was pressed, whether it stepped the count
  // (cambiada) or stopped at a bound.
  void flecha_pulsada(bool cambiada);

 private:
  void create_count_frame(QWidget* datos_generales);
  // Every control named as the data set calls it, for tests to find it by.
  void name_controls();
  // After either arrow: the functions sized to the count, then the
  // occupations' refresh and the title.
  void tras_flecha(bool anadida);
  // "Definir" of row Index: frmfbase filled from the row and shown.
  void btrada1_Click(std::int16_t Index);
  // What frmfbase's "Aceptar" gives back, into the row when it still exists.
  void escribe_funcion(std::int16_t fila, const frmfbase::Aceptada& aceptada);
  // Row fila's radial label (and whether it is long) and angular caption.
  void escribe_radial(int fila, const QString& expresion, const QString& angular);
  // The captions of the nuclei 1..N, the centres a function can take.
  QStringList titulos_nucleos() const;
  bool exponenciales() const;
  bool metodo_analitico_o_gss() const;
  QTabWidget* SSTab3;
  QLineEdit* textnfb;
  platform_qt::StepArrows* sbfb;
  TablaFilasFb* filas;
  DatosGeneralesFb* datos;
  frmfbase* ventana_fbase;

  std::function<std::optional<MetodoIntegracion>()> metodo_elegido_;
  const NucleosDefinidos* nucleos_ = nullptr;
};

}  // namespace brelto
