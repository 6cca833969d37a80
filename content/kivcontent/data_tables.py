"""The data/ tables: random values and the definition files, written in the game's text formats."""


def random_values(count=6400, seed=0x4B4956):
    """A fixed pseudo-random sequence (xorshift32) so the table is the same on every build."""
    state = seed
    values = []
    for _ in range(count):
        state ^= (state << 13) & 0xFFFFFFFF
        state ^= state >> 17
        state ^= (state << 5) & 0xFFFFFFFF
        values.append(state & 0x7FFFFFFF)
    return values


def rand_dat():
    lines = []
    values = random_values()
    for start in range(0, len(values), 10):
        lines.append("".join("%d]" % v for v in values[start:start + 10]))
    return "\n".join(lines) + "\n"


def build(out_dir, write):
    write(out_dir, "data/rand.dat", rand_dat())
