"""What keeps enemy bullets readable over every stage: the bullets' own pictures and the stages' toned-down
tiles.

Every picture an enemy bullet can show (the frames its type starts on and
runs through, the frames its shot rows and clone modifiers put it on) is
redrawn in three bands: a near-black outline round its silhouette, its own
hue inside that, and a white-hot core at its middle. The outline reads on a
bright ground, the core on a dark one, the hue says which bullet it is.
Tiles are drawn by each stage at full strength and toned down here by a
factor of the stage's (its TILE_DIM): every colour becomes the palette's
nearest match of that colour scaled, so the busiest ground stays well below
the bullets' cores.
"""
from kivcontent import colour_tables, palette
from kivcontent.png import Image
from kivcontent.tables import explosions, frames, shots, thing_actions, thing_types
from kivcontent.tables.common import NEXT_ROW

OUTLINE = "navy0"
CORE = "white"
TOUCHES_SHIP = 1
# Clone modifiers that put their first clone on a frame of their own (the engine's frames 572 and 7).
CLONE_FRAMES = {960: 572, 963: 7, 964: 7, 965: 7, 966: 7}
FRAME_CHAIN_LIMIT = 64
NEGATIVE_FRAME_BASE = 1000  # a next frame of -f selects frame 1000 + f


def enemy_bullet_types():
    out = set()
    for number, (_, values) in thing_types.TABLE.records.items():
        if values[thing_types.TABLE.column_of("collisionKind")] == TOUCHES_SHIP and \
                values[thing_types.TABLE.column_of("bullet")] != 0:
            out.add(number)
    return out


def _frame_chain(first):
    seen, frame = [], first
    while frame and frame in frames.TABLE.rows and frame not in seen and len(seen) < FRAME_CHAIN_LIMIT:
        seen.append(frame)
        values = frames.TABLE.rows[frame][1]
        following = values[2]
        frame = NEGATIVE_FRAME_BASE - following if following < 0 else following
    return seen


def enemy_bullet_frames():
    types = enemy_bullet_types()
    starts = set()
    for t in types:
        starts.add(thing_types.TABLE.cell(t, "referenceFrame"))
        if t in thing_actions.TABLE.records:
            starts.add(thing_actions.TABLE.cell(t, "defaultFrame"))
    for number in shots.TABLE.records:
        if shots.TABLE.cell(number, "bulletType") not in types:
            continue
        frame = shots.TABLE.cell(number, "bulletFrame")
        if frame < 0:
            starts.add(-frame)
        modifier = shots.TABLE.cell(number, "soundOrModifier")
        if modifier in CLONE_FRAMES:
            starts.add(CLONE_FRAMES[modifier])
    return {f for start in starts if start > 0 for f in _frame_chain(start)}


def enemy_bullet_sprites():
    """The sprite identifiers of every picture an enemy bullet can show."""
    return {frames.TABLE.rows[f][1][0] for f in enemy_bullet_frames()}


def _edge_distance(image):
    """Each opaque pixel's distance (in 4-neighbour steps) to the nearest transparent pixel or the border."""
    w, h = image.width, image.height
    far = w + h
    dist = {}
    frontier = []
    for y in range(h):
        for x in range(w):
            if image.get(x, y) == 0:
                continue
            edge = x in (0, w - 1) or y in (0, h - 1) or any(
                image.get(x + dx, y + dy) == 0 for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            dist[(x, y)] = 0 if edge else far
            if edge:
                frontier.append((x, y))
    while frontier:
        following = []
        for x, y in frontier:
            for p in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if dist.get(p, -1) > dist[(x, y)] + 1:
                    dist[p] = dist[(x, y)] + 1
                    following.append(p)
        frontier = following
    return dist


def readable_bullet(image):
    """The bullet redrawn as outline, hue and core (same size, same silhouette)."""
    dist = _edge_distance(image)
    out = Image(image.width, image.height)
    deepest = max(dist.values(), default=0)
    outline, core = palette.index(OUTLINE), palette.index(CORE)
    for (x, y), d in dist.items():
        if d == 0:
            out.set(x, y, outline)
        elif d == deepest:
            out.set(x, y, core)
        else:
            out.set(x, y, _saturated(image.get(x, y)))
    return out


def _saturated(index):
    """The hue band keeps the bullet's colour, lifted a little so it never sinks toward the outline."""
    r, g, b = palette.rgb(index)
    top = max(r, g, b, 1)
    lift = min(1.25, 63.0 / top)
    return colour_tables.bestfit(min(63, int(r * lift)), min(63, int(g * lift)), min(63, int(b * lift)))


_dim_cache = {}


def dimmed(index, factor):
    """The palette's nearest match of the colour scaled by factor (0 stays transparent)."""
    if index == 0 or factor >= 1.0:
        return index
    key = (index, factor)
    if key not in _dim_cache:
        r, g, b = palette.rgb(index)
        found = colour_tables.bestfit(int(r * factor + 0.5), int(g * factor + 0.5), int(b * factor + 0.5))
        _dim_cache[key] = found
    return _dim_cache[key]


def dim_image(image, factor):
    out = Image(image.width, image.height)
    out.pixels = bytearray(dimmed(v, factor) for v in image.pixels)
    return out


# -- scenery that could pass for a bullet ---------------------------------------------------------------

# A colour is a bullet's when it lies within this distance (6-bit components, weighted as the palette's own
# nearest-colour search) of one of the bullet's hue or core colours.
NEAR_COLOUR = 7.0
SIZE_SLACK = 1  # pixels either way
FILLED = 0.4  # a run covers at least this share of the bullet's box (a disc covers about 0.78)


def _near(a, b):
    return colour_tables.distance(a, b) / (colour_tables.WEIGHT_R + colour_tables.WEIGHT_G +
                                           colour_tables.WEIGHT_B) <= NEAR_COLOUR ** 2


def bullet_signature(image):
    """(width, height, palette indexes near its hue and core): what a player knows a bullet by."""
    outline = palette.index(OUTLINE)
    own = {v for v in image.pixels if v and v != outline}
    near = frozenset(i for i in range(1, 256) if any(_near(palette.rgb(i), palette.rgb(c)) for c in own))
    xs = [x for y in range(image.height) for x in range(image.width) if image.get(x, y)]
    ys = [y for y in range(image.height) for x in range(image.width) if image.get(x, y)]
    return (max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, near)


def _blobs(image, colours):
    """Bounding sizes of the 4-connected runs of pixels in colours."""
    seen = bytearray(image.width * image.height)
    for start in range(len(image.pixels)):
        if seen[start] or image.pixels[start] not in colours:
            continue
        seen[start] = 1
        stack, xs, ys = [start], [], []
        while stack:
            p = stack.pop()
            x, y = p % image.width, p // image.width
            xs.append(x)
            ys.append(y)
            for q, ok in ((p - 1, x > 0), (p + 1, x < image.width - 1), (p - image.width, y > 0),
                          (p + image.width, y < image.height - 1)):
                if ok and not seen[q] and image.pixels[q] in colours:
                    seen[q] = 1
                    stack.append(q)
        yield max(xs) - min(xs) + 1, max(ys) - min(ys) + 1, len(xs)


def _fits(w, h, bw, bh):
    return abs(w - bw) <= SIZE_SLACK and abs(h - bh) <= SIZE_SLACK


def look_alikes(scenery, bullets):
    """[(scenery name, bullet name)] where a run of a bullet's colours in a scenery picture has the bullet's
    size (either way round, since bullets turn)."""
    found = []
    signatures = {name: bullet_signature(image) for name, image in bullets.items()}
    for name, image in scenery.items():
        used = image.indexes_used()
        for bullet, (bw, bh, near) in sorted(signatures.items()):
            if not used & near:
                continue
            for w, h, area in _blobs(image, near):
                if area >= FILLED * bw * bh and (_fits(w, h, bw, bh) or _fits(w, h, bh, bw)):
                    found.append((name, bullet))
                    break
    return found


def scenery_sprites():
    """The sprite identifiers of the things that are only scenery: they touch nothing, no explosion throws
    them (sparks and debris fly off and are gone) and they are not bullets."""
    pieces = {explosions.TABLE.cell(n, "type") for n in explosions.TABLE.records}
    out = set()
    for number in thing_types.TABLE.records:
        if thing_types.TABLE.cell(number, "collisionKind") != 0 or number in pieces or \
                thing_types.TABLE.cell(number, "bullet") != 0:
            continue
        starts = {thing_types.TABLE.cell(number, "referenceFrame")}
        if number in thing_actions.TABLE.records:
            starts.add(thing_actions.TABLE.cell(number, "defaultFrame"))
        out |= {frames.TABLE.rows[f][1][0] for s in starts if s > 0 for f in _frame_chain(s)}
    return out


def check_scenery(levels, catalogues):
    """Problems where a stage's tiles or scenery sprites hold a look-alike of a bullet the stage can show.
    catalogues: [(catalogue path, sprite rows, pictures)], the global one first."""
    bullets, scenery_ids = enemy_bullet_sprites(), scenery_sprites()
    global_rows, global_pictures = catalogues[0][1], catalogues[0][2]
    problems = []
    for level in levels:
        own = [(r, c[2]) for c in catalogues[1:] if c[0] == "level/%s/%sspr.dat" % (level.folder, level.folder)
               for r in c[1]]
        shown = {r.name: p[r.name] for r, p in [(r, global_pictures) for r in global_rows] + own
                 if r.identifier in bullets}
        # The stage's own props (the global pictures are the ship's, its weapons' and the bullets').
        scenery = {r.name: p[r.name] for r, p in own if r.identifier in scenery_ids and r.name not in shown}
        tiles = level.tileset
        scenery.update({tiles.image_path(n): dim_image(image, tiles.dim) for n, image in enumerate(tiles.images)})
        problems += ["%s: %s looks like the bullet %s" % (level.folder, where, bullet)
                     for where, bullet in look_alikes(scenery, shown)]
    return problems
