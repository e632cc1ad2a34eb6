#include "engine/report/scf_properties.h"

#include <array>
#include <cmath>
#include <limits>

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
const Layout charge_line{R"L(4X,I3,2X,F7.3,2X,3(F8.4," (",F6.4,")"))L"};

constexpr double undefined = std::numeric_limits<double>::quiet_NaN();

double trace_product(const SquareMatrix& P, const PackedSymmetricMatrix& M) {
  double sum = 0.0;
  for (int i = 1; i <= P.dimension(); ++i)
    for (int j = 1; j <= P.dimension(); ++j) sum += P(i, j) * M(i, j);
  return sum;
}

void write_virial_ratios(LineSink& sink, double kinetic, double electronic_energy, double hf_total_energy) {
  const double potential = electronic_energy - kinetic;
  const bool defined = kinetic != 0.0;
  write_rule(sink);
  sink.write(mean_energies_caption, {});
  sink.write(mean_energies, {kinetic, potential});
  sink.write(virial_without, {defined ? -potential / kinetic : undefined});
  sink.write(virial_with, {defined ? (kinetic - hf_total_energy) / kinetic : undefined});
}

void write_dipole_moment(LineSink& sink, const CaseStorage& storage, const SquareMatrix& P) {
  const std::array<double, 3> electronic{-trace_product(P, storage.dipole_x_matrix), -trace_product(P, storage.dipole_y_matrix),
                                         -trace_product(P, storage.dipole_z_matrix)};
  std::array<double, 3> nuclear{};
  for (int a = 1; a <= storage.nucleus_count; ++a) {
    const NucleusRecord& A = storage.nucleus(a);
    nuclear[0] += A.charge * A.x;
    nuclear[1] += A.charge * A.y;
    nuclear[2] += A.charge * A.z;
  }
  const std::array<double, 3> total{electronic[0] + nuclear[0], electronic[1] + nuclear[1], electronic[2] + nuclear[2]};
  const double modulus = std::sqrt(total[0] * total[0] + total[1] * total[1] + total[2] * total[2]);
  write_rule(sink);
  sink.write(dipole_electronic, {electronic[0], electronic[1], electronic[2]});
  sink.write(dipole_nuclear, {nuclear[0], nuclear[1], nuclear[2]});
  sink.write(dipole_total, {total[0], total[1], total[2]});
  sink.write(dipole_modulus, {modulus, debye_per_atomic_unit * modulus});
}

bool within(const BasisFunctionRecord& function, const NucleusRecord& A, double radius) {
  const double dx = function.centre[0] - A.x, dy = function.centre[1] - A.y, dz = function.centre[2] - A.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz) < radius;
}

void write_charge_distribution(LineSink& sink, const CaseStorage& storage, const SquareMatrix& P, double radius) {
  const int n = storage.basis_count;
  write_rule(sink);
  sink.write(charge_caption, {});
  sink.write(charge_header, {});
  sink.write(charge_underline, {});
  for (int a = 1; a <= storage.nucleus_count; ++a) {
    const NucleusRecord& A = storage.nucleus(a);
    double population = 1e-10, x = 0.0, y = 0.0, z = 0.0;
    for (int i = 1; i <= n; ++i) {
      if (!within(storage.function(i), A, radius)) continue;
      for (int j = 1; j <= n; ++j) {
        population += P(i, j) * storage.overlap_matrix(i, j);
        x += P(i, j) * storage.dipole_x_matrix(i, j);
        y += P(i, j) * storage.dipole_y_matrix(i, j);
        z += P(i, j) * storage.dipole_z_matrix(i, j);
      }
    }
    x /= population;
    y /= population;
    z /= population;
    sink.write(charge_line, {a, population, x, x - A.x, y, y - A.y, z, z - A.z});
  }
  write_rule(sink);
}

}  // namespace

void write_properties(LineSink& case_file, const CaseStorage& storage, const ReportDensities& densities,
                      double electronic_energy, double hf_total_energy, double assignment_radius) {
  write_virial_ratios(case_file, trace_product(densities.kinetic, storage.kinetic_matrix), electronic_energy, hf_total_energy);
  write_dipole_moment(case_file, storage, densities.properties);
  write_charge_distribution(case_file, storage, densities.properties, assignment_radius);
}

}  // namespace kalp
