#include "engine/case/case_reader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/case/case_kinds.h"
#include "engine/case/centre_numbering.h"
#include "engine/common/errors.h"
#include "engine/text/blanks.h"
#include "engine/text/disk_names.h"
#include "engine/text/layout.h"
#include "platform/atomic_file.h"
#include "platform/codepage.h"
#include "platform/windows_path.h"

namespace kalp {
namespace {

const Layout method_layout{R"(2X,A3,I3,2X,A3)"};
const Layout integral_file_layout{R"(2X,A80)"};
const Layout expression_layout{R"(2X,A60)"};
const Layout one_character_layout{R"(2X,A1)"};

// Last column of a typed expression: anything beyond it would be cut off
// and silently make another function.
constexpr std::size_t expression_last_column = 62;

// Beyond this a coordinate makes the squared distance of two points, up to
// 3 (2 x)^2, overflow.
const double largest_coordinate = std::sqrt(std::numeric_limits<double>::max() / 12.0);

// The energies go as the square of a charge, and the sampling methods square
// their attraction values to estimate their errors: beyond this that square
// leaves a double and the attraction comes out as 0 or as any number.
const double largest_charge = std::sqrt(std::numeric_limits<double>::max());

// The largest factorial a double holds is 170!. The analytic integrals take
// (2n + 3)! in the one-electron integrals and (n_i + n_j + n_k + n_l + 3)! in
// the two-electron ones.
constexpr int largest_analytic_power_one_electron = 83;
constexpr int largest_analytic_power_two_electron = 41;

// Whether e^log_value is a finite double above the smallest normal one.
bool fits_a_double(double log_value) {
  return log_value > std::log(std::numeric_limits<double>::min()) &&
         log_value < std::log(std::numeric_limits<double>::max());
}

// Whether the analytic integrals' powers of a stay within a double: the norm
// (2a)^(2n+3) / (2n+2)!, the one-electron moments k! / (2a)^(k+1) up to
// k = 2n+3, and with two electrons the radial sums' (4a)^(4n+4) (2a) and
// (4n+3)! over it.
bool analytic_powers_fit(double n, double a, bool two_electron) {
  const double log_2a = std::log(2.0 * a);
  const double log_4a = std::log(4.0 * a);
  if (!fits_a_double((2 * n + 3) * log_2a) || !fits_a_double((2 * n + 4) * log_2a) ||
      !fits_a_double(std::lgamma(2 * n + 4) - (2 * n + 4) * log_2a))
    return false;
  const double sum_power = (4 * n + 4) * log_4a + log_2a;
  return !two_electron || (fits_a_double((4 * n + 4) * log_4a) && fits_a_double(sum_power) &&
                           fits_a_double(std::lgamma(4 * n + 4) - sum_power));
}

const char* const radial_caption = "VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))";

// What is wrong with an integral-file name that is not one plain file name,
// each fault in its own words.
std::string integral_file_name_fault(platform::FileNameFault fault) {
  switch (fault) {
    case platform::FileNameFault::control_character:
      return "EL NOMBRE DEL FICHERO DE INTEGRALES LLEVA UN CARACTER DE CONTROL";
    case platform::FileNameFault::colon: return "EL NOMBRE DEL FICHERO DE INTEGRALES NO PUEDE LLEVAR \":\"";
    default: return "EL NOMBRE DEL FICHERO DE INTEGRALES NO PUEDE SALIR DE SU CARPETA";
  }
}

// The reading of one case, record by record; each record names itself so
// that a refusal can say where the bad value is.
class CaseReader {
 public:
  CaseReader(TextFileReader& file, CaseStorage& storage) : file_(file), storage_(storage), s_(storage.input) {}

  void read(const std::filesystem::path& result_folder) {
    read_method_record();
    read_convergence_record();
    read_integral_file_record(result_folder);
    read_sizes_record();
    read_function_kind_record();
    read_radial_record();
    read_angular_record();
    if (s_.integral_method == IntegralMethod::gaussian) read_gaussians_record();
    read_single_integral_records();
    if (is_generic()) read_polygonal_records();
    if (is_exponential()) s_.polygon_count = '0';
    read_cutoff_records();
    if (nucleus_count_ != 0) read_nuclei_record();
    read_potential_record();
    read_origins_record();
    read_occupation_records();
    read_coefficient_records();
    read_points_record();
    refuse_values_beyond_the_method();
  }

 private:
  void begin_record(std::string_view caption) {
    caption_ = caption;
    file_.read_line();  // heading: its text is not used
  }

  [[noreturn]] void refuse(std::string_view what, std::string_view value) const { refuse_at("", what, value); }

  [[noreturn]] void refuse_line(std::string_view what, std::string_view value) const {
    refuse_at(", LINEA " + std::to_string(file_.line_number()), what, value);
  }

  // " CASO n, REGISTRO "<caption>"<where>: <what> (<value>)"
  [[noreturn]] void refuse_at(const std::string& where, std::string_view what, std::string_view value) const {
    throw CaseStop(" CASO " + std::to_string(storage_.case_number) + ", REGISTRO \"" +
                   platform::utf8_to_cp1252(caption_) + "\"" + where + ": " + std::string(what) + " (" +
                   std::string(value) + ")");
  }

  // The generator writes no more values on a line than its record takes: one
  // beyond them is a number cut in two ("0,7" for 0.7) or typed in, and the
  // values before it were read as others. `unread` values the record holds
  // and the engine skips.
  void refuse_values_left(std::size_t unread = 0) const {
    const std::vector<std::string> left = file_.values_left_on_line();
    if (left.size() > unread) refuse_line("SOBRAN VALORES EN LA LINEA", blank_joined(left));
  }

  std::vector<FreeToken> read_free(std::size_t count) {
    std::vector<FreeToken> tokens = file_.read_free(count);
    refuse_values_left();
    return tokens;
  }

  std::vector<double> read_reals(std::size_t count) {
    std::vector<double> values = file_.read_reals(count);
    refuse_values_left();
    return values;
  }

  std::vector<std::int64_t> read_integers(std::size_t count, std::size_t unread = 0) {
    std::vector<std::int64_t> values = file_.read_integers(count);
    refuse_values_left(unread);
    return values;
  }

  std::int64_t read_integer() { return read_integers(1).front(); }

  int checked_int(std::int64_t value, std::int64_t low, std::int64_t high, std::string_view what) const {
    if (value < low || value > high) refuse(what, std::to_string(value));
    return static_cast<int>(value);
  }

  bool is_exponential() const { return is_exponential_kind(s_.radial_kind); }
  bool is_generic() const { return is_generic_kind(s_.radial_kind); }

  void read_method_record() {
    begin_record("TIPO DE INTEGRACION Y DE SCF:");
    const FixedFields fields = file_.read_fixed(method_layout);
    const std::string code = fields.text(0);
    const std::optional<IntegralMethod> method = integral_method_named(code);
    if (!method) refuse("METODO DE INTEGRACION NO PREVISTO", code);
    s_.integral_method = *method;
    s_.convergence_control = static_cast<int>(fields.integer(1));  // I3 holds -99 .. 999
    s_.correlation_keyword = fields.text(2);
    // Any other text there ("mp2", or "MP2" a column off) once ran
    // Hartree-Fock alone without a word.
    const std::string_view keyword = trimmed_right(s_.correlation_keyword);
    if (keyword != "HF" && keyword != "MP2") refuse("TIPO DE SCF NO PREVISTO", s_.correlation_keyword);
  }

  void read_convergence_record() {
    // Without the record the SCF starts undamped, whatever an earlier case set.
    s_.damping_factor = 0.0;
    s_.damping_start = 0;
    if (s_.convergence_control <= 0) return;
    begin_record("CRITERIOS DE CONVERGENCIA:");
    const std::vector<FreeToken> tokens = read_free(3);
    s_.convergence_level = file_.to_real(tokens[0]);
    s_.damping_factor = file_.to_real(tokens[1]);
    // w = 1 keeps the first Fock matrix for ever and reports it converged;
    // beyond 1 or below 0 the iteration runs away from the last one.
    if (!(s_.damping_factor >= 0.0 && s_.damping_factor < 1.0))
      refuse("FACTOR DE AMORTIGUAMIENTO FUERA DE 0 <= w < 1", tokens[1].text);
    s_.damping_start = checked_int(file_.to_integer(tokens[2]), INT32_MIN, INT32_MAX, "ITERACION DE INICIO NO VALIDA");
  }

  void read_integral_file_record(const std::filesystem::path& result_folder) {
    begin_record("NOMBRE DEL FICHERO DE INTEGRALES:");
    s_.integral_file_name = std::string(trimmed_right(file_.read_fixed(integral_file_layout).text(0)));
    s_.integral_file_path.clear();
    if (s_.integral_file_name.empty()) return;
    if (const platform::FileNameFault fault = platform::file_name_fault(s_.integral_file_name);
        fault != platform::FileNameFault::none)
      refuse(integral_file_name_fault(fault), platform::shown_name(s_.integral_file_name));
    if (platform::has_temporary_form(s_.integral_file_name))
      refuse("EL NOMBRE DEL FICHERO DE INTEGRALES TIENE LA FORMA DE LOS FICHEROS TEMPORALES DEL PROGRAMA",
             s_.integral_file_name);
    s_.integral_file_path = resolve_on_disk(result_folder, s_.integral_file_name);
  }

  void read_sizes_record() {
    begin_record("NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:");
    const std::vector<std::int64_t> sizes = read_integers(2);
    nucleus_count_ = checked_int(sizes[0], 0, INT32_MAX, "NUMERO DE NUCLEOS NO VALIDO");
    const int basis_count = checked_int(sizes[1], 1, INT32_MAX, "NUMERO DE FUNCIONES DE BASE NO VALIDO");
    allocate_case_arrays(storage_, basis_count, nucleus_count_);
  }

  void read_function_kind_record() {
    begin_record("UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS");
    s_.radial_kind = file_.read_character();
    if (!is_exponential() && !is_generic()) refuse("TIPO DE FUNCION NO PREVISTO", std::string(1, s_.radial_kind));
  }

  void read_radial_record() {
    begin_record(is_exponential() ? radial_caption : "FUNCIONES DE BASE:");
    for (int i = 1; i <= s_.basis_count(); ++i) {
      BasisFunctionRecord& function = s_.function(i);
      if (is_exponential()) {
        const std::vector<double> nab = read_reals(3);
        function.n = nab[0];
        function.a = nab[1];
        function.b = nab[2];
      } else {
        const std::string line = file_.read_line();
        if (line.size() > expression_last_column &&
            line.find_first_not_of(' ', expression_last_column) != std::string::npos)
          refuse("LA FUNCION " + std::to_string(i) + " PASA DE LA COLUMNA 62", line.substr(2));
        function.expression = expression_layout.read(line).text(0);
        function.expression.resize(100, ' ');
        function.index = i;
      }
    }
  }

  void read_angular_record() {
    begin_record("PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):");
    const std::vector<std::int64_t> codes = read_integers(static_cast<std::size_t>(s_.basis_count()));
    for (int i = 1; i <= s_.basis_count(); ++i) {
      const std::int64_t code = codes[static_cast<std::size_t>(i - 1)];
      if (code < 0 || code > 15)
        throw CaseStop(" PARTE ANGULAR NO PREVISTA: CASO " + std::to_string(storage_.case_number) + ", FUNCION " +
                       std::to_string(i) + " (" + std::to_string(code) + ")");
      s_.function(i).angular_code = static_cast<int>(code);
    }
  }

  void read_gaussians_record() {
    begin_record("Nº DE GAUSSIANAS PARA EL DESARROLLO:");
    s_.gaussians_per_function = checked_int(read_integer(), 1, INT32_MAX, "NUMERO DE GAUSSIANAS NO VALIDO");
  }

  void read_single_integral_records() {
    begin_record("CALCULAR UNA SOLA INTEGRAL:");
    s_.single_integral_flag = file_.read_fixed(one_character_layout).text(0)[0];
    if (!asks_single_integral(s_.single_integral_flag)) return;
    begin_record("TIPO E INTEGRAL A CALCULAR");
    s_.single_integral_letter = file_.read_character();
    if (std::string_view("STVHXYZJ").find(integral_letter_named(s_.single_integral_letter)) == std::string_view::npos)
      refuse("INTEGRAL NO PREVISTA", std::string(1, s_.single_integral_letter));
    const std::size_t index_count = asks_two_electron_integral(s_.single_integral_letter) ? 4 : 2;
    const std::vector<std::int64_t> indices = read_integers(index_count);
    s_.single_integral_indices = {0, 0, 0, 0};
    for (std::size_t k = 0; k < index_count; ++k)
      s_.single_integral_indices[k] =
          checked_int(indices[k], 1, s_.basis_count(), "INDICE DE LA INTEGRAL FUERA DE LA BASE");
  }

  void read_polygonal_records() {
    begin_record("NUMERO DE POLIGONALES A UTILIZAR:");
    const std::string line = file_.read_line();
    s_.polygon_count = one_character_layout.read(line).text(0)[0];
    // One radial profile, then theta and phi: without one nothing sets the
    // sampling up. The count is its one column: "12" or "1.5" once read as 1.
    const std::string_view count = line.size() > 2 ? trimmed_right(std::string_view(line).substr(2)) : "";
    if (s_.polygon_count < '1' || s_.polygon_count > '3' || count.size() > 1)
      refuse("NUMERO DE POLIGONALES NO VALIDO", count.empty() ? std::string(1, s_.polygon_count) : std::string(count));
    begin_record("INICIO FIN Y NUMERO DE VERTICES DE LA POLIGONAL:");
    const std::vector<FreeToken> tokens = read_free(3);
    s_.polygon_start = file_.to_real(tokens[0]);
    s_.polygon_end = file_.to_real(tokens[1]);
    // A profile needs a segment, and its radii must run outwards from the centre.
    if (!(s_.polygon_start >= 0.0 && s_.polygon_start < s_.polygon_end))
      refuse("INICIO Y FIN DE LA POLIGONAL NO VALIDOS", tokens[0].text + " " + tokens[1].text);
    s_.polygon_segments = checked_int(file_.to_integer(tokens[2]), 2, INT32_MAX, "NUMERO DE VERTICES NO VALIDO") - 1;
  }

  void read_cutoff_records() {
    begin_record("UTILIZAR FUNCIONES RECORTADAS:");
    s_.cutoff_kind = checked_int(read_integer(), 0, 2, "TIPO DE RECORTE NO PREVISTO");
    if (!has_cutoff_box(s_.cutoff_kind)) return;
    // Only the sampled methods cut their functions off; the others would
    // echo the box and ignore it.
    if (s_.integral_method == IntegralMethod::analytic || s_.integral_method == IntegralMethod::gaussian)
      refuse("EL METODO " + std::string(integral_method_code(s_.integral_method)) + " NO ADMITE FUNCIONES RECORTADAS",
             std::to_string(s_.cutoff_kind));
    begin_record("RADIO DE CORTE R0 Y ANCHURA DE CORTE D:");
    for (int i = 1; i <= s_.basis_count(); ++i) {
      const std::vector<double> sizes = read_reals(2);
      s_.function(i).cutoff_radius = sizes[0];
      s_.function(i).cutoff_width = sizes[1];
    }
  }

  void read_nuclei_record() {
    begin_record("COORDENADAS Y CARGA NUCLEARES:");
    for (int k = 1; k <= nucleus_count_; ++k) {
      const std::vector<double> values = read_reals(4);
      s_.nuclei.push_back(NucleusRecord{k, values[0], values[1], values[2], values[3]});
      refuse_far_position("EL NUCLEO " + std::to_string(k), {values[0], values[1], values[2]});
      if (!(std::fabs(values[3]) <= largest_charge))
        refuse("LA CARGA DEL NUCLEO " + std::to_string(k) + " ES TAN GRANDE QUE SU CUADRADO NO CABE EN UN NUMERO REAL",
               free_form_real(values[3]));
      for (int other = 1; other < k; ++other) {
        const NucleusRecord& earlier = s_.nucleus(other);
        if (earlier.x == values[0] && earlier.y == values[1] && earlier.z == values[2])
          refuse("LOS NUCLEOS " + std::to_string(other) + " Y " + std::to_string(k) + " OCUPAN EL MISMO PUNTO",
                 free_form_line({values[0], values[1], values[2]}).substr(1));
      }
    }
  }

  void read_potential_record() {
    begin_record("COEFICIENTES DEL POTENCIAL EXTERNO:");
    const std::vector<double> values = read_reals(3);
    s_.external_potential = {values[0], values[1], values[2]};
  }

  void read_origins_record() {
    begin_record("ORIGENES DE LAS FUNCIONES DE BASE:");
    for (int i = 1; i <= s_.basis_count(); ++i) {
      const std::vector<FreeToken> tokens = read_free(4);
      s_.function(i).centre = {file_.to_real(tokens[0]), file_.to_real(tokens[1]), file_.to_real(tokens[2])};
      refuse_far_position("LA FUNCION " + std::to_string(i), s_.function(i).centre);
      file_.to_integer(tokens[3]);  // the nucleus the function sits on: checked, not kept
    }
    number_centres(s_.basis_functions);
  }

  void read_occupations(std::vector<int>& occupations) {
    const std::vector<std::int64_t> values = read_integers(static_cast<std::size_t>(s_.basis_count()));
    for (int i = 1; i <= s_.basis_count(); ++i)
      occupations[static_cast<std::size_t>(i - 1)] =
          checked_int(values[static_cast<std::size_t>(i - 1)], 0, 1, "NUMERO DE OCUPACION NO PREVISTO");
  }

  void read_occupation_records() {
    s_.scf_kind = ScfKind::closed_shell;
    begin_record("NUMEROS DE OCUPACION ALFA:");
    read_occupations(s_.occupation_alpha);
    begin_record("NUMEROS DE OCUPACION BETA:");
    read_occupations(s_.occupation_beta);
    s_.electron_count = 0;
    for (int i = 1; i <= s_.basis_count(); ++i)
      s_.electron_count +=
          s_.occupation_alpha[static_cast<std::size_t>(i - 1)] + s_.occupation_beta[static_cast<std::size_t>(i - 1)];
    if (s_.occupation_alpha != s_.occupation_beta) s_.scf_kind = ScfKind::unrestricted;
  }

  void read_coefficients(std::string_view caption, const std::vector<int>& occupations, SquareMatrix& coefficients) {
    if (s_.convergence_control == -1) return;
    if (std::count(occupations.begin(), occupations.end(), 1) == 0) return;
    begin_record(caption);
    for (int orbital = 1; orbital <= s_.basis_count(); ++orbital) {
      if (occupations[static_cast<std::size_t>(orbital - 1)] == 0) continue;  // row stays 0
      const std::vector<double> row = read_reals(static_cast<std::size_t>(s_.basis_count()));
      for (int j = 1; j <= s_.basis_count(); ++j) coefficients(orbital, j) = row[static_cast<std::size_t>(j - 1)];
    }
  }

  void read_coefficient_records() {
    read_coefficients("COEFICIENTES INICIALES (ALFA):", s_.occupation_alpha, s_.initial_coefficients_alpha);
    read_coefficients("COEFICIENTES INICIALES (BETA):", s_.occupation_beta, s_.initial_coefficients_beta);
  }

  void read_points_record() {
    if (!samples_points(s_.integral_method)) return;
    begin_record("NUMERO DE PUNTOS DE LA INTEGRACION:");
    const bool with_seed = samples_with_seed(s_.integral_method);
    // The generator writes a seed for "HAL" and "HAM" too, which they do not use.
    const std::vector<std::int64_t> values = read_integers(with_seed ? 2 : 1, with_seed ? 0 : 1);
    // Fewer points would leave a block, or the error run of "HAM", empty.
    if (values[0] < least_point_count(s_.integral_method))
      refuse("NUMERO DE PUNTOS NO VALIDO", std::to_string(values[0]));
    s_.point_count = values[0];
    if (with_seed) s_.sequence_seed = checked_int(values[1], 1, 9999, "SEMILLA NO VALIDA");
  }

  void refuse_far_position(const std::string& who, const std::array<double, 3>& position) const {
    for (const double coordinate : position)
      if (!(std::fabs(coordinate) <= largest_coordinate))
        refuse(who + " ESTA TAN LEJOS QUE SUS DISTANCIAS NO SE PUEDEN CALCULAR",
               free_form_line({position[0], position[1], position[2]}).substr(1));
  }

  // The analytic powers whose factorials stay within a double; none for the
  // other methods.
  std::optional<int> largest_power() const {
    if (s_.integral_method != IntegralMethod::analytic) return std::nullopt;
    return needs_two_electron_integrals() ? largest_analytic_power_two_electron : largest_analytic_power_one_electron;
  }

  // Whether a case of this method needs its two-electron integrals.
  bool needs_two_electron_integrals() const {
    return asks_single_integral(s_.single_integral_flag) ? asks_two_electron_integral(s_.single_integral_letter)
                                                         : s_.electron_count > 1;
  }

  // Functions whose integrals the case's method cannot compute, refused once
  // the whole case is known, before any of them is computed.
  void refuse_values_beyond_the_method() {
    if (!is_exponential() || !computes_integrals(s_.integral_method)) return;
    caption_ = radial_caption;
    const std::string method = "EL METODO " + std::string(integral_method_code(s_.integral_method));
    const std::optional<int> largest = largest_power();
    for (int i = 1; i <= s_.basis_count(); ++i) {
      const BasisFunctionRecord& function = s_.function(i);
      const std::string name = "LA FUNCION " + std::to_string(i);
      // r^n exp(-a r - b r^2) with b < 0 has no finite norm; in a cut-off
      // box the sampling methods' profiles take the square root of b.
      if (function.b < 0.0) {
        if (samples_points(s_.integral_method) && has_cutoff_box(s_.cutoff_kind))
          refuse(method + " NO ADMITE b < 0 EN " + name, free_form_real(function.b));
        refuse(name + " NO SE PUEDE NORMALIZAR CON b < 0", free_form_real(function.b));
      }
      if (largest && function.n > *largest)
        refuse(method + " NO ADMITE n > " + std::to_string(*largest) + " EN " + name, free_form_real(function.n));
      // Their profiles decay as (a_i + a_j) / (n_i + n_j + 2) at the least.
      if (samples_points(s_.integral_method) && function.n <= -1.0)
        refuse(method + " NO ADMITE n <= -1 EN " + name, free_form_real(function.n));
      if (!(function.a > 0.0 && std::isfinite(function.a))) continue;  // the method names it
      const bool analytic =
          s_.integral_method == IntegralMethod::analytic && function.n >= 0.0 && function.n == std::floor(function.n);
      // The Gaussian expansion's exponents are a^2 times its tables'.
      if ((analytic && !analytic_powers_fit(function.n, function.a, needs_two_electron_integrals())) ||
          (s_.integral_method == IntegralMethod::gaussian && !fits_a_double(2.0 * std::log(function.a))))
        refuse(method + " NO ADMITE ESTOS n Y a EN " + name + ": SUS POTENCIAS NO CABEN EN UN NUMERO REAL",
               free_form_line({function.n, function.a}).substr(1));
    }
  }

  TextFileReader& file_;
  CaseStorage& storage_;
  CaseInput& s_;
  int nucleus_count_ = 0;  // as the sizes record gives it; the nuclei come later
  std::string_view caption_;
};

}  // namespace

void read_case_data(TextFileReader& data_file, CaseStorage& storage, const std::filesystem::path& result_folder) {
  CaseReader(data_file, storage).read(result_folder);
}

}  // namespace kalp
