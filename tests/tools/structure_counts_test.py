#!/usr/bin/env python3
"""tools/structure_counts.py finds every function body, however its head is
laid out, and nothing that only looks like one."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import structure_counts  # noqa: E402


def functions_of(source):
    text = structure_counts.strip_comments(source)
    return [(name, length) for length, _, name in structure_counts.function_lengths("case.h", text)]


class FunctionLengths(unittest.TestCase):
    def test_heads_of_every_shape(self):
        cases = [
            ("one-line head", "int f(int x) {\n  return x;\n}\n", [("f", 3)]),
            ("head over three lines, brace on the last",
             "void store(std::vector<int>& jobs,\n           int counter,\n           int& prefix) {\n  prefix = counter;\n}\n",
             [("store", 3)]),
            ("brace on a line of its own", "void g()\n{\n  h();\n}\n", [("g", 3)]),
            ("template over two lines",
             "template <class Job>\nvoid in_order(std::size_t count, Job job) {\n  job(count);\n}\n", [("in_order", 3)]),
            ("member functions in a class, const and override",
             "class A : public B {\n public:\n  int size() const { return n_; }\n  void run() override {\n    go();\n  }\n};\n",
             [("size", 1), ("run", 3)]),
            ("constructor with initialisers in parentheses and braces",
             "struct P {\n  P(int a, int b)\n      : a_(a), b_{b} {\n    check();\n  }\n  int a_, b_;\n};\n",
             [("P", 3)]),
            ("trailing return type", "auto twice(int x) -> int {\n  return 2 * x;\n}\n", [("twice", 3)]),
            ("operator()", "struct F {\n  int operator()(int x) const {\n    return x;\n  }\n};\n", [("operator()", 3)]),
            ("qualified name", "double Basis::value(int i) const {\n  return i;\n}\n", [("Basis::value", 3)]),
        ]
        for what, source, expected in cases:
            with self.subTest(what):
                self.assertEqual(functions_of(source), expected)

    def test_blocks_lambdas_and_initialisers_count_towards_their_function(self):
        source = "\n".join([
            "void walk(int n) {",                          # 1
            "  const auto take = [&](int job) {",          # 2: a lambda
            "    if (job) {",
            "      use(job);",
            "    } else {",
            "      skip();",
            "    }",
            "  };",
            "  std::vector<int> v{1, 2};",                 # 9: a braced initialiser
            "  for (int i = 0; i < n; ++i) {",
            "    take(i);",
            "  }",
            "  in_parallel(n, 2, [&](std::size_t k) {",   # a lambda passed on
            "    take(k);",
            "  });",
            "  alongside([&] { a(); }, [&] { b(); });",
            "  const char* text = \"}{ ) {\";",            # braces in a string
            "  const char* raw = R\"(} {)\";",
            "}",                                           # 19
            "",
        ])
        self.assertEqual(functions_of(source), [("walk", 19)])

    def test_what_is_no_function(self):
        cases = [
            ("class and enum bodies", "struct S {\n  int x;\n};\nenum class E {\n  a,\n  b\n};\n"),
            ("namespace", "namespace kalp {\nnamespace {\n}  // namespace\n}  // namespace kalp\n"),
            ("requires-expression", "template <class S>\nconstexpr bool has_input = requires(S& s) { s.input; };\n"),
            ("variable initialised by a call and braces", "const Table table = make(3) {};\n"),
            ("preprocessor line", "#define BODY(x) { x; }\n"),
        ]
        for what, source in cases:
            with self.subTest(what):
                self.assertEqual(functions_of(source), [])


if __name__ == "__main__":
    unittest.main()
