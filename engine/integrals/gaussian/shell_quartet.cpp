#include "engine/integrals/gaussian/shell_quartet.h"

#include <algorithm>
#include <cmath>

#include "engine/integrals/gaussian/boys.h"
#include "engine/integrals/gaussian/solid_harmonics.h"

namespace kalp {
namespace {

constexpr double two_pi_to_five_halves = 34.986836655249725;  // 2 pi^(5/2)

using Monomial = std::array<int, 3>;  // powers of x, y, z

std::vector<Monomial> cartesian_monomials(int l) {
  std::vector<Monomial> monomials;
  for (int px = l; px >= 0; --px)
    for (int py = l - px; py >= 0; --py) monomials.push_back({px, py, l - px - py});
  return monomials;
}

// Hermite Gaussians (t, u, v) of total order up to L.
std::vector<Monomial> hermite_indices(int L) {
  std::vector<Monomial> indices;
  for (int N = 0; N <= L; ++N)
    for (const Monomial& m : cartesian_monomials(N)) indices.push_back(m);
  return indices;
}

// E^(ij)_t along one axis for i <= la, j <= lb [Helgaker et al., 9.5.6]:
// (x - A)^i (x - B)^j exp(...) = K sum_t E^(ij)_t Lambda_t.
class HermiteAxis {
 public:
  HermiteAxis(int la, int lb, double p, double PA, double PB)
      : lb_(lb), width_(la + lb + 2), e_(static_cast<std::size_t>((la + 1) * (lb + 1) * width_), 0.0) {
    const double half_over_p = 0.5 / p;
    at(0, 0, 0) = 1.0;
    const auto step = [&](int i, int j, int ni, int nj, double X) {
      for (int t = 0; t <= ni + nj; ++t)
        at(ni, nj, t) = (t > 0 ? half_over_p * get(i, j, t - 1) : 0.0) + X * get(i, j, t) + (t + 1) * get(i, j, t + 1);
    };
    for (int i = 0; i < la; ++i) step(i, 0, i + 1, 0, PA);
    for (int i = 0; i <= la; ++i)
      for (int j = 0; j < lb; ++j) step(i, j, i, j + 1, PB);
  }
  double get(int i, int j, int t) const { return t > i + j ? 0.0 : e_[index(i, j, t)]; }

 private:
  double& at(int i, int j, int t) { return e_[index(i, j, t)]; }
  std::size_t index(int i, int j, int t) const { return static_cast<std::size_t>((i * (lb_ + 1) + j) * width_ + t); }
  int lb_;
  int width_;
  std::vector<double> e_;
};

// One primitive pair of a shell pair: exponent sum p, product centre P,
// c_a c_b exp(-alpha beta |AB|^2 / p), and the Hermite coefficients of
// every pair of Cartesian components, E[component pair][Hermite index],
// with the sign (-1)^(t+u+v) on the ket side.
struct PrimitivePair {
  double p;
  std::array<double, 3> P;
  double prefactor;
  std::vector<double> hermite;
};

struct ShellPair {
  int L;  // la + lb
  std::vector<Monomial> hermite;
  std::size_t components;
  std::vector<PrimitivePair> primitives;
  // For each component pair, the Hermite indices whose coefficient is not 0
  // in some primitive pair: on one centre about half of them along each
  // axis vanish for every primitive.
  std::vector<std::vector<std::size_t>> nonzero;
  std::vector<std::size_t> used;  // the union of those lists, ascending
};

ShellPair shell_pair(const GaussianShell& a, const GaussianShell& b, bool ket) {
  ShellPair pair{a.l + b.l, hermite_indices(a.l + b.l), 0, {}};
  const std::vector<Monomial> ma = cartesian_monomials(a.l), mb = cartesian_monomials(b.l);
  pair.components = ma.size() * mb.size();
  double AB2 = 0.0;
  for (std::size_t x = 0; x < 3; ++x) AB2 += (a.centre[x] - b.centre[x]) * (a.centre[x] - b.centre[x]);
  for (const GaussianPrimitive& ga : a.primitives) {
    for (const GaussianPrimitive& gb : b.primitives) {
      PrimitivePair primitive;
      primitive.p = ga.exponent + gb.exponent;
      for (std::size_t x = 0; x < 3; ++x)
        primitive.P[x] = (ga.exponent * a.centre[x] + gb.exponent * b.centre[x]) / primitive.p;
      primitive.prefactor = ga.coefficient * gb.coefficient * std::exp(-ga.exponent * gb.exponent / primitive.p * AB2);
      std::array<HermiteAxis, 3> axes{
          HermiteAxis(a.l, b.l, primitive.p, primitive.P[0] - a.centre[0], primitive.P[0] - b.centre[0]),
          HermiteAxis(a.l, b.l, primitive.p, primitive.P[1] - a.centre[1], primitive.P[1] - b.centre[1]),
          HermiteAxis(a.l, b.l, primitive.p, primitive.P[2] - a.centre[2], primitive.P[2] - b.centre[2])};
      primitive.hermite.reserve(pair.components * pair.hermite.size());
      for (const Monomial& ca : ma) {
        for (const Monomial& cb : mb) {
          for (const Monomial& h : pair.hermite) {
            const double sign = ket && (h[0] + h[1] + h[2]) % 2 != 0 ? -1.0 : 1.0;
            primitive.hermite.push_back(sign * axes[0].get(ca[0], cb[0], h[0]) * axes[1].get(ca[1], cb[1], h[1]) *
                                        axes[2].get(ca[2], cb[2], h[2]));
          }
        }
      }
      pair.primitives.push_back(std::move(primitive));
    }
  }
  pair.nonzero.resize(pair.components);
  for (std::size_t component = 0; component < pair.components; ++component)
    for (std::size_t h = 0; h < pair.hermite.size(); ++h)
      for (const PrimitivePair& primitive : pair.primitives)
        if (primitive.hermite[component * pair.hermite.size() + h] != 0.0) {
          pair.nonzero[component].push_back(h);
          break;
        }
  for (std::size_t h = 0; h < pair.hermite.size(); ++h)
    for (const std::vector<std::size_t>& list : pair.nonzero)
      if (std::find(list.begin(), list.end(), h) != list.end()) {
        pair.used.push_back(h);
        break;
      }
  return pair;
}

// R_tuv = R^(0)_tuv of the Hermite Coulomb integrals for t + u + v <= L,
// from R^(n)_000 = (-2 alpha)^n F_n(alpha |PQ|^2) [Helgaker et al., 9.9.18].
class HermiteCoulomb {
 public:
  explicit HermiteCoulomb(int L) : L_(L), size_(L + 1), r_(static_cast<std::size_t>(size_ * size_ * size_ * size_)) {}

  void compute(double alpha, const std::array<double, 3>& PQ) {
    const BoysValues F = boys_f0_to_f16(alpha * (PQ[0] * PQ[0] + PQ[1] * PQ[1] + PQ[2] * PQ[2]));
    double power = 1.0;
    for (int n = 0; n <= L_; ++n, power *= -2.0 * alpha) at(n, 0, 0, 0) = power * F[static_cast<std::size_t>(n)];
    for (int N = 1; N <= L_; ++N) {
      for (int n = 0; n <= L_ - N; ++n) {
        for (const Monomial& h : cartesian_monomials(N)) {
          const int t = h[0], u = h[1], v = h[2];
          double value;
          if (t > 0)
            value = (t > 1 ? (t - 1) * at(n + 1, t - 2, u, v) : 0.0) + PQ[0] * at(n + 1, t - 1, u, v);
          else if (u > 0)
            value = (u > 1 ? (u - 1) * at(n + 1, t, u - 2, v) : 0.0) + PQ[1] * at(n + 1, t, u - 1, v);
          else
            value = (v > 1 ? (v - 1) * at(n + 1, t, u, v - 2) : 0.0) + PQ[2] * at(n + 1, t, u, v - 1);
          at(n, t, u, v) = value;
        }
      }
    }
  }
  double operator()(int t, int u, int v) const { return r_[index(0, t, u, v)]; }

 private:
  double& at(int n, int t, int u, int v) { return r_[index(n, t, u, v)]; }
  std::size_t index(int n, int t, int u, int v) const {
    return static_cast<std::size_t>(((n * size_ + t) * size_ + u) * size_ + v);
  }
  int L_;
  int size_;
  std::vector<double> r_;
};

// Rows m = -l..l of the real harmonics over the Cartesian monomials of l.
std::vector<std::vector<double>> harmonic_rows(int l) {
  const std::vector<Monomial> monomials = cartesian_monomials(l);
  std::vector<std::vector<double>> rows;
  for (int m = -l; m <= l; ++m) {
    const ComplexPolynomial solid = solid_harmonic_polynomial(l, m);
    const CoefficientTable& part = m < 0 ? solid.im : solid.re;
    std::vector<double> row;
    for (const Monomial& c : monomials) row.push_back(coefficient(part, c[0], c[1]));
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

ShellQuartetBlock::ShellQuartetBlock(int l1, int l2, int l3, int l4)
    : l_{l1, l2, l3, l4},
      width_{static_cast<std::size_t>(2 * l1 + 1), static_cast<std::size_t>(2 * l2 + 1),
             static_cast<std::size_t>(2 * l3 + 1), static_cast<std::size_t>(2 * l4 + 1)},
      values_(width_[0] * width_[1] * width_[2] * width_[3], 0.0) {}

double ssss_quartet_integral(const GaussianShell& a, const GaussianShell& b, const GaussianShell& c,
                             const GaussianShell& d) {
  const ShellPair bra = shell_pair(a, b, false), ket = shell_pair(c, d, true);
  double sum = 0.0;
  for (const PrimitivePair& P : bra.primitives) {
    for (const PrimitivePair& Q : ket.primitives) {
      double PQ2 = 0.0;
      for (std::size_t x = 0; x < 3; ++x) PQ2 += (P.P[x] - Q.P[x]) * (P.P[x] - Q.P[x]);
      sum += P.prefactor * Q.prefactor / (P.p * Q.p * std::sqrt(P.p + Q.p)) * boys_f0(P.p * Q.p / (P.p + Q.p) * PQ2);
    }
  }
  return two_pi_to_five_halves * sum;
}

ShellQuartetBlock shell_quartet_integrals(const GaussianShell& a, const GaussianShell& b, const GaussianShell& c,
                                          const GaussianShell& d, double screening_threshold) {
  ShellQuartetBlock block(a.l, b.l, c.l, d.l);
  if (a.l + b.l + c.l + d.l == 0) {
    block(0, 0, 0, 0) = ssss_quartet_integral(a, b, c, d);
    return block;
  }
  const ShellPair bra = shell_pair(a, b, false), ket = shell_pair(c, d, true);
  const std::size_t bra_hermite = bra.hermite.size(), ket_hermite = ket.hermite.size();
  HermiteCoulomb R(bra.L + ket.L);
  std::vector<double> cartesian(bra.components * ket.components, 0.0);
  std::vector<double> coulomb(bra_hermite * ket_hermite), bra_sum(bra_hermite * ket.components);
  for (const PrimitivePair& P : bra.primitives) {
    std::fill(bra_sum.begin(), bra_sum.end(), 0.0);
    bool any = false;
    for (const PrimitivePair& Q : ket.primitives) {
      const double W = two_pi_to_five_halves * P.prefactor * Q.prefactor / (P.p * Q.p * std::sqrt(P.p + Q.p));
      if (std::fabs(W) < screening_threshold) continue;
      any = true;
      R.compute(P.p * Q.p / (P.p + Q.p), {P.P[0] - Q.P[0], P.P[1] - Q.P[1], P.P[2] - Q.P[2]});
      for (const std::size_t h : bra.used) {
        const Monomial& tuv = bra.hermite[h];
        for (const std::size_t k : ket.used) {
          const Monomial& kh = ket.hermite[k];
          coulomb[h * ket_hermite + k] = W * R(tuv[0] + kh[0], tuv[1] + kh[1], tuv[2] + kh[2]);
        }
      }
      // Ket components summed over their Hermite Gaussians, per bra Hermite Gaussian.
      for (std::size_t kc = 0; kc < ket.components; ++kc) {
        const double* E = &Q.hermite[kc * ket_hermite];
        const std::vector<std::size_t>& used = ket.nonzero[kc];
        for (const std::size_t h : bra.used) {
          const double* G = &coulomb[h * ket_hermite];
          double s = 0.0;
          for (const std::size_t k : used) s += G[k] * E[k];
          bra_sum[h * ket.components + kc] += s;
        }
      }
    }
    if (!any) continue;
    for (std::size_t bc = 0; bc < bra.components; ++bc) {
      const double* E = &P.hermite[bc * bra_hermite];
      for (std::size_t kc = 0; kc < ket.components; ++kc) {
        double s = 0.0;
        for (const std::size_t h : bra.nonzero[bc]) s += E[h] * bra_sum[h * ket.components + kc];
        cartesian[bc * ket.components + kc] += s;
      }
    }
  }

  // Cartesian components to real harmonics, one index at a time.
  const std::array<std::vector<std::vector<double>>, 4> rows{harmonic_rows(a.l), harmonic_rows(b.l),
                                                             harmonic_rows(c.l), harmonic_rows(d.l)};
  const std::array<std::size_t, 4> n_cart{rows[0][0].size(), rows[1][0].size(), rows[2][0].size(), rows[3][0].size()};
  for (int m1 = -a.l; m1 <= a.l; ++m1)
    for (int m2 = -b.l; m2 <= b.l; ++m2)
      for (int m3 = -c.l; m3 <= c.l; ++m3)
        for (int m4 = -d.l; m4 <= d.l; ++m4) {
          const std::vector<double>& r1 = rows[0][static_cast<std::size_t>(m1 + a.l)];
          const std::vector<double>& r2 = rows[1][static_cast<std::size_t>(m2 + b.l)];
          const std::vector<double>& r3 = rows[2][static_cast<std::size_t>(m3 + c.l)];
          const std::vector<double>& r4 = rows[3][static_cast<std::size_t>(m4 + d.l)];
          double value = 0.0;
          for (std::size_t c1 = 0; c1 < n_cart[0]; ++c1) {
            if (r1[c1] == 0.0) continue;
            for (std::size_t c2 = 0; c2 < n_cart[1]; ++c2) {
              if (r2[c2] == 0.0) continue;
              const std::size_t bc = c1 * n_cart[1] + c2;
              for (std::size_t c3 = 0; c3 < n_cart[2]; ++c3) {
                if (r3[c3] == 0.0) continue;
                for (std::size_t c4 = 0; c4 < n_cart[3]; ++c4) {
                  if (r4[c4] == 0.0) continue;
                  value += r1[c1] * r2[c2] * r3[c3] * r4[c4] * cartesian[bc * ket.components + c3 * n_cart[3] + c4];
                }
              }
            }
          }
          block(m1, m2, m3, m4) = value;
        }
  return block;
}

}  // namespace kalp
