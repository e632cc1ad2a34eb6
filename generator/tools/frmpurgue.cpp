#include "generator/tools/frmpurgue.h"

frmpurgue::frmpurgue(QWidget* owner) : Form(owner, "Purgue", 6840, 4965) {}
