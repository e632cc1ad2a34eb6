// What the periodic table does to the nuclei: an element clicked, a kind
// chosen in the combo, and the charge and mass boxes of the atom tabs.
//
// A charge the user types into a nucleus that is no point charge is an
// atomic number. A charge set by code (a data file read back) decides the
// nucleus's kind from its text, since the kind is not saved: a whole number
// 0..103 is that element and keeps its text ("007", "1.0"); any other text is
// a point charge and is kept as it was (0.5, -1, 200).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <cmath>

#include "generator/editor/pages/nucleos/elementos.h"
#include "generator/editor/pages/nucleos/identidad_nucleo.h"
#include "generator/shared_state/filtros_teclado.h"
#include "generator/editor/pages/lectura_numeros.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/nucleos_definidos.h"
#include "generator/editor/pages/nucleos/tabla_periodica.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/message_box.h"

namespace {

const QString marca_carga = "Carga";
const QString rotulo_elemento = "Carga nuclear:";
const QString rotulo_carga = "Carga puntual:";

enum Otros { ficticio = 0, carga = 1 };

bool solo_cifras(const QString& texto) {
  for (const QChar caracter : texto)
    if (caracter < '0' || caracter > '9') return false;
  return true;
}

}  // namespace

void TablaPeriodica::connect_atom_boxes() {
  for (int k = 1; k <= 5; ++k) {
    const IdentidadNucleo& atomo = nucleos_.identidad(k);
    platform_qt::on_change(atomo.Textcnuclear, [this, k](bool tecleado) { Textcnuclear_Change(k, tecleado); });
    platform_qt::on_key_press(atomo.Textcnuclear, [this, k](std::int16_t& tecla) { Textcnuclear_KeyPress(k, tecla); });
    connect(atomo.Textmatomica, &QLineEdit::textChanged, this, [this, k] { Textmatomica_Change(k); });
    platform_qt::on_key_press(atomo.Textmatomica, [this, k](std::int16_t& tecla) { Textmatomica_KeyPress(k, tecla); });
  }
}

void TablaPeriodica::marca_modificado() {
  mdkalp.modificado = true;
  emit caso_modificado();
}

int TablaPeriodica::pestana_elegida() const { return nucleos_.pestana_elegida(); }

void TablaPeriodica::titulo_pestana(int k, const QString& titulo) { nucleos_.pon_titulo(k, titulo); }

void TablaPeriodica::lbatomos_Click(int Index) {
  const int k = pestana_elegida();
  if (k == 0) {
    muestra_mensaje("Elegir primero una carpeta con los datos del átomo", platform_qt::estilo::informacion);
  } else {
    // The button's own element, however it was pressed.
    Elemento e;
    datos_elemento(static_cast<std::int16_t>(Index), e);
    const IdentidadNucleo& atomo = nucleos_.identidad(k);
    atomo.Textnombre->setText(e.nombre);
    atomo.Textmatomica->setEnabled(true);
    atomo.Textmatomica->setText(texto_masa(e));
    atomo.Textcnuclear->setEnabled(true);
    atomo.Textcnuclear->setText(texto_carga(e));
    titulo_pestana(k, e.nombre);
    atomo.Label5->setText(rotulo_elemento);
  }
  emit elemento_pulsado();
  marca_modificado();
}

// The occupations are left as they were.
void TablaPeriodica::cmbotros_Click(int elegido) {
  const int k = pestana_elegida();
  if (k == 0) {
    muestra_mensaje("Elegir primero una carpeta con los datos del átomo", platform_qt::estilo::informacion);
  } else if (elegido == ficticio || elegido == carga) {
    const IdentidadNucleo& atomo = nucleos_.identidad(k);
    // The charge first: its change sets the kind the rest then adjusts.
    atomo.Textcnuclear->setText(elegido == ficticio ? "0" : "");
    atomo.Textcnuclear->setEnabled(elegido == carga);
    atomo.Textmatomica->setEnabled(false);
    atomo.Textmatomica->clear();
    const QString nombre = elegido == ficticio ? "Ficticio" : marca_carga;
    atomo.Textnombre->setText(nombre);
    titulo_pestana(k, nombre);
    atomo.Label5->setText(elegido == ficticio ? rotulo_elemento : rotulo_carga);
  }
  marca_modificado();
}

void TablaPeriodica::cmbotros_LostFocus() { cmbotros->setCurrentIndex(-1); }

void TablaPeriodica::Textcnuclear_Change(int k, bool tecleado) {
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  const QString texto = atomo.Textcnuclear->text();
  if (tecleado && atomo.Textnombre->text() == marca_carga) return;
  if (texto.isEmpty()) return sin_carga(k);
  if (tecleado) {
    // Digits only; a number of any length beyond 103 is no element.
    bool cabe = false;
    const long long atomico = texto.toLongLong(&cabe);
    if (solo_cifras(texto) && cabe && atomico <= ultimo_elemento)
      return da_elemento(k, static_cast<std::int16_t>(atomico), true);
    return fuera_de_tabla(k);
  }
  const auto valor = valor_completo(texto);
  if (valor && *valor == std::floor(*valor) && *valor >= 0 && *valor <= ultimo_elemento)
    return da_elemento(k, static_cast<std::int16_t>(*valor), false);
  carga_puntual(k);
}

void TablaPeriodica::da_elemento(int k, std::int16_t atomico, bool reescribe_carga) {
  Elemento e;
  datos_elemento(atomico, e);
  muestra_ventana(e);
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  if (reescribe_carga) atomo.Textcnuclear->setText(texto_carga(e));  // "007" becomes "7"
  atomo.Textnombre->setText(e.nombre);
  atomo.Textmatomica->setText(texto_masa(e));
  atomo.Textmatomica->setEnabled(true);
  atomo.Textcnuclear->setEnabled(true);
  atomo.Label5->setText(rotulo_elemento);
  titulo_pestana(k, e.nombre);
}

void TablaPeriodica::sin_carga(int k) {
  limpia_ventana();
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  atomo.Textnombre->clear();
  atomo.Textmatomica->clear();
  atomo.Textmatomica->setEnabled(true);
  atomo.Textcnuclear->setEnabled(true);
  atomo.Label5->setText(rotulo_elemento);
  titulo_pestana(k, QString("Átomo %1").arg(k));
}

void TablaPeriodica::carga_puntual(int k) {
  limpia_ventana();
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  atomo.Textnombre->setText(marca_carga);
  atomo.Textmatomica->clear();
  atomo.Textmatomica->setEnabled(false);
  atomo.Textcnuclear->setEnabled(true);
  atomo.Label5->setText(rotulo_carga);
  titulo_pestana(k, marca_carga);
}

void TablaPeriodica::fuera_de_tabla(int k) {
  limpia_ventana();
  titulo_pestana(k, QString("Átomo %1").arg(k));
  muestra_mensaje("Sólo existen 103 elementos", platform_qt::estilo::informacion);
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  atomo.Textcnuclear->clear();
  atomo.Textnombre->clear();
  atomo.Textmatomica->clear();
}

void TablaPeriodica::Textcnuclear_KeyPress(int k, std::int16_t& tecla) {
  const IdentidadNucleo& atomo = nucleos_.identidad(k);
  if (atomo.Textnombre->text() == marca_carga)
    validanumfloat(10, tecla, atomo.Textcnuclear->text());
  else
    validanumint(tecla);
  marca_modificado();
}

void TablaPeriodica::Textmatomica_Change(int) { marca_modificado(); }

void TablaPeriodica::Textmatomica_KeyPress(int k, std::int16_t& tecla) {
  validanumfloat(17, tecla, nucleos_.identidad(k).Textmatomica->text());
  marca_modificado();
}
