#pragma once
// A tool window that runs the engine from one of its handlers. Closing it
// during the runs only asks them to stop: the run in progress ends, the
// handler winds up, and then the window closes.
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include "generator/platform_qt/form.h"

namespace brelto {

class FormEjecucion : public platform_qt::Form {
  Q_OBJECT
 public:
  using Form::Form;

 protected:
  // The bottom row both windows share: the progress with the status label
  // under it on the left, "Ejecutar" and "Cancelar" on the right; closing
  // is what "Cancelar" does.
  struct Pie {
    QProgressBar* progreso;
    QLabel* actual;
    QPushButton* ejecutar;
    QPushButton* cancelar;
  };
  Pie crea_pie();

  void empieza_ejecucion();
  void termina_ejecucion() { ejecutando_ = false; }
  bool ejecutando() const { return ejecutando_; }
  bool cancelado() const { return cancelado_; }
  void closeEvent(QCloseEvent* event) override;

  // Greyed once a stop was asked for, until the next run.
  QPointer<QPushButton> boton_cancelar_;

 private:
  bool ejecutando_ = false;
  bool cancelado_ = false;
};

}  // namespace brelto
