"""Turns a tune description into a song: harmony, melody, bass, accompaniment and drums, laid out on channels.

A pattern is one section of four bars (64 rows of sixteenth notes, one
chord per bar). The melody is built from two-bar motifs over the chord
tones, answered and varied, so sections repeat recognisably; the bass,
arpeggio, pad and drum parts follow the chords in the tune's styles.

Each melodic part owns a few channels and gives every note the channel
that has been released longest (pads alternate between two banks of
three); a note that stops gets a key-off, so it ends through its release
envelope while the next one sounds elsewhere instead of being cut: no clicks
inside the tune or at its loop.
"""
import copy

from kivcontent.audio import instruments as bank
from kivcontent.audio.rng import Rng, seed_of
from kivcontent.audio.song import OFF, Pattern, Song

ROWS = 64
BAR = 16
SPEED = 6

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}

# Channel layout shared by every tune.
LEAD = (0, 1, 2)
ECHO = 3
BASS = (4, 5)
ARP = (6, 7, 8)
PAD_BANKS = ((9, 10, 11), (12, 13, 14))
KICK, SNARE, HAT, CRASH, TOM = 15, 16, 17, 18, 19
CHANNELS = 20

# Note volumes (0..64) by part: the balance of every tune, scaled so eighteen channels leave headroom.
HEADROOM = 0.95
BALANCE = {"lead": 46, "lead2": 42, "harmony": 28, "echo": 19, "bass": 50, "arp": 25, "pad": 21, "bell": 32,
           "kick": 60, "snare": 46, "hat": 20, "hat_accent": 27, "hat_open": 24, "ghost": 16, "crash": 38,
           "tom": 44, "riser": 30}
MIX = {part: int(round(volume * HEADROOM)) for part, volume in BALANCE.items()}
MAX_NOTE_VOLUME = 64

# Scale steps each motif sits above the verse: the chorus lifts the most.
REGISTER_LIFT = {"A": 0, "B": 2, "C": 3, "D": 1, "F": 2}

# Two-bar melody rhythms: x = note, - = held, . = rest.
RHYTHMS = {
    "drive": "x---x-x-x---x-x-x---x---x-------",
    "lilt": "x-----x-x-----x-x-x-x-x-x-------",
    "three": "x--x--x-x--x--x-x-------x---x---",
    "slow": "x-------x---x---x---x---x-------",
    "run": "x-x-x-x-x---x---x-x-x-x-x-------",
    "pickup": "..x-x-x-x---x-x-x---x-x-x-------",
    "tresillo": "x--x--x---x-x---x--x--x-x-------",
    "long": "x---------x-x---x---------------",
    "busy": "x-xxx-x-x-xxx-x-x-xxx-x-x-------",
    "fanfare": "x--x--x-x-------x--x--x-x-x-x---",
    "hymn": "x-------x-------x---x---x-------",
}

DRUMS = {
    # kick, snare, closed hat steps, open hat steps, ghost snares (per bar)
    "rock": ([0, 8, 10], [4, 12], list(range(0, 16, 2)), [], []),
    "four": ([0, 4, 8, 12], [4, 12], [0, 4, 8, 12], [2, 6, 10, 14], []),
    "break": ([0, 6, 10], [4, 12], list(range(16)), [], [7, 15]),
    "half": ([0, 10], [8], list(range(0, 16, 2)), [], []),
    "dnb": ([0, 10, 11], [4, 12], list(range(16)), [], [7, 14]),
    "march": ([0, 8], [4, 12, 14, 15], list(range(0, 16, 2)), [], []),
    "shuffle": ([0, 7, 10], [4, 12], [0, 3, 4, 7, 8, 11, 12, 15], [], [14]),
    "sparse": ([0], [], [4, 12], [], []),
}

# Sections: which chord progression, which melody (motif key, variant), which parts play.
SECTIONS = {
    "intro": dict(prog="A", lead=None, parts={"pad", "arp", "hats"}, fill=True),
    "verse": dict(prog="A", lead=("A", 0), parts={"drums", "bass", "arp", "echo"}, crash=True),
    "verse2": dict(prog="A", lead=("A", 1), parts={"drums", "bass", "arp", "pad", "echo"}, fill=True),
    "build": dict(prog="B", lead=("B", 0), parts={"half", "bass", "pad", "echo"}, fill=True, lead2=True),
    "chorus": dict(prog="C", lead=("C", 0), parts={"drums", "bass", "pad", "arp", "harmony"}, crash=True),
    "chorus2": dict(prog="C", lead=("C", 1), parts={"drums", "bass", "pad", "arp", "harmony"}, fill=True),
    "break": dict(prog="B", lead=None, parts={"pad", "long_bass", "bell", "hats"}, fill=True),
    "bridge": dict(prog="D", lead=("D", 0), parts={"half", "bass", "pad", "bell"}, fill=True, lead2=True),
    "fanfare": dict(prog="A", lead=("F", 0), parts={"drums", "bass", "pad", "harmony"}, crash=True, fill=True),
    "calm": dict(prog="B", lead=("B", 0), parts={"pad", "long_bass", "arp", "hats"}, lead2=True),
    "calm2": dict(prog="A", lead=("A", 1), parts={"pad", "long_bass", "bell", "hats"}),
    "rise": dict(prog="B", lead=None, parts={"pad", "bass", "arp", "half", "riser"}, fill=True),
}


class Harmony:
    def __init__(self, tonic, mode):
        self.tonic = tonic % 12
        self.scale = SCALES[mode]

    def pitch(self, index, octave_base):
        """Scale index (any integer, 0 = tonic) to a note, counted from the tonic in octave_base."""
        return octave_base + self.tonic + 12 * (index // 7) + self.scale[index % 7]

    @staticmethod
    def chord_set(degree):
        return {degree % 7, (degree + 2) % 7, (degree + 4) % 7}


def parse_rhythm(pattern):
    """(start, length) of every note: a note lasts over its "-" steps and stops at "." or the next note."""
    notes = []
    for i, c in enumerate(pattern):
        if c == "x":
            length = 1
            while i + length < len(pattern) and pattern[i + length] == "-":
                length += 1
            notes.append((i, length))
    return notes


class Tune:
    """The composer's working state for one tune."""

    def __init__(self, recipe):
        self.recipe = recipe
        self.rng = Rng(seed_of(recipe["name"]) ^ recipe.get("seed", 0))
        self.harmony = Harmony(recipe["tonic"], recipe["mode"])
        self.motifs = {}
        self.song = Song(recipe["name"], SPEED, recipe["bpm"], CHANNELS)
        self.ins = {}
        # A quiet tune (soft voices, few parts) is lifted by its recipe's level to sit with the effects.
        level = recipe.get("level", 1.0)
        self.mix = {part: min(MAX_NOTE_VOLUME, int(round(volume * level))) for part, volume in MIX.items()}
        self.pad_voicing = None
        self.add_instruments()

    # -- instruments ---------------------------------------------------------------------------

    def add_instruments(self):
        pans = {"lead": 128, "lead2": 112, "bass": 128, "arp": 84, "pad": 164, "bell": 96, "kick": 128,
                "snare": 136, "hat_closed": 158, "hat_open": 158, "crash": 104, "tom": 140, "riser": 128}
        voices = self.recipe["voices"]
        for role in ("lead", "lead2", "bass", "arp", "pad", "bell"):
            self.add(role, voices[role], pans[role])
        self.add("kick", "kick", pans["kick"])
        self.add("snare", voices.get("snare", "snare"), pans["snare"])
        for role in ("hat_closed", "hat_open", "crash", "tom", "riser"):
            self.add(role, role, pans[role])

    def add(self, role, bank_name, pan):
        kit = self.recipe.get("kit", bank.DEFAULT_KIT)
        self.song.instruments.append(bank.get(bank_name, kit).with_mix(volume=64, pan=pan))
        self.ins[role] = len(self.song.instruments)

    # -- pitch helpers -------------------------------------------------------------------------

    def chord_of(self, section, bar):
        return self.recipe["progressions"][SECTIONS[section]["prog"]][bar]

    def nearest_chord_tone(self, position, degree, spread=4, low=-99, high=99):
        tones = Harmony.chord_set(degree)
        nearby = range(max(low, position - spread), min(high, position + spread) + 1)
        candidates = [s for s in nearby if s % 7 in tones]
        if not candidates:
            candidates = [s for s in range(low, high + 1) if s % 7 in tones]
        candidates.sort(key=lambda s: (abs(s - position), s))
        if len(candidates) > 1 and self.rng.chance(0.3):
            return candidates[1]
        return candidates[0]

    def clamp(self, position, low, high):
        while position < low or position > high:
            position = 2 * low - position if position < low else 2 * high - position
        return position

    # -- melody --------------------------------------------------------------------------------

    def melody_half(self, rhythm, degrees, position, rising, low, high, fanfare=False):
        """Two bars of melody: (step, length, scale index) notes over two chords."""
        notes = []
        previous = [position]
        for start, length in parse_rhythm(rhythm):
            degree = degrees[start // BAR]
            strong = start % 8 == 0 or length >= 6
            if fanfare:
                position = self.nearest_chord_tone(position + (2 if rising else -1), degree, 3, low, high)
            elif strong:
                position = self.nearest_chord_tone(position, degree, 4, low, high)
            else:
                up = 3.0 if rising else 1.6
                down = 1.6 if rising else 3.0
                step = self.rng.weighted([(1, up), (-1, down), (2, up / 2), (-2, down / 2), (0, 0.8), (3, 0.3),
                                          (-3, 0.3)])
                if step == 0 and len(previous) > 1 and previous[-1] == previous[-2]:
                    step = 1 if rising else -1
                position += step
            position = self.clamp(position, low, high)
            previous.append(position)
            notes.append((start, length, position))
        return notes, position

    def answer(self, first, degrees, low, high):
        """The second half as a sequence of the first: moved with the harmony, strong notes kept on chord tones."""
        shift = degrees[0] - self.first_degree
        while shift > 3:
            shift -= 7
        while shift < -3:
            shift += 7
        out = []
        for start, length, position in first:
            moved = self.clamp(position + shift, low, high)
            if start % 8 == 0:
                moved = self.nearest_chord_tone(moved, degrees[start // BAR], 2, low, high)
            out.append((start, length, moved))
        return out

    def cadence(self, notes, final_degree, on_root, low, high):
        """Lands the phrase on the final chord (on its root when on_root), held to the end of the bar."""
        if not notes:
            return notes
        start, _, position = notes[-1]
        if on_root:
            roots = [s for s in range(low, high + 1) if s % 7 == final_degree % 7]
            target = min(roots, key=lambda s: (abs(s - position), s)) if roots else position
        else:
            target = self.nearest_chord_tone(position, final_degree, 3, low, high)
        notes[-1] = (start, max(2, BAR * 2 - 1 - start), target)
        return notes

    def phrase(self, section, key, variant):
        """Four bars of melody for a motif key; variant 1 keeps the opening and changes the answer."""
        recipe = self.recipe
        degrees = [self.chord_of(section, bar) for bar in range(4)]
        low, high = recipe.get("range", (-2, 9))
        lift = REGISTER_LIFT.get(key, 0)
        low, high = low + lift, high + lift
        if key not in self.motifs:
            used = {m["rhythm"] for m in self.motifs.values()}
            pool = [RHYTHMS[r] for r in recipe["rhythms"] if RHYTHMS[r] not in used] or \
                [RHYTHMS[r] for r in recipe["rhythms"]]
            rhythm = RHYTHMS["fanfare"] if key == "F" else self.rng.choice(pool)
            self.motifs[key] = {"rhythm": rhythm, "start": self.rng.randint(2, 5), "seed": self.rng.next_u32()}
        motif = self.motifs[key]
        keep = self.rng
        self.rng = Rng(motif["seed"])
        fanfare = key == "F"
        self.first_degree = degrees[0]
        first, end = self.melody_half(motif["rhythm"], degrees[:2], motif["start"], True, low, high, fanfare)
        if variant == 0 and not fanfare:
            second = self.answer(first, degrees[2:], low, high)
        else:
            self.rng = Rng(motif["seed"] ^ (0x5A5A5A5A + variant))
            second, _ = self.melody_half(motif["rhythm"], degrees[2:], end, False, low, high, fanfare)
        second = self.cadence(second, degrees[3], variant == 1, low, high)
        self.rng = keep
        return [(s, n, p) for s, n, p in first] + [(s + 2 * BAR, n, p) for s, n, p in second]

    # -- parts ---------------------------------------------------------------------------------

    def lead_base(self):
        """The octave offset that puts the tonic of the melody between F#-4 and F-5."""
        return 48 if self.harmony.tonic >= 6 else 60

    def bass_base(self):
        return 24 + 12 * (self.harmony.tonic < 4)

    def write_melody(self, pattern, section, parts):
        lead = SECTIONS[section]["lead"]
        if not lead:
            return
        notes = self.phrase(section, *lead)
        role = "lead2" if SECTIONS[section].get("lead2") else "lead"
        base = self.lead_base() + 12 * self.recipe.get("lead_octave", 0)
        events = [(s, n, self.harmony.pitch(p, base), self.mix[role]) for s, n, p in notes]
        place_voice(pattern, LEAD, events, self.ins[role])
        if "echo" in parts:
            delay = self.recipe.get("echo_delay", 3)
            echo = [(s + delay, n, note, self.mix["echo"]) for s, n, note, _ in events if s + delay < ROWS - 1]
            place_voice(pattern, (ECHO,), echo, self.ins[role], fx=("pan", 200))
        if "harmony" in parts:
            harmony = []
            for s, n, p in notes:
                degree = self.chord_of(section, s // BAR)
                below = next((p - k for k in (2, 3, 4, 5) if (p - k) % 7 in Harmony.chord_set(degree)), p - 2)
                harmony.append((s, n, self.harmony.pitch(below, base), self.mix["harmony"]))
            place_voice(pattern, (ECHO,), harmony, self.ins["lead2"], fx=("pan", 84))

    def write_bass(self, pattern, section, parts):
        if "bass" not in parts and "long_bass" not in parts:
            return
        style = "long" if "long_bass" in parts else self.recipe["bass"]
        events = []
        base = self.bass_base()
        for bar in range(4):
            degree = self.chord_of(section, bar)
            next_degree = self.chord_of(section, (bar + 1) % 4)
            root = self.harmony.pitch(degree, base)
            fifth = self.harmony.pitch(degree + 4, base)
            for step, length, note, accent in bass_bar(style, root, fifth, self.harmony.pitch(next_degree, base)):
                events.append((bar * BAR + step, length, note, self.mix["bass"] - (0 if accent else 8)))
        place_voice(pattern, BASS, events, self.ins["bass"])

    def chord_notes(self, degree, low, high):
        tones = [self.harmony.pitch(degree + k, 0) % 12 for k in (0, 2, 4)]
        return sorted(n for n in range(low, high + 1) if n % 12 in tones)

    def write_pad(self, pattern, section, parts):
        if "pad" not in parts:
            return
        for bar in range(4):
            degree = self.chord_of(section, bar)
            voicing = self.voice_lead(self.chord_notes(degree, 43, 64))
            bank_channels = PAD_BANKS[bar % 2]
            for ch, note in zip(bank_channels, voicing):
                pattern.put(bar * BAR, ch, note=note, ins=self.ins["pad"], vol=self.mix["pad"])
            if bar > 0:
                for ch in PAD_BANKS[(bar + 1) % 2]:
                    put_off(pattern, bar * BAR, ch)

    def voice_lead(self, candidates):
        """Three chord tones close to the previous chord's, so the pad moves smoothly."""
        options = [candidates[i:i + 3] for i in range(len(candidates) - 2)]
        if self.pad_voicing is None:
            choice = options[len(options) // 2]
        else:
            choice = min(options, key=lambda v: (sum(abs(a - b) for a, b in zip(v, self.pad_voicing)), v))
        self.pad_voicing = choice
        return choice

    def write_arp(self, pattern, section, parts):
        if "arp" not in parts:
            return
        style = self.recipe["arp"]
        events = []
        for bar in range(4):
            shift = self.recipe.get("arp_shift", 0)
            tones = self.chord_notes(self.chord_of(section, bar), 50 + shift, 74 + shift)[:4]
            for step, index, length in arp_bar(style):
                events.append((bar * BAR + step, length, tones[index % len(tones)],
                               self.mix["arp"] + (4 if step % 4 == 0 else 0)))
        place_voice(pattern, ARP, events, self.ins["arp"])

    def write_bell(self, pattern, section, parts):
        if "bell" not in parts:
            return
        events = []
        for bar in range(4):
            tones = self.chord_notes(self.chord_of(section, bar), 72, 86)
            for step in (0, 6, 12) if bar % 2 == 0 else (0, 8):
                events.append((bar * BAR + step, 4, self.rng.choice(tones), self.mix["bell"]))
        place_voice(pattern, ARP, events, self.ins["bell"])

    def write_drums(self, pattern, section, parts):
        info = SECTIONS[section]
        style = None
        if "drums" in parts:
            style = self.recipe["drums"]
        elif "half" in parts:
            style = self.recipe.get("half_drums", "half")
        elif "hats" in parts:
            style = "sparse"
        if style is None:
            return
        kicks, snares, hats, opens, ghosts = DRUMS[style]
        fill_bar = 3 if info.get("fill") and style != "sparse" else None
        for bar in range(4):
            base = bar * BAR
            for step in kicks:
                if bar == fill_bar and step >= 12:
                    continue
                pattern.put(base + step, KICK, note=48, ins=self.ins["kick"], vol=self.mix["kick"])
            for step in snares:
                if bar == fill_bar and step >= 12:
                    continue
                pattern.put(base + step, SNARE, note=48, ins=self.ins["snare"], vol=self.mix["snare"])
            for step in ghosts:
                if bar != fill_bar:
                    pattern.put(base + step, SNARE, note=48, ins=self.ins["snare"], vol=self.mix["ghost"])
            for step in hats:
                accent = step % 4 == 0 if style != "sparse" else False
                open_hat = step in opens or (style in ("rock", "half") and bar == 3 and step == 14)
                role = "hat_open" if open_hat else "hat_closed"
                pattern.put(base + step, HAT, note=48, ins=self.ins[role],
                            vol=self.mix["hat_open"] if open_hat else self.mix["hat_accent" if accent else "hat"])
            for step in opens:
                if step not in hats:
                    pattern.put(base + step, HAT, note=48, ins=self.ins["hat_open"], vol=self.mix["hat_open"])
        if fill_bar is not None:
            self.write_fill(pattern, fill_bar * BAR + 12)
        if info.get("crash") and (style in ("rock", "four", "break", "dnb", "march", "shuffle")):
            pattern.put(0, CRASH, note=48, ins=self.ins["crash"], vol=self.mix["crash"])
        if "riser" in parts:
            pattern.put(2 * BAR, CRASH, note=48, ins=self.ins["riser"], vol=self.mix["riser"])

    def write_fill(self, pattern, start):
        if self.rng.chance(0.5):
            for k, step in enumerate(range(start, start + 4)):
                pattern.put(step, SNARE, note=48, ins=self.ins["snare"], vol=self.mix["snare"] - 16 + 5 * k)
        else:
            for k, step in enumerate(range(start, start + 4)):
                pattern.put(step, TOM, note=55 - 3 * k, ins=self.ins["tom"], vol=self.mix["tom"])
        pattern.put(start, KICK, note=48, ins=self.ins["kick"], vol=self.mix["kick"] - 10)

    # -- the song ------------------------------------------------------------------------------

    def section_pattern(self, section):
        pattern = Pattern(ROWS)
        parts = SECTIONS[section]["parts"]
        self.write_pad(pattern, section, parts)
        self.write_melody(pattern, section, parts)
        self.write_bass(pattern, section, parts)
        self.write_arp(pattern, section, parts)
        self.write_bell(pattern, section, parts)
        self.write_drums(pattern, section, parts)
        start_cleanly(pattern)
        return pattern

    def build(self):
        form = self.recipe["form"]
        index_of = {}
        for section in form:
            if section not in index_of:
                index_of[section] = len(self.song.patterns)
                self.song.patterns.append(self.section_pattern(section))
            self.song.orders.append(index_of[section])
        loop = self.recipe.get("loop", 1)
        self.finish_loop(loop)
        return self.song

    def finish_loop(self, loop):
        """Tempo on the first row of the start and the loop target; the last pattern jumps back."""
        song = self.song
        last = song.orders[-1]
        if song.orders.count(last) > 1:
            song.patterns.append(copy.deepcopy(song.patterns[last]))
            song.orders[-1] = len(song.patterns) - 1
        for target in {song.orders[0], song.orders[loop]}:
            song.patterns[target].put(0, KICK, fx=("tempo", song.tempo))
            song.patterns[target].put(0, SNARE, fx=("speed", song.speed))
        song.patterns[song.orders[-1]].put(ROWS - 1, TOM, fx=("jump", loop))
        song.restart = loop


def put_off(pattern, row, channel):
    cell = pattern.get(row, channel)
    if cell is None or "note" not in cell:
        pattern.put(row, channel, note=OFF)


def place_voice(pattern, channels, events, instrument, fx=None):
    """Each note takes the channel released longest ago and stops by a key-off (the last row at the latest)."""
    events = sorted(e for e in events if 0 <= e[0] < ROWS)
    released = {channel: -ROWS for channel in channels}
    ends = []
    for start, length, note, volume in events:
        idle = [c for c in channels if released[c] <= start] or list(channels)
        channel = min(idle, key=lambda c: (released[c], c))
        fields = dict(note=note, ins=instrument, vol=volume)
        if fx:
            fields["fx"] = fx
        pattern.put(start, channel, **fields)
        end = min(start + length, ROWS - 1)
        released[channel] = end
        ends.append((end, channel, start))
    for end, channel, start in ends:
        if end > start:
            put_off(pattern, end, channel)


def start_cleanly(pattern):
    """Row 0 releases whatever a melodic channel still held from the pattern before."""
    for channel in LEAD + (ECHO,) + BASS + ARP + PAD_BANKS[0] + PAD_BANKS[1]:
        put_off(pattern, 0, channel)


def bass_bar(style, root, fifth, next_root):
    """(step, length, note, accented) for one bar of bass."""
    octave = root + 12
    if style == "pump":
        return [(s, 2, octave if s % 4 == 2 else root, s % 4 == 0) for s in range(0, 16, 2)]
    if style == "drive":
        return [(s, 1, root, s % 4 == 0) for s in range(16)]
    if style == "synco":
        return [(0, 3, root, True), (3, 3, root, False), (6, 2, octave, False), (8, 3, root, True),
                (11, 3, fifth, False), (14, 2, octave, False)]
    if style == "walk":
        approach = next_root - 1 if next_root > root else next_root + 1
        return [(0, 4, root, True), (4, 4, fifth, False), (8, 4, octave, True), (12, 4, approach, False)]
    if style == "gallop":
        return [(s + o, 1 if o else 2, root if s != 12 else fifth, o == 0) for s in range(0, 16, 4)
                for o in (0, 2, 3)]
    if style == "octaves":
        return [(s, 1, octave if s % 2 else root, s % 4 == 0) for s in range(16)]
    return [(0, 8, root, True), (8, 8, fifth, False)]  # long


def arp_bar(style):
    """(step, chord-tone index, length) for one bar of arpeggio."""
    if style == "up16":
        return [(s, s % 4, 1) for s in range(16)]
    if style == "updown":
        order = [0, 1, 2, 3, 2, 1]
        return [(s, order[s % 6], 1) for s in range(16)]
    if style == "eighths":
        return [(s, [0, 2, 3, 2][(s // 2) % 4], 2) for s in range(0, 16, 2)]
    if style == "broken":
        return [(s, [0, 2, 1, 2, 0, 3, 1, 2][s % 8], 1) for s in range(16)]
    return [(s, [0, 1, 2][(s // 3) % 3], 2) for s in (0, 3, 6, 8, 11, 14)]  # syncopated


def compose(recipe):
    return Tune(recipe).build()
