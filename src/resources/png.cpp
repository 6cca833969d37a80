// libpng decoding of archive images into 8-bit bitmaps, the PNG writer, and the "png" file type.
#include "resources/png.h"

#include <allegro.h>
#include <png.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "resources/archive.h"

namespace resources {

// Decodes PNG entries through libpng into Allegro bitmaps and writes bitmaps out as PNG. A load
// prefers the patch archive to the main one, moves its file to the entry, skips the first
// signature bytes and runs the libpng read under setjmp, so that an error frees what was built and
// returns null. Palette images stay 8-bit and leave their colours in sharedPalette, which the next
// one overwrites; other images become 24 or 32 bits deep.
RGB sharedPalette[kPaletteSize];

namespace {

// Both the bytes skipped before decoding and the count reported to libpng; if the two differed,
// libpng would check the signature at the wrong place.
constexpr int kSkippedSignatureBytes = 4;
constexpr double kDefaultScreenGamma = 2.2;
constexpr double kSrgbFileGamma = 0.45455;
constexpr double kUnmarkedFileGamma = 0.5;
constexpr int kPaletteShift = 2;  // 8-bit PNG components to 6-bit palette components

double screenGamma() {
  const char* text = std::getenv("SCREEN_GAMMA");
  if (!text) return kDefaultScreenGamma;
  // Text that is not a number reads as 0 and, like a negative value, gives the default.
  double value = std::atof(text);
  return value > 0 ? value : kDefaultScreenGamma;
}

void setGamma(png_structp png, png_infop info) {
  int intent;
  double fileGamma;
  // An sRGB chunk takes precedence over a gAMA chunk, and the fixed value serves files with
  // neither.
  if (png_get_sRGB(png, info, &intent)) {
    png_set_gamma(png, screenGamma(), kSrgbFileGamma);
  } else if (png_get_gAMA(png, info, &fileGamma)) {
    png_set_gamma(png, screenGamma(), fileGamma);
  } else {
    png_set_gamma(png, screenGamma(), kUnmarkedFileGamma);
  }
}

void copyPalette(png_structp png, png_infop info, int colourType) {
  png_colorp entries;
  int count;
  // Grey images get a generated palette instead, while a truecolour image without a palette chunk
  // leaves sharedPalette as it was.
  if ((colourType & PNG_COLOR_MASK_COLOR) && png_get_PLTE(png, info, &entries, &count)) {
    if (count > kPaletteSize) count = kPaletteSize;
    for (int i = 0; i < kPaletteSize; ++i) {
      RGB& c = sharedPalette[i];
      // Shifting maps 255 to 63, and entries beyond the file's count become black.
      c.r = i < count ? entries[i].red >> kPaletteShift : 0;
      c.g = i < count ? entries[i].green >> kPaletteShift : 0;
      c.b = i < count ? entries[i].blue >> kPaletteShift : 0;
      c.filler = 0;
    }
  } else if (!(colourType & PNG_COLOR_MASK_COLOR)) {
    generate_332_palette(sharedPalette);
  }
}

// Allegro sizes a bitmap's pixels in an int: a larger image would wrap into a
// buffer smaller than the rows libpng then writes into it.
bool fitsBitmap(png_uint_32 width, png_uint_32 height, int depth) {
  // Computed in 64 bits: 40000 by 40000 pixels at 32 bits need 6,400,000,000 bytes, which would
  // wrap in 32.
  uint64_t bytes = static_cast<uint64_t>(width) * height * (depth / 8);
  return width <= INT_MAX && height <= INT_MAX && bytes < INT_MAX;
}

// Must be asked after png_read_update_info, when grey has already become RGB and grey with alpha
// has four channels.
int bitmapDepth(png_structp png, png_infop info) {
  int channels = png_get_channels(png, info);
  if (png_get_color_type(png, info) == PNG_COLOR_TYPE_PALETTE) return 8;
  return channels == 4 ? 32 : 24;
}

// Runs the libpng read after setjmp; everything that needs freeing on an
// error lives in the caller.
BITMAP* readImage(png_structp png, png_infop info, BITMAP*& bitmap, png_bytep*& rows) {
  png_set_sig_bytes(png, kSkippedSignatureBytes);
  png_read_info(png, info);
  int bitDepth = png_get_bit_depth(png, info);
  int colourType = png_get_color_type(png, info);
  // These requests must stand between png_read_info and png_read_update_info, which settles the
  // row layout the bitmap has to match.
  png_set_strip_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE && bitDepth < 8) png_set_packing(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  setGamma(png, info);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  copyPalette(png, info, colourType);
  int depth = bitmapDepth(png, info);
  // Allegro's red at shift 16 puts blue first in memory on a little-endian machine, so libpng is
  // told to swap.
  if (depth != 8 && _rgb_r_shift_24 == 16) png_set_bgr(png);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  if (!fitsBitmap(width, height, depth)) return nullptr;
  // Stored through the caller's reference, so that a later libpng error still finds the bitmap to
  // free.
  bitmap = create_bitmap_ex(depth, static_cast<int>(width), static_cast<int>(height));
  if (!bitmap) return nullptr;
  rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * height));
  if (!rows) return nullptr;
  // The row pointers aim into the bitmap itself, so libpng writes the pixels without a second
  // buffer.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = bitmap->line[y];
  png_read_image(png, rows);
  png_read_end(png, nullptr);
  return bitmap;
}

// Reads from a stdio file through libpng's own I/O (png_init_io).
BITMAP* decodeFrom(FILE* file) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  // Static, not automatic: values set between setjmp and a libpng error must
  // survive the longjmp back here.
  static BITMAP* bitmap;
  static png_bytep* rows;
  // Both keep their values between calls and must be cleared before setjmp, or an early error
  // would free memory of the previous decode.
  bitmap = nullptr;
  rows = nullptr;
  // libpng reports an error by jumping back here with a non-zero result.
  if (setjmp(png_jmpbuf(png))) {
    std::free(rows);
    if (bitmap) destroy_bitmap(bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  png_init_io(png, file);
  BITMAP* result = readImage(png, info, bitmap, rows);
  // Happens when the bitmap was made but the row table could not be allocated.
  if (!result && bitmap) destroy_bitmap(bitmap);
  std::free(rows);
  png_destroy_read_struct(&png, &info, nullptr);
  return result;
}

BITMAP* loadPngFile(AL_CONST char* fileName, RGB* palette) {
  FILE* file = std::fopen(fileName, "rb");
  if (!file) return nullptr;
  BITMAP* bitmap = decodeArchivePng(file);
  std::fclose(file);
  if (bitmap && palette) std::memcpy(palette, sharedPalette, sizeof sharedPalette);
  return bitmap;
}

int savePngFile(AL_CONST char* fileName, BITMAP* bitmap, AL_CONST RGB* palette) {
  return savePng(fileName, bitmap, palette);
}

void writeRows(png_structp png, BITMAP* bitmap, int depth) {
  int width = bitmap->w;
  int bytes = depth == 8 ? 1 : depth == 32 ? 4 : 3;
  png_bytep row = static_cast<png_bytep>(std::malloc(static_cast<size_t>(width) * bytes));
  for (int y = 0; y < bitmap->h; ++y) {
    for (int x = 0; x < width; ++x) {
      int c = getpixel(bitmap, x, y);
      png_bytep p = row + x * bytes;
      // An 8-bit pixel is written as its palette index; deeper ones are split into red, green,
      // blue and, at 32 bits, alpha, whatever order Allegro stores them in.
      if (depth == 8) {
        p[0] = static_cast<png_byte>(c);
        continue;
      }
      p[0] = static_cast<png_byte>(getr_depth(depth, c));
      p[1] = static_cast<png_byte>(getg_depth(depth, c));
      p[2] = static_cast<png_byte>(getb_depth(depth, c));
      if (bytes == 4) p[3] = static_cast<png_byte>(geta_depth(depth, c));
    }
    png_write_row(png, row);
  }
  std::free(row);
}

}  // namespace

BITMAP* decodeArchivePng(FILE* file) {
  // The first bytes of the entry are taken as the signature without looking.
  for (int i = 0; i < kSkippedSignatureBytes; ++i) {
    if (std::fgetc(file) == EOF) return nullptr;
  }
  return decodeFrom(file);
}

BITMAP* loadArchiveImage(const char* path) {
  char name[kBareNameBufferSize];
  std::snprintf(name, sizeof name, "%s", bareName(path));
  // An entry in the patch archive replaces the one of the same name in the main archive.
  if (findEntry(archives.patch, name) >= 0) {
    seekEntry(archives.patch, name);
    // The archive's file is not closed here and is left where libpng stopped, so each load has to
    // seek first.
    return decodeArchivePng(archives.patch.file);
  }
  seekEntry(archives.main, name);
  return decodeArchivePng(archives.main.file);
}

int savePng(const char* fileName, BITMAP* bitmap, const RGB* palette) {
  FILE* file = std::fopen(fileName, "wb");
  if (!file) return -1;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Also catches errors of the write calls below, which jump back here to release everything and
  // return -1.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(file);
    return -1;
  }
  png_init_io(png, file);
  int depth = bitmap_color_depth(bitmap);
  int colourType = depth == 8 ? PNG_COLOR_TYPE_PALETTE : depth == 32 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
  png_set_IHDR(png, info, bitmap->w, bitmap->h, 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color entries[kPaletteSize];
  if (depth == 8) {
    for (int i = 0; i < kPaletteSize; ++i) {
      // Widens 6-bit components to 8 bits, so 63 becomes 252; without a palette every entry is
      // black.
      entries[i].red = static_cast<png_byte>(palette ? palette[i].r * 4 : 0);
      entries[i].green = static_cast<png_byte>(palette ? palette[i].g * 4 : 0);
      entries[i].blue = static_cast<png_byte>(palette ? palette[i].b * 4 : 0);
    }
    png_set_PLTE(png, info, entries, kPaletteSize);
  }
  png_write_info(png, info);
  writeRows(png, bitmap, depth);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered data, so a write that fails only now still counts as a failure.
  return std::fclose(file) == 0 ? 0 : -1;
}

// Makes Allegro's general bitmap loading and saving accept the "png" extension.
void registerPngFileType() { register_bitmap_file_type("png", loadPngFile, savePngFile); }

}  // namespace resources
