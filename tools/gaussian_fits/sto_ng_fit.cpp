// Least-squares fits of Slater functions by Gaussians: for every orbital
// (N, l) and every admitted count m, the m exponents c_k and coefficients
// d_k that minimise
//
//   || r^(N-1) exp(-r) - sum_k d_k r^l exp(-c_k r^2) ||^2
//
// in the radial measure r^2 dr, both sides unnormalised (so d_k carries the
// ratio of the normalisations). For fixed exponents the best coefficients
// solve S d = b; the exponents are optimised by BFGS in ln c_k, starting
// from an even-tempered set and from the fit of count m - 1. One-Gaussian
// fits keep the least-squares exponent and are normalised instead (the
// coefficient gives the Gaussian the Slater function's norm). A few entries
// are pinned to the values the engine has always carried.
//
// Deterministic: each orbital on one thread, fixed starting points, fixed iteration rules,
// so a rerun writes the same file.
//
//   build/tool_sto_ng_fit > engine/integrals/gaussian/generated/sto_ng_table_data.cpp
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Real = long double;
using Vector = std::vector<Real>;

struct Orbital {
  const char* label;
  int N;
  int l;
  int first_count;
  int last_count;
};

const Orbital orbitals[] = {
    {"1s", 1, 0, 1, 30}, {"2s", 2, 0, 1, 27}, {"3s", 3, 0, 1, 25}, {"4s", 4, 0, 1, 25}, {"5s", 5, 0, 1, 21},
    {"6s", 6, 0, 2, 18}, {"7s", 7, 0, 2, 10}, {"2p", 2, 1, 1, 23}, {"3p", 3, 1, 1, 19}, {"4p", 4, 1, 1, 15},
    {"5p", 5, 1, 1, 18}, {"6p", 6, 1, 2, 13}, {"7p", 7, 1, 2, 14}, {"3d", 3, 2, 1, 19}, {"4d", 4, 2, 1, 17},
    {"5d", 5, 2, 1, 15}, {"6d", 6, 2, 2, 14}, {"7d", 7, 2, 2, 12}, {"4f", 4, 3, 1, 18}, {"5f", 5, 3, 1, 17},
    {"6f", 6, 3, 2, 15}, {"7f", 7, 3, 2, 12}, {"5g", 5, 4, 2, 16}, {"6g", 6, 4, 2, 15}, {"7g", 7, 4, 2, 14},
    {"6h", 6, 5, 2, 11}, {"7h", 7, 5, 2, 10}, {"7i", 7, 6, 2, 10},
};

// Entries the engine has always carried, as text so that they are written
// digit for digit: exponent as handed out, coefficient.
struct PinnedExpansion {
  const char* label;
  int count;
  std::vector<std::pair<const char*, const char*>> pairs;
};

const PinnedExpansion pinned[] = {
    {"1s", 1, {{"0.520528394134268", "0.474407630363151"}}},
    {"1s", 3, {{"1.492534952", "0.3554245851"}, {"0.6370016925", "0.3437511848"}, {"0.3313872514", "0.1071322296"}}},
    {"2s", 1, {{"0.31814321994975786", "0.392626550411945"}}},
    {"2p", 1, {{"0.1759666885", "0.287940729560632"}}},
    {"3d", 1, {{"0.1302270363", "0.174709963995547"}}},
    {"4f", 1, {{"0.1033434062", "0.105991705275029"}}},
    {"6s", 2, {{"0.0691608609114909", "-69.9603581397471"}, {"0.0261889932850402", "63.8657000554204"}}},
};

// Composite Gauss-Legendre nodes on [0, 120]: geometric panels near the
// origin for tight Gaussians, then uniform panels.
struct Quadrature {
  Vector r, w;
};

Quadrature make_quadrature() {
  constexpr int order = 16;
  Vector x(order), wx(order);
  for (int i = 0; i < order; ++i) {  // Newton on the Legendre polynomial
    Real z = std::cos(3.14159265358979323846264338L * (i + 0.75L) / (order + 0.5L));
    for (int it = 0; it < 100; ++it) {
      Real p0 = 1, p1 = z;
      for (int k = 2; k <= order; ++k) {
        const Real p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      const Real dp = order * (z * p1 - p0) / (z * z - 1);
      const Real dz = p1 / dp;
      z -= dz;
      if (std::fabs(dz) < 1e-19L) {
        x[i] = z;
        wx[i] = 2 / ((1 - z * z) * dp * dp);
        break;
      }
    }
  }
  std::vector<Real> edges{0};
  for (Real e = 1e-5L; e < 1.0L; e *= 1.5L) edges.push_back(e);
  for (Real e = 1.0L; e <= 120.0L; e += 1.0L) edges.push_back(e);
  Quadrature q;
  for (std::size_t p = 0; p + 1 < edges.size(); ++p) {
    const Real mid = (edges[p] + edges[p + 1]) / 2, half = (edges[p + 1] - edges[p]) / 2;
    for (int i = 0; i < order; ++i) {
      q.r.push_back(mid + half * x[i]);
      q.w.push_back(half * wx[i]);
    }
  }
  return q;
}

Real dot(const Vector& a, const Vector& b) {
  Real s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

class Fit {
 public:
  Fit(const Orbital& orbital, const Quadrature& quadrature) : l_(orbital.l), N_(orbital.N), quadrature_(quadrature) {
    const int N = orbital.N;
    norm2_ = std::tgamma(static_cast<Real>(2 * N + 1)) / std::pow(2.0L, 2 * N + 1);
    for (std::size_t i = 0; i < quadrature.r.size(); ++i) {
      const Real r = quadrature.r[i];
      slater_weight_.push_back(quadrature.w[i] * std::pow(r, N + l_ + 1) * std::exp(-r));
    }
  }

  // Relative squared error of the best coefficients for these exponents,
  // with its gradient in ln c when asked; nullopt when S is not positive.
  std::optional<Real> error(const Vector& log_c, Vector* coefficients, Vector* gradient) const {
    const std::size_t m = log_c.size();
    Vector c(m), b(m), b2(m);
    for (std::size_t k = 0; k < m; ++k) c[k] = std::exp(log_c[k]);
    for (std::size_t k = 0; k < m; ++k) {
      Real s = 0, s2 = 0;
      for (std::size_t i = 0; i < quadrature_.r.size(); ++i) {
        const Real r2 = quadrature_.r[i] * quadrature_.r[i];
        const Real t = slater_weight_[i] * std::exp(-c[k] * r2);
        s += t;
        s2 += t * r2;
      }
      b[k] = s;
      b2[k] = s2;
    }
    const Real g0 = std::tgamma(l_ + 1.5L) / 2, g1 = std::tgamma(l_ + 2.5L) / 2;
    std::vector<Vector> S(m, Vector(m)), L(m, Vector(m));
    for (std::size_t i = 0; i < m; ++i)
      for (std::size_t j = 0; j < m; ++j) S[i][j] = g0 / std::pow(c[i] + c[j], l_ + 1.5L);
    for (std::size_t i = 0; i < m; ++i) {  // Cholesky S = L L^T
      for (std::size_t j = 0; j <= i; ++j) {
        Real s = S[i][j];
        for (std::size_t k = 0; k < j; ++k) s -= L[i][k] * L[j][k];
        if (i == j) {
          // Nearly dependent Gaussians leave the fit to rounding: refused.
          if (!(s > 1e-18L * S[i][i])) return std::nullopt;
          L[i][i] = std::sqrt(s);
        } else {
          L[i][j] = s / L[j][j];
        }
      }
    }
    Vector y(m), d(m);
    for (std::size_t i = 0; i < m; ++i) {
      Real s = b[i];
      for (std::size_t k = 0; k < i; ++k) s -= L[i][k] * y[k];
      y[i] = s / L[i][i];
    }
    for (std::size_t i = m; i-- > 0;) {
      Real s = y[i];
      for (std::size_t k = i + 1; k < m; ++k) s -= L[k][i] * d[k];
      d[i] = s / L[i][i];
    }
    // ||f - g||^2 = ||f||^2 - b.S^-1.b = ||f||^2 - |L^-1 b|^2 at the optimum.
    const Real value = 1 - dot(y, y) / norm2_;
    // Coefficients that cancel beyond a ten-thousandth of their sum would
    // cost the engine's double-precision integrals too many digits, and
    // this evaluation its accuracy.
    Real magnitude = 0;
    for (std::size_t k = 0; k < m; ++k) magnitude += std::fabs(d[k]) * std::sqrt(S[k][k]);
    if (!(value >= 0) || magnitude > 1e4L * std::sqrt(norm2_)) return std::nullopt;
    if (gradient) {
      gradient->assign(m, 0);
      for (std::size_t k = 0; k < m; ++k) {
        Real sd = 0;
        for (std::size_t j = 0; j < m; ++j) sd += d[j] * g1 / std::pow(c[k] + c[j], l_ + 2.5L);
        (*gradient)[k] = 2 * d[k] * (b2[k] - sd) * c[k] / norm2_;
      }
    }
    if (coefficients) *coefficients = d;
    return value;
  }

  // ||f - g||^2 / ||f||^2 summed from the residual itself, without the
  // cancellation of the closed form: what decides between candidates.
  Real residual(const Vector& c, const Vector& d) const {
    Real sum = 0;
    for (std::size_t i = 0; i < quadrature_.r.size(); ++i) {
      const Real r = quadrature_.r[i];
      Real g = 0;
      for (std::size_t k = 0; k < c.size(); ++k) g += d[k] * std::exp(-c[k] * r * r);
      g *= std::pow(r, l_);
      const Real f = std::pow(r, N_ - 1) * std::exp(-r);
      sum += quadrature_.w[i] * (f - g) * (f - g) * r * r;
    }
    return sum / norm2_;
  }

  Real norm2() const { return norm2_; }
  int l() const { return l_; }

 private:
  int l_;
  int N_;
  const Quadrature& quadrature_;
  Real norm2_;
  Vector slater_weight_;
};

// BFGS with a backtracking line search on a function that may refuse a
// point (returns nullopt).
using Objective = std::function<std::optional<Real>(const Vector&, Vector*)>;

Vector minimise(const Objective& f, Vector x, int iterations) {
  const std::size_t n = x.size();
  Vector g;
  std::optional<Real> fx = f(x, &g);
  if (!fx) return x;
  std::vector<Vector> H(n);
  for (Vector& row : H) row.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) H[i][i] = 0.1L / std::max<Real>(1e-30L, std::sqrt(dot(g, g)));
  for (int it = 0; it < iterations; ++it) {
    Vector p(n, 0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) p[i] -= H[i][j] * g[j];
    if (dot(p, g) >= 0) {  // lost descent: restart from the gradient
      for (std::size_t i = 0; i < n; ++i) {
        H[i].assign(n, 0);
        H[i][i] = 0.1L / std::max<Real>(1e-30L, std::sqrt(dot(g, g)));
        p[i] = -H[i][i] * g[i];
      }
    }
    Real step = 1;
    std::optional<Real> fn;
    Vector xn(n), gn;
    for (int k = 0; k < 60; ++k, step /= 2) {
      for (std::size_t i = 0; i < n; ++i) xn[i] = x[i] + step * p[i];
      fn = f(xn, &gn);
      if (fn && *fn <= *fx + 1e-4L * step * dot(p, g)) break;
      fn.reset();
    }
    if (!fn) break;
    Vector s(n), yv(n);
    for (std::size_t i = 0; i < n; ++i) {
      s[i] = xn[i] - x[i];
      yv[i] = gn[i] - g[i];
    }
    const bool converged = *fx - *fn <= 1e-16L * std::fabs(*fx);
    x = xn;
    g = gn;
    fx = fn;
    if (converged) break;
    const Real sy = dot(s, yv);
    if (sy <= 0) continue;
    Vector Hy(n, 0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) Hy[i] += H[i][j] * yv[j];
    const Real yHy = dot(yv, Hy);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        H[i][j] += (sy + yHy) * s[i] * s[j] / (sy * sy) - (Hy[i] * s[j] + s[i] * Hy[j]) / sy;
  }
  return x;
}

Vector even_tempered(Real log_alpha, Real log_beta, std::size_t m) {
  Vector x(m);
  for (std::size_t k = 0; k < m; ++k) x[k] = log_alpha + log_beta * static_cast<Real>(m - 1 - k);
  return x;
}

struct Expansion {
  Vector exponents;  // tight first
  Vector coefficients;
  Real error;
};

Expansion fit_count(const Fit& fit, std::size_t m, const Expansion* previous, Real& log_alpha, Real& log_beta) {
  const Objective full = [&](const Vector& x, Vector* g) { return fit.error(x, nullptr, g); };
  // Even-tempered optimum in (ln alpha, ln beta).
  const Objective tempered = [&](const Vector& p, Vector* g) -> std::optional<Real> {
    if (p[1] < 0.05L) return std::nullopt;
    Vector gx;
    const std::optional<Real> e = fit.error(even_tempered(p[0], p[1], m), nullptr, g ? &gx : nullptr);
    if (e && g) {
      g->assign(2, 0);
      for (std::size_t k = 0; k < m; ++k) {
        (*g)[0] += gx[k];
        (*g)[1] += gx[k] * static_cast<Real>(m - 1 - k);
      }
    }
    return e;
  };
  const Vector p = minimise(tempered, {log_alpha, log_beta}, 400);
  log_alpha = p[0];
  log_beta = p[1];
  std::vector<Vector> starts{even_tempered(p[0], p[1], m)};
  if (previous) {  // the smaller fit with one Gaussian added at either end
    Vector tight{std::log(previous->exponents.front()) + p[1]}, diffuse;
    for (const Real c : previous->exponents) {
      tight.push_back(std::log(c));
      diffuse.push_back(std::log(c));
    }
    diffuse.push_back(std::log(previous->exponents.back()) - p[1]);
    starts.push_back(tight);
    starts.push_back(diffuse);
    // ... or inside its widest gap.
    const Vector& logs = diffuse;  // the smaller fit's exponents come first
    if (previous->exponents.size() >= 2) {
      std::size_t widest = 0;
      for (std::size_t k = 1; k + 1 < previous->exponents.size(); ++k)
        if (logs[k] - logs[k + 1] > logs[widest] - logs[widest + 1]) widest = k;
      Vector inside(logs.begin(), logs.end() - 1);
      inside.insert(inside.begin() + static_cast<std::ptrdiff_t>(widest) + 1, (logs[widest] + logs[widest + 1]) / 2);
      starts.push_back(inside);
    }
  }
  std::optional<Expansion> best;
  for (const Vector& start : starts) {
    Vector x = minimise(full, start, 3000);
    std::sort(x.begin(), x.end(), std::greater<>());
    Vector d;
    if (!fit.error(x, &d, nullptr)) continue;
    Expansion candidate{{}, d, 0};
    for (const Real v : x) candidate.exponents.push_back(std::exp(v));
    candidate.error = fit.residual(candidate.exponents, d);
    if (best && candidate.error >= best->error) continue;
    best = candidate;
  }
  if (!best) {
    std::fprintf(stderr, "no fit of %zu Gaussians\n", m);
    std::exit(1);
  }
  return *best;
}

const PinnedExpansion* pinned_expansion(const Orbital& orbital, int count) {
  for (const PinnedExpansion& p : pinned)
    if (orbital.label == std::string(p.label) && p.count == count) return &p;
  return nullptr;
}

std::string real_text(Real value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g", static_cast<double>(value));
  return text;
}

struct OrbitalTable {
  std::vector<std::string> exponents, coefficients, log;
};

OrbitalTable fit_orbital(const Orbital& orbital, const Quadrature& quadrature) {
  const Fit fit(orbital, quadrature);
  const bool stores_root = orbital.l == 0 && orbital.N <= 2;
  OrbitalTable table;
  std::optional<Expansion> previous;
  Real log_alpha = std::log(0.3L), log_beta = std::log(3.0L);
  for (int m = 1; m <= orbital.last_count; ++m) {
    Expansion e = fit_count(fit, static_cast<std::size_t>(m), previous ? &*previous : nullptr, log_alpha, log_beta);
    if (m == 1) {  // normalised instead of least squares
      const Real gg = std::tgamma(orbital.l + 1.5L) / (2 * std::pow(2 * e.exponents[0], orbital.l + 1.5L));
      e.coefficients[0] = std::sqrt(fit.norm2() / gg);
    }
    char line[64];
    std::snprintf(line, sizeof line, "%s %2d  rms %.3Le", orbital.label, m, std::sqrt(std::fabs(e.error)));
    table.log.push_back(line);
    previous = e;
    if (m < orbital.first_count) continue;
    const PinnedExpansion* pin = pinned_expansion(orbital, m);
    for (int k = 0; k < m; ++k) {
      const auto index = static_cast<std::size_t>(k);
      if (pin) {
        table.exponents.push_back(pin->pairs[index].first);
        table.coefficients.push_back(pin->pairs[index].second);
      } else {
        const Real c = e.exponents[index];
        table.exponents.push_back(real_text(stores_root ? std::sqrt(c) : c));
        table.coefficients.push_back(real_text(e.coefficients[index]));
      }
    }
  }
  return table;
}

}  // namespace

int main() {
  const Quadrature quadrature = make_quadrature();
  // Orbitals are independent: fitted on a few threads, written in order.
  constexpr std::size_t orbital_count = std::size(orbitals);
  std::vector<OrbitalTable> tables(orbital_count);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([&] {
      for (std::size_t i; (i = next++) < orbital_count;) tables[i] = fit_orbital(orbitals[i], quadrature);
    });
  for (std::thread& worker : workers) worker.join();

  std::printf(
      "// Generated by tools/gaussian_fits/sto_ng_fit.cpp; do not edit by hand.\n"
      "// Least-squares expansions of r^(N-1) exp(-r) in Gaussians r^l exp(-c r^2)\n"
      "// for every orbital and admitted count, counts in increasing order.\n"
      "#include \"engine/integrals/gaussian/sto_ng_tables.h\"\n\n"
      "namespace kalp {\nnamespace {\n\n");
  for (std::size_t o = 0; o < orbital_count; ++o) {
    for (const std::string& line : tables[o].log) std::fprintf(stderr, "%s\n", line.c_str());
    for (const auto& [name, list] :
         {std::pair{"exponents", &tables[o].exponents}, std::pair{"coefficients", &tables[o].coefficients}}) {
      std::printf("const double %s_%s[] = {\n", name, orbitals[o].label);
      for (std::size_t i = 0; i < list->size(); ++i)
        std::printf("%s%s,%s", i % 4 == 0 ? "    " : " ", (*list)[i].c_str(), i % 4 == 3 ? "\n" : "");
      std::printf("%s};\n\n", list->size() % 4 == 0 ? "" : "\n");
    }
  }
  std::printf("}  // namespace\n\nconst std::array<StoNgTable, 28> sto_ng_tables{{\n");
  for (const Orbital& o : orbitals)
    std::printf("    {\"%s\", %d, %d, %d, %d, %s, exponents_%s, coefficients_%s},\n", o.label, o.N, o.l, o.first_count,
                o.last_count, o.l == 0 && o.N <= 2 ? "true" : "false", o.label, o.label);
  std::printf("}};\n\n}  // namespace kalp\n");
}
