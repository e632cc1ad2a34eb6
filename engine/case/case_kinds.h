#pragma once
// Questions about a case's method and basis that several reports ask.
// Method codes are compared as the reader stores them, in capitals.
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kalp {

inline bool is_known_method(std::string_view method_code) {
  for (std::string_view code : {"LEE", "HAS", "HAL", "HAM", "RND", "ANL", "GSS"})
    if (method_code == code) return true;
  return false;
}

// The methods that compute integrals, and so write integral files.
inline bool computes_integrals(std::string_view method_code) {
  return method_code != "LEE" && is_known_method(method_code);
}

// Methods that sample points from a seeded sequence, and those that sample
// from a fixed sequence of a given length.
inline bool samples_with_seed(std::string_view method_code) { return method_code == "RND" || method_code == "HAS"; }
inline bool samples_without_seed(std::string_view method_code) { return method_code == "HAL" || method_code == "HAM"; }

// The codes of the numerical driver, which reads a number of points.
// The block methods sample ten blocks of a tenth of the points, and "HAM"
// estimates its error from a run with a tenth of them, less one point.
inline bool samples_points(std::string_view method_code) {
  return method_code != "LEE" && method_code != "ANL" && method_code != "GSS";
}
inline std::int64_t least_point_count(std::string_view method_code) { return method_code == "HAM" ? 20 : 10; }

// The analytic and Gaussian methods give no error estimate; every other
// code runs the numerical driver.
inline bool estimates_errors(std::string_view method_code) { return method_code != "ANL" && method_code != "GSS"; }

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
