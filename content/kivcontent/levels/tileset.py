"""A level's tile catalogue as it is built: pictures deduplicated into numbered tiles, flags and animation chains.

Tiles are numbered in the order they are first asked for. Two requests with
the same pixels and flag share one tile, so pictures drawn cell by cell from
a plan collapse into the few distinct tiles the catalogue can hold. Tiles 92
and 93 mean "solid, invisible" and "empty" to the engine: map cells that
show nothing use 93, and when a level needs more than 92 tiles the
catalogue's rows 92 and 93 hold a blank picture with tile flag 2 (not solid)
and the numbering goes on at 94, up to 127.
"""
from kivcontent import images, readability
from kivcontent.levels import formats
from kivcontent.png import Image
from kivcontent.tables.common import TableError

TILE_SIZE = 40
RESERVED = (formats.SOLID_INVISIBLE_TILE, formats.EMPTY_TILE)


class Tileset:
    def __init__(self, folder, prefix, dim=1.0):
        self.folder = folder
        self.dim = dim  # the tiles are written toned down by this factor (readability.py)
        self.prefix = prefix  # bare image names must be unique in the archive
        self.images = []  # tile number -> Image
        self.flags = []
        self.animation = {}  # tile number -> (next tile, duration)
        self.names = {}  # tile number -> what it shows
        self._by_key = {}

    def tile(self, image, flag, name):
        """The tile number of a picture; an empty picture is the empty tile 93."""
        if image.width != TILE_SIZE or image.height != TILE_SIZE:
            raise TableError("tile %s is %dx%d, not %dx%d" % (name, image.width, image.height, TILE_SIZE, TILE_SIZE))
        if not any(image.pixels):
            return formats.EMPTY_TILE
        key = (bytes(image.pixels), flag)
        if key not in self._by_key:
            if len(self.images) in RESERVED:
                for _ in RESERVED:
                    self._append(Image(TILE_SIZE, TILE_SIZE), formats.NOT_SOLID, "blank: the engine's tiles 92, 93")
            if len(self.images) >= formats.MAX_TILES:
                counts = {}
                for shown in list(self.names.values()) + [name]:
                    counts[shown] = counts.get(shown, 0) + 1
                raise TableError("%s needs more than %d tiles: %s" % (self.folder, formats.MAX_TILES, counts))
            self._by_key[key] = self._append(image, flag, name)
        return self._by_key[key]

    def _append(self, image, flag, name):
        number = len(self.images)
        self.images.append(image)
        self.flags.append(flag)
        self.names[number] = name
        return number

    def animate(self, frames, duration):
        """Tiles shown in turn, each for duration ticks, round and round."""
        for k, tile in enumerate(frames):
            if tile in self.animation or tile == 0:
                raise TableError("tile %d cannot join a second animation (or be reached by one)" % tile)
            self.animation[tile] = (frames[(k + 1) % len(frames)], duration)

    def image_path(self, number):
        return "png/tile/%s/%s%02d.png" % (self.folder, self.prefix, number)

    def catalogue_text(self):
        lines = ["tile catalogue of %s: next tile, ticks, flag, picture; row n is tile n" % self.folder]
        for number in range(len(self.images)):
            next_tile, duration = self.animation.get(number, (formats.NO_ANIMATION, 0))
            row = formats.tile_row(next_tile, duration, self.flags[number], self.image_path(number))
            lines.append("%s  %d %s" % (row, number, self.names[number]))
        return "\n".join(lines) + "\n"

    def build(self, out_dir, write):
        for number, image in enumerate(self.images):
            images.write_image(out_dir, write, self.image_path(number), readability.dim_image(image, self.dim))
        write(out_dir, "level/%s/%stile.dat" % (self.folder, self.folder), self.catalogue_text())
