/*
 * Tests the Qt message dialog that a style code and a prompt describe. For each style code, the
 * first table gives the Spanish button captions, whether an icon shows, the answer code each
 * button returns and what Esc leaves. Two helpers read the dialog's child widgets, so the checks
 * see only what a user would see. One test drives the blocking QtMessageBox::show through a
 * zero-delay timer that answers the modal dialog from inside its loop. A last table checks that
 * CR, CR LF and LF each split the prompt into two lines.
 */
#include "generator/platform_qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using platform_qt::MessageDialog;

namespace {

// Captions come in child order, and the table's lists are compared in that order. A dialog with
// the right buttons in another order still fails.
QStringList captions(const MessageDialog& dialog) {
  QStringList found;
  for (auto* button : dialog.findChildren<QPushButton*>()) found << button->text();
  return found;
}

// Any label that holds a pixmap counts as the icon. The prompt label holds only text, so the style
// 0 row expects false.
bool has_icon(const MessageDialog& dialog) {
  for (auto* label : dialog.findChildren<QLabel*>())
    if (!label->pixmap().isNull()) return true;
  return false;
}

}  // namespace

class MessageBoxes : public QObject {
  Q_OBJECT

 private slots:
  void stylesGiveSpanishButtonsAndAnswerCodes_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<int>>("answers");
    // The escape column doubles as a flag: 0 means Esc is refused, so rows with 0 also expect the
    // dialog to stay visible.
    QTest::addColumn<bool>("icon");
    QTest::addColumn<int>("escape");  // 0: Esc does nothing
    QTest::newRow("64 information") << 64 << QStringList{"Aceptar"} << QList<int>{1} << true << 1;
    QTest::newRow("36 question") << 36 << QStringList{"Sí", "No"} << QList<int>{6, 7} << true << 0;
    QTest::newRow("35 question with cancel")
        << 35 << QStringList{"Sí", "No", "Cancelar"} << QList<int>{6, 7, 2} << true << 2;
    QTest::newRow("52 exclamation") << 52 << QStringList{"Sí", "No"} << QList<int>{6, 7} << true << 0;
    QTest::newRow("0 plain") << 0 << QStringList{"Aceptar"} << QList<int>{1} << false << 1;
  }
  void stylesGiveSpanishButtonsAndAnswerCodes() {
    QFETCH(int, style);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, answers);
    QFETCH(bool, icon);
    QFETCH(int, escape);
    {
      // A fresh dialog is built for each check, because a click closes the dialog and leaves a
      // result behind.
      MessageDialog dialog("¿Seguro?", static_cast<std::int16_t>(style), "");
      QCOMPARE(captions(dialog), buttons);
      QCOMPARE(has_icon(dialog), icon);
    }
    for (int i = 0; i < buttons.size(); ++i) {
      MessageDialog dialog("¿Seguro?", static_cast<std::int16_t>(style), "");
      dialog.show();
      // Each click must set the row's code and hide the dialog. For example, row 35 with i = 2
      // clicks Cancelar and expects 2.
      dialog.button(buttons[i])->click();
      QCOMPARE(dialog.result(), answers[i]);
      QVERIFY(!dialog.isVisible());
    }
    MessageDialog dialog("¿Seguro?", static_cast<std::int16_t>(style), "");
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    // On Yes/No rows, Esc is ignored and the dialog stays shown with result 0. On the others, Esc
    // closes the dialog with the row's code, such as 1 for Aceptar.
    QCOMPARE(dialog.isVisible(), escape == 0);
    QCOMPARE(dialog.result(), escape);
    // Where Esc is refused, close() is refused too, so rows with escape 0 still expect the dialog
    // to be visible.
    dialog.close();
    QCOMPARE(dialog.isVisible(), escape == 0);
    MessageDialog by_enter("¿Seguro?", static_cast<std::int16_t>(style), "");
    by_enter.show();
    // Return presses the first button, which is the default, so the result is the first code in
    // answers.
    QTest::keyClick(&by_enter, Qt::Key_Return);
    QCOMPARE(by_enter.result(), answers.first());
  }

  void theRealBoxWaitsForItsAnswer() {
    // show only returns once the dialog is answered, so the answer is queued beforehand. The
    // zero-delay timer fires inside show's loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, [] {
      auto* shown = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
      QVERIFY(shown);
      QTest::keyClick(shown, Qt::Key_Escape);  // refused on a Yes/No question
      // No then closes the box, and show returns its code, 7.
      shown->button("No")->click();
    });
    platform_qt::QtMessageBox boxes;
    QCOMPARE(boxes.show("¿Deseas guardar los cambios?", 36, ""), std::int16_t{7});
  }

  // The nuclei count's limits stand on two lines, whichever line end the
  // message was given.
  void everyLineEndBreaksTheLine_data() {
    QTest::addColumn<QString>("prompt");
    QTest::newRow("CR") << "Nº mínimo de núcleos = 0\rNº máximo de núcleos = 5";
    QTest::newRow("CR LF") << "Nº mínimo de núcleos = 0\r\nNº máximo de núcleos = 5";
    QTest::newRow("LF") << "Nº mínimo de núcleos = 0\nNº máximo de núcleos = 5";
  }
  void everyLineEndBreaksTheLine() {
    QFETCH(QString, prompt);
    // Style 64 adds an icon label, so the prompt label is taken to be the one without a pixmap.
    MessageDialog dialog(prompt, 64, "");
    QLabel* text = nullptr;
    for (auto* label : dialog.findChildren<QLabel*>())
      if (label->pixmap().isNull()) text = label;
    QVERIFY(text);
    // Whatever line end the prompt used, the label's text holds a single LF between the two lines.
    QCOMPARE(text->text().split('\n'), QStringList({"Nº mínimo de núcleos = 0", "Nº máximo de núcleos = 5"}));
    const QFontMetrics metrics(text->font());
    // The hint must be at least two text lines high, and narrower than the first line plus part of
    // the second. A label that drew everything on one line fails this.
    QVERIFY(text->sizeHint().height() >= 2 * metrics.height());
    QVERIFY(text->sizeHint().width() < metrics.horizontalAdvance("Nº mínimo de núcleos = 0 Nº máximo"));
  }
};

QTEST_MAIN(MessageBoxes)
#include "message_box_test.moc"
