#pragma once
// A main window with a new data set, in a fresh current directory with the
// scripted services; problems() closes the window and tells what the fakes
// saw that the test did not announce.
#include <memory>

#include "generator/editor/main_window/frmportada.h"
#include "generator/editor/pages/nucleos/pagina_nucleos.h"
#include "generator/platform_qt/step_arrows.h"
#include "tests/generator/support/controles_nucleos.h"
#include "tests/generator/support/scripted_services.h"
#include "tests/generator/support/controles_portada.h"

namespace brelto::generator_test {

struct NuevoCaso {
  NuevoCaso() : portada(std::make_unique<frmportada>()) { portada->nuevoarchivo_Click(); }

  QString problems() {
    portada.reset();
    return servicios.problems();
  }

  // Nuclei 1..n at these positions, typed before the count climbs to n, as
  // the data-file reader does.
  void nucleos_en(const std::vector<QStringList>& posiciones) {
    PaginaNucleos& nucleos = generator_test::nucleos_de(*portada);
    for (std::size_t i = 0; i < posiciones.size(); ++i)
      for (int eje = 0; eje < 3; ++eje)
        generator_test::controles_nucleos(nucleos)
            .atomo(static_cast<int>(i) + 1)
            .cartesianas[eje]
            ->setText(posiciones[i][eje]);
    while (nucleos.numero_de_nucleos() < static_cast<int>(posiciones.size()))
      generator_test::controles_nucleos(nucleos).sbnnuc->step_up();
  }

  InTemporaryFolder carpeta;
  ScriptedServices servicios;
  std::unique_ptr<frmportada> portada;
};

}  // namespace brelto::generator_test
