"""Writes a song as an IT module (2.14 layout, instrument mode), ordered the way DUMB 0.9.3 reads it.

Layout: header, orders, the three offset tables, every instrument, every
sample header, every pattern, then every sample's data, so each part lies
after the tables and each sample's data after its own header.
"""
import struct

from kivcontent.audio.song import OFF

HEADER_SIZE = 192
INSTRUMENT_SIZE = 554
SAMPLE_HEADER_SIZE = 80
NOTE_OFF = 255
ORDER_END = 255
MAX_CHANNELS = 64
CHANNEL_OFF = 128
FX_LETTERS = {"speed": 1, "jump": 2, "tempo": 20, "pan": 24}  # A, B, T, X
NNA_CUT = 0


def text(value, size):
    raw = value.encode("ascii")[:size]
    return raw + b"\0" * (size - len(raw))


def pan64(pan):
    return min(64, (pan * 64 + 127) // 255)


def header(song, counts):
    orders, instruments, samples, patterns = counts
    used_pan = bytes([32] * song.channels + [32 | CHANNEL_OFF] * (MAX_CHANNELS - song.channels))
    return (b"IMPM" + text(song.name, 26) + bytes([4, 16]) +
            struct.pack("<HHHHHHHH", orders, instruments, samples, patterns, 0x0214, 0x0214, 0x0D, 0) +
            bytes([128, 48, song.speed, song.tempo, 128, 0]) + struct.pack("<HII", 0, 0, 0) +
            used_pan + bytes([64] * MAX_CHANNELS))


def envelope_bytes(points, sustain):
    if len(points) > 25 or any(not 0 <= y <= 64 for _, y in points):
        raise ValueError("IT envelopes have at most 25 nodes of 0..64")
    flags = 0
    if points:
        flags = 1 | (4 if sustain is not None else 0)
    node = sustain or 0
    raw = bytes([flags, len(points), 0, 0, node, node])
    raw += b"".join(struct.pack("<bH", y, x) for x, y in points)
    raw += b"\0" * (3 * (25 - len(points)))
    return raw + b"\0"


def instrument_bytes(index, ins):
    keyboard = b"".join(bytes([note, index]) for note in range(120))
    out = (b"IMPI" + text(ins.name[:12], 12) + b"\0" + bytes([NNA_CUT, 0, 0]) +
           struct.pack("<HbB", min(1024, ins.fadeout // 4), 0, 60) + bytes([128, pan64(ins.pan), 0, 0]) +
           struct.pack("<HBB", 0x0214, 1, 0) + text(ins.name, 26) + bytes([0, 0, 0, 0]) + struct.pack("<H", 0) +
           keyboard + envelope_bytes(ins.envelope or [], ins.sustain) + envelope_bytes([], None) +
           envelope_bytes([], None) + b"\0" * 4)
    assert len(out) == INSTRUMENT_SIZE
    return out


def sample_header_bytes(ins, data_offset):
    frames = len(ins.data)
    flags = 1 | (2 if ins.bits == 16 else 0)
    loop_start = loop_end = 0
    if ins.loop:
        loop_start, length = ins.loop
        loop_end = loop_start + length
        if not 0 <= loop_start < loop_end <= frames:
            raise ValueError("%s: the loop must lie inside the sample" % ins.name)
        flags |= 16
    vib_type, sweep, depth, rate = ins.vibrato
    out = (b"IMPS" + text(ins.name[:12], 12) + b"\0" + bytes([64, flags, ins.volume]) + text(ins.name, 26) +
           bytes([1, 32]) + struct.pack("<IIIIIII", frames, loop_start, loop_end, ins.c5_speed(), 0, 0, data_offset) +
           bytes([rate, depth, sweep, vib_type]))
    assert len(out) == SAMPLE_HEADER_SIZE
    return out


def sample_data(ins):
    if ins.bits == 8:
        return bytes(v & 0xFF for v in ins.data)
    return struct.pack("<%dh" % len(ins.data), *ins.data)


def event_bytes(channel, cell):
    mask = 0
    fields = b""
    note = cell.get("note")
    if note is not None:
        mask |= 1
        fields += bytes([NOTE_OFF if note == OFF else note])
    if cell.get("ins") is not None:
        mask |= 2
        fields += bytes([cell["ins"]])
    if cell.get("vol") is not None:
        mask |= 4
        fields += bytes([max(0, min(64, cell["vol"]))])
    if cell.get("fx") is not None:
        kind, arg = cell["fx"]
        mask |= 8
        fields += bytes([FX_LETTERS[kind], arg])
    return bytes([(channel + 1) | 0x80, mask]) + fields


def pattern_bytes(pattern, channels):
    data = b""
    for row in range(pattern.rows):
        for ch in range(channels):
            cell = pattern.get(row, ch)
            if cell:
                data += event_bytes(ch, cell)
        data += b"\0"
    return struct.pack("<HHI", len(data), pattern.rows, 0) + data


def it_bytes(song):
    if song.channels > MAX_CHANNELS or len(song.instruments) > 99 or len(song.patterns) > 200:
        raise ValueError("%s: too many channels, instruments or patterns" % song.name)
    orders = bytes(song.orders) + bytes([ORDER_END])
    n_ins = n_smp = len(song.instruments)
    n_pat = len(song.patterns)
    tables_end = HEADER_SIZE + len(orders) + 4 * (n_ins + n_smp + n_pat)
    instruments = [instrument_bytes(i + 1, ins) for i, ins in enumerate(song.instruments)]
    patterns = [pattern_bytes(p, song.channels) for p in song.patterns]
    ins_offsets, smp_offsets, pat_offsets = [], [], []
    position = tables_end
    for part in instruments:
        ins_offsets.append(position)
        position += len(part)
    for _ in song.instruments:
        smp_offsets.append(position)
        position += SAMPLE_HEADER_SIZE
    for part in patterns:
        pat_offsets.append(position)
        position += len(part)
    data_offsets = []
    datas = [sample_data(ins) for ins in song.instruments]
    for part in datas:
        data_offsets.append(position)
        position += len(part)
    sample_headers = [sample_header_bytes(ins, off) for ins, off in zip(song.instruments, data_offsets)]
    out = (header(song, (len(orders), n_ins, n_smp, n_pat)) + orders +
           struct.pack("<%dI" % (n_ins + n_smp + n_pat), *(ins_offsets + smp_offsets + pat_offsets)) +
           b"".join(instruments) + b"".join(sample_headers) + b"".join(patterns) + b"".join(datas))
    assert len(out) == position
    return out
