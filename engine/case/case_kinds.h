#pragma once
// A case's integral method and SCF kind, and the questions about its method
// and basis that several stages ask.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kalp {

// The integral methods, each named in data and integral files by its
// three-letter code in capitals.
enum class IntegralMethod {
  read_back,   // "LEE": the integrals restored from the case's integral file
  haselgrove,  // "HAS"
  halton,      // "HAL"
  hammersley,  // "HAM"
  random,      // "RND"
  analytic,    // "ANL"
  gaussian,    // "GSS"
};

// The method a code names, or none for any other text (lower case too).
inline std::optional<IntegralMethod> integral_method_named(std::string_view code) {
  if (code == "LEE") return IntegralMethod::read_back;
  if (code == "HAS") return IntegralMethod::haselgrove;
  if (code == "HAL") return IntegralMethod::halton;
  if (code == "HAM") return IntegralMethod::hammersley;
  if (code == "RND") return IntegralMethod::random;
  if (code == "ANL") return IntegralMethod::analytic;
  if (code == "GSS") return IntegralMethod::gaussian;
  return std::nullopt;
}

// The code that files and reports print for the method.
inline std::string_view integral_method_code(IntegralMethod method) {
  switch (method) {
    case IntegralMethod::read_back: return "LEE";
    case IntegralMethod::haselgrove: return "HAS";
    case IntegralMethod::halton: return "HAL";
    case IntegralMethod::hammersley: return "HAM";
    case IntegralMethod::random: return "RND";
    case IntegralMethod::analytic: return "ANL";
    case IntegralMethod::gaussian: return "GSS";
  }
  return "";
}

// The methods that compute integrals, and so write integral files.
inline bool computes_integrals(IntegralMethod method) { return method != IntegralMethod::read_back; }

// Methods that sample points from a seeded sequence, and those that sample
// from a fixed sequence of a given length.
inline bool samples_with_seed(IntegralMethod method) {
  return method == IntegralMethod::random || method == IntegralMethod::haselgrove;
}
inline bool samples_without_seed(IntegralMethod method) {
  return method == IntegralMethod::halton || method == IntegralMethod::hammersley;
}

// The methods of the numerical driver, which reads a number of points.
// The block methods sample ten blocks of a tenth of the points, and
// Hammersley's estimates its error from a run with a tenth of them, less
// one point.
inline bool samples_points(IntegralMethod method) { return samples_with_seed(method) || samples_without_seed(method); }
inline std::int64_t least_point_count(IntegralMethod method) { return method == IntegralMethod::hammersley ? 20 : 10; }

// The analytic and Gaussian methods give no error estimate; every other
// method runs the numerical driver.
inline bool estimates_errors(IntegralMethod method) {
  return method != IntegralMethod::analytic && method != IntegralMethod::gaussian;
}

// The Hartree-Fock solver a case's occupations ask for.
enum class ScfKind {
  closed_shell,  // "RHF": equal alpha and beta occupations
  unrestricted,  // "UHF"
};

// True when the correlation keyword begins with "MP2" exactly (upper case).
inline bool asks_mp2(std::string_view correlation_keyword) { return correlation_keyword.substr(0, 3) == "MP2"; }

inline bool is_exponential_kind(char radial_kind) { return radial_kind == 'E' || radial_kind == 'e'; }
inline bool is_generic_kind(char radial_kind) { return radial_kind == 'G' || radial_kind == 'g'; }

inline bool has_cutoff_box(int cutoff_kind) { return cutoff_kind == 1 || cutoff_kind == 2; }

inline bool asks_single_integral(char single_integral_flag) {
  return single_integral_flag == 'S' || single_integral_flag == 's';
}

inline bool asks_two_electron_integral(char single_integral_letter) {
  return single_integral_letter == 'J' || single_integral_letter == 'j';
}

// The integral a single-integral letter names, in capitals: either case
// names the same one. The case keeps the letter as the data file gives it,
// since the reports show it so.
inline char integral_letter_named(char single_integral_letter) {
  return single_integral_letter >= 'a' && single_integral_letter <= 'z'
             ? static_cast<char>(single_integral_letter - 'a' + 'A')
             : single_integral_letter;
}

}  // namespace kalp
