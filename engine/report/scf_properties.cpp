/*
 * Writes the properties section as three blocks in fixed order, each opened by a rule. The first
 * gives the mean kinetic and potential energies with the two virial ratios. The second gives the
 * electronic, nuclear and total dipole components, with the modulus in atomic units and debyes.
 * The third is the per-nucleus charge table, which also ends with a rule. Values are printed as
 * stored; nothing is computed here.
 */
#include "engine/report/scf_properties.h"

#include <vector>

#include "engine/report/scf_report.h"

namespace kalp {
namespace {

const Layout mean_energies_caption{R"L(/,4X,"VALORES MEDIOS DE LA ENERGÍA CINÉTICA Y POTENCIAL:")L"};
const Layout mean_energies{R"L(/,6X,"<T> = ",F12.6,11X,"<V> = ",F12.6)L"};
const Layout virial_without{R"L(/,4X,"-<V>/<T> = ",F12.6,2X,"(Sin repulsión internuclear)")L"};
const Layout virial_with{R"L(/,4X,"- U /<T> = ",F12.6,2X,"(Con repulsión internuclear)")L"};
const Layout dipole_electronic{
    R"L(/,4X,"COMPONENTES DEL MOMENTO DIPOLAR ELECTRONICO (u.a.) :",/,4X,"X->",1X,G14.7,3X,"Y->",1X,G14.7,3X,"Z->",1X,G14.7)L"};
const Layout dipole_nuclear{
    R"L(/,4X,"COMPONENTES DEL MOMENTO DIPOLAR NUCLEAR (u.a.) :",/,4X,"X->",1X,G14.7,3X,"Y->",1X,G14.7,3X,"Z->",1X,G14.7)L"};
const Layout dipole_total{
    R"L(/,4X,"COMPONENTES DEL MOMENTO DIPOLAR TOTAL (u.a.) :",/,4X,"X->",1X,G14.7,3X,"Y->",1X,G14.7,3X,"Z->",1X,G14.7)L"};
const Layout dipole_modulus{R"L(/,4X," MODULO DEL MOMENTO DIPOLAR:",F10.5," U.A. (=",F9.5," DEBYES)")L"};
const Layout charge_caption{R"L(/,4X,"DISTRIBUCION DE LA CARGA ELECTRONICA :")L"};
const Layout charge_header{R"L(/,4X,"ATOMO",3X,"P(A)",5X,"X(A)",4X,"(DX)",5X,"Y(A)",4X,"(DY)",5X,"Z(A)",4X,"(DZ)")L"};
const Layout charge_underline{R"L(4X,"-----",3X,"----",5X,"----",4X,"----",5X,"----",4X,"----",5X,"----",4X,"----")L"};
// Each line is the nucleus number, its population, then three pairs of centroid coordinate and
// offset, so the field list interleaves the x, y and z pairs.
const Layout charge_line{R"L(4X,I3,2X,F7.3,2X,3(F8.4," (",F6.4,")"))L"};

void write_virial_ratios(LineSink& sink, const MeanEnergies& energies) {
  write_rule(sink);
  sink.write(mean_energies_caption, {});
  sink.write(mean_energies, {energies.kinetic, energies.potential});
  sink.write(virial_without, {energies.virial_without_repulsion});
  sink.write(virial_with, {energies.virial_with_repulsion});
}

void write_dipole_moment(LineSink& sink, const DipoleMoment& dipole) {
  write_rule(sink);
  sink.write(dipole_electronic, {dipole.electronic[0], dipole.electronic[1], dipole.electronic[2]});
  sink.write(dipole_nuclear, {dipole.nuclear[0], dipole.nuclear[1], dipole.nuclear[2]});
  sink.write(dipole_total, {dipole.total[0], dipole.total[1], dipole.total[2]});
  sink.write(dipole_modulus, {dipole.modulus, dipole.modulus_debye});
}

void write_charge_distribution(LineSink& sink, const std::vector<NucleusCharge>& charges) {
  write_rule(sink);
  sink.write(charge_caption, {});
  sink.write(charge_header, {});
  sink.write(charge_underline, {});
  // Nuclei are numbered from 1 in the order of the charges vector, not by any stored index.
  int a = 0;
  for (const NucleusCharge& charge : charges)
    sink.write(charge_line, {++a, charge.population, charge.centroid[0], charge.offset[0], charge.centroid[1],
                             charge.offset[1], charge.centroid[2], charge.offset[2]});
  // This is the only rule written after a block; the other blocks are separated by the rule that
  // opens the next one.
  write_rule(sink);
}

}  // namespace

void write_properties(LineSink& case_file, const ScfProperties& properties) {
  write_virial_ratios(case_file, properties.energies);
  write_dipole_moment(case_file, properties.dipole);
  write_charge_distribution(case_file, properties.charges);
}

}  // namespace kalp
