#pragma once
// The viewer of the data file, the engine's results or the scan's summary,
// which it prints with a heading naming the current data set.
#include <QString>

#include "generator/platform_qt/form.h"

class QPlainTextEdit;
class QPushButton;

namespace brelto {

class Datos final : public platform_qt::Form {
  Q_OBJECT
 public:
  static constexpr int ancho_twips = 9195;
  static constexpr int alto_twips = 5415;

  explicit Datos(QWidget* owner);

  // Shows the text of that file in place of the one shown.
  void muestra(const QString& archivo, const QString& texto);
  const QString& archivo() const { return archivo_; }

  void btprint_Click();
  void btdaceptar_Click();

 private:
  QPlainTextEdit* rtxtdatos;
  QPushButton* btprint;
  QPushButton* btdaceptar;
  QString archivo_;
  // The text as given: the box would hand back a lone carriage return as a
  // line end, which the printout does not break at.
  QString texto_;
};

}  // namespace brelto
