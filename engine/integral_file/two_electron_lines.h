#pragma once
// The two-electron lines of the integral file, "4I2,2X,G18.12": the four
// function indices of a serial and its integral. A checkpoint of 100
// functions holds 12,753,775 of them, so they are formatted and read here
// without going through Layout per line; the text is exactly what
// Layout{"4I2,2X,G18.12"} writes, and a line is read as it reads it, with
// the checks below.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/packed_indices.h"
#include "engine/text/general_18_12.h"
#include "engine/text/text_file.h"

namespace kalp {

constexpr std::size_t two_electron_line_width = 28;
// Writes the lines of serials 1 .. values.size(), in serial order, with the
// indices of split_two_electron_index (an index above 99 shows as "**").
class TwoElectronLineWriter {
 public:
  explicit TwoElectronLineWriter(int basis_count);
  void write(LineSink& file, std::span<const double> values) const;

 private:
  // The lines of serials first_serial, first_serial + 1, ..., back to back.
  void format_lines(std::span<const double> values, PackedIndex first_serial, std::string& text) const;

  std::vector<std::array<char, 4>> pair_indices_;  // "I2,I2" of each packed pair, smaller index first
};

// Reads the lines of serials first_serial, first_serial + 1, ... in turn,
// each value from columns 11-28 as G18.12. The four index fields must read
// as I2 holding the serial's indices ("**" for an index above 99), the
// value field must hold what the writer puts there, 12 significant digits
// filling it (the line's trailing blanks may be missing), and every other
// column is blank. Throws
// FieldError naming the columns, as Layout does.
class TwoElectronLineReader {
 public:
  explicit TwoElectronLineReader(int basis_count, PackedIndex first_serial = 1);
  double read_next(std::string_view line);

 private:
  std::vector<std::array<char, 4>> pair_indices_;  // as the writer's
  PackedIndex serial_;
  std::size_t minor_;  // the serial's pairs, as positions in pair_indices_
  std::size_t major_;
};

}  // namespace kalp
