#pragma once
// The identity boxes of one atom tab of the nuclei editor: what the periodic
// table fills in and the automatic occupations add up.
class QLabel;
class QLineEdit;

struct CajasAtomo {
  QLineEdit* Textnombre = nullptr;    // disabled; "Carga" marks a point charge
  QLineEdit* Textmatomica = nullptr;  // at most 10 characters
  QLineEdit* Textcnuclear = nullptr;
  QLabel* Label5 = nullptr;           // "Carga nuclear:" or "Carga puntual:"
};
