"""The sound effects: every sample slot of data/sound.dat, its role and the recipe that synthesises its WAV.

Slot layout (row n of data/sound.dat is slot n; tag "0" = loaded at start-up
and kept, so every slot here can be named by any table):

  slot  role                                          named by
  ----  --------------------------------------------  -----------------------------------------
   0    silence (kept silent: opcode 19 with c1 0)    level script opcode 19 c1 = 0
   1    main gun volley                               play.def record 0 c2 (played 12 quieter)
   2    ship destruction                              play.def record 0 c3
   3    reflect shield / absorb / P.circle launch     play.def record 0 c4
   4    weapon switch                                 play.def record 0 c5 (32 quieter)
   5    ship hit (collision, solid tile)              play.def record 0 c6
   6    menu move                                     engine: every menu step and tally count
   7    absorb ready                                  play.def record 0 c8
   8    homing shot                                   play.def record 0 c9
   9    menu confirm                                  engine: every activation and the quit wipe
  10    boss defeated                                 play.def record 0 c10 (script opcode 27)
  11    Bots shot                                     play.def record 4 c7
  12    V.Cannon shot                                 play.def record 5 c7 (146 quieter)
  13    S.Laser                                       play.def record 6 c7 (150 quieter)
  14    Missiles launch                               play.def record 7 c7 (32 quieter)
  15    Implosion shot and target pulse               play.def record 8 c7 (target 72 quieter)
  16    Plasma S. shot                                play.def record 9 c7 (42 quieter)
  17    extra life                                    engine: tally after stages 1 and 3 of a set
  18    countdown beep                                engine: continue prompt countdown
  19    small explosion                               ThingActions c12, ExplosionDef c30
  20    medium explosion                              ThingActions c12, ExplosionDef c30
  21    large explosion (stereo)                      ThingActions c12, ExplosionDef c30
  22    enemy hit, metal ping                         ThingActions c26
  23    armour hit, no damage                         ThingActions c26
  24    pickup collected                              pickups, MoveDef c29
  25    bonus pickup                                  pickups, level script opcode 19
  26    enemy shot, light                             ShotDef c31 / c24
  27    enemy shot, heavy                             ShotDef c31 / c24
  28    enemy laser                                   ShotDef c31 / c24
  29    warning siren (boss approach)                 level script opcode 19
  30    debris crunch                                 ThingActions c12, ExplosionDef c30
  31    boss hit, heavy clang                         ThingActions c26
  32    shatter (crystal things)                      ThingActions c12
  33    charge-up (boss attack wind-up)               MoveDef c29, level script opcode 19
  34    chain blip                                    ThingActions c12, MoveDef c29

The bytes are fixed by the recipes and their seeds: no clock, no unseeded randomness.
"""
import math

from kivcontent.audio import dsp
from kivcontent.audio.rng import Rng, seed_of
from kivcontent.audio.wavfile import wav_bytes

RATE = 22050
SOUND_CATALOGUE = "data/sound.dat"
GLOBAL_TAG = "0"
MAX_SLOTS = 128
MAX_NAME = 31


def note_hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def tone(frames, hz, partials=((1, 1.0),), rate=RATE, phase=0.0):
    out = []
    for i in range(frames):
        t = i / rate
        out.append(sum(a * math.sin(dsp.TWO_PI * hz * n * t + phase) for n, a in partials))
    return out


def bell(duration, hz, decay, rate=RATE):
    frames = dsp.seconds(duration, rate)
    partials = ((1, 1.0), (2, 0.45), (3, 0.25), (4.2, 0.12))
    out = []
    for i in range(frames):
        t = i / rate
        v = 0.0
        for n, a in partials:
            v += a * math.exp(-t * n / decay) * math.sin(dsp.TWO_PI * hz * n * t)
        out.append(v)
    return dsp.fade_head(out, 64)


def sequence(notes, step, rate=RATE, tail=0.3, voice=None):
    """Notes (midi) one after another every step seconds, each a decaying bell (or voice)."""
    voice = voice or (lambda hz, length: bell(length, hz, 0.12))
    total = dsp.seconds(step * (len(notes) - 1) + tail, rate)
    out = [0.0] * total
    for k, midi in enumerate(notes):
        length = tail if k == len(notes) - 1 else step * 1.6
        part = dsp.fade_tail(voice(note_hz(midi), length), dsp.seconds(0.015, rate))
        start = dsp.seconds(step * k, rate)
        for i, v in enumerate(part):
            if start + i < total:
                out[start + i] += v
    return out


def noise_burst(rng, duration, start_hz, end_hz, decay, rate=RATE):
    frames = dsp.seconds(duration, rate)
    body = dsp.noise(rng, frames)
    for _ in range(2):  # two poles: a darker, fuller roar than a single one
        body = dsp.lowpass_sweep(body, start_hz, end_hz, rate)
    return dsp.multiply(body, dsp.decay_envelope(frames, 0.002, decay, rate))


def rumble(duration, start_hz, end_hz, decay, rate=RATE):
    frames = dsp.seconds(duration, rate)
    return dsp.multiply(dsp.sweep_sine(rate, frames, start_hz, end_hz, curve=2.0),
                        dsp.decay_envelope(frames, 0.003, decay, rate))


def finish(signal, peak=0.9, tail=0.02):
    signal = dsp.remove_dc(signal)
    signal = dsp.fade_tail(signal, dsp.seconds(tail, RATE))
    return dsp.normalise(signal, peak)


def shaped_sweep(duration, start_hz, end_hz, shape, decay, attack=0.002, harmonics=10):
    frames = dsp.seconds(duration, RATE)
    body = dsp.sweep_wave(RATE, frames, start_hz, end_hz, shape, harmonics)
    return dsp.multiply(body, dsp.decay_envelope(frames, attack, decay, RATE))


# --- recipes: each returns (list of channels, bits) -------------------------------------------

def r_silence(rng):
    return [[0.0] * 64], 8


def r_main_gun(rng):
    zap = shaped_sweep(0.09, 1500, 480, "square", 0.03)
    click = dsp.highpass(noise_burst(rng, 0.012, 8000, 4000, 0.004), 3000, RATE)
    return [finish(dsp.mix((1.0, zap), (0.5, click)), 0.8)], 16


def explosion(rng, duration, bright, sub_hz, decay, crackle=0):
    body = noise_burst(rng, duration, bright, 120, decay)
    sub = rumble(duration, sub_hz, sub_hz * 0.45, decay * 0.9)
    parts = [(1.0, body), (0.8, sub)]
    frames = len(body)
    for _ in range(crackle):
        start = rng.randint(frames // 10, frames // 2)
        burst = noise_burst(rng, 0.03, 6000, 2000, 0.008)
        parts.append((0.35, dsp.delay(burst, start, frames)))
    return dsp.fade_tail(dsp.soft_clip(dsp.mix(*parts), 1.6), dsp.seconds(0.05, RATE))


def r_ship_destruction(rng):
    boom = explosion(rng, 1.6, 4500, 70, 0.45, crackle=6)
    whine = shaped_sweep(1.1, 700, 70, "saw", 0.5, harmonics=8)
    return [finish(dsp.mix((1.0, boom), (0.35, whine)), tail=0.2)], 16


def r_shield_launch(rng):
    a = shaped_sweep(0.5, 220, 1700, "saw", 0.22, attack=0.02)
    b = shaped_sweep(0.5, 227, 1760, "saw", 0.22, attack=0.02)
    shimmer = dsp.bandpass(dsp.mix((1.0, a), (1.0, b)), 1800, 2.0, RATE)
    return [finish(dsp.mix((0.6, a), (0.6, b), (0.8, shimmer)), tail=0.08)], 16


def r_weapon_switch(rng):
    click = dsp.bandpass(noise_burst(rng, 0.01, 9000, 5000, 0.003), 2200, 3.0, RATE)
    blip = shaped_sweep(0.06, 660, 990, "square", 0.03)
    frames = dsp.seconds(0.16, RATE)
    out = dsp.mix((1.0, dsp.delay(click, 0, frames)), (1.0, dsp.delay(click, dsp.seconds(0.06, RATE), frames)),
                  (0.5, dsp.delay(blip, dsp.seconds(0.09, RATE), frames)))
    return [finish(out)], 16


def r_ship_hit(rng):
    thud = rumble(0.3, 130, 45, 0.09)
    grit = noise_burst(rng, 0.3, 1800, 300, 0.06)
    return [finish(dsp.soft_clip(dsp.mix((1.0, thud), (0.7, grit)), 3.0), tail=0.05)], 16


def r_menu_move(rng):
    frames = dsp.seconds(0.05, RATE)
    body = tone(frames, 1250, ((1, 1.0), (3, 0.2)))
    return [finish(dsp.multiply(body, dsp.decay_envelope(frames, 0.001, 0.012, RATE)), 0.7)], 8


def r_absorb_ready(rng):
    return [finish(sequence([88, 95], 0.12, tail=0.35), 0.8, tail=0.05)], 16


def r_homing(rng):
    return [finish(shaped_sweep(0.18, 520, 1600, "square", 0.07), 0.75)], 16


def r_menu_confirm(rng):
    voice = lambda hz, length: dsp.multiply(tone(dsp.seconds(length, RATE), hz, ((1, 1.0), (3, 0.3), (5, 0.12))),
                                            dsp.decay_envelope(dsp.seconds(length, RATE), 0.002, 0.05, RATE))
    return [finish(sequence([81, 88], 0.07, tail=0.12, voice=voice), 0.75)], 8


def r_boss_defeated(rng):
    first = explosion(rng, 2.2, 6500, 55, 0.7, crackle=10)
    second = explosion(rng, 1.6, 3500, 45, 0.5, crackle=4)
    frames = len(first)
    out = dsp.mix((1.0, first), (0.8, dsp.delay(second, dsp.seconds(0.35, RATE), frames)))
    return [finish(out, tail=0.3)], 16


def r_bots(rng):
    frames = dsp.seconds(0.07, RATE)
    body = dsp.sweep_sine(RATE, frames, 2100, 1200)
    return [finish(dsp.multiply(body, dsp.decay_envelope(frames, 0.001, 0.02, RATE)), 0.7)], 16


def r_vcannon(rng):
    boom = rumble(0.25, 190, 60, 0.07)
    blast = noise_burst(rng, 0.25, 2600, 400, 0.05)
    return [finish(dsp.soft_clip(dsp.mix((1.0, boom), (0.8, blast)), 2.0), tail=0.04)], 16


def vibrato_saw(duration, hz, depth, speed, harmonics=10):
    frames = dsp.seconds(duration, RATE)
    out = []
    phase = 0.0
    for i in range(frames):
        f = hz * (1.0 + depth * math.sin(dsp.TWO_PI * speed * i / RATE))
        phase += dsp.TWO_PI * f / RATE
        out.append(sum(math.sin(n * phase) / n for n in range(1, harmonics + 1)))
    return out


def r_slaser(rng):
    buzz = vibrato_saw(0.3, 900, 0.08, 30)
    body = dsp.bandpass(buzz, 1400, 1.5, RATE)
    env = dsp.decay_envelope(len(body), 0.01, 0.12, RATE)
    return [finish(dsp.multiply(dsp.mix((0.5, buzz), (1.0, body)), env), 0.75, tail=0.05)], 16


def r_missiles(rng):
    frames = dsp.seconds(0.4, RATE)
    hiss = dsp.noise(rng, frames)
    whoosh = []
    low = band = 0.0
    for i, x in enumerate(hiss):
        centre = 400 * (2500 / 400) ** (i / frames)
        f = 2.0 * math.sin(math.pi * centre / RATE)
        low += f * band
        band += f * (x - low - 0.7 * band)
        whoosh.append(band)
    whoosh = dsp.multiply(whoosh, dsp.decay_envelope(frames, 0.03, 0.15, RATE))
    thump = rumble(0.15, 95, 50, 0.04)
    return [finish(dsp.mix((1.0, whoosh), (0.9, thump)), tail=0.06)], 16


def r_implosion(rng):
    frames = dsp.seconds(0.5, RATE)
    swirl = dsp.sweep_sine(RATE, frames, 1800, 180, curve=1.5)
    trem = [0.6 + 0.4 * math.sin(dsp.TWO_PI * 20 * i / RATE) for i in range(frames)]
    grow = [(i / frames) ** 0.5 for i in range(frames)]
    hiss = dsp.multiply(dsp.lowpass(dsp.noise(rng, frames), 2500, RATE), grow)
    env = dsp.decay_envelope(frames, 0.02, 0.3, RATE)
    return [finish(dsp.multiply(dsp.mix((1.0, dsp.multiply(swirl, trem)), (0.4, hiss)), env), tail=0.08)], 16


def r_plasma(rng):
    frames = dsp.seconds(0.22, RATE)
    out = []
    phase = 0.0
    for i in range(frames):
        t = i / frames
        f = 300 * (3.0 ** t) * (1.0 + 0.15 * math.sin(dsp.TWO_PI * 40 * i / RATE))
        phase += dsp.TWO_PI * f / RATE
        out.append(sum(math.sin(n * phase) / n for n in (1, 3, 5, 7)))
    body = dsp.lowpass(out, 3000, RATE)
    return [finish(dsp.multiply(body, dsp.decay_envelope(frames, 0.003, 0.08, RATE)), 0.75)], 16


def r_extra_life(rng):
    return [finish(sequence([84, 88, 91, 96, 100], 0.085, tail=0.45), 0.85, tail=0.08)], 16


def r_countdown_beep(rng):
    frames = dsp.seconds(0.12, RATE)
    body = tone(frames, 880, ((1, 1.0), (2, 0.15)))
    env = [min(1.0, i / 60.0, (frames - i) / 200.0) for i in range(frames)]
    return [finish(dsp.multiply(body, env), 0.7)], 16


def r_explosion_small(rng):
    return [finish(explosion(rng, 0.35, 3200, 110, 0.09), tail=0.05)], 16


def r_explosion_medium(rng):
    return [finish(explosion(rng, 0.7, 4000, 85, 0.2, crackle=3), tail=0.1)], 16


def r_explosion_large(rng):
    sub = rumble(1.3, 70, 30, 0.4)
    channels = []
    for _ in range(2):
        body = noise_burst(rng, 1.3, 5000, 110, 0.35)
        crack = explosion(rng, 1.3, 6000, 60, 0.3, crackle=5)
        channels.append(dsp.soft_clip(dsp.mix((0.8, body), (0.5, crack), (0.9, sub)), 1.5))
    peak = max(abs(v) for ch in channels for v in ch)
    return [dsp.fade_tail([v * 0.9 / peak for v in dsp.remove_dc(ch)], dsp.seconds(0.15, RATE))
            for ch in channels], 16


def metal(duration, partials, decay, rate=RATE):
    frames = dsp.seconds(duration, rate)
    out = []
    for i in range(frames):
        t = i / rate
        out.append(sum(a * math.exp(-t / (decay / k)) * math.sin(dsp.TWO_PI * hz * t)
                       for k, (hz, a) in enumerate(partials, 1)))
    return out


def r_enemy_hit(rng):
    ping = metal(0.08, ((1800, 1.0), (2540, 0.6), (4100, 0.4)), 0.04)
    click = dsp.highpass(noise_burst(rng, 0.01, 9000, 5000, 0.002), 4000, RATE)
    return [finish(dsp.mix((1.0, ping), (0.4, click)), 0.7)], 16


def r_armour_hit(rng):
    tick = dsp.bandpass(noise_burst(rng, 0.06, 5000, 1500, 0.012), 800, 3.0, RATE)
    return [finish(tick, 0.7)], 16


def blip(hz, length):
    frames = dsp.seconds(length, RATE)
    body = tone(frames, hz, ((1, 1.0), (3, 0.25), (5, 0.1)))
    return dsp.multiply(body, dsp.decay_envelope(frames, 0.001, length / 3, RATE))


def r_pickup(rng):
    return [finish(sequence([79, 84, 88], 0.05, tail=0.12, voice=blip), 0.75)], 16


def r_bonus(rng):
    return [finish(sequence([84, 88, 91, 96, 100, 103], 0.04, tail=0.3), 0.8, tail=0.05)], 16


def r_enemy_shot(rng):
    return [finish(shaped_sweep(0.1, 900, 340, "square", 0.035), 0.7)], 16


def r_enemy_heavy_shot(rng):
    thump = rumble(0.2, 150, 60, 0.05)
    zap = shaped_sweep(0.2, 420, 150, "saw", 0.06)
    return [finish(dsp.mix((1.0, thump), (0.7, zap)), tail=0.04)], 16


def r_enemy_laser(rng):
    frames = dsp.seconds(0.35, RATE)
    body = []
    phase = 0.0
    for i in range(frames):
        f = 1500 * (700 / 1500) ** (i / frames) * (1.0 + 0.05 * math.sin(dsp.TWO_PI * 25 * i / RATE))
        phase += dsp.TWO_PI * f / RATE
        body.append(sum(math.sin(n * phase) / n for n in range(1, 7)))
    return [finish(dsp.multiply(body, dsp.decay_envelope(frames, 0.005, 0.15, RATE)), 0.7, tail=0.05)], 16


def r_warning_siren(rng):
    frames = dsp.seconds(1.2, RATE)
    out = []
    phase = 0.0
    for i in range(frames):
        t = i / RATE
        f = 650 + 250 * math.sin(dsp.TWO_PI * t / 0.6 - math.pi / 2)
        phase += dsp.TWO_PI * f / RATE
        out.append(sum(math.sin(n * phase) / n for n in (1, 3, 5)))
    env = [min(1.0, i / 400.0, (frames - i) / 2000.0) for i in range(frames)]
    return [finish(dsp.multiply(out, env), 0.7)], 16


def r_debris(rng):
    frames = dsp.seconds(0.2, RATE)
    out = [0.0] * frames
    for _ in range(5):
        start = rng.randint(0, frames // 2)
        burst = dsp.bandpass(noise_burst(rng, 0.04, 4000, 800, 0.01), rng.uniform(500, 2000), 2.0, RATE)
        for i, v in enumerate(burst):
            if start + i < frames:
                out[start + i] += v
    return [finish(out, tail=0.03)], 16


def r_boss_hit(rng):
    clang = metal(0.15, ((420, 1.0), (1130, 0.7), (1870, 0.5), (2950, 0.3)), 0.08)
    hit = noise_burst(rng, 0.15, 3000, 500, 0.02)
    return [finish(dsp.mix((1.0, clang), (0.6, hit)), tail=0.03)], 16


def r_shatter(rng):
    frames = dsp.seconds(0.5, RATE)
    out = [0.0] * frames
    for _ in range(18):
        start = rng.randint(0, frames // 3)
        hz = rng.uniform(2500, 7000)
        length = rng.uniform(0.05, 0.2)
        ping = metal(length, ((hz, 1.0), (hz * 1.51, 0.4)), length / 2)
        for i, v in enumerate(ping):
            if start + i < frames:
                out[start + i] += v
    hiss = dsp.highpass(noise_burst(rng, 0.5, 9000, 3000, 0.08), 3000, RATE)
    return [finish(dsp.mix((1.0, out), (0.5, hiss)), tail=0.06)], 16


def r_charge_up(rng):
    frames = dsp.seconds(0.9, RATE)
    out = []
    phase = 0.0
    for i in range(frames):
        t = i / frames
        f = 150 * (8.0 ** t)
        phase += dsp.TWO_PI * f / RATE
        trem = 0.65 + 0.35 * math.sin(dsp.TWO_PI * (6 + 30 * t) * i / RATE)
        out.append(trem * sum(math.sin(n * phase) / n for n in range(1, 8)))
    env = [min(1.0, i / 2000.0, (frames - i) / 800.0) for i in range(frames)]
    return [finish(dsp.multiply(out, env), 0.7)], 16


def r_chain_blip(rng):
    return [finish(blip(1568, 0.1), 0.7)], 16


# --- the slot table -----------------------------------------------------------------------------

# (slot, role, level tag, priority, WAV path, recipe)
SLOTS = [
    (0, "silence", GLOBAL_TAG, 0, "wav/sfx_silence.wav", r_silence),
    (1, "main_gun", GLOBAL_TAG, 60, "wav/sfx_main_gun.wav", r_main_gun),
    (2, "ship_destruction", GLOBAL_TAG, 255, "wav/sfx_ship_destroyed.wav", r_ship_destruction),
    (3, "shield_launch", GLOBAL_TAG, 200, "wav/sfx_shield_launch.wav", r_shield_launch),
    (4, "weapon_switch", GLOBAL_TAG, 180, "wav/sfx_weapon_switch.wav", r_weapon_switch),
    (5, "ship_hit", GLOBAL_TAG, 230, "wav/sfx_ship_hit.wav", r_ship_hit),
    (6, "menu_move", GLOBAL_TAG, 220, "wav/sfx_menu_move.wav", r_menu_move),
    (7, "absorb_ready", GLOBAL_TAG, 200, "wav/sfx_absorb_ready.wav", r_absorb_ready),
    (8, "homing_shot", GLOBAL_TAG, 70, "wav/sfx_homing.wav", r_homing),
    (9, "menu_confirm", GLOBAL_TAG, 240, "wav/sfx_menu_confirm.wav", r_menu_confirm),
    (10, "boss_defeated", GLOBAL_TAG, 255, "wav/sfx_boss_defeated.wav", r_boss_defeated),
    (11, "bots_shot", GLOBAL_TAG, 60, "wav/sfx_bots.wav", r_bots),
    (12, "vcannon_shot", GLOBAL_TAG, 80, "wav/sfx_vcannon.wav", r_vcannon),
    (13, "slaser", GLOBAL_TAG, 80, "wav/sfx_slaser.wav", r_slaser),
    (14, "missiles_launch", GLOBAL_TAG, 80, "wav/sfx_missiles.wav", r_missiles),
    (15, "implosion", GLOBAL_TAG, 90, "wav/sfx_implosion.wav", r_implosion),
    (16, "plasma_shot", GLOBAL_TAG, 80, "wav/sfx_plasma.wav", r_plasma),
    (17, "extra_life", GLOBAL_TAG, 255, "wav/sfx_extra_life.wav", r_extra_life),
    (18, "countdown_beep", GLOBAL_TAG, 240, "wav/sfx_countdown.wav", r_countdown_beep),
    (19, "explosion_small", GLOBAL_TAG, 120, "wav/sfx_explode_small.wav", r_explosion_small),
    (20, "explosion_medium", GLOBAL_TAG, 150, "wav/sfx_explode_medium.wav", r_explosion_medium),
    (21, "explosion_large", GLOBAL_TAG, 190, "wav/sfx_explode_large.wav", r_explosion_large),
    (22, "enemy_hit", GLOBAL_TAG, 100, "wav/sfx_enemy_hit.wav", r_enemy_hit),
    (23, "armour_hit", GLOBAL_TAG, 90, "wav/sfx_armour_hit.wav", r_armour_hit),
    (24, "pickup", GLOBAL_TAG, 210, "wav/sfx_pickup.wav", r_pickup),
    (25, "bonus", GLOBAL_TAG, 210, "wav/sfx_bonus.wav", r_bonus),
    (26, "enemy_shot", GLOBAL_TAG, 70, "wav/sfx_enemy_shot.wav", r_enemy_shot),
    (27, "enemy_heavy_shot", GLOBAL_TAG, 90, "wav/sfx_enemy_heavy.wav", r_enemy_heavy_shot),
    (28, "enemy_laser", GLOBAL_TAG, 90, "wav/sfx_enemy_laser.wav", r_enemy_laser),
    (29, "warning_siren", GLOBAL_TAG, 250, "wav/sfx_warning.wav", r_warning_siren),
    (30, "debris", GLOBAL_TAG, 110, "wav/sfx_debris.wav", r_debris),
    (31, "boss_hit", GLOBAL_TAG, 130, "wav/sfx_boss_hit.wav", r_boss_hit),
    (32, "shatter", GLOBAL_TAG, 140, "wav/sfx_shatter.wav", r_shatter),
    (33, "charge_up", GLOBAL_TAG, 200, "wav/sfx_charge_up.wav", r_charge_up),
    (34, "chain_blip", GLOBAL_TAG, 120, "wav/sfx_chain_blip.wav", r_chain_blip),
]

# Slot numbers by role, for the other generators (play.def, thing and shot tables, scripts).
SLOT = {role: slot for slot, role, _, _, _, _ in SLOTS}


def check_slots():
    numbers = [row[0] for row in SLOTS]
    if numbers != list(range(len(SLOTS))):
        raise ValueError("sound rows must describe slots 0, 1, 2, ... in order")
    if len(SLOTS) > MAX_SLOTS:
        raise ValueError("the sound catalogue has %d slots" % MAX_SLOTS)
    names = [row[4].rsplit("/", 1)[-1] for row in SLOTS]
    if len(set(names)) != len(names) or max(len(n) for n in names) > MAX_NAME:
        raise ValueError("WAV names must be unique bare names of at most %d characters" % MAX_NAME)


def sound_dat():
    lines = ["Sound catalogue: row n is sample slot n; each row holds the tag, the priority and the WAV name."]
    for slot, role, tag, priority, path, _ in SLOTS:
        lines.append("[%s %03d %s]  slot %d %s" % (tag, priority, path, slot, role))
    return "\n".join(lines) + "\n"


# Every effect is written at this share of its peak-normalised level, so that at the default volumes (sound
# 255, music 192) the effects and the music sit within 3 dB of each other in integrated loudness (measured
# with ffmpeg's ebur128 filter: docs/CONTENT.md).
EFFECTS_LEVEL = 0.3


def build(out_dir, write):
    check_slots()
    for slot, role, _, _, path, recipe in SLOTS:
        channels, bits = recipe(Rng(seed_of(role)))
        channels = [[v * EFFECTS_LEVEL for v in channel] for channel in channels]
        write(out_dir, path, wav_bytes(channels, RATE, bits))
    write(out_dir, SOUND_CATALOGUE, sound_dat())
