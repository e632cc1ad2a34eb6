#!/usr/bin/env python3
"""Reference Hartree-Fock and MP2 energies of atoms in Slater-type bases.

Written apart from the engine, in plain Python with mpmath, so that the
engine's SCF, its one-centre integrals and its MP2 can be checked against
numbers computed another way. Basis functions are

    phi(r, theta, phi) = N r^n exp(-a r) S_lm(theta, phi),
    N = sqrt((2a)^(2n+3) / (2n+2)!),

S_lm the unit-normalised real spherical harmonic (m > 0 cosine, m < 0 sine,
Condon-Shortley phases). Every integral is exact:

  * one-electron integrals from r^k exp(-A r) moments;
  * two-electron integrals from the Laplace expansion of 1/r12, with the
    real Gaunt coefficients built from Wigner 3j symbols (Racah's formula)
    and the radial Slater integrals R^L in closed form through the
    incomplete gamma function of integer order.

The SCF diagonalises with its own cyclic Jacobi method in 40-digit
arithmetic and iterates far past double precision, so the printed values
are exact to every digit shown.

    python3 tools/reference/atomic_scf_reference.py            # every case
    python3 tools/reference/atomic_scf_reference.py neon_sp     # one case
"""
import sys
from fractions import Fraction

import mpmath
from mpmath import mp, mpf

mp.dps = 40

# ---------------------------------------------------------------- angular

def wigner_3j(j1, j2, j3, m1, m2, m3):
    """3j symbol for integer arguments (Racah's formula) as the exact pair
    (r, s) with value r sqrt(s); 0 when it vanishes by selection rules."""
    if m1 + m2 + m3 != 0 or j3 < abs(j1 - j2) or j3 > j1 + j2:
        return 0
    if abs(m1) > j1 or abs(m2) > j2 or abs(m3) > j3:
        return 0
    f = mpmath.factorial
    triangle = Fraction(int(f(j1 + j2 - j3)) * int(f(j1 - j2 + j3)) * int(f(-j1 + j2 + j3)), int(f(j1 + j2 + j3 + 1)))
    square = triangle * int(f(j1 + m1)) * int(f(j1 - m1)) * int(f(j2 + m2)) * int(f(j2 - m2)) * int(f(j3 + m3)) * int(f(j3 - m3))
    total = Fraction(0)
    for t in range(0, j1 + j2 + j3 + 1):
        parts = [t, j3 - j2 + t + m1, j3 - j1 + t - m2, j1 + j2 - j3 - t, j1 - t - m1, j2 - t + m2]
        if min(parts) < 0:
            continue
        denominator = 1
        for x in parts:
            denominator *= int(f(x))
        total += Fraction((-1) ** t, denominator)
    sign = -1 if (j1 - j2 - m3) % 2 else 1
    # 3j = sign * total * sqrt(square): kept as the exact pair (sign * total, square)
    return (sign * total, square)


def complex_gaunt(l1, m1, l2, m2, l3, m3):
    """Integral of Y_l1m1 Y_l2m2 Y_l3m3 over the sphere (complex harmonics)."""
    a = wigner_3j(l1, l2, l3, 0, 0, 0)
    b = wigner_3j(l1, l2, l3, m1, m2, m3)
    if a == 0 or b == 0 or a[0] == 0 or b[0] == 0:
        return mpf(0)
    value_a = mpf(a[0].numerator) / a[0].denominator * mpmath.sqrt(mpf(a[1].numerator) / a[1].denominator)
    value_b = mpf(b[0].numerator) / b[0].denominator * mpmath.sqrt(mpf(b[1].numerator) / b[1].denominator)
    return mpmath.sqrt(mpf((2 * l1 + 1) * (2 * l2 + 1) * (2 * l3 + 1)) / (4 * mpmath.pi)) * value_a * value_b


def real_to_complex(l, m):
    """S_lm as a list of (mu, coefficient) over the complex Y_l,mu."""
    r = 1 / mpmath.sqrt(2)
    if m == 0:
        return [(0, mpmath.mpc(1))]
    if m > 0:
        return [(-m, mpmath.mpc(r)), (m, mpmath.mpc((-1) ** m * r))]
    mu = -m
    return [(-mu, mpmath.mpc(0, r)), (mu, mpmath.mpc(0, -((-1) ** mu) * r))]


def real_gaunt(l1, m1, l2, m2, l3, m3):
    total = mpmath.mpc(0)
    for mu1, c1 in real_to_complex(l1, m1):
        for mu2, c2 in real_to_complex(l2, m2):
            for mu3, c3 in real_to_complex(l3, m3):
                total += c1 * c2 * c3 * complex_gaunt(l1, mu1, l2, mu2, l3, mu3)
    assert abs(total.imag) < mpf(10) ** (-30)
    return total.real


# angular code -> (l, m): S, Px, Py, Pz
ANGULAR = {0: (0, 0), 1: (1, 1), 2: (1, -1), 3: (1, 0)}

# ---------------------------------------------------------------- integrals

def fact(k):
    assert k >= 0 and k == int(k)
    return mpmath.factorial(int(k))


class Function:
    def __init__(self, n, a, code):
        self.n = n
        self.a = mpf(a)
        self.l, self.m = ANGULAR[code]
        self.norm = mpmath.sqrt((2 * self.a) ** (2 * n + 3) / fact(2 * n + 2))


def moment(k, A):
    """Integral of r^k exp(-A r) from 0 to infinity."""
    return fact(k) / A ** (k + 1)


def one_electron(basis, Z):
    size = len(basis)
    S = mpmath.zeros(size)
    T = mpmath.zeros(size)
    V = mpmath.zeros(size)
    for i, f in enumerate(basis):
        for j, g in enumerate(basis):
            if (f.l, f.m) != (g.l, g.m):
                continue
            A = f.a + g.a
            nn = f.n + g.n
            c = f.norm * g.norm
            S[i, j] = c * moment(nn + 2, A)
            V[i, j] = -Z * c * moment(nn + 1, A)
            # Laplacian of r^n e^{-ar} Y_l: [(n(n+1) - l(l+1))/r^2 - 2a(n+1)/r + a^2] r^n e^{-ar} Y_l
            radial = mpf(0)
            first = g.n * (g.n + 1) - g.l * (g.l + 1)
            if first != 0:
                radial += first * moment(nn, A)
            radial += -2 * g.a * (g.n + 1) * moment(nn + 1, A) + g.a ** 2 * moment(nn + 2, A)
            T[i, j] = -c * radial / 2
    for i in range(size):
        for j in range(size):
            assert abs(T[i, j] - T[j, i]) < mpf(10) ** (-30)
    return S, T, V


def slater_radial(L, p, A, q, B):
    """R^L = int int r1^p e^{-A r1} r2^q e^{-B r2} r<^L / r>^(L+1) dr1 dr2 (integer p, q)."""
    # r2 < r1: int_0^{r1} t^k e^{-Bt} dt = k!/B^{k+1} [1 - e^{-B r1} sum_s (B r1)^s/s!], k = q + L
    k1 = q + L
    assert p - L - 1 >= 0
    inner = moment(p - L - 1, A)
    for s in range(k1 + 1):
        inner -= B ** s / fact(s) * moment(p - L - 1 + s, A + B)
    below = fact(k1) / B ** (k1 + 1) * inner
    # r2 > r1: int_{r1}^inf t^k e^{-Bt} dt = k!/B^{k+1} e^{-B r1} sum_s (B r1)^s/s!, k = q - L - 1
    k2 = q - L - 1
    assert k2 >= 0
    outer = mpf(0)
    for s in range(k2 + 1):
        outer += B ** s / fact(s) * moment(p + L + s, A + B)
    above = fact(k2) / B ** (k2 + 1) * outer
    return below + above


def two_electron(basis):
    """(ij|kl) for all i, j, k, l: electron 1 in i and j, electron 2 in k and l."""
    size = len(basis)
    gaunt = {}

    def coupling(f, g, L, M):
        key = (f.l, f.m, g.l, g.m, L, M)
        if key not in gaunt:
            gaunt[key] = real_gaunt(f.l, f.m, g.l, g.m, L, M)
        return gaunt[key]

    eri = {}
    for i in range(size):
        for j in range(size):
            for k in range(size):
                for l in range(size):
                    f, g, u, v = basis[i], basis[j], basis[k], basis[l]
                    total = mpf(0)
                    for L in range(0, min(f.l + g.l, u.l + v.l) + 1):
                        angular = mpf(0)
                        for M in range(-L, L + 1):
                            angular += coupling(f, g, L, M) * coupling(u, v, L, M)
                        if angular == 0:
                            continue
                        radial = slater_radial(L, f.n + g.n + 2, f.a + g.a, u.n + v.n + 2, u.a + v.a)
                        total += 4 * mpmath.pi / (2 * L + 1) * angular * radial
                    eri[i, j, k, l] = f.norm * g.norm * u.norm * v.norm * total
    return eri


# ---------------------------------------------------------------- linear algebra

def jacobi(A):
    """Eigenvalues ascending and eigenvectors (columns) of a symmetric matrix, cyclic Jacobi."""
    size = A.rows
    A = A.copy()
    V = mpmath.eye(size)
    eps = mpf(10) ** (-(mp.dps - 2))
    for _ in range(100):
        off = sum(A[p, q] ** 2 for p in range(size) for q in range(size) if p != q)
        if off < eps ** 2:
            break
        for p in range(size):
            for q in range(p + 1, size):
                if abs(A[p, q]) < eps * eps:
                    continue
                theta = (A[q, q] - A[p, p]) / (2 * A[p, q])
                t = (1 if theta >= 0 else -1) / (abs(theta) + mpmath.sqrt(theta ** 2 + 1))
                c = 1 / mpmath.sqrt(t ** 2 + 1)
                s = t * c
                for k in range(size):
                    akp, akq = A[k, p], A[k, q]
                    A[k, p] = c * akp - s * akq
                    A[k, q] = s * akp + c * akq
                for k in range(size):
                    apk, aqk = A[p, k], A[q, k]
                    A[p, k] = c * apk - s * aqk
                    A[q, k] = s * apk + c * aqk
                for k in range(size):
                    vkp, vkq = V[k, p], V[k, q]
                    V[k, p] = c * vkp - s * vkq
                    V[k, q] = s * vkp + c * vkq
    order = sorted(range(size), key=lambda i: A[i, i])
    values = [A[i, i] for i in order]
    vectors = mpmath.zeros(size)
    for new, old in enumerate(order):
        for k in range(size):
            vectors[k, new] = V[k, old]
    return values, vectors


def inverse_sqrt(S):
    values, vectors = jacobi(S)
    size = S.rows
    X = mpmath.zeros(size)
    for i in range(size):
        for j in range(size):
            X[i, j] = sum(vectors[i, k] * vectors[j, k] / mpmath.sqrt(values[k]) for k in range(size))
    return X


def solve_fock(F, X):
    """Orbital energies and coefficients (orbital k in column k) of F C = S C e."""
    values, V = jacobi(X * F * X)
    return values, X * V


def density(C, occupations):
    size = C.rows
    D = mpmath.zeros(size)
    for m, occ in enumerate(occupations):
        if occ:
            for i in range(size):
                for j in range(size):
                    D[i, j] += occ * C[i, m] * C[j, m]
    return D


def coulomb_exchange(D, eri, size):
    J = mpmath.zeros(size)
    K = mpmath.zeros(size)
    for i in range(size):
        for j in range(size):
            J[i, j] = sum(D[k, l] * eri[i, j, k, l] for k in range(size) for l in range(size))
            K[i, j] = sum(D[k, l] * eri[i, k, j, l] for k in range(size) for l in range(size))
    return J, K


def trace_product(A, B):
    return sum(A[i, j] * B[i, j] for i in range(A.rows) for j in range(A.cols))


# ---------------------------------------------------------------- SCF and MP2

TOLERANCE = mpf(10) ** (-28)


def rhf(H, X, eri, occupied):
    size = H.rows
    occupations = [2 if m < occupied else 0 for m in range(size)]
    energies, C = solve_fock(H, X)
    energy = None
    for _ in range(500):
        P = density(C, occupations)
        J, K = coulomb_exchange(P, eri, size)
        F = H + J - K / 2
        new_energy = trace_product(P, H + F) / 2
        energies, C_new = solve_fock(F, X)
        change = max(abs(x) for x in (density(C_new, occupations) - P))
        C = C_new
        if energy is not None and abs(new_energy - energy) < TOLERANCE and change < TOLERANCE:
            energy = new_energy
            break
        energy = new_energy
    else:
        raise RuntimeError("RHF did not converge")
    return energy, energies, C, density(C, occupations)


def uhf(H, X, eri, occupied_alpha, occupied_beta):
    size = H.rows
    occ_a = [1 if m < occupied_alpha else 0 for m in range(size)]
    occ_b = [1 if m < occupied_beta else 0 for m in range(size)]
    _, Ca = solve_fock(H, X)
    Cb = Ca.copy()
    energy = None
    for _ in range(1000):
        Da, Db = density(Ca, occ_a), density(Cb, occ_b)
        Ja, Ka = coulomb_exchange(Da, eri, size)
        Jb, Kb = coulomb_exchange(Db, eri, size)
        Fa = H + Ja + Jb - Ka
        Fb = H + Ja + Jb - Kb
        new_energy = (trace_product(Da + Db, H) + trace_product(Da, Fa) + trace_product(Db, Fb)) / 2
        ea, Ca_new = solve_fock(Fa, X)
        eb, Cb_new = solve_fock(Fb, X)
        change = max(max(abs(x) for x in (density(Ca_new, occ_a) - Da)), max(abs(x) for x in (density(Cb_new, occ_b) - Db)))
        Ca, Cb = Ca_new, Cb_new
        if energy is not None and abs(new_energy - energy) < TOLERANCE and change < TOLERANCE:
            energy = new_energy
            break
        energy = new_energy
    else:
        raise RuntimeError("UHF did not converge")
    return energy, ea, eb, Ca, Cb


def transform(eri, Cp, Cq, Cr, Cs, size):
    """(pq|rs) over molecular orbitals, orbital k in column k of each matrix."""
    return lambda p, q, r, s: sum(
        Cp[a, p] * Cq[b, q] * Cr[c, r] * Cs[d, s] * eri[a, b, c, d]
        for a in range(size) for b in range(size) for c in range(size) for d in range(size))


def mp2_closed_shell(eri, energies, C, occupied):
    size = C.rows
    mo = transform(eri, C, C, C, C, size)
    total = mpf(0)
    for i in range(occupied):
        for j in range(occupied):
            for a in range(occupied, size):
                for b in range(occupied, size):
                    iajb = mo(i, a, j, b)
                    ibja = mo(i, b, j, a)
                    total += iajb * (2 * iajb - ibja) / (energies[i] + energies[j] - energies[a] - energies[b])
    return total


def mp2_unrestricted(eri, ea, eb, Ca, Cb, occupied_alpha, occupied_beta):
    """Same-spin and opposite-spin sums (Szabo and Ostlund's spin-orbital formula by spin blocks)."""
    size = Ca.rows
    total = mpf(0)
    for C, e, occupied in ((Ca, ea, occupied_alpha), (Cb, eb, occupied_beta)):
        mo = transform(eri, C, C, C, C, size)
        for i in range(occupied):
            for j in range(i + 1, occupied):
                for a in range(occupied, size):
                    for b in range(a + 1, size):
                        t = mo(i, a, j, b) - mo(i, b, j, a)
                        total += t * t / (e[i] + e[j] - e[a] - e[b])
    mo = transform(eri, Ca, Ca, Cb, Cb, size)
    for i in range(occupied_alpha):
        for j in range(occupied_beta):
            for a in range(occupied_alpha, size):
                for b in range(occupied_beta, size):
                    t = mo(i, a, j, b)
                    total += t * t / (ea[i] + eb[j] - ea[a] - eb[b])
    return total


# ---------------------------------------------------------------- cases

HELIUM_CLEMENTI_ROETTI = [(0, '1.41714', 0), (0, '2.37682', 0), (0, '4.39628', 0), (0, '6.52699', 0), (0, '7.94252', 0)]
BERYLLIUM_S = [(0, '3.47', 0), (0, '6.36', 0), (1, '0.78', 0), (1, '1.51', 0)]
LITHIUM_S = [(0, '2.48', 0), (0, '4.70', 0), (1, '0.65', 0), (1, '1.30', 0)]
# Clementi and Raimondi's single-zeta neon, published E = -127.8122
NEON_SINGLE_ZETA = [(0, '9.6421', 0), (1, '2.8792', 0), (1, '2.8792', 1), (1, '2.8792', 2), (1, '2.8792', 3)]
NEON_SP = [(0, '9.48', 0), (1, '2.88', 0), (1, '2.20', 1), (1, '2.20', 2), (1, '2.20', 3),
           (1, '4.50', 1), (1, '4.50', 2), (1, '4.50', 3)]

CASES = {
    # name: (Z, basis, kind, occupied alpha, occupied beta, mp2)
    'helium_clementi_roetti': (2, HELIUM_CLEMENTI_ROETTI, 'RHF', 1, 1, True),
    'beryllium_s': (4, BERYLLIUM_S, 'RHF', 2, 2, True),
    'neon_single_zeta': (10, NEON_SINGLE_ZETA, 'RHF', 5, 5, False),
    'neon_sp': (10, NEON_SP, 'RHF', 5, 5, False),
    'lithium_s': (3, LITHIUM_S, 'UHF', 2, 1, True),
    'hydrogen_1s': (1, [(0, '1', 0)], 'UHF', 1, 0, False),
    # the highest power whose two-electron factorials stay within a double
    'helium_n41': (2, [(41, '1', 0)], 'RHF', 1, 1, False),
}


def show(label, value):
    print(f'{label} = {mpmath.nstr(value, 20, min_fixed=-1, max_fixed=1)}')


def run(name):
    Z, spec, kind, n_alpha, n_beta, with_mp2 = CASES[name]
    basis = [Function(n, a, code) for n, a, code in spec]
    size = len(basis)
    S, T, V = one_electron(basis, Z)
    H = T + V
    eri = two_electron(basis)
    X = inverse_sqrt(S)
    print(f'# {name}: Z = {Z}, basis (n, a, code) = {spec}, {kind} alpha {n_alpha} beta {n_beta}')
    if kind == 'RHF':
        energy, energies, C, P = rhf(H, X, eri, n_alpha)
        show('electronic_energy', energy)
        show('kinetic_energy', trace_product(P, T))
        for m in range(size):
            show(f'orbital_energy[{m + 1}]', energies[m])
        for m in range(size):
            print(f'coefficients[{m + 1}] = ' + ', '.join(mpmath.nstr(C[i, m], 17) for i in range(size)))
        if with_mp2:
            show('mp2_correlation_energy', mp2_closed_shell(eri, energies, C, n_alpha))
    else:
        energy, ea, eb, Ca, Cb = uhf(H, X, eri, n_alpha, n_beta)
        show('electronic_energy', energy)
        for m in range(size):
            show(f'orbital_energy_alpha[{m + 1}]', ea[m])
        for m in range(size):
            show(f'orbital_energy_beta[{m + 1}]', eb[m])
        for m in range(size):
            print(f'coefficients_alpha[{m + 1}] = ' + ', '.join(mpmath.nstr(Ca[i, m], 17) for i in range(size)))
        if with_mp2:
            show('mp2_correlation_energy', mp2_unrestricted(eri, ea, eb, Ca, Cb, n_alpha, n_beta))
    print()


def self_check():
    # one 1s function of exponent z: (11|11) = 5z/8 (Slater's classic result)
    f = Function(0, '1.7', 0)
    eri = two_electron([f])
    assert abs(eri[0, 0, 0, 0] - mpf(5) * mpf('1.7') / 8) < mpf(10) ** (-30)
    # real Gaunt coefficients: int S_00 S_1m S_1m = 1/sqrt(4 pi); int S_1m S_1m' S_00 = 0 for m != m'
    for m in (-1, 0, 1):
        assert abs(real_gaunt(1, m, 1, m, 0, 0) - 1 / mpmath.sqrt(4 * mpmath.pi)) < mpf(10) ** (-30)
    assert abs(real_gaunt(1, 1, 1, -1, 0, 0)) < mpf(10) ** (-30)
    # int Pz Pz S_20 = sqrt(5/(4 pi)) * 2/5 * ... = 1/sqrt(5 pi) (from z^2 = r^2 (1 + 2 P2)/3)
    assert abs(real_gaunt(1, 0, 1, 0, 2, 0) - 1 / mpmath.sqrt(5 * mpmath.pi)) < mpf(10) ** (-30)


if __name__ == '__main__':
    self_check()
    for case in sys.argv[1:] or CASES:
        run(case)
