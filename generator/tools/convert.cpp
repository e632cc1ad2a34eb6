#include "generator/tools/convert.h"

Convert::Convert(QWidget* owner) : Form(owner, "Unidades", 8145, 3195) {}
