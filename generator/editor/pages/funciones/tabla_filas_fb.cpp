/*
 * Builds and runs the scrollable table of basis-function rows. The constructor first measures the
 * fourteen columns, widening each number box to fit its longest number and moving every later
 * column right by the gain. It then lays out the heading, the background frame, the scrolled frame
 * with its separators and the hidden scroll bar, and makes row 1. Rows are added and removed only
 * at the end of filas_, each new row copying the one before it, while mdkalp.num_filas_fb follows
 * the count. The scrolled frame grows one row step for each row beyond ten, and the scroll bar
 * moves it up by whole rows.
 */
#include "generator/editor/pages/funciones/tabla_filas_fb.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "generator/shared_state/nombres_controles.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/nucleos/nucleos_definidos.h"
#include "generator/platform_qt/events.h"
#include "generator/platform_qt/text_box.h"
#include "generator/platform_qt/text_room.h"
#include "generator/platform_qt/twips.h"
#include "generator/shared_state/filtros_teclado.h"

namespace brelto {

using platform_qt::rect_in_twips;
using platform_qt::to_pixels;

namespace {

// Row 1 of each of the fourteen controls, in twips inside frmscroll1.
constexpr QRect en_fila_1[14] = {{0, 60, 300, 255},     {300, 60, 2250, 255}, {2610, 30, 780, 315},
                                 {3450, 45, 1110, 255}, {4620, 45, 210, 255}, {4830, 0, 450, 315},
                                 {5340, 45, 210, 255},  {5550, 0, 450, 315},  {6060, 45, 210, 255},
                                 {6270, 0, 450, 315},   {6840, 45, 210, 255}, {7050, 0, 700, 315},
                                 {7800, 45, 210, 255},  {8010, 0, 700, 315}};
// Background frame width in twips, scroll bar included; the scrolled frame gets this minus
// ancho_barra.
constexpr int ancho_fondo = 9015;
constexpr int ancho_barra = 255;
// Characters an origin or R0 box must show whole; limite_d is the same for D. Both also serve as
// the typing limit passed to validanumfloat in conecta_fila.
constexpr int limite_origen = 10;
constexpr int limite_d = 7;
// Separators right of: number and radial, Definir, angular, centre.
constexpr int separadores[4] = {2580, 3420, 4590, 6780};

// The boxes among the fourteen controls, and the longest number of each.
constexpr int caja_x = 5, caja_y = 7, caja_z = 9, caja_r = 11, caja_d = 13;
// The "R:" label, first control of the cut-off columns: how far it moved is the total growth of
// the x, y and z boxes.
constexpr int lbra1_control = 10;
// Number of characters a control's box is sized for; 0 for the labels and the button, which keep
// their design width.
int largo_de_caja(int control) {
  if (control == caja_d) return limite_d;
  return control == caja_x || control == caja_y || control == caja_z || control == caja_r ? limite_origen : 0;
}

QToolButton* ribbon(const QString& texto, const QString& ayuda, QWidget* padre) {
  auto* hecho = new QToolButton(padre);
  hecho->setText(texto);
  hecho->setToolTip(ayuda);
  hecho->setCheckable(true);
  return hecho;
}

}  // namespace

// Index c here is control c of en_fila_1 and columnas_; crea_fila's copy and quita_fila_fb's
// deletes rely on this order.
std::array<QWidget*, 14> FilaFb::controles() const {
  return {lbnumfb1, lbradiala1, btrada1, lbanga1, lbxa1,   textxa1, lbya1,
          textya1,  lbza1,      textza1, lbra1,   textra1, lbda1,   textda1};
}

TablaFilasFb::TablaFilasFb(QWidget* parent) : QWidget(parent) {
  frmfondo1 = new QWidget(this);
  frmscroll1 = new QWidget(frmfondo1);
  // Measured before the heading, since create_heading reads corrimiento and ancho_extra_.
  mide_columnas();
  create_heading();
  frmfondo1->setGeometry(rect_in_twips(60, 420, ancho_fondo, filas_visibles * paso_fila_twips));
  // The twips geometry is set first, then the width grows by ancho_extra_ pixels.
  frmfondo1->resize(frmfondo1->width() + ancho_extra_, frmfondo1->height());
  frmscroll1->setGeometry(rect_in_twips(0, 0, ancho_fondo - ancho_barra, alto_frmscroll1_));
  frmscroll1->resize(frmscroll1->width() + ancho_extra_, frmscroll1->height());
  for (int i = 0; i < 4; ++i) {
    ssline1[i] = new QFrame(frmscroll1);
    ssline1[i]->setFrameShape(QFrame::VLine);
    ssline1[i]->setFrameShadow(QFrame::Sunken);
  }
  VScroll1 = new QScrollBar(Qt::Vertical, frmfondo1);
  VScroll1->setGeometry(rect_in_twips(ancho_fondo - ancho_barra, 0, ancho_barra, filas_visibles * paso_fila_twips));
  // The bar moves right along with the widened frames.
  VScroll1->move(VScroll1->x() + ancho_extra_, 0);
  // An empty range, and hidden, until an eleventh row exists.
  VScroll1->setRange(0, 0);
  VScroll1->hide();
  connect(VScroll1, &QScrollBar::valueChanged, this, &TablaFilasFb::VScroll1_Change);
  // Puts the separators at the scrolled frame's full height.
  cambia_alto(alto_frmscroll1_);
  crea_fila(1, nullptr);
  name_controls();
}

// corrido holds the pixels gained so far. Each box is measured with a scratch TextBox at its
// shifted design place, given room for its longest number, and its gain over the design width is
// added to corrido. Example: a box designed at 30 px that needs 80 px for 10 characters moves
// every later control 50 px right.
void TablaFilasFb::mide_columnas() {
  int corrido = 0;
  for (int control = 0; control < 14; ++control) {
    const QRect& r = en_fila_1[control];
    QRect sitio = rect_in_twips(r.x(), r.y(), r.width(), r.height()).translated(corrido, 0);
    if (const int largo = largo_de_caja(control)) {
      platform_qt::TextBox medida(frmscroll1);
      medida.setGeometry(sitio);
      sitio.setWidth(platform_qt::room_for_characters(medida, largo));
      corrido += sitio.width() - to_pixels(r.width());
    }
    columnas_[control] = sitio;
  }
  ancho_extra_ = corrido;
}

// E.g. for lbra1_control this is the sum of what the x, y and z boxes grew.
int TablaFilasFb::corrimiento(int control) const { return columnas_[control].x() - to_pixels(en_fila_1[control].x()); }

// Only y depends on the row, paso_fila_twips lower per row (row 3 sits 926 twips below row 1); x
// and width come from the measured columns.
QRect TablaFilasFb::geometria(int control, int fila) const {
  const QRect& r = en_fila_1[control];
  const QRect en_su_fila = rect_in_twips(r.x(), r.y() + paso_fila_twips * (fila - 1), r.width(), r.height());
  return {columnas_[control].x(), en_su_fila.y(), columnas_[control].width(), en_su_fila.height()};
}

void TablaFilasFb::create_heading() {
  const char* titulos[] = {"Parte Radial", "Parte Angular", "Posición", "Funciones Recortadas"};
  const QRect sitios[] = {{360, 60, 2220, 300}, {3480, 60, 1110, 300}, {4650, 60, 1800, 300}, {6840, 60, 1560, 300}};
  for (int i = 0; i < 4; ++i) {
    sstit1[i] = new QLabel(titulos[i], this);
    sstit1[i]->setAlignment(Qt::AlignCenter);
    sstit1[i]->setFrameShape(QFrame::Panel);
    sstit1[i]->setFrameShadow(QFrame::Raised);
    sstit1[i]->setGeometry(rect_in_twips(sitios[i].x(), sitios[i].y(), sitios[i].width(), sitios[i].height()));
  }
  // The centre's heading spans its grown boxes; the cut-off's moves with them.
  const int centro_crecido = corrimiento(lbra1_control);
  sstit1[2]->resize(sstit1[2]->width() + centro_crecido, sstit1[2]->height());
  // The centre's growth moves the cut-off heading right; it widens by the rest of ancho_extra_,
  // which is what the R0 and D boxes grew.
  sstit1[3]->setGeometry(
      sstit1[3]->geometry().translated(centro_crecido, 0).adjusted(0, 0, ancho_extra_ - centro_crecido, 0));
  btcentrafb = ribbon("N", "Centra las funciones de base en los núcleos", this);
  btcentrafb->setGeometry(rect_in_twips(6480, 60, 300, 300).translated(centro_crecido, 0));
  // toggled also fires on setChecked, so centra() runs btcentrafb_Click too.
  connect(btcentrafb, &QToolButton::toggled, this, &TablaFilasFb::btcentrafb_Click);
  btchain = ribbon("=", "Cambia la columna completa si está activado", this);
  // The chain toggle sits past the widened cut-off columns, so it moves by the whole ancho_extra_.
  btchain->setGeometry(rect_in_twips(8430, 60, 300, 300).translated(ancho_extra_, 0));
  make_room_in_heading();
}

// Two headings need more than their columns at Qt's fonts. "Parte Angular"
// grows about the middle of its column, into room "Posición" does not need;
// "Funciones Recortadas" grows to the right, and its toggle moves along.
void TablaFilasFb::make_room_in_heading() {
  constexpr int hueco_titulos = 60;  // twips between two headings
  constexpr int hueco_boton = 30;    // and between a heading and its toggle
  QLabel& angular = *sstit1[1];
  QLabel& posicion = *sstit1[2];
  QLabel& recortadas = *sstit1[3];
  const int centro = angular.geometry().center().x();
  platform_qt::grow_to_text(angular);
  // Moved back so its old centre stays its centre after growing.
  angular.move(centro - angular.width() / 2, angular.y());
  QRect sitio = posicion.geometry();  // its right end stays
  // Posición's left edge only ever moves right, and only enough to leave hueco_titulos after Parte
  // Angular.
  sitio.setLeft(std::max(sitio.left(), platform_qt::x_after(angular, hueco_titulos)));
  posicion.setGeometry(sitio);
  platform_qt::grow_to_text(recortadas);
  // The toggle also only moves right, keeping hueco_boton after the grown heading.
  btchain->move(std::max(btchain->x(), platform_qt::x_after(recortadas, hueco_boton)), btchain->y());
}

// Controls are made in the order of controles(). Without a model, R0 and D start disabled; with
// one, enabled state, tooltip and box text are copied control by control.
void TablaFilasFb::crea_fila(int i, const FilaFb* modelo) {
  FilaFb fila;
  auto etiqueta = [&](QLabel*& hecha, int control, const QString& texto, Qt::Alignment alineado) {
    hecha = new QLabel(texto, frmscroll1);
    hecha->setAlignment(alineado);
    hecha->setGeometry(geometria(control, i));
  };
  auto caja = [&](QLineEdit*& hecha, int control, const QString& texto) {
    hecha = new platform_qt::TextBox(texto, frmscroll1);
    hecha->setAlignment(Qt::AlignRight);
    hecha->setGeometry(geometria(control, i));
  };
  etiqueta(fila.lbnumfb1, 0, QString::number(i), Qt::AlignCenter);
  etiqueta(fila.lbradiala1, 1, "exp(-R)", Qt::AlignCenter);
  fila.btrada1 = new QPushButton("Definir", frmscroll1);
  fila.btrada1->setGeometry(geometria(2, i));
  etiqueta(fila.lbanga1, 3, "S", Qt::AlignCenter);
  etiqueta(fila.lbxa1, 4, "X:", Qt::AlignLeft);
  caja(fila.textxa1, 5, "0");
  etiqueta(fila.lbya1, 6, "Y:", Qt::AlignLeft);
  caja(fila.textya1, 7, "0");
  etiqueta(fila.lbza1, 8, "Z:", Qt::AlignLeft);
  caja(fila.textza1, 9, "0");
  etiqueta(fila.lbra1, 10, "R:", Qt::AlignLeft);
  caja(fila.textra1, 11, "");
  etiqueta(fila.lbda1, 12, "D:", Qt::AlignLeft);
  caja(fila.textda1, 13, "");
  if (!modelo) {
    for (QWidget* corte : {static_cast<QWidget*>(fila.textra1), static_cast<QWidget*>(fila.textda1)})
      corte->setEnabled(false);
  } else {
    // The new row is the row before it, whole: what it shows is what it holds.
    const auto copias = fila.controles();
    const auto originales = modelo->controles();
    for (std::size_t c = 0; c < copias.size(); ++c) {
      copias[c]->setEnabled(originales[c]->isEnabled());
      copias[c]->setToolTip(originales[c]->toolTip());
      // Only boxes carry their text in this loop; of the labels, just the radial and angular ones
      // are copied below, so the number and the X:/Y:/Z:/R:/D: captions keep their own.
      if (auto* texto = qobject_cast<QLineEdit*>(originales[c]))
        static_cast<QLineEdit*>(copias[c])->setText(texto->text());
    }
    fila.lbradiala1->setText(modelo->lbradiala1->text());
    // The radial label's alignment goes along with its text.
    fila.lbradiala1->setAlignment(modelo->lbradiala1->alignment());
    fila.lbanga1->setText(modelo->lbanga1->text());
  }
  // Pushed before conecta_fila, which reaches the row through fila(i); a deque keeps the earlier
  // rows' references valid.
  filas_.push_back(fila);
  conecta_fila(i);
  // Children made after their parent is already visible stay hidden in Qt until shown.
  for (QWidget* control : fila.controles()) control->show();
}

// Wires the five boxes: origin x, y, z and then R0, D. Only R0 and D pass their column accessor to
// caja_Change, so only they can be copied down the column. Each key goes through validanumfloat
// with its box's limit, and focus selects the whole text once the focus event is over.
void TablaFilasFb::conecta_fila(int i) {
  FilaFb& nueva = fila(i);
  // i can be captured by value: rows come and go only at the end, so a row's index never changes.
  connect(nueva.btrada1, &QPushButton::clicked, this,
          [this, i] { emit definir_pulsado(static_cast<std::int16_t>(i)); });
  const std::function<QLineEdit*(FilaFb&)> columnas[5] = {[](FilaFb& f) { return f.textxa1; },
                                                          [](FilaFb& f) { return f.textya1; },
                                                          [](FilaFb& f) { return f.textza1; },
                                                          [](FilaFb& f) { return f.textra1; },
                                                          [](FilaFb& f) { return f.textda1; }};
  for (int c = 0; c < 5; ++c) {
    QLineEdit* caja = columnas[c](nueva);
    const bool de_corte = c >= 3;
    connect(caja, &QLineEdit::textChanged, this,
            [this, caja, i, columna = de_corte ? columnas[c] : std::function<QLineEdit*(FilaFb&)>()] {
              caja_Change(*caja, columna, i);
            });
    const int limite = c == 4 ? limite_d : limite_origen;
    platform_qt::on_key_press(caja, [this, caja, limite](std::int16_t& tecla) {
      if (validanumfloat(static_cast<std::int16_t>(limite), tecla, caja->text())) emit caso_modificado();
    });
    platform_qt::on_got_focus(caja, [caja] { QTimer::singleShot(0, caja, &QLineEdit::selectAll); });
  }
}

// An emptied box becomes "0"; that setText emits textChanged again, and the second run, with "0",
// does the tooltip and the chain. The tooltip shows the text only from 5 characters on.
void TablaFilasFb::caja_Change(QLineEdit& caja, const std::function<QLineEdit*(FilaFb&)>& columna, int i) {
  if (caja.text().isEmpty()) {
    caja.setText("0");
    return;
  }
  caja.setToolTip(caja.text().size() < 5 ? QString() : caja.text());
  // An R0 or D typed with the chain down goes to the whole column, once.
  if (!columna || !btchain->isChecked() || copiando_columna_) return;
  copiando_columna_ = true;
  for (int j = 1; j <= filas(); ++j)
    if (j != i) columna(fila(j))->setText(caja.text());
  copiando_columna_ = false;
}

// Keeps the height in twips for later growth; the separators span it, and the last one moves with
// the centre's growth.
void TablaFilasFb::cambia_alto(int alto_twips) {
  alto_frmscroll1_ = alto_twips;
  frmscroll1->resize(frmscroll1->width(), to_pixels(alto_twips));
  // The last separator stands before the cut-off's first label.
  for (int i = 0; i < 4; ++i)
    ssline1[i]->setGeometry(
        rect_in_twips(separadores[i], 0, 30, alto_twips).translated(i == 3 ? corrimiento(lbra1_control) : 0, 0));
}

// With at least one row always present, n is filas() + 1 and the new row copies row n - 1. The
// frame grows only past ten rows, and the bar's maximum is n - 10, so 12 rows scroll through
// values 0..2. The new row's exponential parameters copy the previous row's.
void TablaFilasFb::anade_fila_fb() {
  const int n = std::max(filas(), 1) + 1;
  crea_fila(n, &fila(n - 1));
  mdkalp.num_filas_fb = static_cast<std::int16_t>(n);
  if (n > filas_visibles) {
    VScroll1->setMaximum(n - filas_visibles);
    VScroll1->show();
    cambia_alto(alto_frmscroll1_ + paso_fila_twips);
  } else {
    VScroll1->hide();
  }
  mdkalp.fexp[n - 1] = mdkalp.fexp[n - 2];
}

// Never goes below one row. The bar hides once what remains fits in ten rows, and the frame
// shrinks only when the removed row was beyond ten; setMaximum clamps a value past the new end,
// whose change moves the frame back through VScroll1_Change.
void TablaFilasFb::quita_fila_fb() {
  const int m = filas();
  if (m <= 1) return;
  if (m <= filas_visibles + 1) VScroll1->hide();
  mdkalp.num_filas_fb = static_cast<std::int16_t>(m - 1);
  if (m > filas_visibles) {
    cambia_alto(alto_frmscroll1_ - paso_fila_twips);
    VScroll1->setMaximum(m - 1 - filas_visibles);
  }
  for (QWidget* control : filas_.back().controles()) delete control;
  filas_.pop_back();
}

void TablaFilasFb::enlaza(const NucleosDefinidos& nucleos) { nucleos_ = &nucleos; }

// While down, the origin boxes and their labels are disabled and each row whose fbase entry has
// centre 1..max_nucleos takes that nucleus's position. Rows past fbase's size or with centre 0
// keep their texts, and up only enables again. enlaza must have run before a centred row is
// reached, as nucleos_ is dereferenced.
void TablaFilasFb::btcentrafb_Click(bool abajo) {
  for (int i = 1; i <= filas(); ++i) {
    FilaFb& una = fila(i);
    for (int eje = 0; eje < 3; ++eje) {
      una.origen()[eje]->setEnabled(!abajo);
      una.etiquetas_origen()[eje]->setEnabled(!abajo);
    }
    if (!abajo || i > static_cast<int>(mdkalp.caso.fbase.size())) continue;
    if (const int k = mdkalp.caso.fbase[i - 1].centro; k >= 1 && k <= NucleosDefinidos::max_nucleos) {
      const std::array<QString, 3> posicion = nucleos_->posicion(k);
      for (int eje = 0; eje < 3; ++eje) una.origen()[eje]->setText(posicion[eje]);
    }
  }
}

bool TablaFilasFb::centradas() const { return btcentrafb->isChecked(); }

void TablaFilasFb::centra(bool abajo) { btcentrafb->setChecked(abajo); }

void TablaFilasFb::habilita_cadena(bool habilitada) { btchain->setEnabled(habilitada); }

void TablaFilasFb::name_controls() {
  nombra({{frmfondo1, "frmfondo1"},
          {frmscroll1, "frmscroll1"},
          {VScroll1, "VScroll1"},
          {btcentrafb, "btcentrafb"},
          {btchain, "btchain"}});
  nombra(sstit1, "sstit1");
  nombra(ssline1, "ssline1");
}

void TablaFilasFb::VScroll1_Change(int valor) {
  // Value 2 puts the frame 926 twips above the top, showing row 3 first.
  top_frmscroll1_ = -paso_fila_twips * valor;
  frmscroll1->move(0, to_pixels(top_frmscroll1_));
}

}  // namespace brelto
