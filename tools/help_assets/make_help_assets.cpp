// Draws the pictures and clips of the generator's help folder:
//   logo.bmp     the splash picture, 492 x 283 pixels, 24 bits
//   logo256.avi  the logo clip, 8 bits with a palette
//   atom.avi     an electron around its nucleus, 24 bits
// The clips are uncompressed AVI files, the one kind the generator plays.
// Usage: make_help_assets <folder>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

void put_u32(QByteArray& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void put_u16(QByteArray& bytes, std::uint16_t value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>(value >> 8));
}

QByteArray chunk(const char* id, const QByteArray& body) {
  QByteArray bytes(id, 4);
  put_u32(bytes, static_cast<std::uint32_t>(body.size()));
  bytes.append(body);
  if (body.size() % 2) bytes.append('\0');
  return bytes;
}

QByteArray list(const char* type, const QByteArray& body) { return chunk("LIST", QByteArray(type, 4) + body); }

// Rows bottom-up, each padded to four bytes, as a DIB holds them.
QByteArray dib_rows(const QImage& frame, int bits) {
  const int stride = (frame.width() * bits / 8 + 3) / 4 * 4;
  QByteArray bytes;
  for (int y = frame.height() - 1; y >= 0; --y) {
    QByteArray row;
    for (int x = 0; x < frame.width(); ++x) {
      if (bits == 8) {
        // The 8-bit path reads palette indices, so the frame must already be an indexed image.
        row.append(static_cast<char>(frame.pixelIndex(x, y)));
      } else {
        const QRgb pixel = frame.pixel(x, y);
        // Components go out in blue, green, red order, as a DIB stores them.
        row.append(static_cast<char>(qBlue(pixel)));
        row.append(static_cast<char>(qGreen(pixel)));
        row.append(static_cast<char>(qRed(pixel)));
      }
    }
    row.append(QByteArray(stride - row.size(), '\0'));
    bytes.append(row);
  }
  return bytes;
}

// Every frame must share the size of the first one, and the 8-bit palette is also taken from the
// first frame only.
QByteArray avi(const std::vector<QImage>& frames, int bits, int microseconds_per_frame) {
  const int width = frames.front().width();
  const int height = frames.front().height();
  // This is the same stride times height that dib_rows produces, for example 60 * 57 = 3420 bytes
  // for a 57-pixel 8-bit frame.
  const auto frame_size = static_cast<std::uint32_t>((width * bits / 8 + 3) / 4 * 4 * height);
  const auto count = static_cast<std::uint32_t>(frames.size());

  QByteArray avih;
  for (std::uint32_t value :
       {static_cast<std::uint32_t>(microseconds_per_frame), frame_size * 10, 0u, 0x10u, count, 0u, 1u, frame_size,
        static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 0u, 0u, 0u, 0u})
    put_u32(avih, value);

  QByteArray strh("vidsDIB ", 8);
  // The rate is 1000000 divided by the frame time with integer division, so 100000 µs gives 10 and
  // 80000 µs gives 12.
  for (std::uint32_t value : {0u, 0u, 0u, 1u, static_cast<std::uint32_t>(1000000 / microseconds_per_frame), 0u, count,
                              frame_size, 0xFFFFFFFFu, 0u})
    put_u32(strh, value);
  for (int value : {0, 0, width, height}) put_u16(strh, static_cast<std::uint16_t>(value));

  QByteArray strf;
  // A biClrUsed value of 256 goes with the palette appended below, while 24-bit frames carry no
  // palette.
  const std::uint32_t colours = bits == 8 ? 256 : 0;
  put_u32(strf, 40);
  put_u32(strf, static_cast<std::uint32_t>(width));
  // A positive height marks the rows as bottom-up, which matches the order dib_rows writes them
  // in.
  put_u32(strf, static_cast<std::uint32_t>(height));
  put_u16(strf, 1);
  put_u16(strf, static_cast<std::uint16_t>(bits));
  for (std::uint32_t value : {0u, frame_size, 0u, 0u, colours, 0u}) put_u32(strf, value);
  if (bits == 8) {
    const QList<QRgb> table = frames.front().colorTable();
    for (int i = 0; i < 256; ++i) {
      // Palette entries the image's colour table lacks are filled with black, so the palette
      // always has exactly 256 four-byte entries.
      const QRgb colour = i < table.size() ? table[i] : qRgb(0, 0, 0);
      for (int component : {qBlue(colour), qGreen(colour), qRed(colour), 0}) strf.append(static_cast<char>(component));
    }
  }

  QByteArray movi;
  for (const QImage& frame : frames) movi.append(chunk(bits == 8 ? "00db" : "00db", dib_rows(frame, bits)));

  // Nesting is RIFF "AVI " > LIST hdrl (avih, LIST strl (strh, strf)) > LIST movi with one chunk
  // per frame. Each chunk's size comes from its body as it is built here.
  const QByteArray header = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
  return chunk("RIFF", QByteArray("AVI ", 4) + header + list("movi", movi));
}

QImage logo() {
  QImage image(492, 283, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(0, 0, 492, 64, QColor(0, 0, 192));
  QFont title("DejaVu Sans", 30, QFont::Bold);
  painter.setFont(title);
  painter.setPen(Qt::white);
  painter.drawText(QRect(0, 0, 492, 64), Qt::AlignCenter, "Brelto");
  // A small molecule: red, green and yellow nuclei on grey bonds.
  painter.setPen(QPen(QColor(128, 128, 128), 6));
  painter.drawLine(110, 170, 246, 150);
  painter.drawLine(246, 150, 382, 170);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 30, 30));
  painter.drawEllipse(QPoint(110, 170), 42, 42);
  painter.setBrush(QColor(30, 150, 60));
  painter.drawEllipse(QPoint(246, 150), 32, 32);
  painter.setBrush(QColor(240, 200, 0));
  painter.drawEllipse(QPoint(382, 170), 42, 42);
  painter.setPen(QColor(40, 40, 40));
  painter.setFont(QFont("DejaVu Sans", 11));
  painter.drawText(QRect(0, 238, 492, 30), Qt::AlignCenter, QString::fromUtf8("Generador de datos para KALP"));
  return image;
}

// One frame of an electron on its orbit; step counts the frames.
QImage orbit(int step, int steps, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size / 2.0, size / 2.0);
  painter.setPen(QPen(QColor(0, 0, 192), 1));
  painter.drawEllipse(centre, size * 0.4, size * 0.2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(200, 30, 30));
  painter.drawEllipse(centre, size * 0.12, size * 0.12);
  // With 12 steps each frame turns the angle by 30 degrees. For size 64 at step 3 the electron
  // sits at (32, 44.8), below the centre because image y grows downward.
  const double angle = 2 * pi * step / steps;
  painter.setBrush(QColor(0, 0, 192));
  painter.drawEllipse(centre + QPointF(size * 0.4 * std::cos(angle), size * 0.2 * std::sin(angle)), size * 0.07,
                      size * 0.07);
  return image;
}

bool write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // The result is false if the file cannot be opened or if fewer bytes are written than given.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_help_assets <folder>\n");
    return 2;
  }
  // The application object comes before any QPainter work, because the drawing code uses fonts.
  QGuiApplication application(argc, argv);
  const QString folder = QString::fromLocal8Bit(argv[1]) + "/";
  constexpr int steps = 12;
  std::vector<QImage> logo_frames;
  std::vector<QImage> atom_frames;
  for (int step = 0; step < steps; ++step) {
    // The logo clip is converted to 8-bit indexed frames with threshold dithering, so each frame
    // gets its own colour table, but avi() keeps only the first frame's table.
    logo_frames.push_back(orbit(step, steps, 57).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither));
    atom_frames.push_back(orbit(step, steps, 64));
  }
  // The && chain stops at the first failure, so the remaining files are never written in that
  // case.
  const bool written = logo().save(folder + "logo.bmp", "BMP") &&
                       write(folder + "logo256.avi", avi(logo_frames, 8, 100000)) &&
                       write(folder + "atom.avi", avi(atom_frames, 24, 80000));
  if (!written) std::fprintf(stderr, "make_help_assets: cannot write into %s\n", argv[1]);
  // Exit code 2 means wrong usage, 1 means a file could not be written, and 0 means success.
  return written ? 0 : 1;
}
