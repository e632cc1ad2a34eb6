#!/usr/bin/env python3
"""Two figures of a tree's structure that a code review looks at:

- the public data members of the generator's classes that point to a
  widget or an action (a Qt widget class, or a class of the tree derived from one, also
  inside std::array, std::vector or a C array), by header: a page whose
  widgets are public is a page that others reach into;
- the longest functions of the engine and the generator, in sources and
  headers alike, member functions and templates among them, in lines from
  the line of the opening brace to that of the closing one (a lambda counts
  towards the function it stands in).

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


RAW_STRING = re.compile(r'R"([^(\s]*)\((.*?)\)\1"', re.S)
QUOTED = re.compile(r'"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])+\'')
CONTROL_HEAD = re.compile(r"^(?:if|else|for|while|do|switch|try|catch)\b|\b(?:else|do|try)$")
LAMBDA_HEAD = re.compile(r"(?<!\[)\[[^\[\]]*\]\s*(?:\(|$|mutable\b|->|noexcept\b|constexpr\b)")
FUNCTION_TAIL = re.compile(r"\)\s*(?:(?:const|noexcept|override|final|mutable|volatile)\b\s*|&&?\s*|noexcept\s*\([^)]*\)\s*)*"
                           r"(?:->[^{;]*)?$")


def blank_literals(text):
    """Strings and characters as blanks of the same lines, so that their
    braces and parentheses are not counted."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group())
    return QUOTED.sub(blank, RAW_STRING.sub(blank, text))


def without_groups(text):
    """The text with every parenthesised group taken out."""
    previous = None
    while previous != text:
        previous = text
        text = re.sub(r"\([^()]*\)", "", text)
    return text


def is_function_head(head):
    if not head or CONTROL_HEAD.search(head) or LAMBDA_HEAD.search(head) or "(" not in head:
        return False
    if re.match(r"^(?:class|struct|union|enum|namespace)\b", head):
        return False
    # A constructor's initialisers follow its parameters after a colon.
    parameters_end = re.search(r"\)\s*:(?!:)", head)
    if parameters_end:
        signature = head[: parameters_end.start() + 1]
        if not re.search(r"[)}]$", head):
            return False
    elif FUNCTION_TAIL.search(head):
        signature = head
    else:
        return False
    # An initialiser (a variable, a requires-expression) or a statement has
    # "=" or "return" outside every parenthesis; a function head only in
    # "operator=" and its like.
    outside = re.sub(r"operator\s*[=!<>+\-*/%^&|]*=", "operator", without_groups(signature))
    return "=" not in outside and not re.search(r"\breturn\b", outside)


def function_name(head):
    """The name before the parameter list: the first parenthesis outside
    every group that does not follow "operator"."""
    for match in re.finditer(r"\(", head):
        before = head[: match.start()].rstrip()
        if before.endswith("operator") or before.count("(") != before.count(")"):
            continue
        name = re.search(r"(operator\s*\S+|[\w:~]+)\s*(?:<[^()]*>)?$", before)
        return name.group(1) if name else before
    return head


def function_lengths(path, text):
    """Every function body: its length from the line of its opening brace to
    that of its closing one, the line its head starts on, its name. A lambda
    or a block counts towards the function around it."""
    text = "\n".join("" if line.lstrip().startswith("#") else line for line in blank_literals(text).split("\n"))
    found = []
    # Per open brace: whether it opens a function, its line, its head's line,
    # the name, and where the head began when the brace is a member's
    # initialiser in a constructor's head, which the head goes on past.
    stack = []
    head_start = 0
    line = 1
    for index, char in enumerate(text):
        if char == "\n":
            line += 1
            continue
        if char not in ";{}":
            continue
        if char == "{":
            raw_head = text[head_start:index]
            head = re.sub(r"\s+", " ", raw_head).strip()
            leading = raw_head[: len(raw_head) - len(raw_head.lstrip())]
            head_line = line - raw_head.count("\n") + leading.count("\n")
            function = is_function_head(head)
            initialiser = not function and re.search(r"\)\s*:(?!:).*\w$", head) is not None
            stack.append((function, line, head_line, function_name(head) if function else "",
                          head_start if initialiser else None))
        elif char == "}" and stack:
            function, opened, head_line, name, head_goes_on = stack.pop()
            if function:
                found.append((line - opened + 1, f"{path}:{head_line}", name))
            if head_goes_on is not None:
                head_start = head_goes_on
                continue
        head_start = index + 1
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
        for path in sorted(p for p in (tree / folder).rglob("*") if p.suffix in (".cpp", ".h")):
            text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
            lengths += function_lengths(path.relative_to(tree), text)
    print("longest functions:")
    for length, where, name in sorted(lengths, reverse=True)[:5]:
        print(f"  {length:4d} lines  {name}  {where}")


if __name__ == "__main__":
    main()
