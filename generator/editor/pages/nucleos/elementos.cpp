/*
 * Looks up chemical elements by atomic number in a fixed table running from 0 to ultimo_elemento.
 * Entry 0, "Ficticio", has an empty symbol and a mass of 0. datos_elemento copies an entry's name,
 * symbol and mass into an Elemento and sets its charge to the index. texto_carga and texto_masa
 * turn an Elemento's charge and mass back into the text the editor shows.
 */
#include "generator/editor/pages/nucleos/elementos.h"

#include <array>
#include <charconv>

namespace brelto {

namespace {

// An entry holds the UTF-8 name, the symbol and the atomic mass as a float.
struct Entrada {
  const char* nombre;
  const char* simbolo;
  float masa;
};

// Names as the program has always spelled them ("Potásio", "Lw").
constexpr std::array<Entrada, ultimo_elemento + 1> tabla = {{
    {"Ficticio", "", 0},         {"Hidrógeno", "H", 1.0079},  {"Helio", "He", 4.0026},    {"Litio", "Li", 6.939},
    {"Berilio", "Be", 9.0122},   {"Boro", "B", 10.811},       {"Carbono", "C", 12.011},   {"Nitrógeno", "N", 14.006},
    {"Oxígeno", "O", 15.999},    {"Flúor", "F", 18.998},      {"Neón", "Ne", 20.183},     {"Sodio", "Na", 22.989},
    {"Magnesio", "Mg", 24.312},  {"Aluminio", "Al", 26.981},  {"Silicio", "Si", 28.086},  {"Fósforo", "P", 30.973},
    {"Azufre", "S", 32.064},     {"Cloro", "Cl", 35.453},     {"Argón", "Ar", 39.948},    {"Potásio", "K", 39.102},
    {"Calcio", "Ca", 40.08},     {"Escandio", "Sc", 44.956},  {"Titanio", "Ti", 47.9},    {"Vanadio", "V", 50.942},
    {"Cromo", "Cr", 51.996},     {"Manganeso", "Mn", 54.938}, {"Hierro", "Fe", 55.847},   {"Cobalto", "Co", 58.933},
    {"Níquel", "Ni", 58.71},     {"Cobre", "Cu", 63.54},      {"Cinc", "Zn", 65.37},      {"Galio", "Ga", 69.72},
    {"Germanio", "Ge", 72.59},   {"Arsénico", "As", 74.922},  {"Selenio", "Se", 78.96},   {"Bromo", "Br", 79.909},
    {"Kriptón", "Kr", 83.8},     {"Rubidio", "Rb", 85.47},    {"Estroncio", "Sr", 87.62}, {"Itrio", "Y", 88.905},
    {"Circonio", "Zr", 91.22},   {"Niobio", "Nb", 92.906},    {"Molibdeno", "Mo", 95.94}, {"Tecnecio", "Tc", 99},
    {"Rutenio", "Ru", 101.07},   {"Rodio", "Rh", 102.9},      {"Paladio", "Pd", 106.4},   {"Plata", "Ag", 107.87},
    {"Cadmio", "Cd", 112.4},     {"Indio", "In", 114.82},     {"Estaño", "Sn", 118.69},   {"Antimonio", "Sb", 121.75},
    {"Telurio", "Te", 127.6},    {"Yodo", "I", 126.9},        {"Xenón", "Xe", 131.3},     {"Cesio", "Cs", 132.9},
    {"Bario", "Ba", 137.34},     {"Lantano", "La", 138.91},   {"Cerio", "Ce", 140.12},    {"Praseodimio", "Pr", 140.9},
    {"Neodimio", "Nd", 144.24},  {"Prometio", "Pm", 147},     {"Samario", "Sm", 150.35},  {"Europio", "Eu", 151.96},
    {"Gadolinio", "Gd", 157.25}, {"Terbio", "Tb", 158.92},    {"Disprosio", "Dy", 162.5}, {"Holmio", "Ho", 164.93},
    {"Erbio", "Er", 167.26},     {"Tulio", "Tm", 168.93},     {"Yterbio", "Yb", 173.04},  {"Lutecio", "Lu", 174.97},
    {"Hafnio", "Hf", 178.49},    {"Tántalo", "Ta", 180.94},   {"Volframio", "W", 183.85}, {"Renio", "Re", 186.2},
    {"Osmio", "Os", 190.2},      {"Iridio", "Ir", 192.2},     {"Platino", "Pt", 195.09},  {"Oro", "Au", 196.96},
    {"Mercurio", "Hg", 200.59},  {"Talio", "Tl", 204.37},     {"Plomo", "Pb", 207.19},    {"Bismuto", "Bi", 208.98},
    {"Polonio", "Po", 210},      {"Astato", "At", 210},       {"Radón", "Rn", 222},       {"Francio", "Fr", 223},
    {"Radio", "Ra", 226},        {"Actinio", "Ac", 227},      {"Torio", "Th", 232.03},    {"Protactinio", "Pa", 231},
    {"Uranio", "U", 238.03},     {"Neptunio", "Np", 237},     {"Plutonio", "Pu", 242},    {"Americio", "Am", 243},
    {"Curio", "Cm", 247},        {"Berkelio", "Bk", 247},     {"Californio", "Cf", 251},  {"Einstenio", "Es", 254},
    {"Fermio", "Fm", 253},       {"Mendelevio", "Md", 256},   {"Nobelio", "No", 254},     {"Lawrencio", "Lw", 257},
}};

}  // namespace

void datos_elemento(std::int16_t i, Elemento& e) {
  // at() throws std::out_of_range for any index past the table. A negative index, cast to size_t,
  // becomes huge and is refused the same way.
  const Entrada& entrada = tabla.at(static_cast<std::size_t>(i));
  // The names contain accented letters, hence the UTF-8 conversion.
  e.nombre = QString::fromUtf8(entrada.nombre);
  e.simbolo = QString::fromUtf8(entrada.simbolo);
  e.masa = entrada.masa;
  // The charge is the atomic number. For example, index 6 gives "Carbono", "C", 12.011 and charge
  // 6.
  e.carga = static_cast<float>(i);
}

// The cast truncates toward zero, so a charge of 6.7 shows as "6".
QString texto_carga(const Elemento& e) { return QString::number(static_cast<int>(e.carga)); }

QString texto_masa(const Elemento& e) {
  char texto[32];
  // to_chars on a float writes the shortest text that reads back as that float, so 12.011f shows
  // as "12.011". It always uses a '.' whatever the locale, and 32 characters are enough for any
  // float.
  const auto hecho = std::to_chars(texto, texto + sizeof texto, e.masa);
  return QString::fromLatin1(texto, static_cast<int>(hecho.ptr - texto));
}

}  // namespace brelto
