#pragma once
// Leaving the program, and replacing the data set by a new or an opened one:
// one question guards unsaved work, from the menus, the toolbar and the
// window's close button alike.

class QCloseEvent;
class QWidget;

namespace brelto {

class GuardadoCaso;

class Salida {
 public:
  Salida(QWidget& ventana, GuardadoCaso& guardado) : ventana_(ventana), guardado_(guardado) {}

  // Asks before a modified data set is replaced: Yes saves it, No drops
  // it, Cancel or Esc keeps it. True when it may be replaced.
  bool deja_datos_actuales();
  // Asks before the program ends; true when the window may close (the
  // program was ended, or the data set written).
  bool confirma_salida();
  // The window's close button: the same question, unless it was answered.
  void al_cerrar(QCloseEvent& evento);

 private:
  // Ends the program, or during a run only closes the window.
  void termina_programa();

  QWidget& ventana_;
  GuardadoCaso& guardado_;
  bool saliendo_ = false;  // the leaving question was answered already
};

}  // namespace brelto
