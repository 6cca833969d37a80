"""The staging folder: one writer per part of the pack, each adding files under their archive paths."""
import os

from kivcontent import (audio, data_tables, font, hud, images, menus, palette, ship, sidebars, sprites, tables,
                        tally)


def write(out_dir, archive_path, data):
    """Writes one file of the pack; archive_path uses "/" as the archive does."""
    path = os.path.join(out_dir, *archive_path.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if isinstance(data, str):
        data = data.encode("ascii")
    with open(path, "wb") as f:
        f.write(data)


def build_all(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    data_tables.build(out_dir, write)
    audio.build(out_dir, write)
    # The art and the definition tables.
    for part in (palette, font, ship, hud, menus, sidebars, tally, sprites, tables):
        part.build(out_dir, write)
    images.check_start_up_images()
