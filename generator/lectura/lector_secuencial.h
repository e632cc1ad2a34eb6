#pragma once
// Sequential reads over the bytes of a text file (code page 1252), as the
// generator reads data and result files: items, whole lines, the token of
// the result searches and whole words. A line ends at CR LF, a lone LF or a
// lone CR. Every read past the end of the text throws FinDelTexto.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brelto {

// Why a text could not be read, in UTF-8: "línea 46: se esperaba un número
// real y se encontró "4x"", or "línea 31: fin del archivo; se esperaba ...".
class ErrorLectura : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A read past the end; its reader names what it was reading (rechaza_fin).
class FinDelTexto : public ErrorLectura {
 public:
  using ErrorLectura::ErrorLectura;
};

class LectorSecuencial {
 public:
  explicit LectorSecuencial(std::string_view texto) : texto_(texto) {}

  // An input item: blanks skipped, the text up to the next comma or line end
  // without the blanks around it; the comma or line end is consumed. An
  // empty line is an empty item.
  std::string item();
  // The rest of the line, blanks around it dropped, commas kept; the line end
  // is consumed.
  std::string linea();
  // The token of the result searches (leereg): called on a blank it skips
  // the blanks and returns the run up to the next blank or line end, which
  // is consumed; called on any other character it drops that character
  // first, so "    ESPIN ALFA:" reads "ESPIN", "LFA:".
  std::string leereg();
  // A whole word: blanks and line ends skipped, then every character up to
  // the next blank or line end, which is consumed.
  std::string palabra();
  // Goes on to the start of the next line, unless the last read ended one.
  void termina_linea();
  // The line from its start, skipped: finishes the current line first.
  void salta_linea();
  // True once nothing but blanks and line ends is left.
  bool solo_blancos_quedan() const;

  // The line of the last value read, 1 for the first, in the message of an
  // ErrorLectura; "encontrado" is the file's own text (code page 1252).
  [[noreturn]] void rechaza(std::string_view esperado, std::string_view encontrado) const;
  // After a FinDelTexto: the line where the text ends.
  [[noreturn]] void rechaza_fin(std::string_view esperado) const;

 private:
  bool al_final() const { return pos_ >= texto_.size(); }
  char siguiente();
  // Consumes a line end at the position, if one is there.
  bool consume_fin_de_linea();
  bool en_fin_de_linea() const;
  [[noreturn]] void fin_del_texto() const;
  int linea_en(std::size_t posicion) const;

  std::string_view texto_;
  std::size_t pos_ = 0;
  std::size_t inicio_ = 0;  // where the last value read starts
  bool tras_fin_de_linea_ = true;
};

// A whole 16-bit integer, optional sign and digits only; ErrorLectura for
// anything else ("", "1.5", "1-2", 40000).
std::int16_t entero16(std::string_view texto);

}  // namespace brelto
