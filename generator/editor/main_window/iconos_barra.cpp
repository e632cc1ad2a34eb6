/*
 * Draws each toolbar icon at run time from a fixed table of key, colour and letter. Each icon is a
 * 16×16 tile in that colour with a darker border and the letter in white. An empty letter draws a
 * power symbol instead.
 */
#include "generator/editor/main_window/iconos_barra.h"

#include <QPainter>
#include <QPixmap>
#include <map>

namespace brelto {

namespace {

struct Dibujo {
  QColor fondo;
  QString letra;
};

// The table is built once, on first use, and shared by every later call.
const std::map<QString, Dibujo>& dibujos() {
  static const std::map<QString, Dibujo> tabla = {
      {"nuevo", {QColor(40, 120, 220), "N"}},       {"abrir", {QColor(230, 180, 20), "A"}},
      {"guardar", {QColor(30, 60, 200), "G"}},      {"ejecutar", {QColor(20, 160, 40), "\u25B6"}},
      {"calculadora", {QColor(120, 90, 200), "+"}}, {"unit", {QColor(200, 60, 60), "u"}},
      {"calendar", {QColor(220, 40, 90), "C"}},     {"purgue", {QColor(230, 110, 20), "X"}},
      {"editor", {QColor(20, 150, 170), "D"}},      {"editor1", {QColor(150, 160, 20), "R"}},
      {"apaga", {QColor(200, 20, 20), ""}},         {"apaga_activado", {QColor(20, 160, 40), ""}},
      {"varios", {QColor(160, 40, 160), "V"}},      {"scan", {QColor(20, 170, 120), "S"}},
      {"help", {QColor(40, 90, 230), "?"}},         {"acercade", {QColor(0, 140, 140), "i"}},
      {"salir", {QColor(190, 30, 30), "\u2715"}},
  };
  return tabla;
}

}  // namespace

QIcon icono_barra(const QString& clave) {
  const auto encontrado = dibujos().find(clave);
  // An unknown key gives a null icon.
  if (encontrado == dibujos().end()) return {};
  QPixmap imagen(16, 16);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.setPen(encontrado->second.fondo.darker(150));
  pintor.setBrush(encontrado->second.fondo);
  // With a one-pixel pen, the rectangle from 0 to 15 fills and outlines the whole 16×16 tile.
  pintor.drawRect(0, 0, 15, 15);
  QFont letra = pintor.font();
  letra.setPixelSize(12);
  letra.setBold(true);
  pintor.setFont(letra);
  pintor.setPen(QPen(Qt::white, 2));
  if (encontrado->second.letra.isEmpty()) {  // the power symbol
    // Qt counts angles in sixteenths of a degree. The arc starts at 120° and runs 300°, leaving a
    // gap from 60° to 120° at the top, where the line from (8,2) to (8,8) stands.
    pintor.drawArc(QRect(3, 4, 10, 10), 120 * 16, 300 * 16);
    pintor.drawLine(8, 2, 8, 8);
  } else {
    pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, encontrado->second.letra);
  }
  // Painting is ended before the pixmap is handed to the icon.
  pintor.end();
  return QIcon(imagen);
}

}  // namespace brelto
