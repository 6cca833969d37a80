// Decoding RIFF WAVE samples from the open main archive file into Allegro samples.
#pragma once

#include <cstdio>

struct SAMPLE;

namespace resources {

constexpr int kWavDefaultBits = 8;
constexpr int kWavDefaultChannels = 1;
constexpr int kWavDefaultRate = 22050;
constexpr int kWavPcmFormat = 1;
constexpr int kWavFmtFieldsSize = 16;

// Reads a PCM WAVE file from the file's current position: mono or stereo,
// 8 or 16 bits, any rate. Chunks other than "fmt " and "data" are skipped.
// Returns nothing for anything else, a truncated file included.
SAMPLE* decodeWav(FILE* file);

}  // namespace resources
