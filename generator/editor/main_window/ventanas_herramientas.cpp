/*
 * Shows each tool window on request through its WindowSlot, with the main window as owner. The
 * batch and scan windows also receive the engine and the main window's interfaces. Whether new or
 * reused, the window is shown, raised and activated.
 */
#include "generator/editor/main_window/ventanas_herramientas.h"

#include "generator/tools/convert.h"
#include "generator/tools/frmabout.h"
#include "generator/tools/frmpurgue.h"
#include "generator/tools/frmscan.h"
#include "generator/tools/frmvarias.h"

namespace brelto {

namespace {

// Show, raise and activate together bring an already open but hidden or covered window to the
// front.
void al_frente(QWidget& ventana) {
  ventana.show();
  ventana.raise();
  ventana.activateWindow();
}

}  // namespace

void VentanasHerramientas::muestra_convert() { al_frente(convert_.get(&owner_)); }
void VentanasHerramientas::muestra_purgue() { al_frente(purgue_.get(&owner_)); }
void VentanasHerramientas::muestra_varias() { al_frente(varias_.get(&owner_, motor_, portada_)); }
void VentanasHerramientas::muestra_about() { al_frente(about_.get(&owner_)); }
void VentanasHerramientas::muestra_scan() { al_frente(scan_.get(&owner_, motor_, portada_, editor_)); }

}  // namespace brelto
