#!/usr/bin/env python3
"""Builds the staging folder of the content pack: every file kiv.dat holds, under its archive path.

Everything is generated from the sources in this folder with the standard
library only, so the same sources always give the same bytes.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kivcontent import art, desktop_icon, images, stage  # noqa: E402
from kivcontent.levels.check import ContentCheckError  # noqa: E402
from kivcontent.tables.common import TableError  # noqa: E402

# The pack's own rule errors: reported as a message, without a traceback.
PACK_ERRORS = (ContentCheckError, TableError, images.ImageRuleError, art.ArtError)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="staging folder to fill")
    parser.add_argument("--icons", help="folder for the desktop's hicolor icons")
    args = parser.parse_args()
    try:
        stage.build_all(args.out)
        if args.icons:
            desktop_icon.write_desktop_icons(args.icons)
    except PACK_ERRORS as error:
        sys.stderr.write("content pack: %s\n" % error)
        sys.exit(1)


if __name__ == "__main__":
    main()
