#include "generator/tools/frmvarias.h"

frmvarias::frmvarias(QWidget* owner) : Form(owner, "Selección de múltiples ficheros de datos", 5940, 3975) {}
