/*
 * Drives the SCF loop shared by the solvers through the ScfSteps interface: a first pass, then
 * numbered iterations. Each iteration's energy is checked for finiteness and by the
 * electron-repulsion guard before any trace line or convergence test. Control 0 hands each
 * iteration to the console and the user's factor. Positive controls trace in the case file and
 * test energies or coefficients, with the iteration limit checked first.
 */
#include "engine/scf/scf_iteration.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/common/errors.h"
#include "numbers/number_parsing.h"

namespace kalp {
namespace {

const Layout caption{R"(/,4X,"RESUMEN DEL PROCESO AUTOCONSISTENTE:",/)"};
const Layout trace_line{R"(4X,"ITER.",I4,4X,"ENERGIA =",G17.10)"};
const Layout not_converged{R"(/,/,"   CONVERGENCIA NO ALCANZADA",/,"   TRAS 9999 ITERACIONES",/,/)"};

}  // namespace

bool trace_line_shown(int iteration) {
  const int past_fifty = iteration % 50;
  // Example: iteration 499 is traced; 500 leaves remainder 0 and is not; 551 leaves 1 and is; 556
  // leaves 6 and is not.
  return iteration < 500 || (past_fifty >= 1 && past_fifty <= 5);
}

std::optional<double> ask_interactive_factor(Console& console) {
  console.out.write_blank_lines(1);
  for (;;) {
    console.out.write_free({"  elegir un factor de suavizado (0<OMG<1)"});
    console.out.write_free({"   si OMG=1  se itera de manera ESTANDAR"});
    console.out.write_free({"  si OMG=0  CONCLUYE el proceso iterativo"});
    const std::optional<std::string> value = read_console_value(console);
    // The 25 lines that follow an answer follow the end of input too.
    if (!value) {
      console.out.write_free({" FIN DE LA ENTRADA: CONCLUYE EL PROCESO ITERATIVO"});
      console.out.write_blank_lines(25);
      return std::nullopt;
    }
    // Any parsed real is returned, even outside 0 < OMG < 1; the caller ends the iteration on 0 or
    // below.
    if (const std::optional<double> omg = numbers::parse_free_real(*value)) {
      console.out.write_blank_lines(25);
      return omg;
    }
    // The three question lines are then repeated before the next read.
    console.out.write_free({" RESPUESTA NO VALIDA: SE ESPERA UN NUMERO"});
  }
}

void require_finite_energy(double energy, const std::string& what) {
  if (!std::isfinite(energy)) throw FatalStop(what + " NO ES UN NUMERO FINITO (" + free_form_real(energy) + ")");
}

ScfIterationResult run_scf_iteration(ScfSteps& steps, int control, double level, const ElectronRepulsionGuard& guard,
                                     LineSink& case_file, LineSink& summary, Console& console) {
  if (control > 0) case_file.write(caption, {});
  ScfIterationResult result;
  // The first pass's energy is the base that iteration 1 is compared with under control 1 and on
  // the console.
  result.previous_electronic_energy = steps.first_pass();
  for (;;) {
    ++result.iteration;
    result.electronic_energy = steps.iterate(result.iteration);
    require_finite_energy(result.electronic_energy, " LA ENERGIA DE LA ITERACION " + std::to_string(result.iteration));
    // The guard reads the one-electron part of this same energy, so it must follow steps.iterate
    // with no other step between them.
    guard.check(result.electronic_energy, steps.one_electron_energy(), result.iteration);
    if (control > 0 && trace_line_shown(result.iteration))
      case_file.write(trace_line, {result.iteration, result.electronic_energy});

    if (control == 0) {
      steps.show_iteration(console.out, result.iteration, result.previous_electronic_energy, result.electronic_energy);
      const std::optional<double> omg = ask_interactive_factor(console);
      if (omg) steps.accept_interactive_factor(*omg);
      // Any answer, including 0 or a negative one, reaches accept_interactive_factor before this
      // test; only the end of input skips it.
      if (!omg || *omg <= 0.0) return result;
    } else if (result.iteration >= scf_iteration_limit) {
      // Tested before the criterion: the last iteration is no evidence of
      // convergence when the limit cut the iteration short.
      case_file.write(not_converged, {});
      summary.write(not_converged, {});
      result.limit_reached = true;
      return result;
    } else if (control == 1) {
      // Example: with level 1e-6, energies -74.9630001 and -74.9630008 differ by 7e-7 and end the
      // loop.
      if (std::abs(result.electronic_energy - result.previous_electronic_energy) <= level) return result;
    } else if (control == 2) {
      if (!steps.occupied_coefficient_moved(level)) return result;
    } else {
      return result;  // any other control: one iteration after the first pass
    }
    // Updated only when the loop continues, so a returned result still holds the energy of the
    // iteration before the last.
    result.previous_electronic_energy = result.electronic_energy;
  }
}

}  // namespace kalp
