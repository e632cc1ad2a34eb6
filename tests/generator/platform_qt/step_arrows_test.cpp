/*
 * Tests StepArrows, an up-down control. With a line edit as its buddy, each step moves the edit's
 * number by the increment and keeps it within the range. It emits changed only when the text
 * changes, and then up or down. Without a buddy, its two tool buttons only emit up and down.
 */
#include "generator/platform_qt/step_arrows.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using platform_qt::StepArrows;

class Arrows : public QObject {
  Q_OBJECT

 private slots:
  void upDownStepsItsBoxWithinItsRange_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");
    // Range 0..10, as an up-down one step past its box's bound of 9.
    QTest::newRow("up") << "5" << 1 << +1 << "6" << true;
    QTest::newRow("down") << "5" << 1 << -1 << "4" << true;
    QTest::newRow("up to one past the bound") << "9" << 1 << +1 << "10" << true;
    QTest::newRow("up at the top") << "10" << 1 << +1 << "10" << false;
    QTest::newRow("down at the bottom") << "0" << 1 << -1 << "0" << false;
    // 8 + 5 = 13 lies past 10, so the step stops at 10; likewise 3 - 5 stops at 0.
    QTest::newRow("a step that would pass stops at the top") << "8" << 5 << +1 << "10" << true;
    QTest::newRow("a step that would pass stops at the bottom") << "3" << 5 << -1 << "0" << true;
    // 25 lies outside the range, and the result 9 is the top, 10, less one step.
    QTest::newRow("typed beyond the range") << "25" << 1 << -1 << "9" << true;
    // Text that is not a number is not read. The step starts from the last value the box held, 4,
    // and gives 5.
    QTest::newRow("not a number: steps from the last value") << "abc" << 1 << +1 << "5" << true;
  }
  void upDownStepsItsBoxWithinItsRange() {
    QFETCH(QString, before);
    QFETCH(int, increment);
    QFETCH(int, direction);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    QLineEdit box("4");
    StepArrows arrows;
    arrows.set_buddy(&box, increment, 0, 10);
    box.setText(before);
    QStringList order;
    // All three lambdas log into one list, so the comparison checks the order of the signals as
    // well as which ones fired.
    connect(&arrows, &StepArrows::changed, this, [&] { order << "changed " + box.text(); });
    connect(&arrows, &StepArrows::up, this, [&] { order << "up"; });
    connect(&arrows, &StepArrows::down, this, [&] { order << "down"; });
    direction > 0 ? arrows.step_up() : arrows.step_down();
    QCOMPARE(box.text(), after);
    QStringList expected;
    // changed comes first, and only when the text moved; the direction signal follows in every
    // case.
    if (changed) expected << "changed " + after;
    expected << (direction > 0 ? "up" : "down");
    QCOMPARE(order, expected);
  }

  void spinButtonOnlyReports() {
    StepArrows arrows;
    QSignalSpy ups(&arrows, &StepArrows::up);
    QSignalSpy downs(&arrows, &StepArrows::down);
    QSignalSpy changes(&arrows, &StepArrows::changed);
    auto buttons = arrows.findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), 2);
    // In child order the first button acts as up and the second as down, as the counts show.
    buttons[0]->click();
    buttons[0]->click();
    buttons[1]->click();
    QCOMPARE(ups.count(), 2);
    QCOMPARE(downs.count(), 1);
    // With no buddy, nothing is changed.
    QCOMPARE(changes.count(), 0);
  }
};

QTEST_MAIN(Arrows)
#include "step_arrows_test.moc"
