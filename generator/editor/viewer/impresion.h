#pragma once
// The viewer's printout: a heading with the date, word wrap, tab stops every
// ten widths of "0" from the left margin, and a footer with the page number
// on every page.
#include <QDate>
#include <QString>

namespace platform_qt {
class PrintSurface;
}

namespace brelto {

// Prints the text on A4 in Courier 10 and ends the document: "" when it went
// to a printer, else the PDF's path.
QString imprime_texto(platform_qt::PrintSurface& impresora, const QString& texto, const QString& cabecera,
                      const QDate& fecha);

// Two blank lines, the text centred, a blank line and an empty one.
void imprime_cabecera(platform_qt::PrintSurface& impresora, const QString& texto);

// "Página: n" centred below the current line; then the next page.
void imprime_pie(platform_qt::PrintSurface& impresora);

}  // namespace brelto
