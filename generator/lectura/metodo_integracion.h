#pragma once
// A case's integration method, and the questions about it that the pages,
// the data-file writer and reader and the validation ask.
#include <optional>
#include <string_view>

namespace brelto {

// In the order of the method options on the "General" page, so that a
// method's value is its option's index. Files name each by its code.
enum class MetodoIntegracion {
  lee,         // "LEE": the integrals read back from the integral file
  haselgrove,  // "HAS"
  halton,      // "HAL"
  hammersley,  // "HAM"
  aleatorio,   // "RND": ordinary Monte Carlo
  analitico,   // "ANL": atomic integrals in closed form
  gaussianas,  // "GSS": each function developed in Gaussians
};

inline constexpr MetodoIntegracion metodos_integracion[] = {MetodoIntegracion::lee,       MetodoIntegracion::haselgrove,
                                                            MetodoIntegracion::halton,    MetodoIntegracion::hammersley,
                                                            MetodoIntegracion::aleatorio, MetodoIntegracion::analitico,
                                                            MetodoIntegracion::gaussianas};

// The code a data file gives the method.
inline std::string_view codigo_de(MetodoIntegracion metodo) {
  switch (metodo) {
    case MetodoIntegracion::lee: return "LEE";
    case MetodoIntegracion::haselgrove: return "HAS";
    case MetodoIntegracion::halton: return "HAL";
    case MetodoIntegracion::hammersley: return "HAM";
    case MetodoIntegracion::aleatorio: return "RND";
    case MetodoIntegracion::analitico: return "ANL";
    case MetodoIntegracion::gaussianas: return "GSS";
  }
  return "";
}

// The method a code names exactly (capitals), nothing for any other text.
inline std::optional<MetodoIntegracion> metodo_de_codigo(std::string_view codigo) {
  for (const MetodoIntegracion metodo : metodos_integracion)
    if (codigo_de(metodo) == codigo) return metodo;
  return std::nullopt;
}

// The methods that sample points take a number of points, and those among
// them that draw from a seeded sequence a seed too.
inline bool muestrea_puntos(MetodoIntegracion metodo) {
  return metodo == MetodoIntegracion::haselgrove || metodo == MetodoIntegracion::halton ||
         metodo == MetodoIntegracion::hammersley || metodo == MetodoIntegracion::aleatorio;
}
inline bool usa_semilla(MetodoIntegracion metodo) {
  return metodo == MetodoIntegracion::haselgrove || metodo == MetodoIntegracion::aleatorio;
}

// The closed forms and the Gaussian developments know only the generalised
// exponentials R^n exp(-aR-bR^2), with a whole n.
inline bool solo_exponenciales(MetodoIntegracion metodo) {
  return metodo == MetodoIntegracion::analitico || metodo == MetodoIntegracion::gaussianas;
}

// The analytic method computes one atom: a single nucleus.
inline bool pide_un_solo_nucleo(MetodoIntegracion metodo) { return metodo == MetodoIntegracion::analitico; }

// A cut-off box bounds the functions where points are sampled; integrals
// read back keep the box they were computed with.
inline bool admite_caja(MetodoIntegracion metodo) { return !solo_exponenciales(metodo); }

// What validation and the method options say of a case its method cannot take.
inline constexpr const char* aviso_un_solo_nucleo = "Sólo son válidos los cálculos analíticos para un solo átomo";
inline constexpr const char* aviso_caja =
    "Las funciones recortadas (Caja rígida, Caja blanda) sólo son válidas con la integración PXR-HASELGROVE, "
    "PXR-HALTON, PXR-HAMMERSLEY o MC ORDINARIO, o leyendo del fichero de integrales";

}  // namespace brelto
