/*
 * Shows the basis-function page as two tabs: the general data, with the row-count box and its
 * arrows, and the table of rows. The page also owns the frmfbase editor. "Definir" in the table,
 * and "Proxima" in the editor, both go to btrada1_Click, which reads a row from the labels and
 * mdkalp into a Funcion for edita. "Aceptar" comes back to escribe_funcion, which writes the
 * labels, n, a and b, and the centre. The arrows keep mdkalp.caso.fbase as long as the row count,
 * and every change to the case is passed on as caso_modificado.
 */
#include "generator/editor/pages/funciones/pagina_funciones.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "generator/editor/pages/funciones/codigo_angular.h"
#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/shared_state/nombres_controles.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::rect_in_twips;

PaginaFunciones::PaginaFunciones(std::function<std::optional<MetodoIntegracion>()> metodo_elegido, QWidget* parent,
                                 QWidget* ventana_principal)
    : QWidget(parent), metodo_elegido_(std::move(metodo_elegido)) {
  SSTab3 = new QTabWidget(this);
  SSTab3->setGeometry(rect_in_twips(60, 60, 9240, 5400));
  // filas is made first, because datos keeps a reference to it; the tab widget is widened by the
  // table's extra width.
  filas = new TablaFilasFb(nullptr);
  SSTab3->resize(SSTab3->width() + filas->ancho_extra(), SSTab3->height());
  datos = new DatosGeneralesFb(*filas, nullptr);
  SSTab3->addTab(datos, "Datos Generales");
  SSTab3->addTab(filas, "Definición de las funciones de Base");
  create_count_frame(datos);
  // Parented to the main window, not to the page.
  ventana_fbase = new frmfbase(ventana_principal);
  ventana_fbase->pon_n_entero(metodo_analitico_o_gss());
  name_controls();
  datos->al_cambiar_tipo = [this](bool exponencial) {
    // metodo_elegido_ may give no method, and then b counts as not Gaussian.
    ventana_fbase->prepara_tipo(exponencial, metodo_elegido_() == MetodoIntegracion::gaussianas, titulos_nucleos());
  };
  connect(filas, &TablaFilasFb::definir_pulsado, this, &PaginaFunciones::btrada1_Click);
  // "Proxima" loads a row exactly as its "Definir" button would.
  connect(ventana_fbase, &frmfbase::fila_pedida, this, &PaginaFunciones::btrada1_Click);
  connect(ventana_fbase, &frmfbase::funcion_aceptada, this, &PaginaFunciones::escribe_funcion);
  connect(ventana_fbase, &frmfbase::caso_modificado, this, &PaginaFunciones::caso_modificado);
  connect(filas, &TablaFilasFb::caso_modificado, this, &PaginaFunciones::caso_modificado);
  connect(datos, &DatosGeneralesFb::caso_modificado, this, &PaginaFunciones::caso_modificado);
}

void PaginaFunciones::name_controls() {
  nombra({{SSTab3, "SSTab3"},
          {textnfb, "textnfb"},
          {sbfb, "sbfb"},
          {filas, "filas"},
          {datos, "datos"},
          {ventana_fbase, "ventana_fbase"}});
}

// Must run before anything reads nucleos_: titulos_nucleos and escribe_funcion with a centre both
// dereference it.
void PaginaFunciones::enlaza(const NucleosDefinidos& nucleos) {
  nucleos_ = &nucleos;
  filas->enlaza(nucleos);
}

void PaginaFunciones::create_count_frame(QWidget* datos_generales) {
  auto* frmfb = new platform_qt::CaptionFrame("Nº de Funciones de Base", datos_generales);
  frmfb->setGeometry(rect_in_twips(120, 120, 4320, 1800));
  (new QLabel("Nº de Funciones de Base:", frmfb))->setGeometry(rect_in_twips(120, 330, 2400, 285));
  textnfb = new platform_qt::TextBox("1", frmfb);
  textnfb->setAlignment(Qt::AlignRight);
  // Disabled, so the count changes only through the arrows or code.
  textnfb->setEnabled(false);
  textnfb->setGeometry(rect_in_twips(2580, 300, 600, 315));
  platform_qt::grow_to_characters(*textnfb, 3);  // up to 100 functions
  sbfb = new platform_qt::StepArrows(frmfb);
  sbfb->setGeometry(rect_in_twips(3180, 270, 255, 375));
  // If the box grew to fit 3 characters, the arrows move right to sit just past it.
  sbfb->move(std::max(sbfb->x(), textnfb->geometry().right() + 1), sbfb->y());
  auto* nota = new QLabel(
      "El número máximo de funciones de base que podemos utilizar es de 100. Notar que las funciones de base no "
      "pertenecen a ningún núcleo, y pueden estar centradas en cualquier lugar del espacio.",
      frmfb);
  nota->setWordWrap(true);
  nota->setGeometry(rect_in_twips(120, 690, 4080, 1020));
  platform_qt::grow_to_text(*nota);
  connect(sbfb, &platform_qt::StepArrows::up, this, &PaginaFunciones::sbfb_SpinUp);
  connect(sbfb, &platform_qt::StepArrows::down, this, &PaginaFunciones::sbfb_SpinDown);
  connect(textnfb, &QLineEdit::textChanged, this, &PaginaFunciones::textnfb_Change);
}

int PaginaFunciones::num_filas() const { return static_cast<int>(platform_qt::leading_number(textnfb->text())); }

// fila is 1-based; at() throws for a row past the end of fbase.
std::int16_t PaginaFunciones::centro(int fila) const { return mdkalp.caso.fbase.at(fila - 1).centro; }

bool PaginaFunciones::centradas_en_nucleos() const { return filas->centradas(); }

// Only when rows are centred on nuclei: each row centred on nucleus k copies texto into its origin
// box for axis eje.
void PaginaFunciones::sigue_nucleo(int k, int eje, const QString& texto) {
  if (centradas_en_nucleos())
    for (int fila = 1; fila <= num_filas(); ++fila)
      if (centro(fila) == k) filas->fila(fila).origen().at(eje)->setText(texto);
}

void PaginaFunciones::refresca_habilitado_recorte() { datos->habilita_recorte(); }

void PaginaFunciones::habilita_sbfb(bool habilitado) { sbfb->setEnabled(habilitado); }

// Every change of method comes here: it also decides what n takes.
void PaginaFunciones::admite_expresiones(bool admitidas) {
  datos->admite_expresiones(admitidas);
  ventana_fbase->pon_n_entero(metodo_analitico_o_gss());
}

void PaginaFunciones::sbfb_SpinUp() {
  bool anadida = false;
  // An empty box just becomes "1", and no row is added.
  if (textnfb->text().isEmpty()) {
    textnfb->setText("1");
  } else if (const int c = num_filas(); c < TablaFilasFb::max_filas) {
    textnfb->setText(QString::number(c + 1));
    filas->anade_fila_fb();
    emit fila_anadida_o_quitada();
    anadida = true;
  } else {
    muestra_mensaje("Nº máximo de funciones de base =100", platform_qt::estilo::informacion);
  }
  tras_flecha(anadida);
}

void PaginaFunciones::sbfb_SpinDown() {
  if (textnfb->text().isEmpty()) {
    textnfb->setText("1");
  } else if (const int c = num_filas(); c > 1) {
    textnfb->setText(QString::number(c - 1));
    // The last row is removed. Example: going from 5 rows to 4 while row 5 is open closes the
    // editor, since 5 > 4.
    filas->quita_fila_fb();
    // The row being edited is gone: its edit goes with it.
    if (ventana_fbase->fb_actual > c - 1 && ventana_fbase->cargado()) ventana_fbase->cierra();
    emit fila_anadida_o_quitada();
  } else {
    muestra_mensaje("Nº mínimo de funciones de base = 1", platform_qt::estilo::informacion);
  }
  tras_flecha(false);
}

void PaginaFunciones::tras_flecha(bool anadida) {
  auto& fbase = mdkalp.caso.fbase;
  // Keeps fbase as long as the count, with at least one entry. After an addition it holds at least
  // two, so the copy from size-2 is valid: going from 3 rows to 4, entry 3 takes entry 2.
  fbase.resize(static_cast<std::size_t>(std::max(num_filas(), 1)));
  // The new function is the one before it, whole.
  if (anadida) fbase.back() = fbase[fbase.size() - 2];
  // The occupations follow every press: "Auto" again, the cell editor hidden.
  emit flecha_pulsada(false);
  mdkalp.modificado = true;
  emit caso_modificado();
}

void PaginaFunciones::textnfb_Change() {
  // A value below 1 is reset to "1". That re-enters this slot once more, and then passes.
  if (!textnfb->text().isEmpty() && platform_qt::leading_number(textnfb->text()) < 1) {
    muestra_mensaje("Nº mínimo de funciones de base = 1", platform_qt::estilo::informacion);
    textnfb->setText("1");
  }
  mdkalp.modificado = true;
  emit caso_modificado();
}

QStringList PaginaFunciones::titulos_nucleos() const {
  QStringList titulos;
  // Never more than max_nucleos captions, even if more nuclei are defined.
  for (int k = 1; k <= std::min(nucleos_->numero_de_nucleos(), NucleosDefinidos::max_nucleos); ++k)
    titulos << nucleos_->titulo(k);
  return titulos;
}

bool PaginaFunciones::exponenciales() const { return datos->exponenciales(); }

bool PaginaFunciones::metodo_analitico_o_gss() const {
  const std::optional<MetodoIntegracion> metodo = metodo_elegido_();
  // False when no method is chosen.
  return metodo && solo_exponenciales(*metodo);
}

void PaginaFunciones::escribe_radial(int fila, const QString& expresion, const QString& angular) {
  FilaFb& destino = filas->fila(fila);
  destino.lbradiala1->setText(expresion);
  destino.lbanga1->setText(angular);
  // Example: "R*exp(-R)", 9 characters, is centred with no tooltip; 22 characters or more are
  // left-aligned, with the full text as a tooltip.
  const bool larga = expresion.size() >= 22;
  destino.lbradiala1->setToolTip(larga ? expresion : QString());
  destino.lbradiala1->setAlignment(larga ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
}

void PaginaFunciones::escribe_origen_fila(int fila, const std::array<QString, 3>& origen) {
  for (int eje = 0; eje < 3; ++eje) filas->fila(fila).origen()[eje]->setText(origen[eje]);
}

void PaginaFunciones::escribe_funcion(std::int16_t fila, const frmfbase::Aceptada& aceptada) {
  // A row removed while it was open is ignored.
  if (fila < 1 || fila > filas->filas()) return;
  // With an empty display, both labels keep their old text.
  if (!aceptada.radial.isEmpty()) escribe_radial(fila, aceptada.radial, partes_angulares[aceptada.angular]);
  // n, a and b are stored only in exponential mode.
  if (exponenciales()) mdkalp.fexp[fila - 1] = aceptada.nab;
  // No centre chosen: the row keeps its old centre and origin.
  if (aceptada.centro == 0) return;
  mdkalp.caso.fbase[fila - 1].centro = static_cast<std::int16_t>(aceptada.centro);
  // The origin boxes take the chosen nucleus's current position.
  escribe_origen_fila(fila, nucleos_->posicion(aceptada.centro));
}

void PaginaFunciones::btrada1_Click(std::int16_t Index) {
  const FilaFb& fila = filas->fila(Index);
  const bool exponencial = exponenciales();
  // Selects the kind option for the current kind: index 0 for exponentials, 1 for expressions.
  datos->opttipofb_Click(exponencial ? 0 : 1);
  frmfbase::Funcion funcion;
  if (exponencial)
    funcion.nab = mdkalp.fexp[Index - 1];
  else
    funcion.expresion = fila.lbradiala1->text();
  // The angular code is read back from the label's text.
  funcion.angular = codigo_angular(fila.lbanga1->text());
  // Left at 0, meaning none, when rows are not centred on nuclei.
  if (centradas_en_nucleos()) funcion.centro = mdkalp.caso.fbase.at(Index - 1).centro;
  ventana_fbase->edita(Index, funcion, titulos_nucleos());
}

}  // namespace brelto
