"""Which rows of the shared tables belong to whom: every level's block of each table, and the fixed rows.

The definition tables are global (one data/tdef.def, one data/move.def ...)
while each level brings its own enemies, so each level's module
(tables/level_<letter>.py) numbers its rows inside its own blocks below, and
fixed_rows.py owns the rows whose numbers the engine names. Two modules
defining one record stop the build (DefTable.add), so a row taken outside a
block shows up at once. A level may also reuse any other level's rows (level
A's salvage fleet, say) by importing their names.

Sprite identifiers are unique over every catalogue, so each level has its
range of those too. Script-spawned thing types must be 1..255; types
256..511 serve bullets, explosion pieces and linked parts.
"""

# table: {owner: [(first, last), ...]} (inclusive ranges).
BLOCKS = {
    "sprite": {"A": [(100, 120)], "B": [(121, 155)], "C": [(156, 190)], "D": [(191, 225)], "E": [(226, 260)],
               "F": [(261, 295)], "G": [(296, 330)], "H": [(331, 365)], "I": [(366, 400)], "J": [(401, 435)],
               "K": [(436, 470)], "fixed": [(471, 511)]},
    "frame": {"A": [(100, 122)], "B": [(150, 199)], "C": [(200, 249)], "D": [(250, 299)], "E": [(300, 349)],
              "F": [(350, 399)], "G": [(460, 509)], "H": [(510, 559)], "I": [(580, 629)], "J": [(630, 679)],
              "K": [(680, 729)], "fixed": [(7, 7), (453, 453), (457, 457), (572, 572), (800, 860), (861, 861),
                                           (913, 913)]},
    "type": {"A": [(111, 111), (140, 154), (160, 160), (260, 273)], "B": [(41, 52), (280, 299)], "C": [(69, 80), (300, 319)],
             "D": [(83, 94), (320, 339)], "E": [(95, 99), (101, 107), (340, 359)], "F": [(123, 134), (360, 379)],
             "G": [(180, 191), (380, 399)], "H": [(212, 223), (400, 419)], "I": [(224, 235), (420, 439)],
             "J": [(236, 247), (440, 459)], "K": [(163, 168), (170, 175), (460, 479)],
             "fixed": [(16, 16), (25, 25), (57, 57), (68, 68), (100, 100), (114, 114), (158, 158), (251, 251),
                       (480, 511)]},
    "shot": {"A": [(30, 49)], "B": [(60, 89)], "C": [(90, 119)], "D": [(120, 149)], "E": [(150, 179)],
             "F": [(180, 209)], "G": [(210, 239)], "H": [(240, 269)], "I": [(280, 309)], "J": [(310, 339)],
             "K": [(500, 529)], "fixed": [(342, 342), (481, 482), (487, 488), (600, 637)]},
    "move": {"A": [(20, 79)], "B": [(80, 119)], "C": [(120, 159)], "D": [(160, 199)], "E": [(200, 239)],
             "F": [(240, 279)], "G": [(280, 319)], "H": [(320, 359)], "I": [(360, 399)], "J": [(400, 439)],
             "K": [(440, 479)], "fixed": [(480, 511)]},
    "circle": {"A": [(10, 19)], "B": [(20, 27)], "C": [(28, 35)], "D": [(36, 43)], "E": [(44, 51)],
               "F": [(52, 59)], "G": [(60, 67)], "H": [(68, 75)], "I": [(76, 83)], "J": [(84, 91)],
               "K": [(92, 99)], "fixed": [(100, 127)]},
    "explosion": {"A": [(10, 36)], "B": [(38, 53)], "C": [(54, 69)], "D": [(70, 85)], "E": [(87, 102)],
                  "F": [(111, 126)], "G": [(153, 168)], "H": [(169, 184)], "I": [(191, 200), (202, 207)],
                  "J": [(208, 223)], "K": [(224, 239)],
                  "fixed": [(37, 37), (86, 86), (103, 110), (127, 152), (185, 190), (201, 201), (240, 255)]},
    "link": {"A": [(10, 39)], "B": [(40, 59)], "C": [(60, 79)], "D": [(80, 99)], "E": [(100, 119)],
             "F": [(120, 139)], "G": [(140, 159)], "H": [(160, 179)], "I": [(180, 199)], "J": [(200, 219)],
             "K": [(220, 239)], "fixed": [(240, 259)]},
    "shrapnel": {"A": [(10, 19)], "B": [(20, 25)], "C": [(26, 31)], "D": [(32, 37)], "E": [(38, 43)],
                 "F": [(44, 49)], "G": [(50, 55)], "H": [(56, 61)], "I": [(62, 67)], "J": [(68, 73)],
                 "K": [(74, 79)], "fixed": [(80, 89)]},
}


def owner_of(table, number):
    """The owner whose block holds that row, or None (the shared rows of the table modules)."""
    for owner, ranges in BLOCKS[table].items():
        if any(first <= number <= last for first, last in ranges):
            return owner
    return None


def check_overlaps():
    """No row is in two owners' blocks."""
    for table, owners in BLOCKS.items():
        seen = {}
        for owner, ranges in owners.items():
            for first, last in ranges:
                for number in range(first, last + 1):
                    if number in seen:
                        raise ValueError("%s row %d is in the blocks of %s and %s" % (table, number, seen[number],
                                                                                     owner))
                    seen[number] = owner


check_overlaps()
