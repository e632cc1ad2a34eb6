// The basis-function page and caso: its part of the checks of a data set,
// a case read from a file shown in its controls, and a new data set's values.
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "generator/editor/pages/textos_archivo/texto_de_archivo.h"
#include "generator/editor/pages/textos_archivo/nombres_archivo.h"
#include "generator/editor/pages/funciones/codigo_angular.h"
#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/lectura/archivo_datos.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/shared_state/datos_caso.h"
#include "generator/shared_state/mdkalp.h"

namespace brelto {

// The kind is "E" when the exponentials are chosen and "G" otherwise; the count is the leading
// number of the row count's box, narrowed to int16_t.
void PaginaFunciones::pon_tipo_y_cuenta(DatosCaso& caso) const {
  caso.tipo_funciones = exponenciales() ? "E" : "G";
  caso.num_fb = static_cast<std::int16_t>(platform_qt::leading_number(textnfb->text()));
}

// Needs tipo_funciones and num_fb already set by pon_tipo_y_cuenta, and fills
// caso.fbase[0..num_fb-1] from rows 1..num_fb. Exponential rows take their three parameters from
// mdkalp.fexp rather than from a box. Rows of the other kind have their radial text length
// checked, and the first one too long ends the loop with its message, leaving later rows
// unwritten.
QString PaginaFunciones::pon_funciones(DatosCaso& caso) const {
  const bool exponenciales = caso.tipo_funciones == "E";
  for (int k = 1; k <= caso.num_fb; ++k) {
    const FilaFb& fila = filas->fila(k);
    FuncionBase& funcion = caso.fbase[static_cast<std::size_t>(k - 1)];
    funcion.expresion = fila.lbradiala1->text();
    // The angular caption shown in the row is turned back into its code.
    funcion.angular = codigo_angular(fila.lbanga1->text());
    funcion.origen = {fila.textxa1->text(), fila.textya1->text(), fila.textza1->text()};
    if (exponenciales) {
      for (int i = 0; i < 3; ++i)
        funcion.nab[static_cast<std::size_t>(i)] =
            mdkalp.fexp[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)];
    } else if (funcion.expresion.size() > maximo_expresion) {
      // The engine reads no further; the rest would be lost.
      return "La parte radial de la función de base nº " + QString::number(k) + " tiene más de " +
             QString::number(maximo_expresion) + " caracteres";
    }
  }
  return {};
}

// datos writes the polygonal and cut-off fields first. The rows' R0 and D boxes are copied only
// when tipo_recorte is non-zero, so with no cut-off each function's r0 and d keep what caso
// already held.
void PaginaFunciones::pon_poligonales_y_recorte(DatosCaso& caso) const {
  datos->llena_caso(caso);
  if (caso.tipo_recorte != 0)
    for (int k = 1; k <= caso.num_fb; ++k) {
      const FilaFb& fila = filas->fila(k);
      caso.fbase[static_cast<std::size_t>(k - 1)].r0 = fila.textra1->text();
      caso.fbase[static_cast<std::size_t>(k - 1)].d = fila.textda1->text();
    }
}

// Reading starts from a single row and each step_up adds one, so num_fb 4 presses the arrow three
// times, and 0 or 1 presses it not at all.
void PaginaFunciones::muestra_cuenta(std::int16_t num_fb) {
  for (int k = 1; k < num_fb; ++k) sbfb->step_up();
}

void PaginaFunciones::muestra_poligonales(const CasoArchivo& leido) {
  // With no polygonals read, the page's polygonal boxes keep their texts.
  if (!leido.poligonales) return;
  const PoligonalesLeidas& poligonales = *leido.poligonales;
  datos->muestra_poligonales(texto_de(poligonales.numero), texto_de(poligonales.vertices), texto_de(poligonales.inicio),
                             texto_de(poligonales.fin));
}

void PaginaFunciones::muestra_centradas(const CasoArchivo& leido) {
  // The centring ribbon is only put down here, never up, so a case whose centres are all 0 leaves
  // it as it was.
  const bool centradas = std::any_of(leido.funciones.begin(), leido.funciones.end(),
                                     [](const FuncionLeida& funcion) { return funcion.centro != 0; });
  if (centradas) filas->centra(true);
}

void PaginaFunciones::muestra_funciones(const CasoArchivo& leido) {
  const bool exponencial = leido.exponenciales();
  // Rows are rebuilt only for exponentials or kind "G"/"g". Each row opens frmfbase through its
  // Definir handler, is filled with the read values and accepted, so the row gets exactly what the
  // editor writes for a typed function; any other kind leaves the rows untouched.
  if (exponencial || leido.tipo_funciones == "G" || leido.tipo_funciones == "g") {
    datos->elige_tipo(exponencial);
    for (std::size_t k = 0; k < leido.funciones.size(); ++k) {
      const FuncionLeida& funcion = leido.funciones[k];
      btrada1_Click(static_cast<std::int16_t>(k + 1));
      frmfbase::Funcion tecleada;
      if (exponencial)
        tecleada.nab = {texto_de(funcion.nab[0]), texto_de(funcion.nab[1]), texto_de(funcion.nab[2])};
      else
        tecleada.expresion = texto_de(funcion.expresion);
      tecleada.angular = funcion.angular;
      ventana_fbase->rellena(tecleada);
      ventana_fbase->btaceptar_Click();
    }
  }
  if (leido.tipo_recorte == 1 || leido.tipo_recorte == 2) datos->elige_recorte(leido.tipo_recorte);
  // Kind 0 still gets its origins below; a kind outside 0..2 returns before any origin box is
  // written.
  if (leido.tipo_recorte < 0 || leido.tipo_recorte > 2) return;
  for (std::size_t k = 0; k < leido.funciones.size(); ++k) {
    const FuncionLeida& funcion = leido.funciones[k];
    // muestra_cuenta must already have made a row for each function read; fila() uses deque::at,
    // which throws std::out_of_range otherwise.
    FilaFb& fila = filas->fila(static_cast<int>(k) + 1);
    for (int eje = 0; eje < 3; ++eje) fila.origen()[eje]->setText(texto_de(funcion.origen[eje]));
    if (leido.tipo_recorte == 0) continue;
    fila.textra1->setText(texto_de(funcion.r0));
    fila.textda1->setText(texto_de(funcion.d));
  }
}

// The ribbon goes up first, so no row follows a nucleus; caso.fbase is left with one free
// function.
void PaginaFunciones::pon_cuenta_nueva() {
  filas->centra(false);
  textnfb->setText("1");
  mdkalp.caso.fbase.assign(1, FuncionBase{});
  mdkalp.caso.fbase[0].centro = 0;
}

// Rows are removed from the end until one remains, then row 1 gets its design values and its
// exponential parameters are reset; the general data boxes take their new values last.
void PaginaFunciones::pon_filas_nuevas() {
  while (mdkalp.num_filas_fb > 1) filas->quita_fila_fb();
  mdkalp.num_filas_fb = 1;
  FilaFb& primera = filas->fila(1);
  primera.lbnumfb1->setText("1");
  escribe_radial(1, "exp(-R)", "S");
  for (QLineEdit* caja : primera.origen()) caja->setText("0");
  primera.textra1->setText("");
  primera.textda1->setText("");
  mdkalp.fexp[0] = {"0", "1", "0"};
  datos->pon_valores_nuevos();
}

std::array<QString, 3> PaginaFunciones::origen(int fila) const {
  const auto cajas = filas->fila(fila).origen();
  return {cajas[0]->text(), cajas[1]->text(), cajas[2]->text()};
}

int PaginaFunciones::ancho_extra() const { return filas->ancho_extra(); }

}  // namespace brelto
