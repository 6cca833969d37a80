"""The pack's sound: every sample of the sound catalogue and every tracker module, with their catalogues."""
from kivcontent.audio import effects, tunes


def build(out_dir, write):
    effects.build(out_dir, write)
    tunes.build(out_dir, write)
