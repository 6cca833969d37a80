// RIFF WAVE decoding: header check, chunk walk, PCM format check and sample data copy.
#include "resources/wav.h"

#include <allegro.h>

#include <climits>
#include <cstdint>
#include <cstring>

namespace resources {
namespace {

// Turns a WAVE file into an Allegro sample in one forward pass. decodeWav checks the header and
// then walks the chunks; a "fmt " chunk replaces the default format, and the first "data" chunk
// ends the walk with the result. Samples that come before any "fmt " chunk are therefore decoded
// as 8-bit mono at 22050 Hz. The caller owns the returned sample.
constexpr int kIdSize = 4;
// Flipping the top bit shifts the range: -32768 becomes 0, 0 becomes 0x8000 and 32767 becomes
// 0xFFFF. 8-bit WAVE data is unsigned already and is copied as it is.
constexpr uint16_t kSignFlip = 0x8000;  // signed 16-bit to Allegro's unsigned form

struct WavFormat {
  int bits = kWavDefaultBits;
  int channels = kWavDefaultChannels;
  int rate = kWavDefaultRate;
};

bool readBytes(FILE* file, void* out, size_t size) { return std::fread(out, 1, size, file) == size; }

bool readU16(FILE* file, uint32_t& value) {
  unsigned char b[2];
  if (!readBytes(file, b, sizeof b)) return false;
  // Low byte first: 0x22 0x56 gives 0x5622, which is 22050.
  value = b[0] | (b[1] << 8);
  return true;
}

bool readU32(FILE* file, uint32_t& value) {
  unsigned char b[4];
  if (!readBytes(file, b, sizeof b)) return false;
  // The cast keeps a top byte of 0x80 or more from being shifted into the sign bit of an int.
  value = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
  return true;
}

// Skips forward by count bytes; RIFF pads every odd-sized chunk to an even size.
bool skipBytes(FILE* file, uint32_t count) {
  // Reading byte by byte notices the end of the file, which a seek past it would not report.
  for (uint32_t i = 0; i < count; ++i) {
    if (std::fgetc(file) == EOF) return false;
  }
  return true;
}

bool readRiffHeader(FILE* file) {
  char riff[kIdSize], wave[kIdSize];
  uint32_t length;
  return readBytes(file, riff, kIdSize) && readU32(file, length) && readBytes(file, wave, kIdSize) &&
         std::memcmp(riff, "RIFF", kIdSize) == 0 && std::memcmp(wave, "WAVE", kIdSize) == 0;
}

bool readFormatChunk(FILE* file, uint32_t length, WavFormat& format) {
  uint32_t code, channels, rate, byteRate, blockAlign, bits;
  if (!readU16(file, code) || !readU16(file, channels) || !readU32(file, rate) || !readU32(file, byteRate) ||
      !readU16(file, blockAlign) || !readU16(file, bits)) {
    return false;
  }
  if (code != kWavPcmFormat || (channels != 1 && channels != 2) || (bits != 8 && bits != 16)) return false;
  format.channels = static_cast<int>(channels);
  format.rate = static_cast<int>(rate);
  format.bits = static_cast<int>(bits);
  // The fields above took 16 bytes; what remains is skipped with its padding. A length of 18 skips
  // 2 bytes, a length of 19 skips 3 and 1 of padding.
  return length <= kWavFmtFieldsSize || skipBytes(file, length - kWavFmtFieldsSize + (length & 1));
}

bool readSampleData(FILE* file, uint32_t length, const WavFormat& format, SAMPLE* sample) {
  if (format.bits == 8) return readBytes(file, sample->data, length);
  uint16_t* out = static_cast<uint16_t*>(sample->data);
  // len counts frames, so stereo holds twice as many values.
  unsigned long values = sample->len * format.channels;
  for (unsigned long i = 0; i < values; ++i) {
    uint32_t value;
    if (!readU16(file, value)) return false;
    out[i] = static_cast<uint16_t>(value ^ kSignFlip);
  }
  return true;
}

SAMPLE* readDataChunk(FILE* file, uint32_t length, const WavFormat& format) {
  unsigned long frames = length;
  // Rounding up keeps an odd 8-bit stereo chunk inside its buffer: 5 bytes make 3 frames, room for
  // 6. For 16-bit stereo, 400 bytes become 200 here and 100 frames below.
  if (format.channels == 2) frames = (frames + 1) / 2;
  if (format.bits == 16) frames /= 2;
  // Allegro sizes the buffer in an int: a length it cannot hold fails here
  // instead of wrapping into a buffer smaller than the data written into it.
  unsigned long bytesPerFrame = static_cast<unsigned long>(format.channels) * (format.bits / 8);
  if (frames > static_cast<unsigned long>(INT_MAX) / bytesPerFrame) return nullptr;
  SAMPLE* sample = create_sample(format.bits, format.channels == 2, format.rate, static_cast<int>(frames));
  if (!sample) return nullptr;
  if (!readSampleData(file, length, format, sample)) {
    // A short read discards the whole sample, so no partly filled one reaches the caller.
    destroy_sample(sample);
    return nullptr;
  }
  return sample;
}

}  // namespace

SAMPLE* decodeWav(FILE* file) {
  if (!readRiffHeader(file)) return nullptr;
  WavFormat format;
  for (;;) {
    char id[kIdSize];
    uint32_t length;
    if (!readBytes(file, id, kIdSize) || !readU32(file, length)) return nullptr;
    if (std::memcmp(id, "fmt ", kIdSize) == 0) {
      if (!readFormatChunk(file, length, format)) return nullptr;
    } else if (std::memcmp(id, "data", kIdSize) == 0) {
      return readDataChunk(file, length, format);
    } else if (!skipBytes(file, length + (length & 1))) {
      return nullptr;
    }
  }
}

}  // namespace resources
