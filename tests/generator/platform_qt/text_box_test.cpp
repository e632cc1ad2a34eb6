#include "generator/platform_qt/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>
#include <algorithm>

#include "generator/platform_qt/events.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

namespace {

// The ways a user puts text into a box.
enum class Entrada { teclas, ctrl_v, shift_insert, menu_pegar, soltar, metodo_de_entrada };

// What the user brings in through one way, the cursor at the end of the text
// or over the selection that `seleccion` characters from the end make.
void introduce(platform_qt::TextBox& caja, Entrada entrada, const QString& texto, int seleccion) {
  caja.setCursorPosition(static_cast<int>(caja.text().size()));
  caja.cursorBackward(true, seleccion);
  switch (entrada) {
    case Entrada::teclas: QTest::keyClicks(&caja, texto); break;
    case Entrada::ctrl_v:
      QGuiApplication::clipboard()->setText(texto);
      QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
      break;
    case Entrada::shift_insert:
      QGuiApplication::clipboard()->setText(texto);
      QTest::keyClick(&caja, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Entrada::menu_pegar: {
      QGuiApplication::clipboard()->setText(texto);
      QContextMenuEvent pulsado(QContextMenuEvent::Mouse, QPoint(2, 2), caja.mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(&caja, &pulsado);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      QVERIFY(menu);
      const QList<QAction*> entradas = menu->actions();
      const auto pegar = std::find_if(entradas.begin(), entradas.end(),
                                      [](const QAction* entrada) { return entrada->text().startsWith("&Paste"); });
      QVERIFY(pegar != entradas.end());
      (*pegar)->trigger();
      menu->close();
      break;
    }
    case Entrada::soltar: {
      caja.deselect();
      QMimeData arrastrado;
      arrastrado.setText(texto);
      // A drop reaches only the widget that took the drag's entry.
      const QPoint donde(caja.width() - 2, 5);
      QDragEnterEvent entra(donde, Qt::CopyAction, &arrastrado, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&caja, &entra);
      QDropEvent soltado(donde, Qt::CopyAction, &arrastrado, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&caja, &soltado);
      break;
    }
    case Entrada::metodo_de_entrada: {
      QInputMethodEvent compuesto;
      compuesto.setCommitString(texto);
      QApplication::sendEvent(&caja, &compuesto);
      break;
    }
  }
}

}  // namespace

class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QGuiApplication::clipboard()->clear(); }

  // The limit counts the text the user would leave: what is selected is
  // replaced, so it frees its room; what fits goes in, the rest is dropped.
  void whatTheUserPutsInStopsAtTheLimit_data() {
    QTest::addColumn<int>("limite");
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<int>("entrada");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("seleccion");
    QTest::addColumn<QString>("final");
    const auto fila = [](const char* nombre, int limite, const char* inicial, Entrada entrada, const char* texto,
                         int seleccion, const char* final) {
      QTest::newRow(nombre) << limite << inicial << static_cast<int>(entrada) << texto << seleccion << final;
    };
    fila("keys up to the limit", 4, "1", Entrada::teclas, "23456", 0, "1234");
    fila("keys over a selection", 4, "1234", Entrada::teclas, "567", 2, "1256");
    fila("Ctrl+V inserts what fits", 5, "0.", Entrada::ctrl_v, "123456789", 0, "0.123");
    fila("Shift+Insert inserts what fits", 5, "0.", Entrada::shift_insert, "123456789", 0, "0.123");
    fila("context menu paste inserts what fits", 5, "0.", Entrada::menu_pegar, "123456789", 0, "0.123");
    fila("a paste over a selection", 4, "-0.0", Entrada::ctrl_v, "12345", 3, "-123");
    fila("a paste into a full box", 4, "1234", Entrada::ctrl_v, "5", 0, "1234");
    fila("a drop inserts what fits", 4, "12", Entrada::soltar, "3456", 0, "1234");
    fila("an input method's text is cut", 4, "12", Entrada::metodo_de_entrada, "3456", 0, "1234");
    fila("no limit", 0, "12", Entrada::ctrl_v, "3456789", 0, "123456789");
  }
  void whatTheUserPutsInStopsAtTheLimit() {
    QFETCH(int, limite);
    QFETCH(QString, inicial);
    QFETCH(int, entrada);
    QFETCH(QString, texto);
    QFETCH(int, seleccion);
    QFETCH(QString, final);
    QWidget ventana;
    auto* caja = new platform_qt::TextBox(inicial, &ventana);
    caja->set_typing_limit(limite);
    ventana.show();
    WAIT_FOR(generator_test::waited_exposed(&ventana), "the window shown");
    caja->setFocus();
    introduce(*caja, static_cast<Entrada>(entrada), texto, seleccion);
    QCOMPARE(caja->text(), final);
  }

  // Code sets a text longer than the limit whole: the user may shorten it
  // and replace a selection in it, but not lengthen it.
  void aTextSetByCodeIsKeptWhole() {
    platform_qt::TextBox caja;
    caja.set_typing_limit(16);
    QSignalSpy cambios(&caja, &QLineEdit::textChanged);
    caja.setText("0.00000000000000001");
    QCOMPARE(caja.text(), QString("0.00000000000000001"));
    QCOMPARE(cambios.count(), 1);
    QTest::keyClicks(&caja, "5");
    QGuiApplication::clipboard()->setText("5");
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(caja.text(), QString("0.00000000000000001"));
    caja.end(false);
    QTest::keyClick(&caja, Qt::Key_Backspace);
    QCOMPARE(caja.text(), QString("0.0000000000000000"));
    caja.setSelection(0, 18);
    QTest::keyClicks(&caja, "12");
    QCOMPARE(caja.text(), QString("12"));
    QTest::keyClick(&caja, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(caja.text(), QString("0.0000000000000000"));
  }

  // A box narrower than its text: what code sets shows from its first
  // character, the same text set again too (after the cursor moved into it
  // or it was selected); what the user types keeps the cursor after it, and
  // a cursor code places after setting the text stays there.
  void aTextSetByCodeShowsItsStart_data() {
    QTest::addColumn<QString>("pasos");
    QTest::addColumn<int>("cursor");
    QTest::newRow("set") << "set" << 0;
    QTest::newRow("set, moved into, set again") << "set middle set" << 0;
    QTest::newRow("typed, then set") << "type set" << 0;
    QTest::newRow("set, selected, set again") << "set select set" << 0;
    QTest::newRow("typed") << "type" << 19;
    QTest::newRow("set, then placed at the end") << "set end" << 19;
  }
  void aTextSetByCodeShowsItsStart() {
    QFETCH(QString, pasos);
    QFETCH(int, cursor);
    const QString largo = "0.00000000000000001";
    QWidget ventana;
    auto* caja = new platform_qt::TextBox(&ventana);
    caja->setGeometry(0, 0, 60, 24);
    caja->setAlignment(Qt::AlignRight);
    ventana.show();
    WAIT_FOR(generator_test::waited_exposed(&ventana), "the window shown");
    caja->setFocus();
    for (const QString& paso : pasos.split(' ')) {
      if (paso == "set") caja->setText(largo);
      if (paso == "middle") caja->setCursorPosition(5);
      if (paso == "end") caja->end(false);
      if (paso == "type") QTest::keyClicks(caja, "9.00000000000000009");
      if (paso == "select") caja->selectAll();
      caja->grab();  // the box scrolls its text as it paints
    }
    QCOMPARE(caja->cursorPosition(), cursor);
    // The character under the left edge: the first, or one near the end.
    const int bajo_el_borde = caja->cursorPositionAt(QPoint(caja->contentsRect().left() + 2, caja->height() / 2));
    QCOMPARE(bajo_el_borde == 0, cursor == 0);
  }

  // A text the box cannot show whole, as one read from a file, shows whole
  // in its tooltip; the tooltip goes when the text fits, by a shorter text
  // or a wider box, and a tooltip the caller set stays.
  void aTextTooLongForTheBoxShowsInItsTooltip() {
    const QString largo = "0.00000000000000001";
    QWidget ventana;
    auto* caja = new platform_qt::TextBox(&ventana);
    caja->setGeometry(0, 0, 60, 24);
    ventana.show();  // a hidden box hears of its resize only when shown
    WAIT_FOR(generator_test::waited_exposed(&ventana), "the window shown");
    caja->setText(largo);
    QCOMPARE(caja->toolTip(), largo);
    caja->setText("0.1");
    QCOMPARE(caja->toolTip(), QString());
    caja->setText(largo);
    caja->resize(400, 24);
    QCOMPARE(caja->toolTip(), QString());
    caja->setToolTip("Nivel");
    caja->setText("0.2");
    QCOMPARE(caja->toolTip(), QString("Nivel"));
  }

  // A key filter runs before the box: a key it lets through or changes is
  // still held to the limit, and it sees the keys the limit then drops.
  void keyFiltersSeeEveryKeyAndTheLimitStillHolds() {
    platform_qt::TextBox caja("1,2");
    caja.set_typing_limit(4);
    int vistas = 0;
    platform_qt::on_key_press(&caja, [&vistas](std::int16_t& tecla) {
      ++vistas;
      if (tecla == ',') tecla = '.';
    });
    caja.setCursorPosition(3);
    QTest::keyClicks(&caja, ",,,");
    QCOMPARE(caja.text(), QString("1,2."));
    QCOMPARE(vistas, 3);
  }
};

QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
