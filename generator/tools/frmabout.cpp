#include "generator/tools/frmabout.h"

frmAbout::frmAbout(QWidget* owner) : Form(owner, "Acerca de Brelto", 5160, 3555) {}
