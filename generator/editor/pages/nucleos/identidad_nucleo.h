#pragma once
// The identity boxes of a nucleus's atom tab: the nuclei page lays them out,
// the periodic table gives them their behaviour.
class QLabel;
class QLineEdit;

namespace brelto {

struct IdentidadNucleo {
  QLineEdit* Textnombre = nullptr;
  QLineEdit* Textmatomica = nullptr;
  QLineEdit* Textcnuclear = nullptr;
  QLabel* Label5 = nullptr;  // the charge box's caption
};

}  // namespace brelto
