#!/usr/bin/env python3
"""Two figures of a tree's structure that a code review looks at:

- the public data members of the generator's classes that point to a
  widget or an action (a Qt widget class, or a class of the tree derived from one, also
  inside std::array, std::vector or a C array), by header: a page whose
  widgets are public is a page that others reach into;
- the longest functions of the engine and the generator, in lines from the
  line of the opening brace to that of the closing one.

Include circles are scripts/include-graph.py's.

  tools/structure_counts.py [TREE]   (default: this checkout; e.g. a
                                      `git worktree` of an older revision)
"""
import re
import sys
from pathlib import Path

QT_WIDGETS = {
    "QWidget", "QFrame", "QLabel", "QLineEdit", "QPushButton", "QToolButton", "QCheckBox",
    "QRadioButton", "QComboBox", "QSpinBox", "QDoubleSpinBox", "QGroupBox", "QTextEdit",
    "QPlainTextEdit", "QTextBrowser", "QListWidget", "QTableWidget", "QTreeWidget",
    "QTabWidget", "QStackedWidget", "QScrollArea", "QScrollBar", "QSlider", "QProgressBar",
    "QMainWindow", "QDialog", "QMenuBar", "QMenu", "QStatusBar", "QToolBar", "QSplitter",
    "QAbstractButton", "QAbstractScrollArea", "QDialogButtonBox", "QCalendarWidget",
    "QAction",  # a menu entry or tool button: a control as much as a widget
}
CLASS_HEAD = re.compile(r"\b(class|struct)\s+(\w+)\s*(?:final\s*)?(?::\s*([^{;]*))?\{")
BASE = re.compile(r"(?:public|protected|private)?\s*([\w:]+)")
ACCESS = re.compile(r"^\s*(public|protected|private)\s*(?:Q_SLOTS|slots)?\s*:")
POINTER_MEMBER = re.compile(
    r"^\s*(?:std::(?:array|vector)<\s*)?(?:const\s+)?([\w:]+)\s*\*\s*(?:const\s*)?(?:,\s*\d+\s*)?>?\s*"
    r"(\w+(?:\s*,\s*\*\s*\w+)*)\s*(?:\[[^\]]*\])*\s*(?:=[^;]*|\{[^}]*\})?;"
)


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group().count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def widget_classes(headers):
    bases = {}
    for text in headers.values():
        for match in CLASS_HEAD.finditer(text):
            if match.group(3):
                bases[match.group(2)] = [BASE.match(b.strip()).group(1).split("::")[-1] for b in match.group(3).split(",")]
    widgets = set(QT_WIDGETS)
    grown = True
    while grown:
        grown = False
        for name, parents in bases.items():
            if name not in widgets and any(p in widgets for p in parents):
                widgets.add(name)
                grown = True
    return widgets


def public_widget_pointers(text, widgets):
    """Counts, per class, the public pointer members whose type is a widget."""
    counts = {}
    stack = []  # (class name or None, access, depth at which its body opened)
    depth = 0
    for line in text.split("\n"):
        head = CLASS_HEAD.search(line)
        if head:
            stack.append((head.group(2), "public" if head.group(1) == "struct" else "private", depth + 1))
        elif stack and stack[-1][2] == depth:
            access = ACCESS.match(line)
            if access:
                name, _, opened = stack[-1]
                stack[-1] = (name, access.group(1), opened)
            elif stack[-1][1] == "public" and "(" not in line:
                member = POINTER_MEMBER.match(line)
                if member and member.group(1).split("::")[-1] in widgets:
                    declarators = member.group(2).count(",") + 1
                    counts[stack[-1][0]] = counts.get(stack[-1][0], 0) + declarators
        depth += line.count("{") - line.count("}")
        while stack and depth < stack[-1][2]:
            stack.pop()
    return counts


FUNCTION_HEAD = re.compile(r"^[\w:<>,&*~ \[\]]+\b([\w:~]+)\s*\([^;]*\)\s*(?:const\s*)?(?:noexcept\s*)?(?:->[^{]*)?\{?\s*$")


def function_lengths(path, text):
    lines = text.split("\n")
    found = []
    index = 0
    while index < len(lines):
        head = FUNCTION_HEAD.match(lines[index])
        if head and not lines[index].startswith((" ", "\t")) and not re.match(r"^\s*(if|for|while|switch|namespace|class|struct)\b", lines[index]):
            start = index
            while index < len(lines) and "{" not in lines[index]:
                index += 1
            depth, end = 0, index
            for end in range(index, len(lines)):
                depth += lines[end].count("{") - lines[end].count("}")
                if depth == 0:
                    break
            found.append((end - index + 1, f"{path}:{start + 1}", head.group(1)))
            index = end
        index += 1
    return found


def main():
    tree = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    headers = {p: strip_comments(p.read_text(encoding="utf-8", errors="replace")) for p in sorted((tree / "generator").rglob("*.h"))}
    widgets = widget_classes(headers)
    total, in_headers = 0, 0
    print("public pointers to widgets and actions (generator):")
    for path, text in headers.items():
        counts = public_widget_pointers(text, widgets)
        if counts:
            in_headers += 1
            total += sum(counts.values())
            detail = ", ".join(f"{name} {count}" for name, count in sorted(counts.items()))
            print(f"  {path.relative_to(tree)}: {detail}")
    print(f"  total {total} in {in_headers} headers")
    lengths = []
    for folder in ("engine", "generator", "platform"):
        for path in sorted((tree / folder).rglob("*.cpp")):
            text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
            lengths += function_lengths(path.relative_to(tree), text)
    print("longest functions:")
    for length, where, name in sorted(lengths, reverse=True)[:5]:
        print(f"  {length:4d} lines  {name}  {where}")


if __name__ == "__main__":
    main()
