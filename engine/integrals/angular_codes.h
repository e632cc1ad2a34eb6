#pragma once
// The angular part of a basis function, by its angular_code:
//
//   code  0    1   2   3   4        5    6    7    8
//         S    Px  Py  Pz  D(x²-y²) Dxy  Dxz  Dyz  D(3z²-r²)
//   l     0    1   1   1   2        2    2    2    2
//   m     0   +1  -1   0  +2       -2   +1   -1    0
//
//   code  9          10         11        12    13          14          15
//         F(x³-3y²x) F(y³-3x²y) F(x²-y²)z Fxyz  F(xr²-5xz²) F(yr²-5yz²) F(5z³-3r²z)
//   l     3          3          3         3     3           3           3
//   m    +3         -3         +2        -2    +1          -1           0
//
// A code outside 0..15 is a fatal stop " PARTE ANGULAR NO PREVISTA".

namespace kalp {

inline constexpr int angular_code_count = 16;

int angular_l(int angular_code);
int angular_m(int angular_code);

}  // namespace kalp
