#!/usr/bin/env python3
"""Levels of the components of a source folder, and the circles among them.

A component is a header with the source of the same name, every other
source that defines members of a class the header declares, and every
header that defines one of its nested classes: a class defined
across several files is one component, so that a file defining its members
and included back by it shows as a circle. An edge is an #include of a
header of the folder. Prints each component on its level (level 0 includes
nothing of the folder) and then each circle; exits 1 when there is one.

  scripts/include-graph.py [folder] [--dot FILE] [--root TREE]
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
CLASS = re.compile(r'^\s*(?:class|struct)\s+(\w+)\s*(?:final\s*)?[:{]', re.M)
# A nested class defined outside its class, in a header of its own.
NESTED = re.compile(r'^\s*(?:class|struct)\s+(\w+)::\w+\s*(?:final\s*)?[:{]', re.M)
MEMBER = re.compile(r'^[^\s/#].*?\b(\w+)::~?\w+\s*\(', re.M)


def components(root, folder):
    files = sorted(p for p in (root / folder).rglob("*") if p.suffix in (".h", ".cpp"))
    texts = {p.relative_to(root).as_posix(): p.read_text(encoding="utf-8") for p in files}
    parent = {}

    def find(node):
        while parent.setdefault(node, node) != node:
            node = parent[node]
        return node

    def join(a, b):
        parent[find(a)] = find(b)

    declared = {}
    for relative, text in texts.items():
        find(relative.rsplit(".", 1)[0])
        if relative.endswith(".h"):
            for cls in CLASS.findall(text):
                declared.setdefault(cls, relative.rsplit(".", 1)[0])
    for relative, text in texts.items():
        if relative.endswith(".h"):
            for cls in set(NESTED.findall(text)) & declared.keys():
                join(relative.rsplit(".", 1)[0], declared[cls])
        if relative.endswith(".cpp"):
            for cls in set(MEMBER.findall(text)) & declared.keys():
                join(relative.rsplit(".", 1)[0], declared[cls])
    # A component is named after its header, or its first source without one.
    def name(node):
        members = sorted(n for n in parent if find(n) == find(node))
        with_header = [m for m in members if m + ".h" in texts]
        return " + ".join(with_header or members[:1]) if len(with_header) > 1 else (with_header or members)[0]

    names = {node: name(node) for node in list(parent)}
    edges = {names[node]: set() for node in names}
    for relative, text in texts.items():
        source = names[relative.rsplit(".", 1)[0]]
        for included in INCLUDE.findall(text):
            if included in texts and names[included.rsplit(".", 1)[0]] != source:
                edges[source].add(names[included.rsplit(".", 1)[0]])
    files_of = {}
    for relative in texts:
        files_of.setdefault(names[relative.rsplit(".", 1)[0]], []).append(relative)
    return edges, files_of


def strongly_connected(edges):
    index, low, stack, on_stack, result = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for target in sorted(edges[node]):
            if target not in index:
                visit(target)
                low[node] = min(low[node], low[target])
            elif target in on_stack:
                low[node] = min(low[node], index[target])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            result.append(sorted(group))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return result


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", nargs="?", default="generator/editor")
    parser.add_argument("--dot", help="also write the drawing as Graphviz")
    parser.add_argument("--root", help="the source tree (default: this script's)")
    arguments = parser.parse_args()
    root = pathlib.Path(arguments.root or pathlib.Path(__file__).resolve().parent.parent)
    edges, files_of = components(root, arguments.folder)
    groups = strongly_connected(edges)
    group_of = {member: tuple(group) for group in groups for member in group}
    level = {}
    for group in groups:  # Tarjan yields a group after every group it reaches
        below = {level[group_of[t]] for m in group for t in edges[m] if group_of[t] != tuple(group)}
        level[tuple(group)] = 1 + max(below) if below else 0
    for depth in range(max(level.values(), default=-1) + 1):
        print(f"level {depth}:")
        for group in sorted(g for g in level if level[g] == depth):
            for member in group:
                uses = ", ".join(sorted(edges[member])) or "-"
                print(f"  {member} -> {uses}")
    circles = [g for g in groups if len(g) > 1]
    print(f"{len(edges)} components, {sum(len(e) for e in edges.values())} edges, {len(circles)} circles")
    for circle in circles:
        count = sum(len(files_of[member]) for member in circle)
        print(f"circle of {count} files: " + " <-> ".join(circle))
    if arguments.dot:
        with open(arguments.dot, "w", encoding="utf-8") as out:
            out.write("digraph editor {\n  rankdir=BT;\n")
            for source in sorted(edges):
                for target in sorted(edges[source]):
                    out.write(f'  "{source}" -> "{target}";\n')
            out.write("}\n")
    return 1 if circles else 0


if __name__ == "__main__":
    sys.exit(main())
