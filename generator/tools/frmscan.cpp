#include "generator/tools/frmscan.h"

frmscan::frmscan(QWidget* owner) : Form(owner, "Scan", 5940, 3975) {}
