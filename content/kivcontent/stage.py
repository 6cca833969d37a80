"""The staging folder: one writer per part of the pack, each adding files under their archive paths."""
import os

from kivcontent import (audio, data_tables, font, hud, images, levels, menus, palette, ship, sidebars, sprites,
                        tables, tally)
from kivcontent import endings, frontend_art, intro, pilots  # the front end's own screens
from kivcontent import desktop_icon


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
    frontend_art.build(out_dir, write)
    intro.build(out_dir, write)
    endings.build(out_dir, write)
    pilots.build(out_dir, write)
    desktop_icon.build(out_dir, write)
    images.check_start_up_images()
    # The stages last: their check reads every table and the files written before.
    levels.build(out_dir, write)
