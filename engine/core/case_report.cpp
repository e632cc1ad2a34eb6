#include "engine/core/case_report.h"

#include "engine/core/errors.h"

namespace kalp {
namespace {

[[noreturn]] void report_not_available() {
  throw FatalStop(" INFORME Y CALCULO SCF NO DISPONIBLES EN ESTA VERSION DEL PROGRAMA");
}

}  // namespace

void write_single_integral_report(CaseStorage&, LineSink&) { report_not_available(); }

void write_case_report_and_scf(CaseStorage&, LineSink&, LineSink&, Console&) { report_not_available(); }

}  // namespace kalp
