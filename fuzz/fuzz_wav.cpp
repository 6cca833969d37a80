// Fuzzes WAV decoding as the sound catalogue calls it: the input is the WAV entry of one catalogue row.
#include <allegro.h>

#include <string>

#include "fuzz_support.h"
#include "resources/archive.h"
#include "resources/sound_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::start();
  std::string sample(reinterpret_cast<const char*>(data), size);
  // The entry after the sample bounds how far a decoder may read past it.
  fuzzsupport::writeArchive("kiv.dat", {{"sound.dat", "[0 128 wav/s.wav]\n[1 000 wav/s.wav]\n"},
                                        {"s.wav", sample},
                                        {"z.txt", "after the sample"}});
  fuzzsupport::guarded([] {
    resources::openMainArchive();
    resources::emptySampleSlots();
    resources::loadSoundCatalogue(resources::kGlobalSampleTag);
    SAMPLE* s = resources::samples.slots[0];
    if (!s) return;
    if (s->priority != 128) __builtin_trap();
    // Every byte the sample claims must be inside its buffer.
    const unsigned char* bytes = static_cast<const unsigned char*>(s->data);
    unsigned long length = s->len * (s->stereo ? 2 : 1) * (s->bits / 8);
    volatile unsigned sum = 0;
    for (unsigned long i = 0; i < length; ++i) sum = sum + bytes[i];
  });
  fuzzsupport::releaseAll();
  return 0;
}
