#pragma once
// Window geometry is given in twips (1440 to the inch); on screen a pixel
// counts 15 twips, the measure of the 96-dpi desktop the layouts were made on.
#include <QRect>
#include <cmath>

namespace platform_qt {

constexpr int twips_per_pixel = 15;

constexpr int to_pixels(int twips) {
  return static_cast<int>(std::lround(static_cast<double>(twips) / twips_per_pixel));
}
constexpr int to_twips(int pixels) { return pixels * twips_per_pixel; }

inline QRect rect_in_twips(int left, int top, int width, int height) {
  return {to_pixels(left), to_pixels(top), to_pixels(width), to_pixels(height)};
}

}  // namespace platform_qt
