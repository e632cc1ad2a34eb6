#pragma once
// Stand-ins for the controls of the nuclei page and the basis-function page
// that the periodic table and the occupations use, until those pages exist:
// the atom tabs sstab2 with their identity boxes, and the count of basis
// functions textnfb with its arrows sbfb, which step it within 1..100 and
// tell the occupations as the real arrows will.
class frmportada;

void crea_vecinos_provisionales(frmportada& portada);
