// The main window's tool windows, each made when it is first shown, and
// what the batch and scan windows use of the main window.
#include "generator/editor/viewer/datos.h"
#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/main_window/portada_herramientas.h"
#include "generator/tools/convert.h"
#include "generator/tools/frmabout.h"
#include "generator/tools/frmpurgue.h"
#include "generator/tools/frmscan.h"
#include "generator/tools/frmvarias.h"

// Deleter for the tools bundle, defined here where PortadaHerramientas is a complete type.
void frmportada::BorraHerramientas::operator()(PortadaHerramientas* herramientas) const { delete herramientas; }

// Made on first use, then shared by the batch and scan windows.
PortadaHerramientas& frmportada::herramientas() {
  if (!herramientas_) herramientas_.reset(new PortadaHerramientas(*this));
  return *herramientas_;
}

// Gets the slot's window, making it on first call from this and the arguments, then shows it,
// raises it and activates it, so a window already open comes to the front.
template <class Window, class... Arguments>
void frmportada::muestra(platform_qt::WindowSlot<Window>& ventana, Arguments&... arguments) {
  Window& mostrada = ventana.get(this, arguments...);
  mostrada.show();
  mostrada.raise();
  mostrada.activateWindow();
}

void frmportada::unit_Click() { muestra(ventana_convert); }
void frmportada::purgue_Click() { muestra(ventana_purgue); }
void frmportada::varios_Click() { muestra(ventana_varias, herramientas()); }
void frmportada::acercadebrelto_Click() { muestra(ventana_about); }
// The scan window takes the same bundle in two roles.
void frmportada::muestra_scan() { muestra(ventana_scan, herramientas(), herramientas()); }
