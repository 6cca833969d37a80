#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora from a build's content pack (its content-stage folder and kiv.dat).

Usage: make_seeds.py --stage BUILD/content-stage --archive BUILD/kiv.dat --out CORPUS_ROOT

Every fuzzer gets a folder CORPUS_ROOT/<name> (existing files there, such as
inputs found by earlier runs, are kept). The formats with no file in the content
pack (settings, score files, demos, the downloaded board) are written here the
way the game writes them.
"""
import argparse
import hashlib
import os
import random
import struct
import zlib

MAX_SEED_BYTES = 64 * 1024
TEXT_MARKER = b"{->:"


def is_binary(data):
    return (data[:8] == b"\x89PNG\r\n\x1a\n" or (data[:4] == b"RIFF" and data[8:12] == b"WAVE")
            or data[:17] == b"Extended Module: " or data[:4] == b"IMPM")


def archive(entries):
    """The archive bytes for (name, data) entries, as kivpack builds them."""
    directory, body = b"", b""
    for name, data in entries:
        directory += b"[" + name.encode() + b"]" + str(len(body)).encode() + b"]\n"
        body += data
        if not is_binary(data):
            body += TEXT_MARKER
    return directory + b"*" + body


def stage_files(stage, folder, suffixes):
    out = []
    root = os.path.join(stage, folder)
    for dirpath, _, names in os.walk(root):
        for name in sorted(names):
            if name.endswith(suffixes):
                path = os.path.join(dirpath, name)
                if os.path.getsize(path) <= MAX_SEED_BYTES:
                    with open(path, "rb") as f:
                        out.append((name, f.read()))
    return sorted(out)


def write_seeds(out_root, fuzzer, seeds):
    folder = os.path.join(out_root, fuzzer)
    os.makedirs(folder, exist_ok=True)
    for data in seeds:
        name = "seed-" + hashlib.sha1(data).hexdigest()[:16]
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def field(value):
    """One settings field: "[" and three characters '0' + digit, with C's truncating division."""
    hundreds = int(value / 100)
    tens = int((value - 100 * int(value / 100)) / 10)
    ones = value - 10 * int(value / 10)
    return b"[" + bytes([48 + hundreds, 48 + tens, 48 + ones])


DEFAULT_SETTINGS = [2, 1, 3, 255, 192, 0, 1, 0, 0, 84, 85, 82, 83, 26, 24, 3, 22, -1, -1, -1, -1, 0, 1, 2, 3]


def settings_seeds():
    full = b"".join(field(v) for v in DEFAULT_SETTINGS)
    joystick = list(DEFAULT_SETTINGS)
    joystick[1] = 2
    return [full, full[:36], full[:3], b"".join(field(v) for v in joystick), field(1) + field(0) + field(1)]


def score_file(rng, entries):
    keys = [rng.randint(1, 64) for _ in range(3)]
    out = bytes([0x40] + keys)
    for initials, skill, level, score in entries:
        for i in range(3):
            out += bytes([(ord(initials[i]) + keys[i]) & 0xFF, rng.randint(33, 126)])
        out += bytes([(skill + keys[0]) & 0xFF, (level + keys[2]) & 0xFF]) + struct.pack("<I", score)
    return out


def score_seeds():
    rng = random.Random(12)
    table = [("KIV", 3, 1, 1000 * (i + 1)) for i in range(11)] + [("KIV", 3, 1, 10000)]
    levels = [("ABC", 4, 2, 10000 + i) for i in range(12)]
    whole = score_file(rng, table + levels)
    return [whole, whole[:10], whole[:4 + 12 * 12 + 5], b"\x00" + whole[1:]]


def demo_seeds(rng):
    headers = [b"7250421130" + b"1", b"7010301001" + b"0", b"7<3511060" + b"1", b"7!6200010" + b"0"]
    headers = [h[:11] for h in headers]
    return [h + bytes(rng.randrange(256) for _ in range(64)) for h in headers] + [b"7", b"6" + headers[0][1:]]


def play_seeds(rng):
    """fuzz_play: each table lightly overlaid, a few swapped for another table's text, each with the header
    choices of a level and some hundred control bytes (Fire mostly held, the shield now and then)."""
    tables = 12
    seeds = []
    for table in range(tables):
        for swap, source in ((0, 1), (0x80, (table + 5) % tables)):
            overlay = bytes(rng.randrange(256) for _ in range(4))
            prefix = bytes([table | swap, source, rng.randrange(256), rng.randrange(256), rng.randrange(256),
                            len(overlay)]) + overlay
            header = bytes(rng.randrange(256) for _ in range(10))
            controls = bytes(16 | rng.choice((0, 1, 2, 4, 8, 32)) for _ in range(300))
            seeds.append(prefix + header + controls)
    return seeds


def board_seeds():
    rows = b"".join(b"%c%cA %d\r\n%d\n" % (65 + i, 66 + i, 90000 - 1000 * i, i % 5 + 1) for i in range(10))
    return [rows, rows[:17], b"ABC 123"]


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def palette_png(width, height, rows):
    """An 8-bit palette PNG of the stated size holding only its first rows: near the edge of what a
    bitmap can hold, where mutations find the size checks."""
    header = struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0)
    pixels = (b"\0" + b"\1" * width) * rows
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"PLTE", bytes(768))
            + png_chunk(b"IDAT", zlib.compress(pixels, 9)) + png_chunk(b"IEND", b""))


def map_seed(width, rows, tile_size=20):
    """A layer map: the header's seven signed fields, then rows of tiles, a script byte and a line feed;
    the only spaces are the rows' separators, which the loader counts."""
    header = b"[" + b"".join(b"%+04d," % v for v in (0, 0, 0, 0, tile_size, width, 0)) + b"\n"
    body = b""
    for r in range(rows):
        tiles = bytes(33 + (r + c) % 8 for c in range(width))
        body += tiles + b"%+04d \n" % (r % 3)
    return header + body


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--stage", required=True)
    parser.add_argument("--archive", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    rng = random.Random(7)

    tables = stage_files(args.stage, "data", (".def", ".act", ".dat"))
    pngs = stage_files(args.stage, "png", (".png",))
    small_pngs = [p for p in pngs if len(p[1]) <= 4096]
    wavs = stage_files(args.stage, "wav", (".wav",))
    maps = [d for n, d in stage_files(args.stage, "level", (".dat",)) if "map" in n]

    with open(args.archive, "rb") as f:
        head = f.read(16 * 1024)
    write_seeds(args.out, "archive", [
        head,
        archive(tables[:4]),
        archive(small_pngs[:2] + wavs[:1] + tables[-2:]),
        archive([(n, d[:40]) for n, d in tables]),
    ])
    write_seeds(args.out, "definitions", [d for n, d in tables if n != "rand.dat"])
    write_seeds(args.out, "layer_map", maps + [map_seed(14, 30), map_seed(3, 5, 40), map_seed(1, 2, 301)])
    edge_pngs = [palette_png(65536, 65537, 2), palette_png(46341, 46341, 1), palette_png(3, 2, 2)]
    write_seeds(args.out, "png", [bytes([choice]) + d for choice in (0x00, 0x13, 0x4a, 0xa7)
                                  for d in [d for _, d in small_pngs[:6]] + edge_pngs])
    write_seeds(args.out, "wav", [d for _, d in wavs[:8]])
    write_seeds(args.out, "settings", settings_seeds())
    write_seeds(args.out, "highscores", score_seeds())
    write_seeds(args.out, "demo", demo_seeds(rng))
    write_seeds(args.out, "board", board_seeds())
    write_seeds(args.out, "play", play_seeds(rng))


if __name__ == "__main__":
    main()
