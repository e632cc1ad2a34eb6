/*
 * Checks that platform_qt::resolve_path returns a path under the folder spelled as the disk spells
 * it. Each data row gets a fresh temporary folder holding the same two files, so rows share
 * nothing. A separate test expects platform::PathError for names that would lead out of the
 * folder.
 */
#include "generator/platform_qt/disk_path.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/windows_path.h"

// Names below a folder, found as the disk spells them: the ASCII letters in
// any case, every other character as it stands in UTF-8.
class DiskPath : public QObject {
  Q_OBJECT

 private slots:
  void namesAreFoundAsTheDiskSpellsThem_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("folder and file") << "help/logo.bmp"
                                     << "HELP/Logo.BMP";
    QTest::newRow("backslash") << "HELP\\LOGO.bmp"
                               << "HELP/Logo.BMP";
    QTest::newRow("beyond ASCII") << "NIño/agua.dat"
                                  << "Niño/Agua.DAT";
    // Ñ and ñ differ outside ASCII, so NIÑO matches no folder on disk and the asked spelling comes
    // back unchanged.
    QTest::newRow("Ñ is not ñ") << "NIÑO/agua.dat"
                                << "NIÑO/agua.dat";
    // A file that is not on disk keeps its asked name, while the folder above it, which does
    // exist, takes the disk's spelling.
    QTest::newRow("new file") << "niño/nuevo.DAT"
                              << "Niño/nuevo.DAT";
    // An n without its tilde is a different character, so it matches no folder and nothing is
    // rewritten.
    QTest::newRow("other accent") << "nino/agua.dat"
                                  << "nino/agua.dat";
  }
  void namesAreFoundAsTheDiskSpellsThem() {
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir folder;
    for (const char* name : {"HELP/Logo.BMP", "Niño/Agua.DAT"}) {
      const QString path = folder.filePath(QString::fromUtf8(name));
      QVERIFY(QDir().mkpath(QFileInfo(path).path()));
      QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    }
    QCOMPARE(platform_qt::resolve_path(folder.path(), asked), folder.filePath(found));
  }

  void aNameLeavingItsFolderIsRefused() {
    QTemporaryDir folder;
    // These are a step to the parent, an absolute path, and a path whose climbs end above the
    // folder even though it first goes down; each of them must throw.
    for (const QString& name : {QString("../x.dat"), QString("/etc/passwd"), QString("a/../../b")})
      QVERIFY_THROWS_EXCEPTION(platform::PathError, platform_qt::resolve_path(folder.path(), name));
  }
};

QTEST_MAIN(DiskPath)
#include "disk_path_test.moc"
