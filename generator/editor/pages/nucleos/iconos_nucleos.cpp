/*
 * Paints the page's pictures at run time with QPainter. They are the five nucleus colours, the
 * small marker each nucleus gets in the molecule drawing, the atom picture of each atom tab, and
 * the icons of the drawing's guide and view buttons. Pictures that need transparent space start
 * from lienzo, while the marker is filled whole with its colour.
 */
#include "generator/editor/pages/nucleos/iconos_nucleos.h"

#include <QPainter>
#include <array>

namespace brelto {

namespace {

constexpr int lado_boton = 28;

// A new QPixmap's contents are undefined, hence the transparent fill.
QPixmap lienzo(int lado) {
  QPixmap imagen(lado, lado);
  imagen.fill(Qt::transparent);
  return imagen;
}

// Three axes from one corner, the way each view lays them out.
void ejes(QPainter& pintor, QPoint origen, QPoint x, QPoint y) {
  // The first line is the vertical Z axis, from the origin up to y = 3.
  pintor.setPen(QPen(Qt::black, 1));
  pintor.drawLine(origen, QPoint(origen.x(), 3));
  pintor.drawLine(origen, x);
  pintor.drawLine(origen, y);
}

}  // namespace

QColor color_nucleo(int k) {
  static const std::array<QColor, 5> colores = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(255, 255, 0),
                                                QColor(0, 170, 0), QColor(255, 0, 255)};
  // k runs 1..5; at throws std::out_of_range for any other k.
  return colores.at(k - 1);
}

QPixmap marcador_nucleo(int k) {
  QPixmap imagen(8, 8);
  imagen.fill(color_nucleo(k));
  QPainter pintor(&imagen);
  pintor.setPen(color_nucleo(k).darker(170));
  // A 7 x 7 rectangle drawn with a 1-pixel pen outlines the outermost pixels of the 8 x 8 square
  // in a darker shade.
  pintor.drawRect(0, 0, 7, 7);
  return imagen;
}

QPixmap dibujo_atomo(int k) {
  QPixmap imagen = lienzo(32);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(QColor(90, 90, 90), 1));
  for (int giro : {0, 60, 120}) {
    // save and restore stop each rotation about the centre (16, 16) from adding to the previous
    // one, giving three orbits 60 degrees apart.
    pintor.save();
    pintor.translate(16, 16);
    pintor.rotate(giro);
    pintor.drawEllipse(QRectF(-14, -5, 28, 10));
    pintor.restore();
  }
  pintor.setBrush(color_nucleo(k));
  pintor.setPen(color_nucleo(k).darker(150));
  pintor.drawEllipse(QRectF(11, 11, 10, 10));
  return imagen;
}

QPixmap dibujo_rejilla() {
  QPixmap imagen = lienzo(lado_boton);
  QPainter pintor(&imagen);
  pintor.setPen(QColor(128, 128, 128));
  // The back square is the front one moved 6 right and 6 up; the loop draws both squares and joins
  // matching corners into a wire cube.
  const QPoint frente[] = {{4, 10}, {18, 10}, {18, 24}, {4, 24}};
  const QPoint fondo[] = {{10, 4}, {24, 4}, {24, 18}, {10, 18}};
  for (int i = 0; i < 4; ++i) {
    pintor.drawLine(frente[i], frente[(i + 1) % 4]);
    pintor.drawLine(fondo[i], fondo[(i + 1) % 4]);
    pintor.drawLine(frente[i], fondo[i]);
  }
  return imagen;
}

QPixmap dibujo_sombra() {
  QPixmap imagen = lienzo(lado_boton);
  QPainter pintor(&imagen);
  pintor.setPen(QColor(128, 128, 128));
  // A drop line and its foot along the ground, with the red nucleus square at the top.
  pintor.drawLine(18, 8, 18, 22);
  pintor.drawLine(18, 22, 5, 22);
  pintor.fillRect(15, 4, 7, 7, QColor(255, 0, 0));
  return imagen;
}

QPixmap dibujo_caballera() {
  QPixmap imagen = lienzo(lado_boton);
  QPainter pintor(&imagen);
  ejes(pintor, {12, 16}, {3, 25}, {26, 16});
  return imagen;
}

QPixmap dibujo_isometrica() {
  QPixmap imagen = lienzo(lado_boton);
  QPainter pintor(&imagen);
  ejes(pintor, {14, 16}, {3, 22}, {25, 22});
  return imagen;
}

}  // namespace brelto
