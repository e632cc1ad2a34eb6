#pragma once
// State shared by the generator's windows: the shared message box, the
// modified flag and the caption's parts, the data set, the folders, the
// occupations and exponents the pages share, the last run's status and the
// option colours.
#include <QString>
#include <array>
#include <cstdint>

#include "generator/shared_state/datos_caso.h"

namespace brelto {

struct Mdkalp {
  // The shared message box: mensaje, titulo (always ""), estilo in, respuesta out.
  QString mensaje;
  QString titulo;
  std::int16_t estilo = 0;
  std::int16_t respuesta = 0;
  bool modificado = false;
  QString nombre_programa;
  QString titulo_documento;
  DatosCaso caso;
  // Folders end in "/"; each is the spelling found on disk.
  QString dir_programa;
  QString dir_datos;
  QString dir_result;
  QString dir_help;
  std::int16_t espin_actual = 0;  // 0 alpha, 1 beta
  std::int16_t num_ocupados_alfa = 0;
  std::int16_t num_ocupados_beta = 0;
  std::array<std::array<QString, 3>, 100> fexp;  // n, a, b of row i at index i - 1
  std::int16_t num_filas_fb = 0;
  int codigo_ejecucion = 0;  // the last Run's exit status
  int codigo_salida = 0;     // the last batch or scan step's
  bool apagar_al_terminar = false;
  double color_resalte = 0;  // blue-green-red, as platform_qt::colour_of reads it
  double color_normal = 0;
};

extern Mdkalp mdkalp;

// Shows the shared box (mdkalp.mensaje, estilo, titulo) and stores the answer
// in mdkalp.respuesta.
void muestra_mensaje();

// Sets the shared box's variables and shows it; the answer is also returned.
std::int16_t muestra_mensaje(const QString& mensaje, std::int16_t estilo);

}  // namespace brelto
