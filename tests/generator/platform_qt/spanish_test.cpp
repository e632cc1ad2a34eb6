/*
 * Tests install_spanish_translation by reading the texts of Qt's own file dialog and of a line
 * edit's context menu. Given a folder with no translation, it returns false and the texts stay
 * English. From the default location, the texts come out in Spanish. The failing case is declared
 * first, so it runs before anything has been installed on qApp.
 */
#include "generator/platform_qt/spanish.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// What Qt's own file chooser and a text box's menu show, mnemonics dropped.
QStringList qt_texts() {
  QFileDialog dialog(nullptr, QString(), QDir::tempPath());
  // The native dialog has no Qt widgets to read, so Qt's own dialog is forced.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  QStringList texts{dialog.windowTitle()};
  for (const QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (const QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
    for (const QAbstractButton* button : box->buttons()) texts << button->text();
  QLineEdit box;
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  // A menu entry can carry its shortcut after a tab, and only the part before the tab is kept.
  for (const QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
  // Mnemonic ampersands are removed so texts compare as shown; for example, &Paste becomes Paste.
  texts.replaceInStrings("&", "");
  return texts;
}

}  // namespace

class Castellano : public QObject {
  Q_OBJECT

 private slots:
  void withoutTheTranslationQtsTextsStayAsTheyCome() {
    QTemporaryDir empty;
    // An empty temporary folder holds no translation file, so installation must report failure.
    QVERIFY(!platform_qt::install_spanish_translation(*qApp, empty.path()));
    const QStringList texts = qt_texts();
    QVERIFY2(texts.contains("Look in:") && texts.contains("Cancel"), qPrintable(texts.join(" | ")));
  }

  void standardDialogsAndMenusSpeakSpanish() {
    QVERIFY2(platform_qt::install_spanish_translation(*qApp), "Qt's Spanish translation (qtbase_es) is missing");
    const QStringList texts = qt_texts();
    const QString seen = texts.join(" | ");
    for (const char* spanish : {"Abrir", "Ver en:", "Nombre de fichero:", "Ficheros de tipo:", "Cancelar", "Pegar"})
      QVERIFY2(texts.contains(QString::fromUtf8(spanish)), qPrintable(QString::fromUtf8(spanish) + " not in " + seen));
    for (const char* english : {"Open", "Look in:", "File name:", "Cancel", "Paste"})
      QVERIFY2(!texts.contains(QString(english)), qPrintable(QString(english) + " in " + seen));
  }
};

QTEST_MAIN(Castellano)
#include "spanish_test.moc"
