#pragma once
// Numeric constants of the engine, fixed for every case.

namespace kalp {

inline constexpr double pi = 3.141592653589793;
inline constexpr double difference_step = 1e-5;
inline constexpr double huge_value = 1e15;
inline constexpr double tiny_value = 1e-15;

}  // namespace kalp
