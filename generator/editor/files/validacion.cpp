// Validation: the form checked in a fixed order, the names normalised, and
// every setting copied into caso, from which the writer prints. The first
// check that fails shows its one box and stops.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

#include "generator/editor/pages/funciones/codigo_angular.h"
#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/files/nombres_archivo.h"
#include "generator/editor/pages/numeros_caja.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "engine/text/number_parsing.h"
#include "generator/platform_qt/message_box.h"

namespace {

const QString sin_integral = "Debes introducir la integral que quieres calcular";

// The index box's whole number; nothing for an empty box or any other text.
std::optional<std::int16_t> indice(const QLineEdit& caja) {
  bool entero = false;
  const short valor = caja.text().trimmed().toShort(&entero);
  if (!entero) return std::nullopt;
  return valor;
}

std::int16_t cuenta(const QLineEdit& caja) { return static_cast<std::int16_t>(valor_de(caja.text())); }

// The name with the extension forced: ".dat" becomes it, any other ending
// gets it appended; the comparison is case-sensitive.
QString con_extension(const QString& nombre, const QString& extension, const QString& sustituida) {
  if (!sustituida.isEmpty() && nombre.endsWith(sustituida)) return nombre.chopped(4) + extension;
  return nombre.endsWith(extension) ? nombre : nombre + extension;
}

}  // namespace

bool frmportada::validar_archivo() {
  DatosCaso& caso = mdkalp.caso;
  PaginaGeneral& general = *pagina_general;
  auto falla = [](const QString& mensaje) {
    muestra_mensaje(mensaje, platform_qt::estilo::informacion);
    return false;
  };

  if (textfichdat->text().isEmpty()) return falla("Debes introducir un nombre para el archivo de datos");
  caso.archivo_actual = con_extension(textfichdat->text(), ".dat", {});
  if (const QString motivo = motivo_contra_nombre_datos(caso.archivo_actual.chopped(4)); !motivo.isEmpty())
    return falla(motivo);
  const QString integrales = general.Textint->text().isEmpty() ? caso.archivo_actual : general.Textint->text();
  caso.archivo_integrales = con_extension(integrales, ".int", ".dat");
  if (const QString motivo = motivo_contra_nombre_integrales(caso.archivo_integrales); !motivo.isEmpty())
    return falla(motivo);
  textfichdat->setText(caso.archivo_actual);
  general.Textint->setText(caso.archivo_integrales);

  caso.tipo_integracion = metodo_elegido().isEmpty() ? QString("LEE") : metodo_elegido();

  caso.criterio_convergencia = 0;
  for (std::int16_t i = 0; i < 3; ++i)
    if (general.optitmet[i]->isChecked()) caso.criterio_convergencia = i;
  const bool con_criterio = caso.criterio_convergencia != 0;
  if (con_criterio) {
    if (general.textnivconverg->text().isEmpty()) return falla("Debes introducir el nivel de convergencia");
    caso.nivel_convergencia = general.textnivconverg->text();
  }
  if (con_criterio && general.chkamort->isChecked()) {
    for (QLineEdit* caja : {general.txtfactor, general.txtini})
      if (caja->text().isEmpty()) caja->setText("0");
    caso.factor_amortiguacion = general.txtfactor->text();
    caso.inicio_amortiguacion = general.txtini->text();
  } else {
    caso.factor_amortiguacion = "0";
    caso.inicio_amortiguacion = "0";
  }

  if (general.optscf[0]->isChecked())
    caso.tipo_scf = "HF";
  else if (general.optscf[1]->isChecked())
    caso.tipo_scf = "MP2";
  caso.tipo_funciones = funciones->datos->opttipofb[0]->isChecked() ? "E" : "G";

  caso.num_fb = cuenta(*funciones->textnfb);

  if (const QString motivo = nucleos->llena_caso(caso); !motivo.isEmpty()) return falla(motivo);

  const bool exponenciales = caso.tipo_funciones == "E";
  for (int k = 1; k <= caso.num_fb; ++k) {
    const FilaFb& fila = funciones->filas->fila(k);
    FuncionBase& funcion = caso.fbase[static_cast<std::size_t>(k - 1)];
    funcion.expresion = fila.lbradiala1->text();
    funcion.angular = codigo_angular(fila.lbanga1->text());
    funcion.origen = {fila.textxa1->text(), fila.textya1->text(), fila.textza1->text()};
    if (exponenciales) {
      for (int i = 0; i < 3; ++i)
        funcion.nab[static_cast<std::size_t>(i)] =
            mdkalp.fexp[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(i)];
    } else if (funcion.expresion.size() > maximo_expresion) {
      // The engine reads no further; the rest would be lost.
      return falla("La parte radial de la función de base nº " + QString::number(k) + " tiene más de " +
                   QString::number(maximo_expresion) + " caracteres");
    }
  }

  // Nucleus k against function k, as texts; a nucleus without a function of
  // its number has nothing to be compared with.
  bool cocentrados = true;
  for (int k = 1; k <= std::min(caso.num_nucleos, caso.num_fb); ++k) {
    const Coordenadas& nucleo = caso.nucleos[static_cast<std::size_t>(k - 1)].posicion;
    const Coordenadas& origen = caso.fbase[static_cast<std::size_t>(k - 1)].origen;
    if (nucleo.x != origen.x || nucleo.y != origen.y || nucleo.z != origen.z) cocentrados = false;
  }
  if (caso.tipo_integracion == "ANL" && !cocentrados)
    return falla(
        "Las integración analítica (Integrales atómicas) implica que tanto los núcleos como las funciones "
        "de base deben estar centrados en el mismo sitio");

  if (general.chkunasola->isChecked()) {
    const bool bielectronica = general.opttipoint[1]->isChecked();
    const QString letras = bielectronica ? "J" : "STVHXYZ";
    const QString letra = general.Cmbtipoint->currentText();
    if (letra.size() != 1 || !letras.contains(letra, Qt::CaseInsensitive))
      return falla("Elige el tipo de integral de la lista");
    const std::vector<int> cajas = bielectronica ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 3};
    for (int i : cajas) {
      const auto valor = indice(*general.txtint[static_cast<std::size_t>(i)]);
      if (!valor) return falla(sin_integral);
      caso.indices_integral[static_cast<std::size_t>(i - 1)] = *valor;
    }
    for (int i : cajas)
      if (const int valor = caso.indices_integral[static_cast<std::size_t>(i - 1)]; valor < 1 || valor > caso.num_fb)
        return falla("No existe la función de base nº " + QString::number(valor));
  }

  const DatosGeneralesFb& datos = *funciones->datos;
  if (!exponenciales) {
    caso.num_poligonales = datos.Textnpoli->text();
    caso.vertices_poligonal = cuenta(*datos.textincrement);
    caso.inicio_poligonal = datos.Textini->text();
    caso.fin_poligonal = datos.Textfin->text();
  }
  caso.tipo_recorte = datos.chkrc[1]->isChecked() ? 2 : datos.chkrc[0]->isChecked() ? 1 : 0;
  if (caso.tipo_recorte != 0)
    for (int k = 1; k <= caso.num_fb; ++k) {
      const FilaFb& fila = funciones->filas->fila(k);
      caso.fbase[static_cast<std::size_t>(k - 1)].r0 = fila.textra1->text();
      caso.fbase[static_cast<std::size_t>(k - 1)].d = fila.textda1->text();
    }

  caso.potencial = {general.textptex->text(), general.textptey->text(), general.textptez->text()};
  // The box takes any key; the engine would stop at the start of the run.
  const bool con_puntos = caso.tipo_integracion != "LEE" && caso.tipo_integracion != "ANL" && caso.tipo_integracion != "GSS";
  if (con_puntos && !kalp::parse_free_integer(general.Textnp->text().toStdString()))
    return falla("El número de puntos debe ser un número entero");
  caso.num_puntos = general.Textnp->text();
  caso.semilla = general.txtsemilla->text();
  return true;
}
