// A control made too small for its caption grows just to show it, from its
// own corner; a control with room to spare keeps its size.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>
#include <memory>

#include "generator/platform_qt/text_room.h"

namespace {

// Builds the requested control with the caption. Any other kind gives a combo box whose caption is
// its placeholder, shown because no item is current (index -1).
std::unique_ptr<QWidget> control_of(const QString& kind, const QString& text) {
  if (kind == "label") return std::make_unique<QLabel>(text);
  if (kind == "option") return std::make_unique<QRadioButton>(text);
  if (kind == "check box") return std::make_unique<QCheckBox>(text);
  if (kind == "button") return std::make_unique<QPushButton>(text);
  auto list = std::make_unique<QComboBox>();
  list->addItems({"Ficticio", "Carga"});
  list->setPlaceholderText(text);
  list->setCurrentIndex(-1);
  return list;
}

// The part of the control its style draws the caption in.
QRect text_area(const QWidget& control) {
  QStyle& style = *control.style();
  // In a combo box the caption sits in the edit field subcontrol.
  if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    return style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    QStyleOptionButton option;
    option.initFrom(button);
    // The text is set so the style can size the contents area from it.
    option.text = button->text();
    // Radio and check boxes keep room for their indicator, so each uses its own contents element.
    const auto element = qobject_cast<const QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                         : qobject_cast<const QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                   : QStyle::SE_PushButtonContents;
    return style.subElementRect(element, &option, button);
  }
  // A label draws its text over its whole contents rectangle.
  return control.contentsRect();
}

}  // namespace

class TextRoom : public QObject {
  Q_OBJECT

 private slots:
  void aNarrowControlGrowsToShowItsText_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("label") << "label"
                           << "Unidades de carga nuclear:";
    QTest::newRow("option") << "option"
                            << "Se controla por pantalla";
    QTest::newRow("check box") << "check box"
                               << "Calcular una sola integral";
    QTest::newRow("button") << "button"
                            << "Matriz unidad";
    QTest::newRow("combo box placeholder") << "combo box"
                                           << "Otros tipos";
  }
  void aNarrowControlGrowsToShowItsText() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    const std::unique_ptr<QWidget> control = control_of(kind, text);
    // 20 pixels is narrower than every caption in the table, so each control must grow.
    control->setGeometry(7, 9, 20, 19);
    platform_qt::grow_to_text(*control);
    // Growing keeps the top-left corner and the height, and changes only the width.
    QCOMPARE(control->pos(), QPoint(7, 9));
    QCOMPARE(control->height(), 19);
    // The width needed is the caption's advance in the control's own font, and the style's text
    // area must reach it.
    const int needed = control->fontMetrics().horizontalAdvance(text);
    QVERIFY2(text_area(*control).width() >= needed,
             qPrintable(QString("%1 < %2").arg(text_area(*control).width()).arg(needed)));
    // No more than the style's own margins besides.
    QVERIFY(control->width() <= control->sizeHint().width() + 1 || kind == "combo box");
  }

  void aWideControlKeepsItsSize() {
    QPushButton button("7");  // the style's least button is wider than the key
    button.setGeometry(0, 0, 52, 24);
    platform_qt::grow_to_text(button);
    // A 52 x 24 button already holds the caption, so neither side changes.
    QCOMPARE(button.size(), QSize(52, 24));
  }

  void aWrappedLabelTakesTheHeightOfItsLines() {
    QLabel note(
        QString::fromUtf8("El número máximo de funciones de base que podemos utilizar es de 100. Notar que las "
                          "funciones de base no pertenecen a ningún núcleo."));
    // With word wrap on, the width stays 150 and the height becomes what heightForWidth gives,
    // which is at least three lines for this text.
    note.setWordWrap(true);
    note.setGeometry(3, 4, 150, 20);
    platform_qt::grow_to_text(note);
    QCOMPARE(note.geometry().topLeft(), QPoint(3, 4));
    QCOMPARE(note.width(), 150);
    QCOMPARE(note.height(), note.heightForWidth(150));
    QVERIFY(note.height() >= 3 * note.fontMetrics().height());
  }
};

QTEST_MAIN(TextRoom)
#include "text_room_test.moc"
