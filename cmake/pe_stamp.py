#!/usr/bin/env python3
"""Reads, writes and checks the link time stamp (TimeDateStamp) in a PE executable's file header.

Usage:
  pe_stamp.py read EXE                       prints the stamp and the machine type
  pe_stamp.py stamp EXE HEADER CONSTANT      writes the value HEADER's CONSTANT gives, then checks it
  pe_stamp.py check EXE HEADER CONSTANT      exits 1 when the stamp differs from HEADER's CONSTANT
HEADER is the C++ header holding colorfix's values ("constexpr ... CONSTANT = 0x...;").
"""
import re
import struct
import sys

PE_POINTER_OFFSET = 0x3C
PE_SIGNATURE = b"PE\0\0"
MACHINE_OFFSET = 4          # after the signature
STAMP_OFFSET = 8
MACHINE_AMD64 = 0x8664


def header_offset(data):
    if data[:2] != b"MZ":
        raise ValueError("not an MZ executable")
    (offset,) = struct.unpack_from("<I", data, PE_POINTER_OFFSET)
    if data[offset:offset + 4] != PE_SIGNATURE:
        raise ValueError("no PE signature")
    return offset


def read_stamp(path):
    with open(path, "rb") as f:
        data = f.read()
    offset = header_offset(data)
    (machine,) = struct.unpack_from("<H", data, offset + MACHINE_OFFSET)
    (stamp,) = struct.unpack_from("<I", data, offset + STAMP_OFFSET)
    return stamp, machine


def write_stamp(path, stamp):
    with open(path, "r+b") as f:
        data = f.read()
        f.seek(header_offset(data) + STAMP_OFFSET)
        f.write(struct.pack("<I", stamp))


def header_value(header, constant):
    with open(header, encoding="utf-8") as f:
        match = re.search(r"\b" + re.escape(constant) + r"\s*=\s*(0[xX][0-9a-fA-F]+)", f.read())
    if not match:
        raise ValueError(f"{header} defines no {constant}")
    return int(match.group(1), 16)


def check(path, expected):
    stamp, machine = read_stamp(path)
    if machine != MACHINE_AMD64:
        print(f"{path}: machine type 0x{machine:04X}, not x86-64 like the game and its tools", file=sys.stderr)
        return 1
    if stamp != expected:
        print(f"{path}: link time stamp 0x{stamp:08X} differs from colorfix's 0x{expected:08X}", file=sys.stderr)
        return 1
    return 0


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "read":
            stamp, machine = read_stamp(argv[2])
            print(f"0x{stamp:08X} 0x{machine:04X}")
            return 0
        if len(argv) == 5 and argv[1] in ("stamp", "check"):
            expected = header_value(argv[3], argv[4])
            if argv[1] == "stamp":
                write_stamp(argv[2], expected)
            return check(argv[2], expected)
    except (OSError, ValueError, struct.error) as e:
        print(f"pe_stamp.py: {e}", file=sys.stderr)
        return 1
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
