#include "generator/platform_qt/console_window.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>
#include "tests/generator/support/waits.h"

using namespace brelto;

using platform_qt::ConsoleWindow;

namespace {

// An engine line of that many columns, ending in a file name.
QString engine_line(int columns) {
  const QString start = " NO SE PUEDE ABRIR EL FICHERO \"RESULT/";
  const QString end = ".RES\"";
  return start + QString(columns - start.size() - end.size(), 'h') + end;
}

}  // namespace

class Consola : public QObject {
  Q_OBJECT

 private slots:
  // Every character of a line stays in sight: 80 columns on one line at
  // the opening size, more on the lines below, also in a narrowed window.
  void linesShowWhole_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("narrower_by");
    QTest::addColumn<int>("least_lines");
    QTest::addColumn<int>("most_lines");
    QTest::newRow("80 columns") << 80 << 1 << 1 << 1;
    QTest::newRow("120 columns") << 120 << 1 << 2 << 2;
    QTest::newRow("80 columns, half the width") << 80 << 2 << 2 << 80;
  }
  void linesShowWhole() {
    QFETCH(int, columns);
    QFETCH(int, narrower_by);
    QFETCH(int, least_lines);
    QFETCH(int, most_lines);
    ConsoleWindow console;
    console.begin("kalp helio", 1);
    WAIT_FOR(generator_test::waited_exposed(&console), "the console shown");
    console.resize(console.width() / narrower_by, console.height());
    const QString line = engine_line(columns);
    console.add_output(("\r\n" + line + "\r\n").toUtf8());
    const QTextLayout& layout = *console.output->document()->findBlockByNumber(1).layout();
    TRY_VERIFY(layout.lineCount() >= least_lines);
    QVERIFY2(layout.lineCount() <= most_lines, qPrintable(QString("%1 lines").arg(layout.lineCount())));
    QCOMPARE(console.output->horizontalScrollBar()->maximum(), 0);
    QCOMPARE(console.output->toPlainText(), "\n" + line + "\n");
  }
};

QTEST_MAIN(Consola)
#include "console_window_test.moc"
