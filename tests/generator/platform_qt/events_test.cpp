/*
 * Drives the platform_qt event adapters with real Qt widgets and with synthetic events. It checks
 * the translation of key events to code page 1252 values, and key handlers that may rewrite or
 * drop a key through the reference they receive. It also checks click, focus, mouse, change and
 * pointer callbacks, including the cases where each one must stay silent. Tests that need focus
 * show and activate a window first and wait for generator_test::waited_active, because widgets in
 * an inactive window get no focus events.
 */
#include "generator/platform_qt/events.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include "generator/shared_state/filtros_teclado.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using platform_qt::key_code;

class Events : public QObject {
  Q_OBJECT

 private slots:
  void keyCodesAreThoseOfCodePage1252_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << 8;
    QTest::newRow("Return") << int(Qt::Key_Return) << 0 << "\r" << 13;
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "\x1b" << 27;
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << int(Qt::ControlModifier) << "\x01" << 1;
    QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "\x1a" << 26;
    QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << 55;
    QTest::newRow("point") << int(Qt::Key_Period) << 0 << "." << 46;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << 32;
    QTest::newRow("question mark") << int(Qt::Key_Question) << 0 << "?" << 63;
    // In code page 1252 ñ is 241, the same value it has in Latin-1.
    QTest::newRow("eñe") << int(Qt::Key_Ntilde) << 0 << "ñ" << 241;
    // The euro sign is 128 in code page 1252, which is where Latin-1 has only a control code; this
    // row therefore tells the two apart.
    QTest::newRow("euro") << int(Qt::Key_unknown) << 0 << "€" << 128;
    QTest::newRow("omega, not in the code page") << int(Qt::Key_unknown) << 0 << "Ω" << 0;
    // The key's text alone does not decide the code: Delete and Tab carry a text character and
    // still give 0, as does Ctrl with a digit.
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << "" << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "\x7f" << 0;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << "\t" << 0;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << "" << 0;
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << "1" << 0;
  }
  void keyCodesAreThoseOfCodePage1252() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, code);
    // The event carries both the key and its text, since some rows have no named key (Key_unknown)
    // and others have no text.
    const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCOMPARE(key_code(event), code);
  }

  // Digits are dropped, "a" becomes "b", everything else is kept; keys
  // without a code (the arrows) reach the box untouched.
  void keyPressHandlersKeepChangeOrDropKeys() {
    QLineEdit box;
    QList<int> seen;
    platform_qt::on_key_press(&box, [&](std::int16_t& tecla) {
      seen << tecla;
      if (tecla >= '0' && tecla <= '9') tecla = 0;
      if (tecla == 'a') tecla = 'b';
    });
    // The 1 and the 2 are dropped and the a becomes b, which leaves "xb"; the ñ arrives as code
    // 241 and is kept.
    QTest::keyClicks(&box, "x1a2");
    QKeyEvent ene(QEvent::KeyPress, Qt::Key_Ntilde, Qt::NoModifier, "ñ");
    QApplication::sendEvent(&box, &ene);
    QCOMPARE(box.text(), QString("xbñ"));
    // Left and End carry no code, so the handler never sees them. The first Backspace erases the y
    // typed before ñ, and the second erases ñ at the end. That is why 8 appears twice in seen.
    QTest::keyClick(&box, Qt::Key_Left);
    QTest::keyClicks(&box, "y");
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    QCOMPARE(box.text(), QString("xb"));
    QCOMPARE(seen, QList<int>({'x', '1', 'a', '2', 241, 'y', 8, 8}));
  }

  // Retyping a number over the one in a decimal box, copying it and
  // pasting into it: the box filters the pasted text as it filters keys.
  void editingShortcutsWorkInAFilteredBox_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard_after");
    QTest::newRow("select all, then type") << "" << QStringList{"^A", "3.5"} << "3.5"
                                           << "";
    QTest::newRow("copy") << "" << QStringList{"^A", "^C"} << "3.015"
                          << "3.015";
    QTest::newRow("cut") << "" << QStringList{"^A", "^X"} << ""
                         << "3.015";
    // The filter keeps the sign, the digits and the first point; it drops the letter, the comma,
    // the second point and the newline.
    QTest::newRow("paste over the selection, filtered") << "-1a2,5.6.7\n"
                                                        << QStringList{"^A", "^V"} << "-125.67"
                                                        << "-1a2,5.6.7\n";
    // With no selection the paste goes in at the end: 5 characters plus the first 5 pasted ones
    // make 10, the limit given to filtra_decimal.
    QTest::newRow("paste, no more than the box holds") << "123456789" << QStringList{"^V"} << "3.01512345"
                                                       << "123456789";
    // Undo brings back the text that was there before the selection was typed over.
    QTest::newRow("undo") << "" << QStringList{"^A", "7", "^Z"} << "3.015"
                          << "";
  }
  void editingShortcutsWorkInAFilteredBox() {
    QFETCH(QString, clipboard);
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(QString, clipboard_after);
    // The application clipboard is shared by every row, so each row sets it first. The rows that
    // do not copy or cut expect it to stay as they set it.
    QApplication::clipboard()->setText(clipboard);
    QLineEdit box("3.015");
    // Moving the cursor to the end makes a paste without a selection append to the text.
    box.setCursorPosition(box.text().size());
    platform_qt::on_key_press(&box, [&box](std::int16_t& tecla) { filtra_decimal(10, tecla, box.text()); });
    for (const QString& step : steps) {
      // Qt::Key_A to Qt::Key_Z are consecutive, so "^V" gives Key_A + ('V' - 'A') = Key_A + 21,
      // which is Key_V.
      if (step.startsWith('^'))
        QTest::keyClick(&box, static_cast<Qt::Key>(Qt::Key_A + (step[1].unicode() - 'A')), Qt::ControlModifier);
      else
        QTest::keyClicks(&box, step);
    }
    QCOMPARE(box.text(), text);
    QCOMPARE(QApplication::clipboard()->text(), clipboard_after);
  }

  void aKeyChangedToBackspaceErases() {
    QLineEdit box("abc");
    platform_qt::on_key_press(&box, [](std::int16_t& tecla) {
      // The cursor sits at the end after construction, so turning the key into 8 erases the last
      // character, c.
      if (tecla == 'z') tecla = 8;
    });
    QTest::keyClicks(&box, "z");
    QCOMPARE(box.text(), QString("ab"));
  }

  void changeIsRaisedOnlyForADifferentText() {
    QLineEdit box;
    QSignalSpy changes(&box, &QLineEdit::textChanged);
    box.setText("1.5");
    box.setText("1.5");
    QTest::keyClicks(&box, "0");
    box.setText("1.50");
    // The count is 2: the first setText and the typed 0 change the text, while the repeated
    // setText calls leave it as it is.
    QCOMPARE(changes.count(), 2);
  }

  void clickComesWhenAnOptionBecomesChosenOrACheckBoxChanges() {
    QWidget group;
    auto* first = new QRadioButton("uno", &group);
    auto* second = new QRadioButton("dos", &group);
    auto* check = new QCheckBox("tres", &group);
    QStringList clicks;
    platform_qt::on_click(first, [&] { clicks << "uno"; });
    platform_qt::on_click(second, [&] { clicks << "dos"; });
    platform_qt::on_click(check, [&] { clicks << "tres"; });
    first->setChecked(true);
    first->setChecked(true);
    second->click();
    check->setChecked(true);
    check->click();
    check->setChecked(false);
    // Repeating setChecked(true) and unchecking an already unchecked box raise nothing. The first
    // option losing its check when the second is clicked raises nothing either, while unchecking
    // the box by clicking does.
    QCOMPARE(clicks, QStringList({"uno", "dos", "tres", "tres"}));
  }

  void gotFocusComesWithTheFocus() {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    int focused = 0;
    platform_qt::on_got_focus(second, [&] { ++focused; });
    window.show();
    QApplication::setActiveWindow(&window);
    WAIT_FOR(generator_test::waited_active(&window), "the window active");
    first->setFocus();
    QCOMPARE(focused, 0);
    second->setFocus();
    QCOMPARE(focused, 1);
  }

  void mouseClickNeedsTheLeftButtonReleasedOverTheControl() {
    QLineEdit box;
    // The width of 100 puts the release point at x = 150 outside the box.
    box.resize(100, 20);
    int clicks = 0;
    platform_qt::on_mouse_click(&box, [&clicks] { ++clicks; });
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 1);
    QTest::mouseClick(&box, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks, 1);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(150, 10));  // dragged off it
    QCOMPARE(clicks, 1);
  }

  // Typing tells itself apart from code, also inside a handler that writes
  // the box again.
  void changeTellsTypingFromCode() {
    QLineEdit box;
    QStringList seen;
    platform_qt::on_change(&box, [&](bool typed) {
      seen << box.text() + (typed ? " typed" : " code");
      if (box.text() == "07") box.setText("7");
    });
    // The trace gives "1 code" and " code" from setText and clear, then "0 typed" and "07 typed".
    // The handler's own setText inside the callback gives "7 code", and the paste counts as typed.
    box.setText("1");
    box.clear();
    QTest::keyClicks(&box, "07");
    QApplication::clipboard()->setText("x");
    box.paste();
    QCOMPARE(seen, QStringList({"1 code", " code", "0 typed", "07 typed", "7 code", "7x typed"}));
  }

  // Moving to another control loses the focus; a popup or another window
  // taking the activation does not.
  void lostFocusOnlyToAnotherControl() {
    QWidget window;
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    int lost = 0;
    platform_qt::on_lost_focus(first, [&] { ++lost; });
    window.show();
    QApplication::setActiveWindow(&window);
    WAIT_FOR(generator_test::waited_active(&window), "the window active");
    first->setFocus();
    // Only a real move of focus to another widget counts; these synthetic focus-outs carry the
    // popup and window-activation reasons.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(first, &popup);
    QFocusEvent elsewhere(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(first, &elsewhere);
    QCOMPARE(lost, 0);
    second->setFocus();
    QCOMPARE(lost, 1);
  }

  void pointerEntersAControlOrMovesOverItsBackground() {
    QWidget frame;
    auto* button = new QWidget(&frame);
    QStringList seen;
    platform_qt::on_pointer_enter(button, [&] { seen << "enter"; });
    platform_qt::on_pointer_move(&frame, [&] { seen << "move"; });
    // Tracking must be on, because without it the frame gets no move events while no button is
    // pressed.
    QVERIFY(frame.hasMouseTracking());
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(button, &enter);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &move);
    QCOMPARE(seen, QStringList({"enter", "move"}));
  }
};

QTEST_MAIN(Events)
#include "events_test.moc"
