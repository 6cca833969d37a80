"""A small seeded generator (xorshift32) so every sample and tune comes out the same on every build."""


class Rng:
    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 0x1234567

    def next_u32(self):
        s = self.state
        s ^= (s << 13) & 0xFFFFFFFF
        s ^= s >> 17
        s ^= (s << 5) & 0xFFFFFFFF
        self.state = s
        return s

    def random(self):
        """A float in [0, 1)."""
        return self.next_u32() / 4294967296.0

    def uniform(self, low, high):
        return low + (high - low) * self.random()

    def randint(self, low, high):
        """An integer in [low, high], both included."""
        return low + self.next_u32() % (high - low + 1)

    def choice(self, items):
        return items[self.next_u32() % len(items)]

    def chance(self, probability):
        return self.random() < probability

    def weighted(self, pairs):
        """pairs: (item, weight); returns one item with probability by weight."""
        total = sum(w for _, w in pairs)
        pick = self.random() * total
        for item, weight in pairs:
            pick -= weight
            if pick < 0:
                return item
        return pairs[-1][0]


def seed_of(text):
    """A stable seed from a name (FNV-1a), independent of Python's hash salt."""
    h = 0x811C9DC5
    for byte in text.encode("ascii"):
        h = ((h ^ byte) * 0x01000193) & 0xFFFFFFFF
    return h
