// What the "General" page gives the data set and takes from it: its checks
// of validation, a case read from a file, a new data set's values, and the
// settings the writer reads besides caso.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <initializer_list>
#include <optional>
#include <vector>

#include "numbers/number_parsing.h"
#include "generator/editor/pages/textos_archivo/texto_de_archivo.h"
#include "generator/editor/pages/textos_archivo/nombres_archivo.h"
#include "generator/platform_qt/eleccion.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/lectura/archivo_datos.h"
#include "generator/platform_qt/twips.h"
#include "generator/shared_state/datos_caso.h"
#include "generator/shared_state/resalte.h"

namespace brelto {

namespace {

// The name with the extension forced: ".dat" becomes it, any other ending
// gets it appended; the comparison is case-sensitive.
QString con_extension(const QString& nombre, const QString& extension, const QString& sustituida) {
  // The chop takes four characters, which fits the only ending passed here, ".dat". For example,
  // with ".int" and ".dat", "agua.dat" gives "agua.int".
  if (!sustituida.isEmpty() && nombre.endsWith(sustituida)) return nombre.chopped(4) + extension;
  // With no ending to replace, only the missing extension is appended: "agua" gives "agua.dat",
  // and "agua.dat" stays as it is.
  return nombre.endsWith(extension) ? nombre : nombre + extension;
}

// The boxes of the single integral's indices: all four for a two-electron
// integral, the first and third for a one-electron one.
std::vector<int> cajas_de_indices(bool bielectronica) {
  // The order of the list matters. muestra_integral puts the read indices into these boxes in this
  // order, so for a one-electron integral the first index goes to box 1 and the second to box 3.
  return bielectronica ? std::vector<int>{1, 2, 3, 4} : std::vector<int>{1, 3};
}

// An option of an exclusive group switched off, leaving the group with none.
void apaga(QRadioButton& opcion) {
  // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so exclusivity
  // is lifted around the uncheck and then restored.
  opcion.setAutoExclusive(false);
  opcion.setChecked(false);
  opcion.setAutoExclusive(true);
}

}  // namespace

std::optional<MetodoIntegracion> PaginaGeneral::metodo_elegido() const {
  // The options are tried in the order of metodos_integracion, and the first one checked is
  // returned.
  for (const MetodoIntegracion metodo : metodos_integracion)
    if (opcion_de(metodo).isChecked()) return metodo;
  return std::nullopt;
}

bool PaginaGeneral::pide_una_integral() const { return chkunasola->isChecked(); }

// This is also true when no iteration option is checked, which muestra_metodo can leave behind.
bool PaginaGeneral::itera_hasta_un_criterio() const { return !optitmet[0]->isChecked(); }
QString PaginaGeneral::texto_gaussianas() const { return txtgss->text(); }
QString PaginaGeneral::letra_integral() const { return Cmbtipoint->currentText(); }
bool PaginaGeneral::integral_bielectronica() const { return opttipoint[1]->isChecked(); }

void PaginaGeneral::nombre_cambiado(const QString& nombre) {
  // The integral name follows the data name only while its box is disabled, which optint_Click
  // does for every method but lee. For example, "h2.dat" or "h2" both give "h2.int". An enabled
  // box keeps whatever the user typed.
  if (!Textint->isEnabled()) Textint->setText((nombre.endsWith(".dat") ? nombre.chopped(4) : nombre) + ".int");
}

QString PaginaGeneral::pon_nombres_y_metodo(DatosCaso& caso) {
  // The checks run in this order, and each returns at the first failure. Fields of caso set before
  // a failing check keep their new values.
  if (textfichdat->text().isEmpty()) return "Debes introducir un nombre para el archivo de datos";
  caso.archivo_actual = con_extension(textfichdat->text(), ".dat", {});
  // The chop is sound because con_extension has just made the name end in ".dat", so the check
  // sees the name without its extension.
  if (const QString motivo = motivo_contra_nombre_datos(caso.archivo_actual.chopped(4)); !motivo.isEmpty())
    return motivo;
  // An empty integral box falls back to the data name, so "h2.dat" becomes "h2.int" through the
  // ".dat" replacement.
  const QString integrales = Textint->text().isEmpty() ? caso.archivo_actual : Textint->text();
  caso.archivo_integrales = con_extension(integrales, ".int", ".dat");
  if (const QString motivo = motivo_contra_nombre_integrales(caso.archivo_integrales); !motivo.isEmpty()) return motivo;
  // Both boxes are rewritten with their extensions only after both names have passed, so a refused
  // name stays in the box as it was typed.
  textfichdat->setText(caso.archivo_actual);
  Textint->setText(caso.archivo_integrales);

  // With no method option checked, the case takes lee.
  caso.tipo_integracion = metodo_elegido().value_or(MetodoIntegracion::lee);

  // The criterion is the index of the checked option, 0 to 2. It is 0 when none is checked, the
  // same as "on screen".
  caso.criterio_convergencia = 0;
  for (std::int16_t i = 0; i < 3; ++i)
    if (optitmet[i]->isChecked()) caso.criterio_convergencia = i;
  const bool con_criterio = caso.criterio_convergencia != 0;
  // The level is required only with a criterion. Without one, caso.nivel_convergencia keeps its
  // earlier value.
  if (con_criterio) {
    if (textnivconverg->text().isEmpty()) return "Debes introducir el nivel de convergencia";
    caso.nivel_convergencia = textnivconverg->text();
  }
  // Empty damping boxes are filled with "0" on the page itself, so the boxes and caso agree.
  // Without a criterion, or with damping unchecked, both values are "0".
  if (con_criterio && chkamort->isChecked()) {
    for (QLineEdit* caja : {txtfactor, txtini})
      if (caja->text().isEmpty()) caja->setText("0");
    caso.factor_amortiguacion = txtfactor->text();
    caso.inicio_amortiguacion = txtini->text();
  } else {
    caso.factor_amortiguacion = "0";
    caso.inicio_amortiguacion = "0";
  }

  // If neither SCF option is checked, caso.tipo_scf keeps its earlier value.
  if (optscf[0]->isChecked())
    caso.tipo_scf = "HF";
  else if (optscf[1]->isChecked())
    caso.tipo_scf = "MP2";
  return {};
}

QString PaginaGeneral::pon_integral(DatosCaso& caso) const {
  // Without a requested integral this check passes and leaves the indices untouched.
  if (!chkunasola->isChecked()) return {};
  const bool bielectronica = opttipoint[1]->isChecked();
  const QString letras = bielectronica ? "J" : "STVHXYZ";
  const QString letra = Cmbtipoint->currentText();
  // The letter must be a single character from its kind's set, in either case. For example, "s"
  // passes as one-electron, "J" fails as one-electron, and "SS" fails on its length.
  if (letra.size() != 1 || !letras.contains(letra, Qt::CaseInsensitive)) return "Elige el tipo de integral de la lista";
  const std::vector<int> cajas = cajas_de_indices(bielectronica);
  for (int i : cajas) {
    // Box i goes to slot i-1, so box 3 fills indices_integral[2]. A one-electron integral leaves
    // slots 1 and 3 as they were. Any box that yields no value gives the missing-integral message.
    const auto valor = platform_qt::whole_integer<std::int16_t>(txtint[static_cast<std::size_t>(i)]->text());
    if (!valor) return "Debes introducir la integral que quieres calcular";
    caso.indices_integral[static_cast<std::size_t>(i - 1)] = *valor;
  }
  // The range is checked only after every box has been read, so a missing index is reported before
  // an out-of-range one. With num_fb 4, an index of 0 or 5 is refused, naming that number.
  for (int i : cajas)
    if (const int valor = caso.indices_integral[static_cast<std::size_t>(i - 1)]; valor < 1 || valor > caso.num_fb)
      return "No existe la función de base nº " + QString::number(valor);
  return {};
}

QString PaginaGeneral::pon_potencial_y_puntos(DatosCaso& caso) const {
  // The potential's three texts are copied without any check.
  caso.potencial = {textptex->text(), textptey->text(), textptez->text()};
  // The box takes any key; the engine would stop at the start of the run.
  if (muestrea_puntos(caso.tipo_integracion) && !numbers::parse_free_integer(Textnp->text().toStdString()))
    return "El número de puntos debe ser un número entero";
  // The point count and the seed are copied even when the method uses neither.
  caso.num_puntos = Textnp->text();
  caso.semilla = txtsemilla->text();
  return {};
}

void PaginaGeneral::muestra_metodo(const CasoArchivo& leido, DatosCaso& caso) {
  // An unknown method code, or an SCF text that is neither "HF" nor "MP2", leaves the current
  // option checked.
  if (const auto metodo = metodo_de_codigo(leido.tipo_integracion)) opcion_de(*metodo).setChecked(true);
  if (leido.tipo_scf == "HF") optscf[0]->setChecked(true);
  if (leido.tipo_scf == "MP2") optscf[1]->setChecked(true);
  // The damping values are reset first, so a case without a convergence block ends with both set
  // to "0".
  caso.factor_amortiguacion = "0";
  caso.inicio_amortiguacion = "0";
  if (leido.convergencia) {
    const auto& [nivel, factor, inicio] = *leido.convergencia;
    // The read criterion indexes the options directly. Without a convergence block, criterion 0
    // checks "on screen" and any other criterion leaves the group with no option checked.
    optitmet[static_cast<std::size_t>(leido.criterio_convergencia)]->setChecked(true);
    textnivconverg->setText(texto_de(nivel));
    txtfactor->setText(texto_de(factor));
    txtini->setText(texto_de(inicio));
    caso.nivel_convergencia = texto_de(nivel);
    caso.factor_amortiguacion = texto_de(factor);
    caso.inicio_amortiguacion = texto_de(inicio);
  } else if (leido.criterio_convergencia == 0) {
    optitmet[0]->setChecked(true);
  } else {
    apaga(*optitmet[0]);
  }
  // Damping is shown checked when the factor's leading number is nonzero: "0.5" checks it, and "0"
  // leaves it unchecked.
  chkamort->setChecked(platform_qt::leading_number(caso.factor_amortiguacion) != 0);
}

void PaginaGeneral::muestra_archivo_integrales(const QString& archivo) { Textint->setText(archivo); }

void PaginaGeneral::muestra_gaussianas(std::int16_t gaussianas) {
  // The arrows are enabled so that the read count can be stepped.
  UpDgss->setEnabled(true);
  txtgss->setText(QString::number(gaussianas));
}

void PaginaGeneral::muestra_integral(const CasoArchivo& leido) {
  // Only "N" or "n" unchecks the request. A read integral checks it whatever that letter was.
  if (leido.una_sola == "N" || leido.una_sola == "n") chkunasola->setChecked(false);
  if (!leido.integral) return;
  chkunasola->setChecked(true);
  const IntegralPedida& integral = *leido.integral;
  // The letter goes into the combo box's edit text, not its list. Index i of the read integral
  // goes to the i-th box that cajas_de_indices names.
  Cmbtipoint->setEditText(texto_de(integral.letra));
  const std::vector<int> cajas = cajas_de_indices(integral.bielectronica());
  for (std::size_t i = 0; i < cajas.size(); ++i)
    txtint[static_cast<std::size_t>(cajas[i])]->setText(texto_de(integral.indices[i]));
  // Only a two-electron integral changes the kind option. A one-electron one leaves the option as
  // it was.
  if (integral.bielectronica()) opttipoint[1]->setChecked(true);
}

void PaginaGeneral::muestra_potencial(const CasoArchivo& leido) {
  const std::array<QLineEdit*, 3> potencial{textptex, textptey, textptez};
  // The boxes are filled in x, y, z order from the read potential.
  for (std::size_t eje = 0; eje < 3; ++eje) potencial[eje]->setText(texto_de(leido.potencial[eje]));
}

void PaginaGeneral::muestra_puntos(const CasoArchivo& leido, DatosCaso& caso) {
  // With no points block, the boxes and caso keep their values.
  if (!leido.puntos) return;
  Textnp->setText(texto_de((*leido.puntos)[0]));
  txtsemilla->setText(texto_de((*leido.puntos)[1]));
  caso.num_puntos = Textnp->text();
  caso.semilla = txtsemilla->text();
}

void PaginaGeneral::pon_valores_nuevos() {
  // elige runs each group's click handler as well as checking the option, so enabling and colours
  // follow the new values. Those handlers also call marca_modificado.
  platform_qt::elige(optint[3], [&] { optint_Click(3); });
  txtgss->setEnabled(false);
  UpDgss->setEnabled(false);
  txtgss->setText("18");
  // The points frame's caption is given the chosen colour whatever the method's handler set.
  frmnpuntos->set_caption_colour(color_de_opcion(true));
  Textint->setText("");
  chkunasola->setChecked(false);
  opttipoint[0]->setChecked(true);
  for (QWidget* control :
       std::initializer_list<QWidget*>{opttipoint[0], opttipoint[1], Lb, Cmbtipoint, Lb1[0], Lb1[1], Lb1[2]})
    control->setEnabled(false);
  for (std::size_t i = 1; i <= 4; ++i) txtint[i]->setText("");
  // These are the two-electron positions of the boxes. opttipoint_Click(0) below moves them 195
  // twips further, to the one-electron positions.
  txtint[1]->move(platform_qt::to_pixels(2385), txtint[1]->y());
  txtint[3]->move(platform_qt::to_pixels(3075), txtint[3]->y());
  platform_qt::elige(optscf[0], [&] { optscf_Click(0); });
  // The one-electron letters, S to Z, fill the list, and "S" is selected.
  opttipoint_Click(0);
  for (QLineEdit* coeficiente : {textptex, textptey, textptez}) coeficiente->setText("0");
  Textnp->setText("10000");
  platform_qt::elige(optitmet[1], [&] { optitmet_Click(1); });
  textnivconverg->setText("0.0000001");
  chkamort->setChecked(false);
  txtfactor->setText("0");
  txtini->setText("0");
  txtsemilla->setText("1");
  // The seed box and arrows are disabled last, after the method's handler has run, so they stay
  // disabled whatever that handler set.
  txtsemilla->setEnabled(false);
  UpDsemilla->setEnabled(false);
}

}  // namespace brelto
