#pragma once
// The engine run on the current data set, with the box that says why a run
// failed, and the shut-down of the computer when a run ends.
#include <QObject>

class QWidget;

namespace brelto {

// Shuts the computer down, unless the data set has unsaved edits: they
// would be lost with the computer.
void apaga_si_guardado();

class EjecucionCaso : public QObject {
  Q_OBJECT
 public:
  // The window whose leaving during a run silences the report.
  explicit EjecucionCaso(QWidget& ventana) : ventana_(ventana) {}

  // Runs the engine on the data set's file and waits for its end; a
  // failure is told in a box, a success may shut the computer down.
  void ejecuta();
  // Asks whether the computer shuts down when a run ends.
  void elige_apagado();

 signals:
  // The results of the data set are being rewritten: not to be viewed.
  void empieza();
  // The run ended well: its results may be viewed.
  void terminada();
  void apagado_elegido(bool activado);

 private:
  QWidget& ventana_;
};

}  // namespace brelto
