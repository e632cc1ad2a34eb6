// The element table against the rows of the program's documented table,
// copied mechanically: name, symbol, charge text and mass text.
#include "generator/editor/pages/nucleos/elementos.h"

#include <QtTest>

using namespace brelto;

namespace {

// One documented row: the charge, the name and symbol as UTF-8, and the mass as the text that
// texto_masa must produce.
struct Fila {
  int carga;
  const char* nombre;
  const char* simbolo;
  const char* masa;
};

// Row i has charge i, from 0 (empty symbol, mass "0") up to 103. Masses are written without
// trailing zeros, e.g. "47.9" and "99", so texto_masa must format them the same way.
const Fila documentada[] = {
    {0, "Ficticio", "", "0"},          {1, "Hidrógeno", "H", "1.0079"},   {2, "Helio", "He", "4.0026"},
    {3, "Litio", "Li", "6.939"},       {4, "Berilio", "Be", "9.0122"},    {5, "Boro", "B", "10.811"},
    {6, "Carbono", "C", "12.011"},     {7, "Nitrógeno", "N", "14.006"},   {8, "Oxígeno", "O", "15.999"},
    {9, "Flúor", "F", "18.998"},       {10, "Neón", "Ne", "20.183"},      {11, "Sodio", "Na", "22.989"},
    {12, "Magnesio", "Mg", "24.312"},  {13, "Aluminio", "Al", "26.981"},  {14, "Silicio", "Si", "28.086"},
    {15, "Fósforo", "P", "30.973"},    {16, "Azufre", "S", "32.064"},     {17, "Cloro", "Cl", "35.453"},
    {18, "Argón", "Ar", "39.948"},     {19, "Potásio", "K", "39.102"},    {20, "Calcio", "Ca", "40.08"},
    {21, "Escandio", "Sc", "44.956"},  {22, "Titanio", "Ti", "47.9"},     {23, "Vanadio", "V", "50.942"},
    {24, "Cromo", "Cr", "51.996"},     {25, "Manganeso", "Mn", "54.938"}, {26, "Hierro", "Fe", "55.847"},
    {27, "Cobalto", "Co", "58.933"},   {28, "Níquel", "Ni", "58.71"},     {29, "Cobre", "Cu", "63.54"},
    {30, "Cinc", "Zn", "65.37"},       {31, "Galio", "Ga", "69.72"},      {32, "Germanio", "Ge", "72.59"},
    {33, "Arsénico", "As", "74.922"},  {34, "Selenio", "Se", "78.96"},    {35, "Bromo", "Br", "79.909"},
    {36, "Kriptón", "Kr", "83.8"},     {37, "Rubidio", "Rb", "85.47"},    {38, "Estroncio", "Sr", "87.62"},
    {39, "Itrio", "Y", "88.905"},      {40, "Circonio", "Zr", "91.22"},   {41, "Niobio", "Nb", "92.906"},
    {42, "Molibdeno", "Mo", "95.94"},  {43, "Tecnecio", "Tc", "99"},      {44, "Rutenio", "Ru", "101.07"},
    {45, "Rodio", "Rh", "102.9"},      {46, "Paladio", "Pd", "106.4"},    {47, "Plata", "Ag", "107.87"},
    {48, "Cadmio", "Cd", "112.4"},     {49, "Indio", "In", "114.82"},     {50, "Estaño", "Sn", "118.69"},
    {51, "Antimonio", "Sb", "121.75"}, {52, "Telurio", "Te", "127.6"},    {53, "Yodo", "I", "126.9"},
    {54, "Xenón", "Xe", "131.3"},      {55, "Cesio", "Cs", "132.9"},      {56, "Bario", "Ba", "137.34"},
    {57, "Lantano", "La", "138.91"},   {58, "Cerio", "Ce", "140.12"},     {59, "Praseodimio", "Pr", "140.9"},
    {60, "Neodimio", "Nd", "144.24"},  {61, "Prometio", "Pm", "147"},     {62, "Samario", "Sm", "150.35"},
    {63, "Europio", "Eu", "151.96"},   {64, "Gadolinio", "Gd", "157.25"}, {65, "Terbio", "Tb", "158.92"},
    {66, "Disprosio", "Dy", "162.5"},  {67, "Holmio", "Ho", "164.93"},    {68, "Erbio", "Er", "167.26"},
    {69, "Tulio", "Tm", "168.93"},     {70, "Yterbio", "Yb", "173.04"},   {71, "Lutecio", "Lu", "174.97"},
    {72, "Hafnio", "Hf", "178.49"},    {73, "Tántalo", "Ta", "180.94"},   {74, "Volframio", "W", "183.85"},
    {75, "Renio", "Re", "186.2"},      {76, "Osmio", "Os", "190.2"},      {77, "Iridio", "Ir", "192.2"},
    {78, "Platino", "Pt", "195.09"},   {79, "Oro", "Au", "196.96"},       {80, "Mercurio", "Hg", "200.59"},
    {81, "Talio", "Tl", "204.37"},     {82, "Plomo", "Pb", "207.19"},     {83, "Bismuto", "Bi", "208.98"},
    {84, "Polonio", "Po", "210"},      {85, "Astato", "At", "210"},       {86, "Radón", "Rn", "222"},
    {87, "Francio", "Fr", "223"},      {88, "Radio", "Ra", "226"},        {89, "Actinio", "Ac", "227"},
    {90, "Torio", "Th", "232.03"},     {91, "Protactinio", "Pa", "231"},  {92, "Uranio", "U", "238.03"},
    {93, "Neptunio", "Np", "237"},     {94, "Plutonio", "Pu", "242"},     {95, "Americio", "Am", "243"},
    {96, "Curio", "Cm", "247"},        {97, "Berkelio", "Bk", "247"},     {98, "Californio", "Cf", "251"},
    {99, "Einstenio", "Es", "254"},    {100, "Fermio", "Fm", "253"},      {101, "Mendelevio", "Md", "256"},
    {102, "Nobelio", "No", "254"},     {103, "Lawrencio", "Lw", "257"},
};

}  // namespace

class Elementos : public QObject {
  Q_OBJECT

 private slots:
  void everyEntryAsDocumented() {
    // The count must equal ultimo_elemento + 1, so the rows cover every charge from 0 up to
    // ultimo_elemento with none missing or extra.
    QCOMPARE(int(std::size(documentada)), ultimo_elemento + 1);
    for (const Fila& fila : documentada) {
      Elemento e;
      // The charge is narrowed to int16 for the call; every charge in the table fits.
      datos_elemento(static_cast<std::int16_t>(fila.carga), e);
      // Each failure message names the entry and, where it helps, the value that was read, so a
      // wrong row can be found at once.
      const QString donde = QString("entry %1").arg(fila.carga);
      QVERIFY2(e.nombre == QString::fromUtf8(fila.nombre), qPrintable(donde + " " + e.nombre));
      QVERIFY2(e.simbolo == QString::fromUtf8(fila.simbolo), qPrintable(donde + " " + e.simbolo));
      // The charge text must be the plain integer, e.g. "26" for iron.
      QVERIFY2(texto_carga(e) == QString::number(fila.carga), qPrintable(donde));
      QVERIFY2(texto_masa(e) == QString(fila.masa), qPrintable(donde + " " + texto_masa(e)));
      // The stored charge is a float and must equal the integer charge exactly.
      QCOMPARE(e.carga, float(fila.carga));
    }
  }
};

// No widgets are built here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(Elementos)
#include "elementos_test.moc"
