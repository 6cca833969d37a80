// The three doubling looks: every source pixel becomes a 2x2 block built by average and darken look-ups.
#include "render/scale.h"

#include <allegro.h>

#include "render/colour_tables.h"
#include "render/display.h"

namespace render {
namespace {

inline unsigned char average(int p, int q) { return colourTables.average[p][q]; }
inline unsigned char darken(int p) { return colourTables.darken[p]; }

// Upper row p, A(p, r); lower row L(p), L(A(p, r)); every row gives both.
void scaleHorizontal(BITMAP* s, BITMAP* d) {
  const int w = s->w;
  for (int y = 0; y < s->h; ++y) {
    const unsigned char* src = s->line[y];
    unsigned char* upper = d->line[2 * y];
    unsigned char* lower = d->line[2 * y + 1];
    for (int x = 0; x < w; ++x) {
      const int p = src[x];
      const int r = x + 1 < w ? src[x + 1] : p;
      const unsigned char a = average(p, r);
      upper[2 * x] = static_cast<unsigned char>(p);
      upper[2 * x + 1] = a;
      lower[2 * x] = darken(p);
      lower[2 * x + 1] = darken(a);
    }
  }
}

// The last source row gives only its upper output row, as p, L(p) pairs.
void scaleLastRowOnly(BITMAP* s, BITMAP* d) {
  const int y = s->h - 1;
  const unsigned char* src = s->line[y];
  unsigned char* upper = d->line[2 * y];
  for (int x = 0; x < s->w; ++x) {
    upper[2 * x] = src[x];
    upper[2 * x + 1] = darken(src[x]);
  }
}

// Upper row p, L(p); lower row A(p, b), L(A(p, b)).
void scaleVertical(BITMAP* s, BITMAP* d) {
  for (int y = 0; y + 1 < s->h; ++y) {
    const unsigned char* src = s->line[y];
    const unsigned char* below = s->line[y + 1];
    unsigned char* upper = d->line[2 * y];
    unsigned char* lower = d->line[2 * y + 1];
    for (int x = 0; x < s->w; ++x) {
      const int p = src[x];
      const unsigned char a = average(p, below[x]);
      upper[2 * x] = static_cast<unsigned char>(p);
      upper[2 * x + 1] = darken(p);
      lower[2 * x] = a;
      lower[2 * x + 1] = darken(a);
    }
  }
  scaleLastRowOnly(s, d);
}

// Upper row p, A(p, r); lower row A(p, b), A(A(p, b), A(r, br)). The source
// is one run of pixels: right of a row's last pixel is the next row's first.
// Reads below the last row are clamped to it.
void scaleSmooth(BITMAP* s, BITMAP* d) {
  const int w = s->w;
  const int last = s->h - 1;
  for (int y = 0; y < last; ++y) {
    const unsigned char* src = s->line[y];
    const unsigned char* below = s->line[y + 1];
    const unsigned char* twoBelow = s->line[y + 2 <= last ? y + 2 : last];
    unsigned char* upper = d->line[2 * y];
    unsigned char* lower = d->line[2 * y + 1];
    for (int x = 0; x < w; ++x) {
      const int p = src[x];
      const int b = below[x];
      const bool rowEnd = x + 1 == w;
      const int r = rowEnd ? below[0] : src[x + 1];
      const int br = rowEnd ? twoBelow[0] : below[x + 1];
      const unsigned char pb = average(p, b);
      upper[2 * x] = static_cast<unsigned char>(p);
      upper[2 * x + 1] = average(p, r);
      lower[2 * x] = pb;
      lower[2 * x + 1] = average(pb, average(r, br));
    }
  }
  scaleLastRowOnly(s, d);
}

}  // namespace

void scaleByTwo(BITMAP* source, BITMAP* destination, int look) {
  if (destination->w != 2 * source->w || destination->h != 2 * source->h) return;
  switch (static_cast<ScalingEffect>(look)) {
    case ScalingEffect::vertical:
      scaleVertical(source, destination);
      return;
    case ScalingEffect::smooth:
      scaleSmooth(source, destination);
      return;
    case ScalingEffect::horizontal:
    case ScalingEffect::off:
      break;
  }
  scaleHorizontal(source, destination);  // a damaged number too
}

}  // namespace render
