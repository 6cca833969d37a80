// PNG decoding from an open archive file into 8-bit bitmaps, and the PNG writer for screenshots.
#pragma once

#include <cstdio>

struct BITMAP;
struct RGB;

namespace resources {

constexpr int kPaletteSize = 256;

// Receives the palette of every decoded PNG (6-bit components).
extern RGB sharedPalette[kPaletteSize];

// Decodes the PNG at the file's current position (its first four bytes are
// skipped unchecked). nullptr on any decoding error.
BITMAP* decodeArchivePng(FILE* file);

// Looks the image up by bare name, in patch.dat first, then in kiv.dat
// (archive error 200 when missing there), and decodes it. nullptr when it
// does not decode.
BITMAP* loadArchiveImage(const char* path);

// Writes a bitmap as PNG (8-bit with the given palette, else RGB/RGBA).
// 0 on success, -1 on failure.
int savePng(const char* fileName, BITMAP* bitmap, const RGB* palette);

// Tells Allegro that "png" files are read and written by the two above.
void registerPngFileType();

}  // namespace resources
