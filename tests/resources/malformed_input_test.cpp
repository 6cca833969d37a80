// Damaged images: a PNG whose size does not fit a bitmap fails to decode instead of overrunning one.
#include <allegro.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "resources/archive.h"
#include "resources/catalogues.h"
#include "resources/png.h"
#include "support/test_env.h"

namespace {

void put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(v >> shift);
}

void chunk(std::string& out, const char* type, const std::string& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  std::string body = std::string(type, 4) + data;
  out += body;
  put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// An 8-bit palette PNG of the stated size holding only its first rows of pixels.
std::string palettePng(uint32_t width, uint32_t height, int rows) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  put32(header, width);
  put32(header, height);
  header += std::string("\x08\x03\x00\x00\x00", 5);
  chunk(out, "IHDR", header);
  chunk(out, "PLTE", std::string(768, '\x10'));
  std::string pixels;
  for (int r = 0; r < rows; ++r) pixels += std::string(1 + width, '\0');
  uLongf size = compressBound(pixels.size());
  std::string packed(size, '\0');
  compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(pixels.data()),
           pixels.size());
  packed.resize(size);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", "");
  return out;
}

// 65536 x 65537 bytes wrap to 64 KiB in an int: the second row used to be
// written past the bitmap (a 1 KiB file could overrun the heap).
TEST(ImageInput, ASizeBeyondABitmapFailsToDecode) {
  struct Case {
    uint32_t width, height;
  } cases[] = {{65536, 65537}, {46341, 46341}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    testenv::WorkDir dir;
    testenv::writeArchive("kiv.dat", {{"sprite.dat", "[001,000,png/sprite/huge.png]\n"},
                                      {"huge.png", palettePng(c.width, c.height, 3)}});
    resources::openMainArchive();
    EXPECT_EQ(resources::loadArchiveImage("huge.png"), nullptr);
    EXPECT_EQ(testenv::expectExit([] { resources::loadSpriteCatalogue("data/sprite.dat", 0); }), 0);
    EXPECT_EQ(testenv::lastMessage(), "Ack!  Error 201: Error reading file png/sprite/huge.png\n\n");
  }
}

TEST(ImageInput, ARowOfThePngItselfStillDecodes) {
  testenv::WorkDir dir;
  testenv::writeArchive("kiv.dat", {{"wide.png", palettePng(4096, 1, 1)}});
  resources::openMainArchive();
  BITMAP* image = resources::loadArchiveImage("wide.png");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->w, 4096);
  EXPECT_EQ(image->h, 1);
  destroy_bitmap(image);
}

}  // namespace
