#pragma once
// A tool window that runs the engine from one of its handlers. Closing it
// during the runs only asks them to stop: the run in progress ends, the
// handler winds up, and then the window closes.
#include <QPointer>
#include <QPushButton>

#include "generator/platform_qt/form.h"

class FormEjecucion : public platform_qt::Form {
  Q_OBJECT
 public:
  using Form::Form;

 protected:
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
