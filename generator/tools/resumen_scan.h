#pragma once
// The scan's table of steps, diameters and energies, and the reader of each
// step's energy from the engine's summary file.
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace brelto {

// Why a scan stopped, as its box says it.
class ParadaScan : public std::runtime_error {
 public:
  explicit ParadaScan(const QString& causa) : std::runtime_error(causa.toStdString()), causa_(causa) {}
  const QString& causa() const { return causa_; }

 private:
  QString causa_;
};

// The file of that name in the folder, found whatever the case of its name.
QString busca_archivo(const QString& carpeta, const QString& nombre);

// What the scan takes of a step's summary: the Hartree-Fock total energy as
// the engine printed it, and whether the SCF reached its convergence.
struct EnergiaPaso {
  QString texto;
  bool convergida = true;
};

// The energy of a case in dir_result + caso + ".min": the third word after
// the summary's first "TOTAL", unconverged when "CONVERGENCIA NO ALCANZADA"
// stands before it. Throws ParadaScan when the file cannot be read or holds
// no energy.
EnergiaPaso lee_energia_min(const QString& caso);

// The scan_summary_file, rewritten whole after each step so that a stopped
// scan leaves the lines of the steps done.
class ResumenScan {
 public:
  ResumenScan(QString ruta, const QStringList& nombres_nucleos);
  // An unconverged step's line says so after its energy.
  void anade_caso(int k, float diametro, const EnergiaPaso& energia);
  void termina(const QString& nombre_inicial);
  const QString& ruta() const { return ruta_; }

 private:
  void escribe() const;

  QString ruta_;
  QStringList lineas_;
};

}  // namespace brelto
