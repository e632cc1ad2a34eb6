#!/usr/bin/env python3
"""Writes a corpus of data files that takes every integral method through
the engine: the analytic, Gaussian and four sampled methods on an atom, an
open-shell atom and a molecule, Gaussian cases with p and d functions, MP2,
UHF, cut-off functions, an atom in a field along each axis, single
integrals, and computed cases read back by "LEE" in the same file, under
the same field and under another. With the examples and test fixtures beside them, the
folder is what tools/compare_outputs.sh runs two engines on.

Usage: tools/output_corpus.py FOLDER   (copies examples/ and tests/fixtures/
*.dat into FOLDER too)
"""
import shutil
import sys
from dataclasses import dataclass, field
from pathlib import Path


@dataclass
class Function:
    n: int
    a: float
    angular: int = 0
    centre: int = 1  # nucleus number, 0 for none


@dataclass
class Case:
    method: str
    integral_file: str
    nuclei: list  # (x, y, z, charge)
    functions: list
    alpha: list
    beta: list
    correlation: str = "HF"
    criteria: tuple = None  # (level, damping, damping start)
    gaussians: int = 3
    single: tuple = None  # (letter, indices)
    cutoff: list = field(default_factory=list)  # (R0, D) per function
    points: tuple = (20000, 7)
    potential: tuple = (0, 0, 0)  # Cx, Cy, Cz

    def text(self):
        lines = [""]
        add = lines.append
        add("TIPO DE INTEGRACION Y DE SCF:")
        add(f"{self.method}{1 if self.criteria else 0:3d}  {self.correlation}")
        if self.criteria:
            add("CRITERIOS DE CONVERGENCIA:")
            add("  ".join(str(v) for v in self.criteria))
        add("NOMBRE DEL FICHERO DE INTEGRALES:")
        add(self.integral_file)
        add("NUMERO DE NUCLEOS Y DE FUNCIONES DE BASE:")
        add(f"{len(self.nuclei)}  {len(self.functions)}")
        add("UTILIZAR FUNCIONES EXPONENCIALES O GENERICAS")
        add("E")
        add("VALORES DE n a Y b DE LAS FUNCIONES (r^n EXP(-ar-br^2))")
        lines += [f"{f.n}  {f.a}  0" for f in self.functions]
        add("PARTES ANGULARES (S->0 Px->1 ... D5z3-3r2->15):")
        add("  ".join(str(f.angular) for f in self.functions))
        if self.method == "GSS":
            add("N\u00ba DE GAUSSIANAS PARA EL DESARROLLO:")
            add(str(self.gaussians))
        add("CALCULAR UNA SOLA INTEGRAL:")
        add("S" if self.single else "N")
        if self.single:
            add("TIPO E INTEGRAL A CALCULAR")
            add(self.single[0])
            add("  ".join(str(i) for i in self.single[1]))
        add("UTILIZAR FUNCIONES RECORTADAS:")
        add("1" if self.cutoff else "0")
        if self.cutoff:
            add("RADIO DE CORTE R0 Y ANCHURA DE CORTE D:")
            lines += [f"{r0}  {d}" for r0, d in self.cutoff]
        if self.nuclei:
            add("COORDENADAS Y CARGA NUCLEARES:")
            lines += ["  ".join(str(v) for v in nucleus) for nucleus in self.nuclei]
        add("COEFICIENTES DEL POTENCIAL EXTERNO:")
        add("  ".join(str(c) for c in self.potential))
        add("ORIGENES DE LAS FUNCIONES DE BASE:")
        for f in self.functions:
            x, y, z, _ = self.nuclei[f.centre - 1] if f.centre else (0, 0, 0, 0)
            add(f"{x}  {y}  {z}  {f.centre}")
        for spin, occupations in (("ALFA", self.alpha), ("BETA", self.beta)):
            add(f"NUMEROS DE OCUPACION {spin}:")
            add("  ".join(str(o) for o in occupations))
        for spin, occupations in (("ALFA", self.alpha), ("BETA", self.beta)):
            if sum(occupations) == 0:
                continue
            add(f"COEFICIENTES INICIALES ({spin}):")
            # Each occupied orbital starts as its own basis function.
            for i, occupied in enumerate(occupations):
                if occupied:
                    add("  ".join("1" if j == i else "0" for j in range(len(occupations))))
        if self.method in ("RND", "HAS"):
            add("NUMERO DE PUNTOS DE LA INTEGRACION:")
            add(f"{self.points[0]}  {self.points[1]}")
        elif self.method in ("HAL", "HAM"):
            add("NUMERO DE PUNTOS DE LA INTEGRACION:")
            add(str(self.points[0]))
        return "\r\n".join("  " + line if line else line for line in lines) + "\r\n"


HELIUM = dict(nuclei=[(0, 0, 0, 2)], functions=[Function(0, 1.45), Function(0, 2.9)], alpha=[1, 0], beta=[1, 0])
LITHIUM = dict(nuclei=[(0, 0, 0, 3)], functions=[Function(0, 2.69), Function(1, 0.64)], alpha=[1, 1], beta=[1, 0])
HYDROGEN = dict(
    nuclei=[(0, 0, -0.7, 1), (0, 0, 0.7, 1)],
    functions=[Function(0, 1.24, centre=1), Function(0, 1.24, centre=2)],
    alpha=[1, 0],
    beta=[1, 0],
)
# Li 1s 2s 2p and H 1s 3d, 3.015 bohr apart.
LITHIUM_HYDRIDE_FUNCTIONS = [
    Function(0, 2.69),
    Function(1, 0.65),
    Function(1, 0.65, angular=1),
    Function(0, 1.0, centre=2),
    Function(2, 1.5, angular=4, centre=2),
]
LITHIUM_HYDRIDE = dict(nuclei=[(0, 0, 0, 3), (0, 0, 3.015, 1)], functions=LITHIUM_HYDRIDE_FUNCTIONS)
TIGHT = (1e-9, 0, 0)
# Ne(6+): 1s 2s and a 2p along x, for the field along each axis.
NEON_IONS = dict(
    nuclei=[(0, 0, 0, 10)],
    functions=[Function(0, 9.64), Function(1, 2.88), Function(1, 2.88, angular=1)],
    alpha=[1, 1, 0],
    beta=[1, 1, 0],
)


def corpus():
    cases = {}
    for name, system in (("he", HELIUM), ("li", LITHIUM), ("h2", HYDROGEN)):
        for method, seed in (("HAS", 7), ("HAL", 0), ("HAM", 0), ("RND", 11)):
            cases[f"{name}_{method.lower()}"] = [Case(method, f"{name}.int", points=(20000, seed), **system)]
        cases[f"{name}_gss"] = [Case("GSS", f"{name}.int", correlation="MP2", criteria=TIGHT, **system)]
    cases["he_anl"] = [Case("ANL", "he.int", correlation="MP2", criteria=TIGHT, **HELIUM)]
    cases["li_anl"] = [Case("ANL", "li.int", criteria=(1e-7, 0.3, 2), **LITHIUM)]
    cases["h2_cut_gss"] = [Case("GSS", "h2c.int", cutoff=[(5.5, 0.25)] * 2, **HYDROGEN)]
    cases["h2_cut_has"] = [Case("HAS", "h2ch.int", cutoff=[(5.5, 0.25)] * 2, **HYDROGEN)]
    cases["ne_field_anl"] = [
        Case("ANL", f"ne{axis}.int", criteria=TIGHT, potential=field, **NEON_IONS)
        for axis, field in enumerate(((0.05, 0, 0), (0, 0.05, 0), (0, 0, 0.05)))
    ]
    cases["lih_gss"] = [
        Case("GSS", "lih.int", correlation="MP2", criteria=TIGHT, alpha=[1, 1, 0, 0, 0], beta=[1, 1, 0, 0, 0], **LITHIUM_HYDRIDE)
    ]
    cases["lih_uhf_gss"] = [
        Case("GSS", "lihu.int", criteria=(1e-8, 0.2, 3), alpha=[1, 1, 0, 0, 0], beta=[1, 0, 0, 0, 0], **LITHIUM_HYDRIDE)
    ]
    cases["he_single_t"] = [Case("ANL", "he1.int", single=("T", (1, 2)), **HELIUM)]
    cases["h2_single_j"] = [Case("GSS", "h21.int", single=("J", (1, 2, 1, 2)), **HYDROGEN)]
    cases["h2_single_hal"] = [Case("HAL", "h22.int", single=("J", (1, 1, 2, 2)), **HYDROGEN)]
    cases["gss_then_lee"] = [
        Case("GSS", "gl.int", correlation="MP2", criteria=TIGHT, alpha=[1, 1, 0, 0, 0], beta=[1, 1, 0, 0, 0], **LITHIUM_HYDRIDE),
        Case("LEE", "gl.int", correlation="MP2", criteria=TIGHT, alpha=[1, 1, 0, 0, 0], beta=[1, 1, 0, 0, 0], **LITHIUM_HYDRIDE),
    ]
    cases["hal_then_lee"] = [Case("HAL", "hl.int", **HYDROGEN), Case("LEE", "hl.int", **HYDROGEN)]
    cases["gss_then_lee_in_field"] = [
        Case("GSS", "gf.int", criteria=TIGHT, **HYDROGEN),
        Case("LEE", "gf.int", criteria=TIGHT, potential=(0, 0, 0.05), **HYDROGEN),
    ]
    return cases


def main():
    # A dash is an option nobody takes here ("--help"), not a folder to fill.
    if len(sys.argv) != 2 or sys.argv[1].startswith("-"):
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    for name, cases in corpus().items():
        (folder / f"{name}.dat").write_bytes("".join(case.text() for case in cases).encode("cp1252"))
    root = Path(__file__).resolve().parent.parent
    for data in [*sorted((root / "examples").glob("*.dat")), *sorted((root / "tests/fixtures").glob("*.dat"))]:
        shutil.copy(data, folder / data.name)


if __name__ == "__main__":
    main()
