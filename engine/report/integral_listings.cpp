/*
 * Writes the integral part of the case report: the overlap, kinetic, attraction and core matrices
 * in full, each followed by its mean and maximum error estimates, the dipole matrices only for
 * axes with an external potential, the normalisation constants, and, with more than one electron,
 * a two-electron listing. Matrix rows reuse one five-value layout across lines, while two-electron
 * entries are buffered and written three to a line.
 */
#include "engine/report/integral_listings.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/common/constants.h"

namespace kalp {
namespace {

const Layout matrix_row{R"(4X,G11.5,1X,G11.5,1X,G11.5,1X,G11.5,1X,G11.5)"};
// T35 puts both numbers at column 35, so the two captions of different length align their values.
const Layout error_lines{R"(/,4X,"ESTIMACION DEL ERROR MEDIO:",T35,F9.5,/,4X,"ESTIMACION DEL ERROR MAXIMO:",T35,F9.5)"};
const Layout full_two_electron_caption{R"(/,4X,"INTEGRALES BIELECTRONICAS",/)"};
const Layout example_two_electron_caption{R"(/,4X,"EJEMPLOS DE INTEGRALES BIELECTRONICAS",/)"};
// Each entry is four two-column indices, " =" and the value; three entries fill a line.
const Layout two_electron_line{R"(3(3X,4I2," =",F8.5,1X))"};

const Layout overlap_caption{R"(/,4X,"MATRIZ DE SOLAPAMIENTO:",/)"};
const Layout kinetic_caption{R"(/,4X,"MATRIZ DE ENERGIAS CINETICAS:",/)"};
const Layout attraction_caption{R"(/,4X,"MATRIZ DE ENERGIAS POTENCIALES:",/)"};
const Layout core_caption{R"(/,4X,"MATRIZ DE ENERGIAS MONOELECTRONICAS:",/)"};
const Layout normalisation_caption{R"~(/,4X,"CTES DE NORMALIZACION ESTIMADAS (TOTALES)",/)~"};
const std::array<Layout, 3> dipole_captions{Layout{R"(/,4X,"MATRIZ DE LA COORDENADA X:",/)"},
                                            Layout{R"(/,4X,"MATRIZ DE LA COORDENADA Y:",/)"},
                                            Layout{R"(/,4X,"MATRIZ DE LA COORDENADA Z:",/)"}};

// Full list up to this many functions: 120 integrals at five.
constexpr int full_listing_limit = 5;
constexpr std::size_t entries_per_line = 3;
constexpr std::size_t fields_per_entry = 5;  // four indices and the value

// Collects (i j k l) = value entries and writes each line as soon as it is
// full, so that a long listing never piles up in memory.
class TwoElectronLines {
 public:
  explicit TwoElectronLines(LineSink& sink) : sink_(sink) {}

  void add(PackedIndex i, PackedIndex j, PackedIndex k, PackedIndex l, double value) {
    fields_.insert(fields_.end(), {FieldValue(i), FieldValue(j), FieldValue(k), FieldValue(l), FieldValue(value)});
    // Fifteen fields make one full line of three entries; the buffer is written and emptied then.
    if (fields_.size() == entries_per_line * fields_per_entry) flush();
  }

  // The last, shorter line holds the one or two entries left.
  void flush() {
    // An empty buffer writes nothing, so a flush right after a full line adds no empty line.
    if (fields_.empty()) return;
    sink_.write(two_electron_line, fields_);
    fields_.clear();
  }

 private:
  LineSink& sink_;
  std::vector<FieldValue> fields_;
};

// Reversion restarts the row layout, four blanks included, every five values.
void write_five_per_line(LineSink& sink, std::span<const double> values) {
  const std::vector<FieldValue> fields(values.begin(), values.end());
  sink.write(matrix_row, fields);
}

void write_error_estimates(LineSink& sink, double mean, double maximum) { sink.write(error_lines, {mean, maximum}); }

void write_matrix_section(LineSink& sink, const Layout& caption, const PackedSymmetricMatrix& matrix) {
  write_rule(sink);
  sink.write(caption, {});
  write_full_matrix(sink, matrix);
}

}  // namespace

void write_full_matrix(LineSink& sink, const PackedSymmetricMatrix& matrix) {
  const int n = matrix.dimension();
  std::vector<double> row(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    // Both triangles are read through matrix(i, j), so each row is printed whole: at n = 7 a row
    // takes one line of five values and one of two.
    for (int j = 1; j <= n; ++j) row[static_cast<std::size_t>(j - 1)] = matrix(i, j);
    write_five_per_line(sink, row);
  }
}

void write_two_electron_listing(LineSink& sink, const CaseStorage& storage) {
  TwoElectronLines lines(sink);
  // Five functions or fewer list every unique integral by its packed index; more list only the (i
  // i | k k) ones with k up to i, 21 entries at six functions.
  if (storage.input.basis_count() <= full_listing_limit) {
    sink.write(full_two_electron_caption, {});
    for (PackedIndex p = 1; p <= storage.input.two_electron_length(); ++p) {
      const IndexQuartet q = split_two_electron_index(p);
      lines.add(q.a, q.b, q.c, q.d, storage.integrals.two_electron(p));
    }
  } else {
    sink.write(example_two_electron_caption, {});
    for (PackedIndex i = 1; i <= storage.input.basis_count(); ++i) {
      for (PackedIndex k = 1; k <= i; ++k)
        lines.add(i, i, k, k, storage.integrals.two_electron(two_electron_index(i, i, k, k)));
    }
  }
  // Needed after both loops: without it up to two trailing entries would never be written.
  lines.flush();
}

void write_integral_listings(const CaseStorage& storage, LineSink& case_file) {
  write_matrix_section(case_file, overlap_caption, storage.integrals.overlap_matrix);
  write_error_estimates(case_file, storage.integrals.overlap_error_mean, storage.integrals.overlap_error_max);

  const std::array<const PackedSymmetricMatrix*, 3> dipoles{&storage.integrals.dipole_x_matrix,
                                                            &storage.integrals.dipole_y_matrix,
                                                            &storage.integrals.dipole_z_matrix};
  for (std::size_t axis = 0; axis < dipoles.size(); ++axis) {
    // An axis gets its dipole matrix only when its external potential coefficient exceeds
    // tiny_value, matching the echo's potential section.
    if (std::fabs(storage.input.external_potential[axis]) > tiny_value)
      write_matrix_section(case_file, dipole_captions[axis], *dipoles[axis]);
  }

  write_matrix_section(case_file, kinetic_caption, storage.integrals.kinetic_matrix);
  write_error_estimates(case_file, storage.integrals.kinetic_error_mean, storage.integrals.kinetic_error_max);
  write_matrix_section(case_file, attraction_caption, storage.integrals.attraction_matrix);
  write_error_estimates(case_file, storage.integrals.attraction_error_mean, storage.integrals.attraction_error_max);
  write_matrix_section(case_file, core_caption, storage.integrals.core_hamiltonian);
  write_error_estimates(case_file, storage.integrals.core_error_mean, storage.integrals.core_error_max);

  write_rule(case_file);
  case_file.write(normalisation_caption, {});
  // The constants go out as one flat list, five per line, between rules.
  write_five_per_line(case_file, storage.integrals.normalisation);
  write_rule(case_file);

  // The two-electron section and its error estimates appear only with two or more electrons.
  if (storage.input.electron_count > 1) {
    write_rule(case_file);
    write_two_electron_listing(case_file, storage);
    write_error_estimates(case_file, storage.integrals.two_electron_error_mean,
                          storage.integrals.two_electron_error_max);
    write_rule(case_file);
  }
}

}  // namespace kalp
