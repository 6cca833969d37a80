// Audio test fixtures: WAV files and the smallest XM and IT modules DUMB loads, built byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiofixtures {

inline void put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

inline void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

inline std::string padded(const std::string& text, size_t size) {
  std::string out = text.substr(0, size);
  out.resize(size, '\0');
  return out;
}

inline std::string chunk(const std::string& id, const std::string& body) {
  std::string out = id;
  put32(out, static_cast<uint32_t>(body.size()));
  out += body;
  if (body.size() % 2) out += '\0';
  return out;
}

inline std::string fmtBody(int format, int channels, int rate, int bits, const std::string& extra = "") {
  std::string body;
  put16(body, format);
  put16(body, channels);
  put32(body, rate);
  put32(body, rate * channels * bits / 8);
  put16(body, channels * bits / 8);
  put16(body, bits);
  return body + extra;
}

// A RIFF WAVE file from ready-made chunks.
inline std::string riff(const std::string& chunks) {
  std::string out = "RIFF";
  put32(out, static_cast<uint32_t>(chunks.size() + 4));
  return out + "WAVE" + chunks;
}

// PCM WAV with 16-bit values (interleaved when stereo).
inline std::string wav16(int channels, int rate, const std::vector<int16_t>& values) {
  std::string data;
  for (int16_t v : values) put16(data, static_cast<uint16_t>(v));
  return riff(chunk("fmt ", fmtBody(1, channels, rate, 16)) + chunk("data", data));
}

// PCM WAV with 8-bit unsigned bytes.
inline std::string wav8(int channels, int rate, const std::string& bytes) {
  return riff(chunk("fmt ", fmtBody(1, channels, rate, 8)) + chunk("data", bytes));
}

// An XM module: one 16-row pattern with a note on row 0, and one instrument
// whose 8-bit sample has sampleBytes bytes (no instrument at all for 0).
inline std::string tinyXm(int sampleBytes) {
  std::string out = "Extended Module: " + padded("fixture", 20) + '\x1a' + padded("tests", 20);
  put16(out, 0x0104);
  put32(out, 276);
  put16(out, 1);  // song length
  put16(out, 0);  // restart
  put16(out, 2);  // channels
  put16(out, 1);  // patterns
  put16(out, sampleBytes > 0 ? 1 : 0);
  put16(out, 1);  // linear frequencies
  put16(out, 6);
  put16(out, 125);
  out += std::string(256, '\0');
  std::string cells;
  for (int row = 0; row < 16; ++row) {
    for (int ch = 0; ch < 2; ++ch) {
      if (row == 0 && ch == 0 && sampleBytes > 0) {
        cells += '\x83';  // note and instrument follow
        cells += static_cast<char>(49);
        cells += '\x01';
      } else {
        cells += '\x80';
      }
    }
  }
  put32(out, 9);
  out += '\0';
  put16(out, 16);
  put16(out, static_cast<uint32_t>(cells.size()));
  out += cells;
  if (sampleBytes <= 0) return out;
  std::string instrument;
  put32(instrument, 263);
  instrument += padded("square", 22) + '\0';
  put16(instrument, 1);
  put32(instrument, 40);
  instrument += std::string(263 - instrument.size(), '\0');
  put32(instrument, sampleBytes);
  put32(instrument, 0);
  put32(instrument, sampleBytes);  // loop over the whole sample
  instrument += '\x40';            // volume
  instrument += '\0';              // finetune
  instrument += '\x01';            // forward loop, 8-bit
  instrument += '\x80';            // pan
  instrument += '\0';              // relative note
  instrument += '\0';
  instrument += padded("square", 22);
  std::string data;
  int previous = 0;
  for (int i = 0; i < sampleBytes; ++i) {
    int value = (i / 8) % 2 ? 60 : -60;
    data += static_cast<char>((value - previous) & 0xFF);
    previous = value;
  }
  return out + instrument + data;
}

// An IT module in sample mode with no samples and one empty 64-row pattern.
inline std::string tinyIt() {
  std::string out = "IMPM" + padded("fixture", 26);
  out += '\x04';
  out += '\x10';
  put16(out, 2);  // orders, with the final 255
  put16(out, 0);  // instruments
  put16(out, 0);  // samples
  put16(out, 1);  // patterns
  put16(out, 0x0214);
  put16(out, 0x0214);
  put16(out, 0x09);
  put16(out, 0);
  out += static_cast<char>(128);  // global volume
  out += static_cast<char>(48);   // mixing volume
  out += '\x06';
  out += static_cast<char>(125);
  out += static_cast<char>(128);
  out += '\0';
  put16(out, 0);
  put32(out, 0);
  put32(out, 0);
  out += std::string(64, static_cast<char>(32));
  out += std::string(64, static_cast<char>(64));
  out += '\0';
  out += static_cast<char>(255);
  put32(out, 0);  // pattern 0 at offset 0: an empty 64-row pattern
  return out;
}

}  // namespace audiofixtures
