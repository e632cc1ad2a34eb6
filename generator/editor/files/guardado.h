#pragma once
// The data set written to its data file: the form validated into caso, the
// question before an existing file is touched, and the writer.
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

namespace brelto {

class PaginaFunciones;
class PaginaGeneral;
struct AjustesEscritura;

class GuardadoCaso : public QObject {
  Q_OBJECT
 public:
  // valida checks the form and copies it into caso; false after the one
  // box that names what is wrong.
  GuardadoCaso(const PaginaGeneral& general, const PaginaFunciones& funciones, std::function<bool()> valida)
      : general_(general), funciones_(funciones), valida_(std::move(valida)) {}

  // Writes caso as a case of the data file at that full path: modo 0 as its
  // whole content, 2 after the cases already in it. Returns "" on success,
  // else why the file could not be written (the old one is then unchanged).
  QString guarda_archivo(const QString& archivo, std::int16_t modo) const;
  // Validates and writes the data set under its own name; true when the
  // file was written.
  bool guarda();
  bool valida() const { return valida_(); }

 signals:
  // The data file holds what the editor shows.
  void guardado();

 private:
  bool guarda_con_aviso(const QString& ruta);
  // The settings the writer takes from the controls, not from caso.
  AjustesEscritura ajustes_escritura() const;

  const PaginaGeneral& general_;
  const PaginaFunciones& funciones_;
  std::function<bool()> valida_;
};

}  // namespace brelto
