/*
 * Parses an AVI held in memory. read_avi checks the RIFF header, then walk descends through the
 * chunk lists recursively. Along the way it takes the frame time from avih and the pixel format
 * from the first strf, and decodes each later db or dc chunk into a QImage through read_frame.
 * Offsets are checked by Bytes::has before they are read. Caps on side length, frame count and
 * file size bound the memory a clip can take.
 */
#include "generator/platform_qt/avi_clip.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform_qt {
namespace {

constexpr int largest_side = 4096;
constexpr std::size_t largest_frame_count = 10000;

class Bytes {
 public:
  Bytes(const char* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t size() const { return size_; }
  // Written as length <= size_ - offset so that offset + length cannot wrap around; offset <=
  // size_ is tested first so the subtraction never goes below zero.
  bool has(std::size_t offset, std::size_t length) const { return offset <= size_ && length <= size_ - offset; }
  std::uint32_t u32(std::size_t offset) const {
    std::uint32_t value = 0;
    // Little-endian: byte 3 is shifted in first, so the bytes 01 02 00 00 give 0x201 = 513.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data_[offset + i]);
    return value;
  }
  std::uint16_t u16(std::size_t offset) const {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(data_[offset]) |
                                      static_cast<unsigned char>(data_[offset + 1]) << 8);
  }
  std::string_view tag(std::size_t offset) const { return {data_ + offset, 4}; }
  Bytes sub(std::size_t offset, std::size_t length) const { return {data_ + offset, length}; }
  const unsigned char* at(std::size_t offset) const { return reinterpret_cast<const unsigned char*>(data_ + offset); }

 private:
  const char* data_;
  std::size_t size_;
};

struct Format {
  int width = 0;
  int height = 0;  // negative: rows top-down
  int bits = 0;
  std::vector<QRgb> palette;
  std::uint32_t microseconds_per_frame = 0;
};

bool read_format(const Bytes& strf, Format& format) {
  if (!strf.has(0, 40)) return false;
  // BITMAPINFOHEADER fields: width at 4, height at 8, bit count at 14, compression at 16; only
  // uncompressed 8- or 24-bit frames pass.
  format.width = static_cast<std::int32_t>(strf.u32(4));
  format.height = static_cast<std::int32_t>(strf.u32(8));
  format.bits = strf.u16(14);
  const std::uint32_t compression = strf.u32(16);
  if (compression != 0 || (format.bits != 8 && format.bits != 24)) return false;
  if (format.width <= 0 || format.width > largest_side || format.height == 0 || format.height > largest_side ||
      format.height < -largest_side)
    return false;
  if (format.bits == 8) {
    const std::uint32_t header_size = strf.u32(0);
    std::uint32_t colours = strf.u32(32);
    // A count of 0 means a full palette, and larger counts are capped at 256.
    if (colours == 0 || colours > 256) colours = 256;
    // The palette starts after the header, whose size may exceed 40; each entry is 4 bytes in
    // blue, green, red order plus one unused byte.
    if (header_size < 40 || !strf.has(header_size, colours * 4)) return false;
    for (std::uint32_t i = 0; i < colours; ++i) {
      const unsigned char* entry = strf.at(header_size + 4 * i);
      format.palette.push_back(qRgb(entry[2], entry[1], entry[0]));
    }
    // Padded to 256 entries so that any byte read_frame uses as an index falls inside the palette.
    format.palette.resize(256, qRgb(0, 0, 0));
  }
  return true;
}

std::optional<QImage> read_frame(const Bytes& chunk, const Format& format) {
  const int height = format.height < 0 ? -format.height : format.height;
  // Rows are padded to a multiple of 4 bytes: width 10 at 24 bits is 30 bytes, rounded up to 32.
  const std::size_t stride = (static_cast<std::size_t>(format.width) * (format.bits / 8) + 3) / 4 * 4;
  if (!chunk.has(0, stride * height)) return std::nullopt;
  QImage image(format.width, height, QImage::Format_RGB32);
  for (int row = 0; row < height; ++row) {
    const unsigned char* source = chunk.at(stride * row);
    // With a positive height the first stored row is the bottom one, so it goes to the last scan
    // line.
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(format.height < 0 ? row : height - 1 - row));
    for (int x = 0; x < format.width; ++x)
      target[x] =
          format.bits == 8 ? format.palette[source[x]] : qRgb(source[3 * x + 2], source[3 * x + 1], source[3 * x]);
  }
  return image;
}

// Walks the chunks of one list, descending into the lists it holds.
bool walk(const Bytes& list, Format& format, AviClip& clip, bool& have_format) {
  for (std::size_t offset = 0; list.has(offset, 8);) {
    const std::string_view id = list.tag(offset);
    const std::uint32_t length = list.u32(offset + 4);
    // A chunk whose stated length runs past its list makes the whole walk fail.
    if (!list.has(offset + 8, length)) return false;
    const Bytes body = list.sub(offset + 8, length);
    if (id == "LIST") {
      // A LIST body starts with a 4-byte type tag, which is skipped before descending.
      if (length < 4 || !walk(body.sub(4, length - 4), format, clip, have_format)) return false;
    } else if (id == "avih" && length >= 4) {
      format.microseconds_per_frame = body.u32(0);
    } else if (id == "strf" && !have_format) {
      if (!read_format(body, format)) return false;
      have_format = true;
    } else if (id.size() == 4 && (id.substr(2) == "db" || id.substr(2) == "dc") && have_format) {
      if (clip.frames.size() >= largest_frame_count) return false;
      auto frame = read_frame(body, format);
      if (!frame) return false;
      clip.frames.push_back(*frame);
    }
    // Chunks are padded to an even length: a 13-byte body advances the offset by 8 + 13 + 1 = 22.
    offset += 8 + length + (length & 1);
  }
  return true;
}

}  // namespace

std::optional<AviClip> read_avi(const QByteArray& bytes) {
  const Bytes file(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (!file.has(0, 12) || file.tag(0) != "RIFF" || file.tag(8) != "AVI ") return std::nullopt;
  // The RIFF length counts the "AVI " tag, hence the 4 taken off when walking; it is trimmed to
  // the bytes actually present.
  const std::size_t riff_length = std::min<std::size_t>(file.u32(4), file.size() - 8);
  if (riff_length < 4) return std::nullopt;
  Format format;
  AviClip clip;
  bool have_format = false;
  if (!walk(file.sub(12, riff_length - 4), format, clip, have_format) || clip.frames.empty()) return std::nullopt;
  if (format.microseconds_per_frame > 0)
    clip.frame_interval_ms = std::max(1, static_cast<int>(format.microseconds_per_frame / 1000));
  return clip;
}

std::optional<AviClip> read_avi_file(const QString& path) {
  QFile file(path);
  // Files over 64 MiB are refused before they are read into memory.
  if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024 * 1024) return std::nullopt;
  return read_avi(file.readAll());
}

}  // namespace platform_qt
