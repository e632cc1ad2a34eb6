#pragma once
// The main window's tool windows, each made when it is first shown and
// brought to the front when shown again.
#include "generator/platform_qt/form.h"

namespace brelto {

class Convert;
class EditorScan;
class Motor;
class Portada;
class frmAbout;
class frmpurgue;
class frmscan;
class frmvarias;

class VentanasHerramientas {
 public:
  // owner: the main window, which the tool windows belong to; the batch and
  // scan windows run the engine and edit the data set through the others.
  VentanasHerramientas(QWidget& owner, Motor& motor, Portada& portada, EditorScan& editor)
      : owner_(owner), motor_(motor), portada_(portada), editor_(editor) {}

  void muestra_convert();
  void muestra_purgue();
  void muestra_varias();
  void muestra_about();
  void muestra_scan();

  // Each window while it is open.
  Convert* convert() const { return convert_.existing(); }
  frmpurgue* purgue() const { return purgue_.existing(); }
  frmvarias* varias() const { return varias_.existing(); }
  frmAbout* about() const { return about_.existing(); }
  frmscan* scan() const { return scan_.existing(); }

 private:
  QWidget& owner_;
  Motor& motor_;
  Portada& portada_;
  EditorScan& editor_;
  platform_qt::WindowSlot<Convert> convert_;
  platform_qt::WindowSlot<frmpurgue> purgue_;
  platform_qt::WindowSlot<frmvarias> varias_;
  platform_qt::WindowSlot<frmAbout> about_;
  platform_qt::WindowSlot<frmscan> scan_;
};

}  // namespace brelto
