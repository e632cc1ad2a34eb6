#pragma once
// The set-up of the tests of the "Núcleos" page and of the molecule drawing
// on it: a main window with a new data set, its nuclei page and the page's
// controls. A test class derives from it and calls abre from its init and
// cierra from its cleanup.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/nuevo_caso.h"
#include "tests/generator/support/controles_portada.h"

namespace brelto::generator_test {

class PruebaNucleos : public QObject {
 protected:
  void abre() {
    caso = std::make_unique<NuevoCaso>();
    portada = caso->portada.get();
    nucleos = &generator_test::nucleos_de(*portada);
    en_pagina.emplace(*nucleos);
  }
  // Closes the window: what its fakes saw that the test did not announce.
  QString cierra() {
    en_pagina.reset();
    const QString problemas = caso->problems();
    caso.reset();
    return problemas;
  }

  std::unique_ptr<NuevoCaso> caso;
  frmportada* portada = nullptr;
  PaginaNucleos* nucleos = nullptr;
  std::optional<ControlesNucleos> en_pagina;
};

}  // namespace brelto::generator_test
