// Every text of the editing pages and of the basis-function window can be
// read at Qt's own fonts: no caption cut by its control, no control on its
// frame's border, no text control over another, no grid cell too narrow for
// its number. The pages show a read data set with orbitals read back, so
// that the coefficient cells hold real results.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "generator/editor/pages/funciones/frmfbase.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/general/marco_ocupaciones.h"
#include "generator/shared_state/mdkalp.h"
#include "generator/editor/pages/funciones/pagina_funciones.h"
#include "generator/editor/pages/general/pagina_general.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/editor/pages/funciones/tabla_filas_fb.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/flex_grid.h"
#include "tests/generator/support/controles_funciones.h"
#include "tests/generator/support/fixtures.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_general.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/controles_portada.h"

using namespace brelto;

using generator_test::controles_portada;

using generator_test::controles;

namespace {

QString nombre(const QWidget& control) {
  QString texto;
  if (const auto* etiqueta = qobject_cast<const QLabel*>(&control)) texto = etiqueta->text();
  if (const auto* boton = qobject_cast<const QAbstractButton*>(&control)) texto = boton->text();
  if (const auto* lista = qobject_cast<const QComboBox*>(&control))
    texto = lista->currentIndex() < 0 ? lista->placeholderText() : lista->currentText();
  return QString(control.metaObject()->className()) + " \"" + texto + "\"";
}

// The size a caption's text takes, and the part of its control the style
// draws it in, aligned there as the control aligns it; none when the control
// shows no text.
struct Texto {
  QSize tamano;
  QRect area;
  Qt::Alignment alineacion;
  // Where the text stands, in the control's parent.
  QRect sitio(const QWidget& control) const {
    const QSize dentro = tamano.boundedTo(area.size());
    return QStyle::alignedRect(Qt::LeftToRight, alineacion, dentro, area).translated(control.pos());
  }
};

// The width of a text's ink: what is cut when a control is too narrow.
QSize tinta(const QFontMetrics& medidas, QString texto) {
  return {medidas.boundingRect(texto.remove('&')).width(), medidas.height()};
}

std::optional<Texto> texto_de(const QWidget& control) {
  const QFontMetrics medidas = control.fontMetrics();
  QStyle& estilo = *control.style();
  if (const auto* etiqueta = qobject_cast<const QLabel*>(&control)) {
    if (etiqueta->text().isEmpty()) return std::nullopt;
    // A wrapped text fits its width by wrapping; its lines need their height.
    if (etiqueta->wordWrap())
      return Texto{QSize(etiqueta->width(), etiqueta->heightForWidth(etiqueta->width())), etiqueta->rect(),
                   Qt::AlignLeft | Qt::AlignTop};
    return Texto{tinta(medidas, etiqueta->text()), etiqueta->contentsRect(), etiqueta->alignment()};
  }
  if (const auto* boton = qobject_cast<const QAbstractButton*>(&control)) {
    if (boton->text().isEmpty()) return std::nullopt;
    const QSize tamano = tinta(medidas, boton->text());
    QStyleOptionButton opcion;
    opcion.initFrom(boton);
    opcion.text = boton->text();
    if (qobject_cast<const QRadioButton*>(boton))
      return Texto{tamano, estilo.subElementRect(QStyle::SE_RadioButtonContents, &opcion, boton),
                   Qt::AlignLeft | Qt::AlignVCenter};
    if (qobject_cast<const QCheckBox*>(boton))
      return Texto{tamano, estilo.subElementRect(QStyle::SE_CheckBoxContents, &opcion, boton),
                   Qt::AlignLeft | Qt::AlignVCenter};
    if (qobject_cast<const QPushButton*>(boton))
      return Texto{tamano, estilo.subElementRect(QStyle::SE_PushButtonContents, &opcion, boton), Qt::AlignCenter};
    const int marco = estilo.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, boton);
    return Texto{tamano, boton->rect().adjusted(marco, marco, -marco, -marco), Qt::AlignCenter};
  }
  if (const auto* lista = qobject_cast<const QComboBox*>(&control)) {
    QStyleOptionComboBox opcion;
    opcion.initFrom(lista);
    opcion.editable = lista->isEditable();
    const QString mostrado = lista->currentIndex() < 0 ? lista->placeholderText() : lista->currentText();
    return Texto{tinta(medidas, mostrado),
                 estilo.subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, lista),
                 Qt::AlignLeft | Qt::AlignVCenter};
  }
  return std::nullopt;
}

QString medida(const QRect& rect) {
  return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// What a person cannot read on what the window shows of raiz, one line a fault.
QStringList faltas(const QWidget& raiz) {
  QStringList halladas;
  const QList<QWidget*> controles = raiz.findChildren<QWidget*>();
  auto visible = [&raiz](const QWidget& control) { return control.isVisibleTo(&raiz); };
  for (const QWidget* control : controles) {
    if (!visible(*control)) continue;
    if (texto_de(*control) && !control->parentWidget()->rect().contains(control->geometry()))
      halladas << nombre(*control) + " at " + medida(control->geometry()) + " is cut by the edge of its " +
                      control->parentWidget()->metaObject()->className();
    if (const std::optional<Texto> texto = texto_de(*control))
      if (texto->tamano.width() > texto->area.width() || texto->tamano.height() > texto->area.height())
        halladas << nombre(*control) + " needs " +
                        QString("%1x%2").arg(texto->tamano.width()).arg(texto->tamano.height()) + ", has " +
                        QString("%1x%2").arg(texto->area.width()).arg(texto->area.height());
    if (const auto* marco = qobject_cast<const platform_qt::CaptionFrame*>(control->parentWidget()))
      if (!marco->inside().contains(control->geometry()))
        halladas << nombre(*control) + " at " + medida(control->geometry()) + " leaves the inside " +
                        medida(marco->inside()) + " of \"" + marco->title() + "\"";
    // A cell's text stands within a margin on either side, left of the grid line.
    if (const auto* rejilla = qobject_cast<const platform_qt::FlexGrid*>(control))
      for (int c = 0; c < rejilla->columnCount(); ++c)
        for (int r = 0; r < rejilla->rowCount(); ++r) {
          const int margen = rejilla->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rejilla) + 1;
          const int ancho = rejilla->fontMetrics().horizontalAdvance(rejilla->text(r, c)) + 2 * margen + 1;
          if (ancho > rejilla->columnWidth(c))
            halladas << QString("grid cell %1,%2 \"%3\" needs %4, column has %5")
                            .arg(r)
                            .arg(c)
                            .arg(rejilla->text(r, c))
                            .arg(ancho)
                            .arg(rejilla->columnWidth(c));
        }
  }
  // Texts side by side must not run into each other.
  for (qsizetype i = 0; i < controles.size(); ++i)
    for (qsizetype j = i + 1; j < controles.size(); ++j) {
      const QWidget& uno = *controles[i];
      const QWidget& otro = *controles[j];
      if (uno.parentWidget() != otro.parentWidget() || !visible(uno) || !visible(otro)) continue;
      const std::optional<Texto> de_uno = texto_de(uno);
      const std::optional<Texto> de_otro = texto_de(otro);
      if (de_uno && de_otro && de_uno->sitio(uno).intersects(de_otro->sitio(otro)))
        halladas << nombre(uno) + " at " + medida(de_uno->sitio(uno)) + " covers " + nombre(otro) + " at " +
                        medida(de_otro->sitio(otro));
    }
  return halladas;
}

}  // namespace

class TextosLegibles : public QObject {
  Q_OBJECT

 private:
  generator_test::TestBench banco;
  std::unique_ptr<frmportada> portada;

  QString escribe(const QString& ruta, const QByteArray& bytes) {
    QFile file(ruta);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
  }

  // The window part a row names, brought to the front as a user would.
  QWidget& muestra(const QString& parte) {
    frmportada& p = *portada;
    if (parte == "frmfbase") {
      generator_test::controles_funciones(generator_test::funciones_de(p)).filas->fila(1).btrada1->click();
      return generator_test::editor_de_funciones(p);
    }
    const QStringList pestanas = parte.split(" / ");
    controles_portada(p).SSTab1->setCurrentIndex(pestanas[0].toInt());
    if (pestanas[0] == "1")
      generator_test::controles_nucleos(generator_test::nucleos_de(p)).sstab2->setCurrentIndex(pestanas[1].toInt());
    if (pestanas[0] == "2")
      generator_test::controles_funciones(generator_test::funciones_de(p)).SSTab3->setCurrentIndex(pestanas[1].toInt());
    return *controles_portada(p).SSTab1;
  }

 private slots:
  // Helium in five functions, its orbitals read back from the engine's result.
  void init() {
    banco.start();
    portada = std::make_unique<frmportada>();
    generator_test::ScriptedServices& servicios = banco.services();
    const QString datos = escribe(mdkalp.dir_datos + "he5.dat", generator_test::fixture("examples/helio_clementi.dat"));
    servicios.file_chooser.script.expect(mdkalp.dir_datos + " Archivos de datos (*.dat);;Todos los archivos (*.*)",
                                         datos);
    portada->abrefich_Click();
    const QString resultado =
        escribe(mdkalp.dir_result + "he5.RES", generator_test::fixture("tests/fixtures/resultados/he5.RES"));
    servicios.file_chooser.script.expect(mdkalp.dir_result + " Archivos de datos (*.res)", resultado);
    controles(generator_test::pagina_general_de(*portada)).ocupaciones.btleeres->click();
    portada->show();
  }
  void cleanup() {
    portada.reset();
    const QString problemas = banco.finish();
    QVERIFY2(problemas.isEmpty(), qPrintable(problemas));
  }

  void everyTextCanBeRead_data() {
    QTest::addColumn<QString>("parte");
    QTest::newRow("General") << "0";
    QTest::newRow("Núcleos, General") << "1 / 0";
    QTest::newRow("Núcleos, first nucleus") << "1 / 1";
    QTest::newRow("Funciones de Base, Datos Generales") << "2 / 0";
    QTest::newRow("Funciones de Base, rows") << "2 / 1";
    QTest::newRow("basis-function window") << "frmfbase";
  }
  void everyTextCanBeRead() {
    QFETCH(QString, parte);
    const QStringList halladas = faltas(muestra(parte));
    for (const QString& falta : halladas) qWarning().noquote() << falta;
    QVERIFY(halladas.isEmpty());
  }

  // A typed coefficient widens its column as the read ones do; filling the
  // matrix with zeros brings the columns back to their own width.
  void coefficientColumnsFollowTheirNumbers() {
    MarcoOcupaciones& marco = *controles(generator_test::pagina_general_de(*portada)).frmnoc;
    const generator_test::ControlesOcupaciones en_marco(marco);
    platform_qt::FlexGrid& grid = *en_marco.gridcoc;
    const int ancho_propio = grid.columnWidth(0);
    QVERIFY(grid.columnWidth(1) > ancho_propio);
    en_marco.btmnula->click();
    for (int c = 1; c < grid.columnCount(); ++c) QCOMPARE(grid.columnWidth(c), ancho_propio);
    grid.setCurrentCell(1, 3);
    marco.gridcoc_Click();
    en_marco.txtcoc->setText("-0.0099407");
    QCOMPARE(mdkalp.caso.coef_alfa[0][3], QString("-0.0099407"));
    QVERIFY(grid.fontMetrics().horizontalAdvance("-0.0099407") < grid.columnWidth(3));
    QCOMPARE(grid.columnWidth(2), ancho_propio);
  }
};

QTEST_MAIN(TextosLegibles)
#include "textos_legibles_test.moc"
