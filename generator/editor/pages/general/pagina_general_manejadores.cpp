// The handlers of the "General" page: the enabling rules of the method, the
// iteration control and the single-integral request, the bounds of the
// stepped counts, and the key, focus and change handling of the boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <charconv>
#include <cmath>

#include "generator/shared_state/filtros_teclado.h"
#include "generator/editor/pages/funciones/funciones_definidas.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/shared_state/resalte.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/message_box.h"
#include "generator/platform_qt/numbers_in_text.h"
#include "generator/platform_qt/twips.h"

namespace brelto {

using platform_qt::on_click;

namespace {

// These are the bounds of the point count's tenfold steps.
constexpr long long minimo_puntos = 100;
constexpr long long maximo_puntos = 1000000000;

// The shortest plain decimal that reads back as the value: "150", "15.5".
QString decimal(double valor) {
  // Fixed format never writes an exponent, so 1e8 prints as "100000000". The values passed here
  // are at most 10^8, which fits the buffer.
  char texto[64];
  const auto resultado = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
  return QString::fromLatin1(texto, static_cast<int>(resultado.ptr - texto));
}

}  // namespace

void PaginaGeneral::marca_modificado() {
  // The shared flag is set before the signal, so listeners already see the data set as modified.
  mdkalp.modificado = true;
  emit caso_modificado();
}

void PaginaGeneral::connect_handlers() {
  // The option indices match MetodoIntegracion's values, which optint_Click casts back.
  for (int i = 0; i < 7; ++i) on_click(optint[i], [this, i] { optint_Click(i); });
  for (int i = 0; i < 2; ++i) on_click(optscf[i], [this, i] { optscf_Click(i); });
  for (int i = 0; i < 3; ++i) on_click(optitmet[i], [this, i] { optitmet_Click(i); });
  for (int i = 0; i < 2; ++i) on_click(opttipoint[i], [this, i] { opttipoint_Click(i); });
  on_click(chkamort, [this] { chkamort_Click(); });
  // stateChanged also fires on programmatic changes, such as those in pon_valores_nuevos and
  // muestra_integral, so the enabling always follows the box.
  connect(chkunasola, &QCheckBox::stateChanged, this, &PaginaGeneral::chkunasola_Click);
  connect(UpDsemilla, &platform_qt::StepArrows::down, this, &PaginaGeneral::UpDsemilla_DownClick);
  connect(UpDsemilla, &platform_qt::StepArrows::up, this, &PaginaGeneral::UpDsemilla_UpClick);
  connect(UpDgss, &platform_qt::StepArrows::down, this, &PaginaGeneral::UpDgss_DownClick);
  connect(UpDgss, &platform_qt::StepArrows::up, this, &PaginaGeneral::UpDgss_UpClick);
  connect(sbnpunt, &platform_qt::StepArrows::down, this, &PaginaGeneral::sbnpunt_SpinDown);
  connect(sbnpunt, &platform_qt::StepArrows::up, this, &PaginaGeneral::sbnpunt_SpinUp);
  connect(Cmbtipoint, &QComboBox::editTextChanged, this, &PaginaGeneral::marca_modificado);
  connect(Cmbtipoint, &QComboBox::currentIndexChanged, this, &PaginaGeneral::marca_modificado);
  for (int i = 1; i <= 4; ++i) connect(txtint[i], &QLineEdit::textChanged, this, &PaginaGeneral::marca_modificado);
}

void PaginaGeneral::connect_boxes() {
  // Boxes with a key filter: a decimal filter's limit, or 0 for digits only.
  // Each key marks the data set modified, also a refused one; the focus
  // selects the whole text.
  struct Filtrada {
    QLineEdit* caja;
    std::int16_t limite;
  };
  // The limits are 17 for the convergence level, 7 for the damping factor and the potential, and 0
  // (digits only) for the damping start.
  for (const Filtrada filtrada : {Filtrada{textnivconverg, 17}, Filtrada{txtfactor, 7}, Filtrada{txtini, 0},
                                  Filtrada{textptex, 7}, Filtrada{textptey, 7}, Filtrada{textptez, 7}}) {
    QLineEdit* caja = filtrada.caja;
    const std::int16_t limite = filtrada.limite;
    // The key arrives by reference, so the filter can alter or refuse it before the box sees it.
    platform_qt::on_key_press(caja, [this, caja, limite](std::int16_t& tecla) {
      if (limite == 0)
        validanumint(tecla);
      else
        validanumfloat(limite, tecla, caja->text());
      marca_modificado();
    });
    // After the click that gave the focus, which would place the caret.
    platform_qt::on_got_focus(caja, [caja] { QTimer::singleShot(0, caja, &QLineEdit::selectAll); });
  }
  // An emptied coefficient box refills with "0". That setText fires textChanged once more with a
  // non-empty text, which ends the chain.
  for (QLineEdit* coeficiente : {textptex, textptey, textptez})
    connect(coeficiente, &QLineEdit::textChanged, coeficiente, [coeficiente](const QString& texto) {
      if (texto.isEmpty()) coeficiente->setText("0");
    });
  // The point count and the integral file have no key filter. Any key, and any text change, marks
  // the data set modified.
  for (QLineEdit* libre : {Textnp, Textint})
    platform_qt::on_key_press(libre, [this](std::int16_t&) { marca_modificado(); });
  connect(Textnp, &QLineEdit::textChanged, this, &PaginaGeneral::marca_modificado);
  connect(Textint, &QLineEdit::textChanged, this, [this](const QString& texto) {
    // The tooltip shows the full name only when it is longer than 22 characters, which is
    // presumably when it no longer fits in the box. Otherwise the tooltip is cleared.
    Textint->setToolTip(texto.size() > 22 ? texto : QString());
    marca_modificado();
  });
}

void PaginaGeneral::optint_Click(int Index) {
  const auto metodo = static_cast<MetodoIntegracion>(Index);
  // A single-nucleus method is refused unless exactly one nucleus is defined. The Gaussian option
  // is checked instead, and the data set is not marked modified. nucleos_ and funciones_ must
  // already be set by enlaza.
  if (pide_un_solo_nucleo(metodo) && nucleos_->numero_de_nucleos() != 1) {
    muestra_mensaje(aviso_un_solo_nucleo, platform_qt::estilo::informacion);
    opcion_de(MetodoIntegracion::gaussianas).setChecked(true);
    return;
  }
  const bool puntos = muestrea_puntos(metodo);
  const bool semilla = usa_semilla(metodo);
  const bool gaussianas = metodo == MetodoIntegracion::gaussianas;
  // Only lee lets the user type the integral file. funciones_ is told whether expressions are
  // allowed, according to solo_exponenciales.
  Textint->setEnabled(metodo == MetodoIntegracion::lee);
  funciones_->admite_expresiones(!solo_exponenciales(metodo));
  Textnp->setEnabled(puntos);
  sbnpunt->setEnabled(puntos);
  txtsemilla->setEnabled(semilla);
  UpDsemilla->setEnabled(semilla);
  txtgss->setEnabled(gaussianas);
  UpDgss->setEnabled(gaussianas);
  // The caption colours of the seed and points frames follow whether the method uses them.
  colorea_grupo(optint, Index);
  frmsemilla->set_caption_colour(color_de_opcion(semilla));
  frmnpuntos->set_caption_colour(color_de_opcion(puntos));
  marca_modificado();
}

void PaginaGeneral::optscf_Click(int Index) {
  colorea_grupo(optscf, Index);
  marca_modificado();
}

// "On screen" (index 0) disables the level and damping controls, and the two other options enable
// them.
void PaginaGeneral::optitmet_Click(int Index) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{textnivconverg, Label1, chkamort, lbfactor, txtfactor, lbini, txtini})
    control->setEnabled(Index != 0);
  colorea_grupo(optitmet, Index);
  colorea_opcion(*Label1, Index != 0);
  marca_modificado();
}

// Only the colours follow the check. Enabling is left to optitmet_Click.
void PaginaGeneral::chkamort_Click() {
  for (QWidget* control : std::initializer_list<QWidget*>{chkamort, lbfactor, lbini})
    colorea_opcion(*control, chkamort->isChecked());
  marca_modificado();
}

// An unreadable text counts as 0. The box is only clamped, never stepped: with seed "0", the down
// arrow sets 1 and shows the message, while "5" stays 5. An empty seed box with the up arrow stays
// empty.
void PaginaGeneral::limita(QLineEdit& caja, int limite, bool por_debajo, const char* aviso) {
  const double valor = platform_qt::whole_number(caja.text()).value_or(0);
  if (por_debajo ? valor < limite : valor > limite) {
    caja.setText(QString::number(limite));
    muestra_mensaje(QString::fromUtf8(aviso), platform_qt::estilo::informacion);
  }
  marca_modificado();
}

void PaginaGeneral::UpDsemilla_DownClick() { limita(*txtsemilla, 1, true, "Mínima semilla = 1"); }
void PaginaGeneral::UpDsemilla_UpClick() { limita(*txtsemilla, 9999, false, "Máxima semilla = 9999"); }
void PaginaGeneral::UpDgss_DownClick() { limita(*txtgss, 1, true, "Número mínimo de gaussianas = 1"); }
void PaginaGeneral::UpDgss_UpClick() { limita(*txtgss, 18, false, "Número máximo de gaussianas = 18"); }

// The points step by factors of ten between 100 and 10^9, in 64 bits so
// that ten times a large value cannot overflow.
void PaginaGeneral::sbnpunt_SpinDown() {
  // An unreadable count changes nothing. From 101 up to 10^9 the count is divided by ten, so 10000
  // becomes "1000". A count of 100 or less, or one above 10^9, becomes 100 with the message.
  // textChanged marks the data set modified.
  const auto valor = platform_qt::whole_number(Textnp->text());
  if (!valor) return;
  if (*valor > minimo_puntos && *valor <= maximo_puntos) {
    Textnp->setText(decimal(std::nearbyint(*valor) / 10));
    return;
  }
  Textnp->setText(QString::number(minimo_puntos));
  muestra_mensaje("Nº mínimo de puntos = 100", platform_qt::estilo::informacion);
}

void PaginaGeneral::sbnpunt_SpinUp() {
  const auto valor = platform_qt::whole_number(Textnp->text());
  if (!valor) return;
  // The tenfold value is compared against the cap. For example, 10^8 steps to 10^9, while 2·10^8
  // would give 2·10^9 and so is set to 10^9 with the message. Small counts simply multiply: 50
  // becomes 500.
  const double diez_veces = 10 * std::nearbyint(*valor);
  if (*valor >= maximo_puntos || diez_veces > maximo_puntos) {
    Textnp->setText(QString::number(maximo_puntos));
    muestra_mensaje("Nº máximo de puntos = 10E+9", platform_qt::estilo::informacion);
    return;
  }
  Textnp->setText(QString::number(static_cast<long long>(diez_veces)));
}

void PaginaGeneral::chkunasola_Click() {
  const Qt::CheckState estado = chkunasola->checkState();
  // A partial check changes no enabling but still marks the data set modified. A request enables
  // the kind options, the letter list, the labels and all four boxes, and disables the SCF,
  // potential, iteration and occupation frames.
  if (estado != Qt::PartiallyChecked) {
    const bool pedida = estado == Qt::Checked;
    for (QWidget* control : std::initializer_list<QWidget*>{opttipoint[0], opttipoint[1], Lb, Cmbtipoint, Lb1[0],
                                                            Lb1[1], Lb1[2], txtint[1], txtint[2], txtint[3], txtint[4]})
      control->setEnabled(pedida);
    for (QWidget* marco : std::initializer_list<QWidget*>{frmscf, frmpotextern, frmiterat, frmnoc})
      marco->setEnabled(!pedida);
    if (pedida) colorea_grupo(opttipoint, opttipoint[1]->isChecked() ? 1 : 0);
  }
  marca_modificado();
}

void PaginaGeneral::opttipoint_Click(int Index) {
  while (Cmbtipoint->count() > 0) Cmbtipoint->removeItem(Cmbtipoint->count() - 1);
  const bool bielectronica = Index == 1;
  Cmbtipoint->addItems(bielectronica ? QStringList{"J"} : QStringList{"S", "T", "V", "H", "X", "Y", "Z"});
  Cmbtipoint->setCurrentIndex(0);
  // ( i j | k l ) or ( i | j ), each box in the middle of its half.
  const int desplazamiento = bielectronica ? 0 : 195;
  txtint[1]->move(platform_qt::to_pixels(2385 + desplazamiento), txtint[1]->y());
  txtint[3]->move(platform_qt::to_pixels(3075 + desplazamiento), txtint[3]->y());
  txtint[2]->setVisible(bielectronica);
  txtint[4]->setVisible(bielectronica);
  colorea_grupo(opttipoint, Index);
  marca_modificado();
}

}  // namespace brelto
