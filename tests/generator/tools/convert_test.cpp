/*
 * Drives the unit converter window through its controls and checks what it shows and computes: its
 * opening state, energy and length conversions in both directions, how Enter and the unit lists
 * set the direction, the key filter on the value boxes, switching magnitude, and the reference
 * tables and their layout. Each test gets a fresh window built in init() on top of the test bench,
 * and cleanup() fails the test if a scripted service saw an unexpected call. Conversions run
 * either by setting sentido_conversion and clicking the button, or by pressing Enter in a box.
 */
#include "generator/tools/convert.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>
#include <cmath>

#include "generator/shared_state/mdkalp.h"
#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/twips.h"
#include "tests/generator/support/controles_herramientas.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

class Unidades : public QObject {
  Q_OBJECT

  generator_test::TestBench bench;
  // Owned here and reset in cleanup(), so each test starts from a newly built window.
  std::unique_ptr<Convert> window;

  // Builds a ControlesConvert over the current window on each call, so it never refers to a window
  // left over from an earlier test.
  generator_test::ControlesConvert controles() const { return generator_test::ControlesConvert(*window); }

  // Selects a unit in the left (0) or right (1) list the way a user would.
  void choose(int list, int unit) {
    controles().cmb[list]->setCurrentIndex(unit);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices, so the
    // signal is emitted by hand to make the window react as to a click.
    emit controles().cmb[list]->activated(unit);
  }
  // Types text into a value box through real key events, so the window's key handling applies,
  // unlike setText.
  void type(int box, const QString& text) {
    controles().txtunit[box]->setFocus();
    QTest::keyClicks(controles().txtunit[box], text);
  }

 private slots:
  void init() {
    bench.start();
    // Set after bench.start(), because the fresh Mdkalp it installs would overwrite an earlier
    // value, and before the window is built. The colour checks below then expect QColor(0, 0, 192)
    // on the checked magnitude option and black on the other.
    mdkalp.color_resalte = 12582912;
    window = std::make_unique<Convert>(nullptr);
    window->show();
  }
  void cleanup() {
    // The window goes before bench.finish(), so it is destroyed while the fake services and the
    // temporary folder still exist.
    window.reset();
    const QString problems = bench.finish();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
  }

  void opensOnTheConverterWithEnergyHartreeAndCalPerMol() {
    QCOMPARE(window->windowTitle(), QString("Unidades"));
    QCOMPARE(controles().st->tabText(controles().st->currentIndex()), QString("Cambio de Unidades"));
    QVERIFY(controles().optunit[0]->isChecked());
    QCOMPARE(controles().cmb[0]->currentText(), QString("Hartree (u.a.)"));
    QCOMPARE(controles().cmb[1]->currentText(), QString("cal/mol"));
    QCOMPARE(controles().cmb[0]->itemText(4), QString("K"));
    QCOMPARE(controles().btigual->text(), QString("»"));
    QCOMPARE(platform_qt::text_colour(*controles().optunit[0]), QColor(0, 0, 192));
    QCOMPARE(platform_qt::text_colour(*controles().optunit[1]), QColor(0, 0, 0));
  }

  // Rows give the magnitude option, the left and right unit indices, the box holding the typed
  // value (0 left, 1 right), the value and the text expected in the other box. In "cm-1 to eV",
  // 8065.54 is typed on the right (index 3) and 1 appears on the left (index 2).
  void conversions_data() {
    QTest::addColumn<int>("magnitud");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("result");
    QTest::newRow("hartree to cal/mol") << 0 << 0 << 1 << 0 << "1"
                                        << "627510";
    QTest::newRow("cal/mol back to hartree") << 0 << 0 << 1 << 1 << "627510"
                                             << "1";
    QTest::newRow("cal/mol to cm-1") << 0 << 1 << 3 << 0 << "1"
                                     << "0.349755";
    QTest::newRow("J/mol to Hz") << 0 << 5 << 6 << 0 << "1"
                                 << "2506070000";
    QTest::newRow("cm-1 to eV") << 0 << 2 << 3 << 1 << "8065.54"
                                << "1";
    QTest::newRow("hartree to Hz") << 0 << 0 << 6 << 0 << "1"
                                   << "6.57968E+15";
    QTest::newRow("eV to kelvin") << 0 << 2 << 4 << 0 << "2"
                                  << "23209";
    QTest::newRow("bohr to metre") << 1 << 0 << 2 << 0 << "1"
                                   << "5.29177249E-11";
    QTest::newRow("angstrom to metre") << 1 << 1 << 2 << 0 << "1"
                                       << "1E-10";
    // The exponent the converter writes is read back: 1E-10 metre, not one.
    QTest::newRow("metre to bohr") << 1 << 0 << 2 << 1 << "1E-10"
                                   << "1.88972598857892";
    // Even with the same unit on both sides the result is rewritten in the converter's own format:
    // "1.50" comes back as "1.5".
    QTest::newRow("same unit reformats") << 0 << 2 << 2 << 0 << "1.50"
                                         << "1.5";
    QTest::newRow("empty is 0") << 0 << 0 << 1 << 0 << ""
                                << "0";
    QTest::newRow("a lone minus is 0") << 0 << 0 << 1 << 0 << "-"
                                       << "0";
    QTest::newRow("negative") << 1 << 1 << 0 << 0 << "-1"
                              << "-1.88972598857892";
  }
  // Stores the source box in sentido_conversion directly, so the button converts from that box and
  // the result is read from the other one, 1 - source.
  void conversions() {
    QFETCH(int, magnitud);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(int, source);
    QFETCH(QString, value);
    QFETCH(QString, result);
    controles().optunit[magnitud]->setChecked(true);
    choose(0, left);
    choose(1, right);
    controles().txtunit[source]->setText(value);
    window->sentido_conversion = static_cast<std::int16_t>(source);
    controles().btigual->click();
    QCOMPARE(controles().txtunit[1 - source]->text(), result);
  }

  // Every pair of units both ways against the constants the window's own
  // table shows, CODATA 1986 (h, c, e, me, NA, kB, a0 and the hartree
  // 4.3597482E-18 J), with the thermochemical calorie 4.184 J. The factors
  // hold five or six figures: 5E-6 relative is half a unit in the sixth.
  void everyConversionFollowsCodata1986_data() {
    QTest::addColumn<int>("magnitud");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // Each unit's size in joules or metres; one unit of "from" then holds size_of[from] /
    // size_of[to] units of "to". From hartree (0) to J/mol (5) this gives hartree * avogadro,
    // about 2625500.
    constexpr double planck = 6.6260755E-34, light = 2.99792458E+8, charge = 1.60217733E-19;
    constexpr double avogadro = 6.0221367E+23, boltzmann = 1.380658E-23, hartree = 4.3597482E-18;
    // Joules in one of each energy unit, in the order of the lists.
    const double joules[7] = {hartree, 4.184 / avogadro, charge, planck * light * 100, boltzmann, 1 / avogadro, planck};
    const double metres[3] = {5.29177249E-11, 1E-10, 1};
    const auto add_pairs = [](int magnitud, const double* size_of, int units) {
      for (int from = 0; from < units; ++from)
        for (int to = 0; to < units; ++to)
          if (from != to)
            QTest::addRow("%s %d to %d", magnitud == 0 ? "energy" : "length", from, to)
                << magnitud << from << to << size_of[from] / size_of[to];
    };
    // Every ordered pair except a unit with itself: 7 × 6 = 42 energy rows and 3 × 2 = 6 length
    // rows.
    add_pairs(0, joules, 7);
    add_pairs(1, metres, 3);
  }
  // Always converts 1 from left to right and parses the result, so shown texts in exponent form
  // such as 6.57968E+15 are compared by value rather than as text.
  void everyConversionFollowsCodata1986() {
    QFETCH(int, magnitud);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, expected);
    controles().optunit[magnitud]->setChecked(true);
    choose(0, from);
    choose(1, to);
    controles().txtunit[0]->setText("1");
    window->sentido_conversion = 0;
    controles().btigual->click();
    bool read = false;
    const double shown = controles().txtunit[1]->text().toDouble(&read);
    // A text that does not parse as a number fails here, before the tolerance check.
    QVERIFY(read);
    // The tolerance is relative to expected, which is positive for every row, so small factors
    // such as bohr to metre are held to six figures as well.
    QVERIFY2(std::abs(shown - expected) <= 5E-6 * expected,
             qPrintable(QString("%1 against %2").arg(controles().txtunit[1]->text()).arg(expected, 0, 'g', 9)));
  }

  void enterConvertsInTheDirectionSetBeforeTheKey() {
    // The window opens on hartree to cal/mol, so 1 typed on the left gives 627510 on the right.
    type(0, "1");
    QTest::keyClick(controles().txtunit[0], Qt::Key_Return);
    QCOMPARE(controles().txtunit[1]->text(), QString("627510"));
    // A unit chosen on the right makes the right box the target; Enter in
    // the right box then converts left to right, and only then turns round.
    choose(1, 2);
    QCOMPARE(controles().btigual->text(), QString("»"));
    QTest::keyClick(controles().txtunit[1], Qt::Key_Return);
    // The 27.2114 is 1 hartree in eV, index 2 of the right list, converted from the left box.
    QCOMPARE(controles().txtunit[1]->text(), QString("27.2114"));
    QCOMPARE(controles().btigual->text(), QString("«"));
    // After the turn, a unit chosen on the left keeps the left box as target, so the arrow stays «
    // and sentido_conversion holds 1, the right box as source.
    choose(0, 0);
    QCOMPARE(controles().btigual->text(), QString("«"));
    QCOMPARE(window->sentido_conversion, std::int16_t(1));
  }

  void keyFilter() {
    // The expected text shows the comma taken as a decimal point, the later '.' refused because a
    // point is already there, the letter dropped and the minus kept.
    type(0, "1,5.7a-");
    QCOMPARE(controles().txtunit[0]->text(), QString("1.57-"));
    // At 25 characters the box refuses one more digit, but Backspace still removes one.
    controles().txtunit[0]->setText(QString(25, '1'));
    controles().txtunit[0]->end(false);
    QTest::keyClick(controles().txtunit[0], Qt::Key_1);
    QCOMPARE(controles().txtunit[0]->text().size(), 25);
    QTest::keyClick(controles().txtunit[0], Qt::Key_Backspace);
    QCOMPARE(controles().txtunit[0]->text().size(), 24);
  }

  // Length has three units against seven for energy; choosing left index 2 first shows that the
  // switch resets both lists to their first two units and the arrow to », while the typed texts
  // stay.
  void switchingMagnitudeKeepsTextsAndResetsUnits() {
    controles().txtunit[0]->setText("3");
    controles().txtunit[1]->setText("4");
    choose(0, 2);
    controles().optunit[1]->setChecked(true);
    QCOMPARE(controles().cmb[0]->count(), 3);
    QCOMPARE(controles().cmb[0]->currentText(), QString("Bohr (u.a.)"));
    QCOMPARE(controles().cmb[1]->currentText(), QString("Ångstrom"));
    QCOMPARE(controles().btigual->text(), QString("»"));
    QCOMPARE(controles().txtunit[0]->text(), QString("3"));
    QCOMPARE(controles().txtunit[1]->text(), QString("4"));
    QVERIFY(controles().lbcoment->text().contains("Bohr y el Ångstrom"));
    QCOMPARE(platform_qt::text_colour(*controles().optunit[1]), QColor(0, 0, 192));
    controles().optunit[0]->setChecked(true);
    QCOMPARE(controles().cmb[1]->count(), 7);
  }

  // The tables as shown, with the texts that were plainly wrong corrected.
  void tables() {
    // The atomic-units table has 13 rows and 4 columns; grid1 holds the constants.
    QCOMPARE(controles().grid->rowCount(), 13);
    QCOMPARE(controles().grid->columnCount(), 4);
    QCOMPARE(controles().grid->text(10, 3), QString("5.142250 E+11 V·m-1"));
    QCOMPARE(controles().grid->text(11, 0), QString("Momento Dipolar (QL)"));
    QCOMPARE(controles().grid->text(11, 3), QString("8.47842 E-30 C·m"));
    QCOMPARE(controles().grid->text(3, 2), QString("Tiempo del e- en la 1ª órbita de Bohr"));
    QCOMPARE(controles().grid1->rowCount(), 17);
    QCOMPARE(controles().grid1->text(16, 2), QString("8.314 J·K-1·mol-1"));
    QCOMPARE(controles().grid1->text(13, 3), QString("0.5"));
    QCOMPARE(controles().grid->item(0, 1)->textAlignment(), int(Qt::AlignCenter));
    QCOMPARE(platform_qt::text_colour(*controles().lbua), QColor(0, 0, 192));
  }

  // Each cell's text on one line and whole, every column and every row in
  // sight without scrolling, the note below the grid, inside the tabs and
  // the window; the window no smaller than its twips.
  void tablesShowEveryTextWhole_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("atomic units") << 0;
    QTest::newRow("constants") << 2;
  }
  // Waits for the window to be exposed so column widths and row heights come from a real layout,
  // not from defaults.
  void tablesShowEveryTextWhole() {
    QFETCH(int, page);
    controles().st->setCurrentIndex(page);
    WAIT_FOR(generator_test::waited_exposed(window.get()), "the converter shown");
    platform_qt::FlexGrid& grid = page == 0 ? *controles().grid : *controles().grid1;
    QVERIFY(!grid.wordWrap());
    const QFontMetrics metrics(grid.font());
    // Qt draws a cell's text inside a margin on either side.
    const int margins = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1);
    for (int row = 0; row < grid.rowCount(); ++row)
      for (int column = 0; column < grid.columnCount(); ++column) {
        const QString text = grid.text(row, column);
        QVERIFY2(metrics.horizontalAdvance(text) + margins <= grid.columnWidth(column),
                 qPrintable(QString("\"%1\" in %2 px").arg(text).arg(grid.columnWidth(column))));
      }
    // A maximum of 0 on both scroll bars means nothing lies out of sight in either direction.
    QCOMPARE(grid.horizontalScrollBar()->maximum(), 0);
    QCOMPARE(grid.verticalScrollBar()->maximum(), 0);
    const int last = grid.rowCount() - 1;
    // The last row's bottom must fit inside the viewport, and each row must be at least one font
    // line high.
    QVERIFY(grid.rowViewportPosition(last) + grid.rowHeight(last) <= grid.viewport()->height());
    for (int row = 0; row <= last; ++row) QVERIFY(grid.rowHeight(row) >= metrics.height());
    const QRect in_window(grid.mapTo(window.get(), QPoint()), grid.size());
    QVERIFY(window->rect().contains(in_window));
    const QRect tabs(controles().st->mapTo(window.get(), QPoint()), controles().st->size());
    QVERIFY(tabs.contains(in_window));
    const QLabel& note = page == 0 ? *controles().lbua : *controles().lbcf;
    const QRect note_in_window(note.mapTo(window.get(), QPoint()), note.size());
    // The note has to start below the grid's last pixel and stay inside the tab area.
    QVERIFY(note_in_window.top() > in_window.bottom());
    QVERIFY(tabs.contains(note_in_window));
    // The window's smallest size, given in twips, is turned into pixels the same way the window
    // does it.
    QVERIFY(window->width() >= platform_qt::to_pixels(8145));
    QVERIFY(window->height() >= platform_qt::to_pixels(3195));
  }
};

QTEST_MAIN(Unidades)
#include "convert_test.moc"
