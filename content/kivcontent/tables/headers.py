"""Column names of the definition tables, read from the engine's own headers so both sides use the same names.

A header holds `namespace X { constexpr int name = column; ... }`; columns it
does not name are called "column<n>". A namespace nested in another is named
by its path ("scr.spawn"); the constants of a namespace are its own, not
those of the namespaces nested in it. One declaration may name several
constants (`constexpr int c1 = 1, c2 = 2;`).
"""
import os
import re

SOURCE_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DECLARATION = re.compile(r"constexpr\s+int\s+([^;\[]*?);")
DECLARATOR = re.compile(r"^\s*(\w+)\s*=\s*(-?\d+)\s*$")


class HeaderError(Exception):
    pass


def _body(text, start):
    """The text between the brace at start and its partner."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
    raise HeaderError("unbalanced braces")


def _own_text(body):
    """The body without the bodies of the namespaces nested in it."""
    out = []
    at = 0
    for match in re.finditer(r"namespace\s+\w+\s*\{", body):
        if match.start() < at:
            continue
        out.append(body[at:match.start()])
        at = match.end() - 1 + len(_body(body, match.end() - 1)) + 2
    out.append(body[at:])
    return "".join(out)


def _namespace_body(text, path, header):
    for name in path.split("."):
        match = re.search(r"namespace\s+%s\s*\{" % re.escape(name), text)
        if not match:
            raise HeaderError("%s has no namespace %s" % (header, path))
        text = _body(text, match.end() - 1)
    return text


def constants(header, namespace):
    """{name: value} of the integer constants of one namespace of a header under src/."""
    path = os.path.join(SOURCE_ROOT, "src", header)
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"//[^\n]*", "", f.read())
    found = {}
    for declaration in DECLARATION.findall(_own_text(_namespace_body(text, namespace, header))):
        for part in declaration.split(","):
            match = DECLARATOR.match(part)
            if match:
                found[match.group(1)] = int(match.group(2))
    return found


def columns(header, namespace, count=32):
    """The 32 column names of a table: the header's names, "column<n>" where it names none."""
    names = ["column%d" % n for n in range(count)]
    for name, column in sorted(constants(header, namespace).items(), key=lambda kv: kv[1]):
        if not 0 <= column < count:
            raise HeaderError("%s::%s = %d is not a column" % (namespace, name, column))
        if names[column].startswith("column"):
            names[column] = name
    return names
