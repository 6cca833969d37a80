#!/usr/bin/env python3
"""Checks that docs/FILES.md maps the tracked tree: every tracked file once, in its folder's section, and no
name of a file that is gone.

The map's grammar: a section per folder, headed `## <folder>` (`## (top level)` for the repository's root);
list items `- `name`[, `name` ...]: what it owns`, each name relative to the section's folder. `a.h/.cpp`
names both a.h and a.cpp.
"""
import re
import subprocess
import sys
from pathlib import Path

SKIP = 77
MAP = "docs/FILES.md"
TOP_LEVEL = "(top level)"
SECTION = re.compile(r"^## (.+?)\s*$")
ITEM = re.compile(r"^- (`[^`]+`(?:(?:, | and )`[^`]+`)*):")
NAME = re.compile(r"`([^`]+)`")
PAIR = re.compile(r"^(.*)\.([A-Za-z0-9]+)/\.([A-Za-z0-9]+)$")


def tracked_files(root):
    try:
        out = subprocess.run(["git", "-C", str(root), "ls-files", "-z"], check=True, capture_output=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    return {p for p in out.decode().split("\0") if p}


def expand(name):
    pair = PAIR.match(name)
    if pair:
        stem, first, second = pair.groups()
        return [f"{stem}.{first}", f"{stem}.{second}"]
    return [name]


def read_map(text):
    """Yields (line number, folder, path) for every name in the map; raises ValueError on a stray item."""
    folder = None
    for number, line in enumerate(text.splitlines(), 1):
        heading = SECTION.match(line)
        if heading:
            folder = heading.group(1)
            continue
        if not line.startswith("- "):
            continue
        item = ITEM.match(line)
        if not item:
            raise ValueError(f"{MAP}:{number}: a list item must start with backticked names and a colon")
        if folder is None:
            raise ValueError(f"{MAP}:{number}: a list item before the first folder section")
        for name in NAME.findall(item.group(1)):
            for leaf in expand(name):
                path = leaf if folder == TOP_LEVEL else f"{folder}/{leaf}"
                yield number, folder, path


def problems(root):
    files = tracked_files(root)
    if files is None:
        return None
    found = []
    seen = {}
    try:
        entries = list(read_map((root / MAP).read_text()))
    except (OSError, ValueError) as err:
        return [str(err)]
    for number, folder, path in entries:
        if path in seen:
            found.append(f"{MAP}:{number}: {path} is already listed on line {seen[path]}")
            continue
        seen[path] = number
        if path not in files:
            found.append(f"{MAP}:{number}: {path} is not a tracked file")
        elif str(Path(path).parent) != (folder if folder != TOP_LEVEL else "."):
            found.append(f"{MAP}:{number}: {path} belongs in the section of its own folder")
    for path in sorted(files - set(seen) - {MAP}):
        found.append(f"{MAP}: {path} is tracked but not listed")
    return found


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
    found = problems(root)
    if found is None:
        print("files_map: not a git checkout, nothing to compare", file=sys.stderr)
        return SKIP
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
