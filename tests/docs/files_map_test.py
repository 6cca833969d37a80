#!/usr/bin/env python3
"""The file map's checker against small repositories: a complete map passes; a file left out, a name of a
file that is gone, a name listed twice and a name in another folder's section are each caught."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import files_map  # noqa: E402

TREE = ["README.md", "src/a.h", "src/a.cpp", "src/b.cpp", "scripts/run.sh"]
GOOD_MAP = """# Source files

## (top level)

- `README.md`: the front page.

## src

- `a.h/.cpp`: the a part.
- `b.cpp`: the b part.

## scripts

- `run.sh`: starts it.
"""


class FilesMapTest(unittest.TestCase):
    def repo(self, file_map):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for path in TREE + [files_map.MAP]:
            (folder / path).parent.mkdir(parents=True, exist_ok=True)
            (folder / path).write_text("x\n")
        (folder / files_map.MAP).write_text(file_map)
        subprocess.run(["git", "init", "-q", str(folder)], check=True)
        subprocess.run(["git", "-C", str(folder), "add", "."], check=True)
        return folder

    def test_complete_map_passes(self):
        self.assertEqual(files_map.problems(self.repo(GOOD_MAP)), [])

    def test_each_fault_is_named(self):
        cases = [
            ("a file left out", GOOD_MAP.replace("- `b.cpp`: the b part.\n", ""), "src/b.cpp is tracked but not listed"),
            ("a file that is gone", GOOD_MAP + "- `gone.sh`: nothing.\n", "scripts/gone.sh is not a tracked file"),
            ("listed twice", GOOD_MAP + "- `run.sh`: again.\n", "scripts/run.sh is already listed"),
            ("another folder", GOOD_MAP.replace("- `README.md`: the front page.\n", "- `README.md`, `src/b.cpp`: both.\n")
             .replace("- `b.cpp`: the b part.\n", ""), "belongs in the section of its own folder"),
            ("a stray item", GOOD_MAP + "- run.sh: no backticks.\n", "must start with backticked names"),
        ]
        for label, file_map, message in cases:
            with self.subTest(label):
                found = files_map.problems(self.repo(file_map))
                self.assertTrue(any(message in line for line in found), found)


if __name__ == "__main__":
    unittest.main()
