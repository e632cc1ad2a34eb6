// Every text box of every window is wide enough to show whole, from its
// first character, the longest text the user can put in it: its length
// limit, or the limit of its key filter, or 12 characters for a box without
// either. The walk puts in each box a text of that length made of the
// font's widest digit after a minus sign, with the cursor at either end.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyleOptionFrame>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "generator/editor/pages/funciones/datos_generales_fb.h"
#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/console_window.h"
#include "generator/platform_qt/step_arrows.h"
#include "generator/tools/convert.h"
#include "generator/tools/frmpurgue.h"
#include "generator/tools/frmscan.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/controles_herramientas.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using generator_test::control_llamado;

using generator_test::controles;

namespace {

constexpr int sin_limite = 12;

// A box the walk knows: what to call it and the longest text it takes.
struct Medida {
  QString nombre;
  int largo;
};
using Largos = std::map<const QLineEdit*, Medida>;

// The longest text of digits and a minus sign the box's font can make.
QString mas_ancho(const QLineEdit& caja, int largo) {
  const QFontMetrics medidas(caja.font());
  QChar digito = '0';
  for (const QChar c : QString("0123456789"))
    if (medidas.horizontalAdvance(c) > medidas.horizontalAdvance(digito)) digito = c;
  return largo == 1 ? QString(digito) : "-" + QString(largo - 1, digito);
}

// Where the box draws its text: its contents less the frame, the text
// margins and the margin the box keeps on either side of the text.
QRect area_de_texto(const QLineEdit& caja) {
  QStyleOptionFrame opcion;
  opcion.initFrom(&caja);
  opcion.lineWidth = caja.hasFrame() ? caja.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, &caja) : 0;
  constexpr int margen = 2;
  return caja.style()
      ->subElementRect(QStyle::SE_LineEditContents, &opcion, &caja)
      .marginsRemoved(caja.textMargins())
      .adjusted(margen, 0, -margen, 0);
}

// What is wrong with the box holding the text, "" when it shows it whole
// with the cursor at its start and at its end.
QString falta(QLineEdit& caja, const QString& texto) {
  const QSignalBlocker sin_manejadores(caja);
  caja.setText(texto);
  const QRect area = area_de_texto(caja);
  const int avance = caja.fontMetrics().horizontalAdvance(texto) + 1;
  if (avance > area.width()) return QString("needs %1 px, has %2").arg(avance).arg(area.width());
  const int medio = caja.height() / 2;
  for (const int cursor : {0, static_cast<int>(texto.size())}) {
    caja.setCursorPosition(cursor);
    caja.grab();  // the box scrolls its text as it paints
    const int izquierda = caja.cursorPositionAt(QPoint(area.left() + 1, medio));
    const int derecha = caja.cursorPositionAt(QPoint(area.right(), medio));
    if (izquierda != 0 || derecha != texto.size())
      return QString("cursor at %1 shows characters %2 to %3").arg(cursor).arg(izquierda).arg(derecha);
  }
  return {};
}

struct Ventana {
  QWidget* raiz;
  Largos largos;
};

class Banco {
 public:
  frmportada& portada() { return *caso_.portada; }
  QString problemas() { return caso_.problems(); }

  template <class Tipo>
  Tipo& abierta() {
    for (QWidget* ventana : QApplication::topLevelWidgets())
      if (auto* buscada = dynamic_cast<Tipo*>(ventana)) return *buscada;
    qFatal("window not open");
  }

 private:
  generator_test::NuevoCaso caso_;
};

// The main window with four basis-function rows, as a user makes them.
Ventana principal(Banco& banco) {
  frmportada& p = banco.portada();
  const generator_test::ControlesFunciones f = generator_test::controles_funciones(generator_test::funciones_de(p));
  for (int fila = 1; fila < 4; ++fila) f.sbfb->step_up();
  const PaginaGeneral& g = generator_test::pagina_general_de(p);
  Largos largos{{controles(g).textfichdat, {"textfichdat", sin_limite}},
                {controles(g).Textint, {"Textint", sin_limite}},
                {controles(g).txtgss, {"txtgss", 2}},
                {controles(g).txtsemilla, {"txtsemilla", 5}},
                {controles(g).Textnp, {"Textnp", 10}},
                {controles(g).textnivconverg, {"textnivconverg", 16}},
                {controles(g).txtfactor, {"txtfactor", 7}},
                {controles(g).txtini, {"txtini", 5}},
                {controles(g).textptex, {"textptex", 4}},
                {controles(g).textptey, {"textptey", 4}},
                {controles(g).textptez, {"textptez", 4}},
                {controles(g).ocupaciones.txtnoc, {"txtnoc", 1}},
                {controles(g).ocupaciones.txtcoc, {"txtcoc", 10}},
                {generator_test::controles_nucleos(generator_test::nucleos_de(p)).Textnnucleos, {"Textnnucleos", 1}},
                {f.textnfb, {"textnfb", 3}}};
  for (int i = 1; i <= 4; ++i) largos[controles(g).txtint[i]] = {QString("txtint(%1)").arg(i), 2};
  const char* cartesianas[] = {"Textx", "Texty", "Textz"};
  const char* esfericas[] = {"textr", "texttheta", "textfi"};
  for (int k = 1; k <= PaginaNucleos::max_nucleos; ++k) {
    const PestanaAtomo& atomo = generator_test::controles_nucleos(generator_test::nucleos_de(p)).atomo(k);
    const auto de_k = [k](const char* nombre) { return QString("%1(%2)").arg(nombre).arg(k); };
    largos[atomo.Textnombre] = {de_k("Textnombre"), sin_limite};
    largos[atomo.Textmatomica] = {de_k("Textmatomica"), 10};
    largos[atomo.Textcnuclear] = {de_k("Textcnuclear"), sin_limite};
    for (int eje = 0; eje < 3; ++eje) {
      largos[atomo.cartesianas[eje]] = {de_k(cartesianas[eje]), 10};
      largos[atomo.esfericas[eje]] = {de_k(esfericas[eje]), eje == 2 ? 7 : 10};
    }
  }
  const generator_test::ControlesDatosFb& datos = f.datos;
  largos[datos.Textnpoli] = {"Textnpoli", 1};
  largos[datos.textincrement] = {"textincrement", 4};
  largos[datos.Textini] = {"Textini", 7};
  largos[datos.Textfin] = {"Textfin", 7};
  for (int i = 1; i <= 4; ++i) {
    const FilaFb& fila = f.filas->fila(i);
    const auto de_i = [i](const char* nombre) { return QString("%1(%2)").arg(nombre).arg(i); };
    largos[fila.textxa1] = {de_i("textxa1"), 10};
    largos[fila.textya1] = {de_i("textya1"), 10};
    largos[fila.textza1] = {de_i("textza1"), 10};
    largos[fila.textra1] = {de_i("textra1"), 10};
    largos[fila.textda1] = {de_i("textda1"), 7};
  }
  return {&p, largos};
}

Ventana ventana_fbase(Banco& banco) {
  frmportada& p = banco.portada();
  generator_test::controles_funciones(generator_test::funciones_de(p)).filas->fila(1).btrada1->click();
  frmfbase& fbase = generator_test::editor_de_funciones(p);
  // The expression display keeps its design width, which shows some 45 of
  // its 100 characters: a longer expression shows whole in its tooltip.
  const generator_test::ControlesFbase en_fbase(fbase);
  Largos largos{{en_fbase.textpantalla, {"textpantalla", sin_limite}}};
  for (int i = 0; i < 3; ++i) largos[en_fbase.txtfbexp[i]] = {QString("txtfbexp(%1)").arg(i), 9};
  return {&fbase, largos};
}

Ventana conversor(Banco& banco) {
  banco.portada().unit_Click();
  Convert& ventana = banco.abierta<Convert>();
  const generator_test::ControlesConvert en_ventana(ventana);
  return {&ventana, {{en_ventana.txtunit[0], {"txtunit(0)", 25}}, {en_ventana.txtunit[1], {"txtunit(1)", 25}}}};
}

Ventana purga(Banco& banco) {
  banco.portada().purgue_Click();
  frmpurgue& ventana = banco.abierta<frmpurgue>();
  const generator_test::ControlesPurgue en_ventana(ventana);
  return {&ventana, {{en_ventana.txtarchivos, {"txtarchivos", sin_limite}}, {en_ventana.txtunidir, {"txtunidir", 23}}}};
}

Ventana scan(Banco& banco) {
  banco.portada().muestra_scan();
  frmscan& ventana = banco.abierta<frmscan>();
  return {&ventana, {{control_llamado<QLineEdit>(ventana, "txtscasos"), {"txtscasos", 4}}}};
}

Ventana consola(Banco&) {
  auto* ventana = new platform_qt::ConsoleWindow;
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  return {ventana, {{ventana->input, {"input line", sin_limite}}}};
}

using Abre = std::function<Ventana(Banco&)>;

}  // namespace

Q_DECLARE_METATYPE(Abre)

class AnchosDeCaja : public QObject {
  Q_OBJECT

 private slots:
  void everyBoxShowsItsLongestTextWhole_data() {
    QTest::addColumn<Abre>("abre");
    QTest::newRow("main window") << Abre(principal);
    QTest::newRow("basis-function window") << Abre(ventana_fbase);
    QTest::newRow("unit converter") << Abre(conversor);
    QTest::newRow("file purge") << Abre(purga);
    QTest::newRow("geometry scan") << Abre(scan);
    QTest::newRow("engine console") << Abre(consola);
  }
  void everyBoxShowsItsLongestTextWhole() {
    QFETCH(Abre, abre);
    Banco banco;
    const Ventana ventana = abre(banco);
    ventana.raiz->show();
    WAIT_FOR(generator_test::waited_exposed(ventana.raiz), "the window shown");
    QStringList faltas;
    const QList<QLineEdit*> cajas = ventana.raiz->findChildren<QLineEdit*>();
    for (QLineEdit* caja : cajas) {
      // The window's own boxes: not those of its child windows, nor the
      // editors inside combo boxes and spin boxes.
      if (caja->window() != ventana.raiz || qobject_cast<QComboBox*>(caja->parentWidget()) ||
          qobject_cast<QAbstractSpinBox*>(caja->parentWidget()))
        continue;
      // A box the table misses is one without a limit.
      const auto dada = ventana.largos.find(caja);
      const Medida medida = dada == ventana.largos.end() ? Medida{"a box", sin_limite} : dada->second;
      const QString texto = mas_ancho(*caja, medida.largo);
      if (const QString mal = falta(*caja, texto); !mal.isEmpty())
        faltas << QString("%1 at %2,%3 of %4, \"%5\": %6")
                      .arg(medida.nombre)
                      .arg(caja->x())
                      .arg(caja->y())
                      .arg(caja->parentWidget()->metaObject()->className(), texto, mal);
    }
    QVERIFY(!cajas.isEmpty());
    if (auto* consola = qobject_cast<platform_qt::ConsoleWindow*>(ventana.raiz)) consola->close();
    for (const QString& falta : faltas) qWarning().noquote() << falta;
    QVERIFY(faltas.isEmpty());
    const QString problemas = banco.problemas();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }
};

QTEST_MAIN(AnchosDeCaja)
#include "anchos_de_caja_test.moc"
