#!/usr/bin/env python3
"""Builds the staging folder of the content pack: every file kiv.dat holds, under its archive path.

Everything is generated from the sources in this folder with the standard
library only, so the same sources always give the same bytes.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kivcontent import stage  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, help="staging folder to fill")
    args = parser.parse_args()
    stage.build_all(args.out)


if __name__ == "__main__":
    main()
