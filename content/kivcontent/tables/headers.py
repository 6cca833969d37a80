"""Column names of the definition tables, read from the engine's own headers so both sides use the same names.

A header holds `namespace X { constexpr int name = column; ... }`; columns it
does not name are called "column<n>". A namespace nested in another is named
by its path ("scr.spawn"); the constants of a namespace are its own, not
those of the namespaces nested in it. One declaration may name several
constants (`constexpr int c1 = 1, c2 = 2;`); arrays are read apart. The engine's typed values are
read the same way: `enum class Name : int { a = 0, b = 1, };` inside a
namespace, every enumerator with its number written out.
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
    text = _text(header)
    found = {}
    for declaration in DECLARATION.findall(_own_text(_namespace_body(text, namespace, header))):
        for part in declaration.split(","):
            match = DECLARATOR.match(part)
            if match:
                found[match.group(1)] = int(match.group(2))
    return found


def arrays(header, namespace):
    """{name: [values]} of the integer arrays of one namespace (`constexpr int name[n] = {a, b};`)."""
    found = {}
    body = _own_text(_namespace_body(_text(header), namespace, header))
    for name, values in re.findall(r"constexpr\s+int\s+(\w+)\s*\[[^\]]*\]\s*=\s*\{([^}]*)\}\s*;", body):
        found[name] = [int(v) for v in values.split(",") if v.strip()]
    return found


def _text(header):
    with open(os.path.join(SOURCE_ROOT, "src", header), encoding="utf-8") as f:
        return re.sub(r"//[^\n]*", "", f.read())


def enumerators(header, path):
    """{name: value} of an enum class of a header under src/, named by its namespace path and its own name
    ("levels.LayerEffectKind"); each enumerator must give its number."""
    namespace, _, name = path.rpartition(".")
    text = _namespace_body(_text(header), namespace, header) if namespace else _text(header)
    match = re.search(r"enum\s+class\s+%s\s*:\s*int\s*\{([^}]*)\}" % re.escape(name), text)
    if not match:
        raise HeaderError("%s has no enum class %s" % (header, path))
    found = {}
    for part in match.group(1).split(","):
        if not part.strip():
            continue
        declarator = DECLARATOR.match(part)
        if not declarator:
            raise HeaderError("%s: enumerator %r of %s gives no number" % (header, part.strip(), path))
        found[declarator.group(1)] = int(declarator.group(2))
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
