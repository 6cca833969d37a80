// Decoding WAV samples: formats, chunk walking, sign conversion and the inputs that must fail.
#include "resources/wav.h"

#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "audio/audio_fixtures.h"

namespace {
using namespace audiofixtures;

// Frees a decoded sample through Allegro, also when a failed ASSERT leaves the test early.
struct SampleDeleter {
  void operator()(SAMPLE* s) const { destroy_sample(s); }
};
using SamplePtr = std::unique_ptr<SAMPLE, SampleDeleter>;

// Decodes bytes placed after a few bytes of other data, as inside an archive.
SamplePtr decode(const std::string& bytes, const std::string& before = "lead-in") {
  FILE* file = std::tmpfile();
  std::string all = before + bytes + "trailing entry";
  std::fwrite(all.data(), 1, all.size(), file);
  // The decoder starts at the file's current position, not at byte 0. The lead-in makes any offset
  // counted from the start of the file go wrong.
  std::fseek(file, static_cast<long>(before.size()), SEEK_SET);
  SamplePtr sample(resources::decodeWav(file));
  std::fclose(file);
  return sample;
}

// The data chunk announces 100 bytes but only 40 follow. The 14 bytes that decode() appends bring
// this to 54, so the read still comes up short.
std::string truncatedData() {
  std::string body;
  put32(body, 100);
  return riff(chunk("fmt ", fmtBody(1, 1, 8000, 8))) + "data" + body + std::string(40, '\x80');
}

TEST(DecodeWav, ReadsEachPcmLayout) {
  struct Case {
    const char* name;
    std::string file;
    int bits, stereo, rate;
    unsigned long frames;
  };
  // Length is counted in frames, not values: six 16-bit stereo values make 3 frames. Three 8-bit
  // stereo bytes make one and a half, which is rounded up to 2.
  const Case cases[] = {
      {"16-bit mono", wav16(1, 22050, {0, 1, -1, 32767}), 16, 0, 22050, 4},
      {"16-bit stereo", wav16(2, 44100, {0, 0, 100, -100, 5, 6}), 16, 1, 44100, 3},
      {"8-bit mono", wav8(1, 11025, std::string("\x80\x00\xff", 3)), 8, 0, 11025, 3},
      {"8-bit stereo", wav8(2, 8000, "\x80\x80\x10\x20"), 8, 1, 8000, 2},
      {"odd 8-bit stereo rounds up", wav8(2, 8000, "\x80\x80\x10"), 8, 1, 8000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SamplePtr sample = decode(c.file);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->bits, c.bits);
    // Allegro's stereo field is a flag, so only zero against non-zero is compared.
    EXPECT_EQ(sample->stereo != 0, c.stereo != 0);
    EXPECT_EQ(sample->freq, c.rate);
    EXPECT_EQ(sample->len, c.frames);
  }
}

TEST(DecodeWav, StoresSigned16BitValuesInAllegroUnsignedForm) {
  SamplePtr sample = decode(wav16(1, 22050, {0, -32768, 32767, 1}));
  ASSERT_TRUE(sample);
  const uint16_t* data = static_cast<const uint16_t*>(sample->data);
  // Flipping the top bit turns signed into unsigned: 0 becomes 0x8000 = 32768, -32768 becomes 0,
  // 32767 becomes 65535 and 1 becomes 32769.
  EXPECT_EQ(data[0], 32768);
  EXPECT_EQ(data[1], 0);
  EXPECT_EQ(data[2], 65535);
  EXPECT_EQ(data[3], 32769);
}

TEST(DecodeWav, KeepsUnsigned8BitBytesAsStored) {
  // The length 3 is given because the bytes start with a zero, where a plain C string would end.
  SamplePtr sample = decode(wav8(1, 8000, std::string("\x00\x80\xff", 3)));
  ASSERT_TRUE(sample);
  const unsigned char* data = static_cast<const unsigned char*>(sample->data);
  EXPECT_EQ(data[0], 0);
  EXPECT_EQ(data[1], 0x80);
  EXPECT_EQ(data[2], 0xff);
}

TEST(DecodeWav, SkipsOtherChunksAndLongFormatChunks) {
  std::string data;
  put16(data, 0x1234);
  std::string withList =
      riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("LIST", "INFOtext") + chunk("data", data));
  // The chunk body has three bytes. RIFF pads odd chunks to an even length, so a walk that ignores
  // the pad byte would miss the data chunk.
  std::string oddChunk =
      riff(chunk("fmt ", fmtBody(1, 1, 22050, 16)) + chunk("fact", "odd") + chunk("data", data));
  // Two more bytes follow the usual 16 of the format chunk. The decoder has to step by the chunk's
  // stated length to reach the data.
  std::string longFormat =
      riff(chunk("fmt ", fmtBody(1, 1, 22050, 16, std::string("\x00\x00", 2))) + chunk("data", data));
  std::string dataFirstDefaults = riff(chunk("data", "\x80\x81"));
  for (const std::string& file : {withList, oddChunk, longFormat}) {
    SamplePtr sample = decode(file);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->len, 1u);
    // The one stored value 0x1234 becomes 0x9234 once its top bit is flipped, which shows that the
    // walk ended on the right bytes.
    EXPECT_EQ(static_cast<const uint16_t*>(sample->data)[0], 0x1234 ^ 0x8000);
  }
  // Without a format chunk the defaults hold: 8 bits, mono, 22050 Hz.
  SamplePtr sample = decode(dataFirstDefaults);
  ASSERT_TRUE(sample);
  EXPECT_EQ(sample->bits, 8);
  EXPECT_EQ(sample->freq, 22050);
  EXPECT_EQ(sample->len, 2u);
}

TEST(DecodeWav, RejectsWhatIsNotPlainPcm) {
  std::string huge;
  // A length just under 4 GiB, which must be refused rather than allocated or wrapped to a small
  // size.
  put32(huge, 0xFFFFFFF0u);
  struct Case {
    const char* name;
    std::string file;
  };
  // The first two cases change only the four-byte tag at offset 0 or at offset 8 of a valid file,
  // so nothing else can be the reason for refusing them.
  const Case cases[] = {
      {"not RIFF", "RIFX" + wav8(1, 8000, "\x80").substr(4)},
      {"not WAVE", wav8(1, 8000, "\x80").substr(0, 8) + "AVI " + wav8(1, 8000, "\x80").substr(12)},
      {"float format", riff(chunk("fmt ", fmtBody(3, 1, 8000, 16)) + chunk("data", "\0\0"))},
      {"three channels", riff(chunk("fmt ", fmtBody(1, 3, 8000, 16)) + chunk("data", "\0\0"))},
      {"24 bits", riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) + chunk("data", "\0\0\0"))},
      {"no data chunk", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)))},
      {"data shorter than its length", truncatedData()},
      {"length no sample can hold",
       riff(chunk("fmt ", fmtBody(1, 2, 8000, 16))) + "data" + huge + "\0\0\0\0"},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No lead-in is used here. The trailing text is still there, so the "empty" case decodes the
    // 14 bytes "trailing entry", which do not begin with RIFF.
    EXPECT_FALSE(decode(c.file, ""));
  }
}

}  // namespace
