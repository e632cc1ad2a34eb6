/*
 * Checks read_avi, which decodes AVI bytes into QImage frames and a frame interval in
 * milliseconds. It also checks read_avi_file on the help folder's clips and the Animation player
 * that loops over them. The helpers write little-endian RIFF chunks by hand: one stream header, a
 * bitmap format and one 00db chunk per frame. Each refusal row starts from a good 8-bit clip,
 * changes one thing, and expects an empty result.
 */
#include "generator/platform_qt/avi_clip.h"

#include <QtTest>

#include "generator/platform_qt/animation.h"

using platform_qt::read_avi;

namespace {

// RIFF stores numbers lowest byte first, so 40 becomes the bytes 28 00 00 00.
QByteArray u32(quint32 value) {
  QByteArray bytes;
  for (int i = 0; i < 4; ++i) bytes.append(char((value >> (8 * i)) & 0xFF));
  return bytes;
}
QByteArray u16(quint16 value) { return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char(value >> 8)); }
QByteArray chunk(const char* id, const QByteArray& body) {
  // A body of odd size gets a pad byte after it, while the size field keeps the unpadded length.
  return QByteArray(id, 4) + u32(body.size()) + body + (body.size() % 2 ? QByteArray(1, '\0') : QByteArray());
}
QByteArray list(const char* type, const QByteArray& body) { return chunk("LIST", QByteArray(type, 4) + body); }

// Writes a 40-byte bitmap header in this order: size, width, height, one plane, bit count, four
// zero fields starting with compression at offset 16, colours used, and a final zero. A negative
// height means rows are stored top-down.
QByteArray bitmap_header(int width, int height, int bits, int colours) {
  return u32(40) + u32(width) + u32(quint32(height)) + u16(1) + u16(bits) + u32(0) + u32(0) + u32(0) + u32(0) +
         u32(colours) + u32(0);
}

// A clip written out by hand: the header of one video stream and its frames.
QByteArray clip(const QByteArray& format, const QList<QByteArray>& frames, quint32 microseconds = 50000) {
  // The avih body is 56 bytes, with the microseconds per frame first and the frame count at offset
  // 16; 50000 gives the 50 ms interval.
  QByteArray avih = u32(microseconds) + QByteArray(12, '\0') + u32(frames.size()) + QByteArray(36, '\0');
  QByteArray movi;
  for (const QByteArray& frame : frames) movi += chunk("00db", frame);
  return chunk("RIFF", "AVI " +
                           list("hdrl", chunk("avih", avih) +
                                            list("strl", chunk("strh", QByteArray(56, '\0')) + chunk("strf", format))) +
                           list("movi", movi) + chunk("idx1", QByteArray(16, '\0')));
}

// 3 x 2 pixels, 8 bits: palette 0 red, 1 green, 2 blue; rows bottom-up,
// padded to 4 bytes.
QByteArray eight_bit_clip() {
  QByteArray palette =
      QByteArray("\x00\x00\xff\x00", 4) + QByteArray("\x00\xff\x00\x00", 4) + QByteArray("\xff\x00\x00\x00", 4);
  // Each row is three index bytes plus one pad byte to reach 4. The bottom row is stored first, so
  // the second group (0, 1, 2) is the top row, shown as red, green, blue.
  QByteArray bottom_then_top = QByteArray("\x02\x02\x02\x00", 4) + QByteArray("\x00\x01\x02\x00", 4);
  QByteArray all_green = QByteArray("\x01\x01\x01\x00\x01\x01\x01\x00", 8);
  return clip(bitmap_header(3, 2, 8, 3) + palette, {bottom_then_top, all_green});
}

}  // namespace

class AviClips : public QObject {
  Q_OBJECT

 private slots:
  void readsEightBitFramesThroughThePalette() {
    const auto read = read_avi(eight_bit_clip());
    QVERIFY(read);
    QCOMPARE(int(read->frames.size()), 2);
    QCOMPARE(read->frame_interval_ms, 50);
    const QImage& first = read->frames[0];
    QCOMPARE(first.size(), QSize(3, 2));
    QCOMPARE(QColor(first.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(first.pixel(1, 0)), QColor(Qt::green));
    QCOMPARE(QColor(first.pixel(2, 0)), QColor(Qt::blue));
    QCOMPARE(QColor(first.pixel(0, 1)), QColor(Qt::blue));
    QCOMPARE(QColor(read->frames[1].pixel(2, 1)), QColor(Qt::green));
  }

  void readsTwentyFourBitFramesTopDownWhenTheHeightIsNegative() {
    // 1 x 2 pixels: each row 3 bytes blue-green-red plus one of padding.
    const QByteArray rows = QByteArray("\x10\x20\x30\x00", 4) + QByteArray("\x40\x50\x60\x00", 4);
    const auto read = read_avi(clip(bitmap_header(1, -2, 24, 0), {rows}));
    QVERIFY(read);
    // With a negative height the first stored row is the top one. Its bytes are blue, green, red,
    // so 10 20 30 reads as the colour 30 20 10.
    QCOMPARE(QColor(read->frames[0].pixel(0, 0)), QColor(0x30, 0x20, 0x10));
    QCOMPARE(QColor(read->frames[0].pixel(0, 1)), QColor(0x60, 0x50, 0x40));
  }

  void refusesWhatItCannotPlay_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = eight_bit_clip();
    QByteArray compressed = good;
    // Offset 16 of the bitmap header is the compression field, so writing MJPG there marks the
    // frames as compressed.
    compressed.replace(bitmap_header(3, 2, 8, 3), bitmap_header(3, 2, 8, 3).replace(16, 4, "MJPG"));
    QByteArray sixteen_bits = good;
    sixteen_bits.replace(bitmap_header(3, 2, 8, 3), bitmap_header(3, 2, 16, 3));
    QByteArray huge = good;
    huge.replace(bitmap_header(3, 2, 8, 3), bitmap_header(100000, 2, 8, 3));
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4);
    QTest::newRow("a WAVE file") << good.left(8) + "WAVE" + good.mid(12);
    // Dropping 30 bytes removes the 24-byte idx1 chunk and the last 6 bytes of the second frame.
    QTest::newRow("cut short") << good.left(good.size() - 30);
    QTest::newRow("compressed") << compressed;
    QTest::newRow("16 bits") << sixteen_bits;
    QTest::newRow("implausibly wide") << huge;
    QTest::newRow("no frames") << clip(bitmap_header(3, 2, 8, 3), {});
    // At 24 bits a 3-pixel row takes 9 bytes, padded to 12, so two rows need 24 bytes and an
    // 8-byte frame is too short.
    QTest::newRow("a frame too short") << clip(bitmap_header(3, 2, 24, 0), {QByteArray(8, '\0')});
  }
  void refusesWhatItCannotPlay() {
    QFETCH(QByteArray, bytes);
    QVERIFY(!read_avi(bytes));
  }

  void readsTheClipsOfTheHelpFolder() {
    const auto logo = platform_qt::read_avi_file(QString(HELP_DIR) + "/logo256.avi");
    QVERIFY(logo);
    QCOMPARE(int(logo->frames.size()), 12);
    QCOMPARE(logo->frames[0].size(), QSize(57, 57));
    QCOMPARE(logo->frame_interval_ms, 100);
    const auto atom = platform_qt::read_avi_file(QString(HELP_DIR) + "/atom.avi");
    QVERIFY(atom);
    QCOMPARE(int(atom->frames.size()), 12);
    QCOMPARE(atom->frames[0].size(), QSize(64, 64));
    QCOMPARE(QColor(atom->frames[0].pixel(32, 32)), QColor(200, 30, 30));  // the nucleus
    QVERIFY(atom->frames[0] != atom->frames[3]);                           // the electron moved
  }

  void animationPlaysInALoopAndStaysBlankOnABadClip() {
    platform_qt::Animation animation;
    animation.open(QString(HELP_DIR) + "/atom.avi");
    QCOMPARE(animation.frame_count(), 12);
    animation.play();
    QVERIFY(animation.is_playing());
    // From the first frame, 13 steps through 12 frames wrap once and land on frame 1.
    for (int step = 0; step < 13; ++step) animation.advance();
    QCOMPARE(animation.current_frame(), 1);
    QVERIFY(!animation.pixmap().isNull());
    // Opening something that is not a clip drops the old one: there are no frames and no pixmap,
    // and play no longer starts.
    animation.open(QString(HELP_DIR) + "/tiv-pxr.htm");
    QCOMPARE(animation.frame_count(), 0);
    QVERIFY(!animation.is_playing());
    QVERIFY(animation.pixmap().isNull());
    animation.play();
    QVERIFY(!animation.is_playing());
  }
};

QTEST_MAIN(AviClips)
#include "avi_clip_test.moc"
