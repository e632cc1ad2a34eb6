/*
 * Checks the Qt widgets the program draws with. colour_of turns a number into a QColor with red in
 * the low byte and blue in the high one. CaptionFrame has a caption, a border and an inside area,
 * and labels have their own text colours. FlexGrid keeps its first row and column as fixed
 * headings. LineControl is drawn over a LineCanvas at 15 twips to the pixel. Most tests build a
 * widget, set it up through its methods, then check its state or the pixels of a grab of it.
 */
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include "generator/platform_qt/colours.h"
#include "generator/platform_qt/flex_grid.h"
#include "generator/platform_qt/line_canvas.h"
#include "generator/platform_qt/line_control.h"
#include "tests/generator/support/waits.h"

using namespace brelto;

using platform_qt::colour_of;

class Controls : public QObject {
  Q_OBJECT

 private slots:
  void coloursAreBlueGreenRedNumbers_data() {
    QTest::addColumn<double>("number");
    QTest::addColumn<QColor>("colour");
    // 12582912 is 0xC00000, so only the high byte is set, and its 0xC0 = 192 becomes blue.
    QTest::newRow("&HC00000 highlight") << 12582912.0 << QColor(0, 0, 192);
    QTest::newRow("black") << 0.0 << QColor(0, 0, 0);
    QTest::newRow("red") << 255.0 << QColor(255, 0, 0);
    QTest::newRow("green") << 65280.0 << QColor(0, 255, 0);
    // 12648447 is 0xC0FFFF: red and green are 255 and blue is 192.
    QTest::newRow("&HC0FFFF light yellow") << 12648447.0 << QColor(255, 255, 192);
  }
  void coloursAreBlueGreenRedNumbers() {
    QFETCH(double, number);
    QFETCH(QColor, colour);
    QCOMPARE(colour_of(number), colour);
  }

  void aFrameCaptionChangesColourAloneInItsPixels() {
    platform_qt::CaptionFrame frame("Integración PXR-HASELGROVE");
    auto* inside = new QLabel("Nº de puntos", &frame);
    inside->move(10, 30);
    frame.resize(300, 80);
    frame.set_caption_colour(colour_of(12582912));
    QCOMPARE(frame.caption_colour(), QColor(0, 0, 192));
    QCOMPARE(platform_qt::text_colour(*inside), QApplication::palette().color(QPalette::WindowText));
    const QImage picture = frame.grab().toImage();
    // Counts strongly blue pixels in rows from up to but not including to. The caption must show
    // many and the label inside none, so the colour reaches the caption alone.
    auto blue_in_rows = [&](int from, int to) {
      int count = 0;
      for (int y = from; y < to; ++y)
        for (int x = 0; x < picture.width(); ++x) {
          const QColor pixel = picture.pixelColor(x, y);
          count += pixel.blue() > 120 && pixel.red() < 90 && pixel.green() < 90;
        }
      return count;
    };
    QVERIFY(blue_in_rows(0, 20) > 20);  // the caption
    QCOMPARE(blue_in_rows(28, 60), 0);  // the label inside
  }

  // The border runs through the middle of the caption: a control placed a
  // caption's height below the top stands inside it, clear of the line.
  void aFrameBorderRunsThroughItsCaption() {
    platform_qt::CaptionFrame frame("Proceso iterativo");
    frame.resize(300, 80);
    const int caption = frame.fontMetrics().height();
    QVERIFY(frame.inside().top() < caption);
    const QImage picture = frame.grab().toImage();
    const QColor background = picture.pixelColor(250, 40);
    int line = 0;
    while (line < picture.height() && picture.pixelColor(250, line) == background) ++line;
    QCOMPARE(line, frame.inside().top() - 1);
    // The last row holds the bottom border, so the inside area ends just above it.
    QCOMPARE(frame.inside().bottom(), frame.height() - 2);
  }

  void textColourOfAnOption() {
    QLabel label("Opción");
    platform_qt::set_text_colour(label, colour_of(12582912));
    QCOMPARE(platform_qt::text_colour(label), QColor(0, 0, 192));
  }

  void flexGridFixesItsFirstRowAndColumn() {
    platform_qt::FlexGrid grid;
    grid.set_size(3, 4);
    grid.set_text(0, 1, "Orbital 1");
    grid.set_text(2, 3, "0.5");
    QCOMPARE(grid.text(0, 1), QString("Orbital 1"));
    QCOMPARE(grid.text(2, 3), QString("0.5"));
    QCOMPARE(grid.text(1, 1), QString());
    // Cells in the first row or column are headings, neither selectable nor editable.
    for (auto [row, column] : {std::pair{0, 0}, {0, 3}, {2, 0}}) {
      QVERIFY(!(grid.item(row, column)->flags() & Qt::ItemIsSelectable));
      QVERIFY(!(grid.item(row, column)->flags() & Qt::ItemIsEditable));
    }
    // Body cells can be selected but not edited.
    QVERIFY(grid.item(1, 1)->flags() & Qt::ItemIsSelectable);
    QVERIFY(!(grid.item(1, 1)->flags() & Qt::ItemIsEditable));
    // Growing the grid keeps existing text and makes the new row's first cell a heading too.
    grid.set_size(4, 5);
    QCOMPARE(grid.text(2, 3), QString("0.5"));
    QVERIFY(!(grid.item(3, 0)->flags() & Qt::ItemIsSelectable));
  }

  // A line control lies above what the picture holds and covers only its
  // own pixels: 15 twips to the pixel.
  void lineControlDrawsAboveThePicture() {
    platform_qt::LineCanvas picture(1500, 1500);
    picture.draw_line(0, 750, 1500, 750, Qt::red);
    platform_qt::LineControl line(&picture);
    line.set_points(750, 150, 750, 1350);
    // At 15 twips to the pixel, x 750 is 50 and y 150 is 10. The line spans (1350 - 150) / 15 = 80
    // pixels, and both ends are drawn, giving a 1 x 81 rectangle.
    QCOMPARE(line.geometry(), QRect(50, 10, 1, 81));
    QCOMPARE(line.start_twips(), QPoint(750, 150));
    const QImage shown = picture.grab().toImage();
    // The grab shows the black line over the red one, yet the canvas's own image still holds red
    // at the same pixel. So the control is drawn above the picture and never into it.
    QCOMPARE(shown.pixelColor(50, 50), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(20, 50), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(50, 5), QColor(Qt::white));
    QCOMPARE(picture.image().pixelColor(50, 50), QColor(Qt::red));
  }

  // A heading never becomes the current cell: a click on one leaves the
  // current cell where it was, or on the first cell when there was none.
  void flexGridKeepsTheCurrentCellOffTheHeadings() {
    platform_qt::FlexGrid grid;
    grid.set_size(3, 4);
    // A heading is asked for while there is no current cell, so the current cell goes to the first
    // body cell, (1, 1).
    grid.setCurrentCell(0, 2);
    QCOMPARE(grid.currentRow(), 1);
    QCOMPARE(grid.currentColumn(), 1);
    grid.setCurrentCell(2, 3);
    // Column 0 is a heading, so the current cell stays at (2, 3).
    grid.setCurrentCell(1, 0);
    QCOMPARE(grid.currentRow(), 2);
    QCOMPARE(grid.currentColumn(), 3);
    grid.set_column_width_twips(2, 550);
    // 550 twips / 15 is about 36.67, which becomes 37 pixels.
    QCOMPARE(grid.columnWidth(2), 37);
    grid.set_alignment(2, 3, Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(grid.alignment(2, 3), Qt::AlignLeft | Qt::AlignTop);
  }

  void flexGridReportsScrollingAndWhereACellLies() {
    QWidget window;
    auto* grid = new platform_qt::FlexGrid(&window);
    grid->setGeometry(10, 20, 120, 60);
    grid->set_size(2, 40);
    window.show();
    WAIT_FOR(generator_test::waited_exposed(&window), "the window shown");
    const QRect in_viewport = grid->visualRect(grid->model()->index(1, 2));
    // cell_rect_in maps the cell's viewport rectangle into the coordinates of the given window.
    QCOMPARE(grid->cell_rect_in(window, 1, 2),
             QRect(grid->viewport()->mapTo(&window, in_viewport.topLeft()), in_viewport.size()));
    QSignalSpy scrolled(grid, &platform_qt::FlexGrid::scrolled);
    // Forty columns overflow 120 pixels, so the scroll bar can move, and one change emits scrolled
    // once.
    grid->horizontalScrollBar()->setValue(3);
    QCOMPARE(scrolled.count(), 1);
  }
};

QTEST_MAIN(Controls)
#include "controls_test.moc"
