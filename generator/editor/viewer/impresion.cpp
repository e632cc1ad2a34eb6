/*
 * Lays text out on a PrintSurface page by page, with the pen position kept by the surface. A
 * heading with the date comes first; words are then placed until the next one would pass the page
 * width. A footer with the page number starts a new page whenever the pen enters the bottom zone;
 * after a line feed a blank heading follows it, but after a wrap it does not. The last page is
 * padded down to the footer zone, and end_document's result is returned.
 */
#include "generator/editor/viewer/impresion.h"

#include <QFont>
#include <cmath>

#include "generator/platform_qt/print_surface.h"

namespace brelto {

using platform_qt::PrintSurface;

namespace {

// In twips.
constexpr int margen_izquierdo = 1440;
// The bottom band of each page, in twips, where the footer goes.
constexpr int zona_del_pie = 1750;

bool en_zona_del_pie(const PrintSurface& impresora) {
  return impresora.current_y() > impresora.page_height() - zona_del_pie;
}

void al_margen(PrintSurface& impresora) { impresora.move_to(margen_izquierdo, impresora.current_y()); }

void centrado(PrintSurface& impresora, const QString& texto) {
  impresora.move_to((impresora.page_width() - impresora.text_width(texto)) / 2, impresora.current_y());
  impresora.print(texto);
  impresora.end_line();
}

// To the next multiple of ten "0"s from the margin, counting the position
// reached to the nearest whole "0" (halves to the even one).
void tabulador(PrintSurface& impresora) {
  const int cero = impresora.text_width("0");
  // With a "0" 120 twips wide and the pen 1260 past the margin, n = 10.5 rounds to 10, and the pen
  // moves to column 20. Column 13 also goes to 20, since a tab always advances at least one stop.
  const int n = static_cast<int>(std::nearbyint(static_cast<double>(impresora.current_x() - margen_izquierdo) / cero));
  impresora.move_to(margen_izquierdo + (n - n % 10 + 10) * cero, impresora.current_y());
}

void fin_de_linea(PrintSurface& impresora) {
  impresora.end_line();
  if (en_zona_del_pie(impresora)) {
    imprime_pie(impresora);
    imprime_cabecera(impresora, " ");
  }
  al_margen(impresora);
}

// Every character up to the space counts as a separator, so '\r' splits words but prints nothing.
bool es_separador(QChar c) { return c.unicode() <= ' '; }

}  // namespace

void imprime_cabecera(PrintSurface& impresora, const QString& texto) {
  for (int blanca = 0; blanca < 2; ++blanca) {
    impresora.print(" ");
    impresora.end_line();
  }
  centrado(impresora, texto);
  impresora.print(" ");
  impresora.end_line();
  impresora.end_line();
}

void imprime_pie(PrintSurface& impresora) {
  impresora.end_line();
  centrado(impresora, "Página: " + QString::number(impresora.page_number()));
  impresora.new_page();
}

QString imprime_texto(PrintSurface& impresora, const QString& texto, const QString& cabecera, const QDate& fecha) {
  impresora.set_paper(QPageSize::A4);
  QFont courier("Courier", 10);
  courier.setStyleHint(QFont::TypeWriter);
  impresora.set_font(courier);
  imprime_cabecera(impresora, cabecera + "           Fecha: " + fecha.toString("MM-dd-yyyy"));
  al_margen(impresora);
  qsizetype i = 0;
  while (i < texto.size()) {
    qsizetype fin = i;
    while (fin < texto.size() && !es_separador(texto[fin])) ++fin;
    const QString palabra = texto.mid(i, fin - i);
    i = fin;
    if (impresora.current_x() + impresora.text_width(palabra) > impresora.page_width()) {
      impresora.end_line();
      if (en_zona_del_pie(impresora)) imprime_pie(impresora);
      al_margen(impresora);
    }
    impresora.print(palabra);
    // Spaces are printed, a line feed ends the line and may add a footer and heading, and a tab
    // jumps to the next stop; any other control character is dropped, so "\r\n" gives one line
    // break.
    for (; i < texto.size() && es_separador(texto[i]); ++i) {
      if (texto[i] == ' ') impresora.print(" ");
      if (texto[i] == '\n') fin_de_linea(impresora);
      if (texto[i] == '\t') tabulador(impresora);
    }
  }
  while (impresora.current_y() < impresora.page_height() - zona_del_pie) impresora.end_line();
  imprime_pie(impresora);
  return impresora.end_document();
}

}  // namespace brelto
