// The content pack's sound as built: every module the game asks for plays in DUMB and in libopenmpt, every
// WAV reads back.
#include <allegro.h>
#include <dlfcn.h>
#include <dumb.h>
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "audio/module_file.h"
#include "audio/sample_slots.h"
#include "packer.h"
#include "resources/archive.h"
#include "resources/definitions.h"
#include "resources/sound_catalogue.h"
#include "resources/tables.h"
#include "support/test_env.h"

namespace {

const std::string kArchivePath = KIV_BUILD_DIR "/kiv.dat";
const std::string kStagePath = KIV_BUILD_DIR "/content-stage";
constexpr int kRate = 44100;
constexpr int kSecondsPlayed = 20;
constexpr int kWindowSeconds = 5;
constexpr double kAudibleRms = 400.0;        // of 32767: well above silence, below any quiet passage
constexpr double kMostClippedShare = 0.001;  // samples at full scale, as a share of all

// Every module name the engine builds: the front end's, a tune and a second
// tune per stage folder, and the boss tunes named by the boss number.
std::vector<std::string> modulesTheGameAsksFor() {
  std::vector<std::string> names = {"menu.xm",     "menu2.xm",    "select.xm",   "input.xm",
                                    "hiscore.xm",  "intro.it",    "endlevel.xm", "endlevel2.xm",
                                    "gameover.xm", "endgame1.xm", "endgame2.xm"};
  // Eleven stage letters give two names each, such as levelA.xm and levelA1.xm. With the 11 fixed
  // names and 11 boss tunes the list holds 44.
  for (char level = 'A'; level <= 'K'; ++level) {
    names.push_back(std::string("level") + level + ".xm");
    names.push_back(std::string("level") + level + "1.xm");
  }
  // The zero is part of the prefix, not padding, so the last names are boss010.xm and boss011.xm.
  for (int boss = 1; boss <= 11; ++boss) names.push_back("boss0" + std::to_string(boss) + ".xm");
  return names;
}

// The quietest window starts at a huge value so that the first closed window always replaces it.
// It keeps that value if no window was closed.
struct Loudness {
  double quietestWindowRms = 1e9;
  double clippedShare = 0.0;
};

// Interleaved stereo 16-bit frames, judged in windows of a few seconds.
class LoudnessMeter {
 public:
  // The count is in frames, and each frame holds a left and a right value, hence the doubling. A
  // window can close only at the end of a call; blocks of one second make each window exactly 5
  // seconds, or 220500 frames, so 20 seconds give four.
  void add(const short* frames, long count) {
    for (long i = 0; i < count * 2; ++i) {
      double v = frames[i];
      windowSum_ += v * v;
      // Both -32767 and -32768 count as full scale on the negative side.
      clipped_ += (frames[i] >= 32767 || frames[i] <= -32767);
    }
    windowFrames_ += count;
    total_ += count * 2;
    if (windowFrames_ >= kWindowSeconds * kRate) closeWindow();
  }
  // A module that rendered nothing reports a share of 0 instead of dividing by zero. Frames in a
  // window not yet closed count towards clipping but not towards the quietest level.
  Loudness result() const { return {quietest_, total_ ? static_cast<double>(clipped_) / total_ : 0.0}; }

 private:
  // The mean is taken over both channels together, so a passage that is silent on one side only
  // still has a level.
  void closeWindow() {
    quietest_ = std::min(quietest_, std::sqrt(windowSum_ / (windowFrames_ * 2)));
    windowSum_ = 0;
    windowFrames_ = 0;
  }
  double windowSum_ = 0, quietest_ = 1e9;
  long windowFrames_ = 0, clipped_ = 0, total_ = 0;
};

// Runs f with the process's stderr sent to a file and returns what was written.
template <typename F>
std::string capturingStderr(F f) {
  // Text buffered earlier must leave before the switch, or it would land in the capture. The
  // second flush does the same for f's own output before the real stderr returns.
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  // The switch is made on descriptor 2 itself, so output written by C libraries is caught as well
  // as the test's own. The saved copy is what brings stderr back, so f has to return normally.
  int saved = dup(2);
  dup2(fileno(capture), 2);
  f();
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::string text;
  // Descriptor 2 was a duplicate and shared its file position with the capture, which now stands
  // at the end of the text.
  std::rewind(capture);
  for (int c; (c = std::fgetc(capture)) != EOF;) text += static_cast<char>(c);
  std::fclose(capture);
  return text;
}

class ContentAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test meets a missing
    // archive.
    ASSERT_TRUE(testenv::fileExists(kArchivePath)) << "build the content target first";
    resources::openArchive(resources::archives.main, kArchivePath.c_str(), true);
  }
  // The sample slots are shared by the whole process; emptying them keeps one test's samples out
  // of the next.
  void TearDown() override { resources::emptySampleSlots(); }
  testenv::WorkDir dir;
};

// Plays the module from its start in stereo, one second per call. The resampling quality is a DUMB
// global and stays set after the return.
Loudness renderWithDumb(DUH* module) {
  dumb_resampling_quality = 1;
  DUH_SIGRENDERER* renderer = duh_start_sigrenderer(module, 0, 2, 0);
  std::vector<short> buffer(kRate * 2);
  LoudnessMeter meter;
  for (int second = 0; second < kSecondsPlayed; ++second) {
    // DUMB counts time in 65536ths of a second, so each output frame advances by 65536 / 44100,
    // about 1.486 units. Only the frames actually rendered are measured.
    long got = duh_render(renderer, 16, 0, 1.0f, 65536.0f / kRate, kRate, buffer.data());
    meter.add(buffer.data(), got);
  }
  duh_end_sigrenderer(renderer);
  return meter.result();
}

TEST_F(ContentAudio, EveryModuleLoadsInTheGamesOwnReaderAndPlaysTwentySeconds) {
  for (const std::string& name : modulesTheGameAsksFor()) {
    SCOPED_TRACE(name);
    DUH* module = nullptr;
    // Only loading is captured; notices printed while rendering go to the normal stderr.
    std::string notices = capturingStderr([&] { module = audio::readArchiveModule(name.c_str()); });
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(notices, "") << "DUMB printed notices while loading";
    // The length uses the same 65536ths of a second: 20 seconds are 1310720 units.
    EXPECT_GE(duh_get_length(module), kSecondsPlayed * 65536L) << "loops before 20 seconds";
    Loudness loudness = renderWithDumb(module);
    EXPECT_GT(loudness.quietestWindowRms, kAudibleRms);
    EXPECT_LT(loudness.clippedShare, kMostClippedShare);
    unload_duh(module);
  }
  EXPECT_FALSE(testenv::fileExists("dupentry.txt")) << "a pattern gives one channel two events in a row";
}

// libopenmpt, loaded at run time so the game's build does not depend on it.
struct OpenMpt {
  // If the library is absent this is null, the constructor leaves each function pointer null, and
  // ready() makes the test skip. The decltype fields take their signatures from the header without
  // linking to the functions.
  void* library = dlopen("libopenmpt.so.0", RTLD_NOW);
  decltype(&openmpt_module_create_from_memory2) create = nullptr;
  decltype(&openmpt_module_destroy) destroy = nullptr;
  decltype(&openmpt_module_get_metadata) metadata = nullptr;
  decltype(&openmpt_free_string) freeString = nullptr;
  decltype(&openmpt_module_get_duration_seconds) duration = nullptr;
  decltype(&openmpt_module_read_interleaved_stereo) read = nullptr;

  OpenMpt() {
    if (!library) return;
    create = reinterpret_cast<decltype(create)>(dlsym(library, "openmpt_module_create_from_memory2"));
    destroy = reinterpret_cast<decltype(destroy)>(dlsym(library, "openmpt_module_destroy"));
    metadata = reinterpret_cast<decltype(metadata)>(dlsym(library, "openmpt_module_get_metadata"));
    freeString = reinterpret_cast<decltype(freeString)>(dlsym(library, "openmpt_free_string"));
    duration = reinterpret_cast<decltype(duration)>(dlsym(library, "openmpt_module_get_duration_seconds"));
    read = reinterpret_cast<decltype(read)>(dlsym(library, "openmpt_module_read_interleaved_stereo"));
  }
  ~OpenMpt() {
    if (library) dlclose(library);
  }
  // A library that lacks even one of the symbols counts as not installed.
  bool ready() const { return create && destroy && metadata && freeString && duration && read; }
};

// A C callback cannot capture, so the vector comes in through the user pointer. A null message is
// still recorded, as an empty string, so it fails the empty-log check.
void collectLog(const char* message, void* user) {
  static_cast<std::vector<std::string>*>(user)->push_back(message ? message : "");
}

TEST_F(ContentAudio, EveryModuleLoadsInLibopenmptWithoutWarningsAndPlaysTwentySeconds) {
  // Declared outside the loop, so the library stays loaded until each module has been destroyed.
  OpenMpt mpt;
  if (!mpt.ready()) GTEST_SKIP() << "libopenmpt is not installed";
  for (const std::string& name : modulesTheGameAsksFor()) {
    SCOPED_TRACE(name);
    std::string data, error;
    ASSERT_TRUE(kivpack::extractEntry(kArchivePath, name, data, error)) << error;
    std::vector<std::string> log;
    openmpt_module* module =
        mpt.create(data.data(), data.size(), collectLog, &log, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(module, nullptr);
    const char* warnings = mpt.metadata(module, "warnings");
    EXPECT_STREQ(warnings, "");
    // Strings returned by libopenmpt belong to the caller and must go back through its own free
    // function, after the comparison has read them.
    mpt.freeString(warnings);
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_GE(mpt.duration(module), kSecondsPlayed);
    std::vector<short> buffer(kRate * 2);
    LoudnessMeter meter;
    for (int second = 0; second < kSecondsPlayed; ++second) {
      // The return value is the number of frames rendered, which is the unit the meter expects.
      meter.add(buffer.data(), static_cast<long>(mpt.read(module, kRate, kRate, buffer.data())));
    }
    EXPECT_GT(meter.result().quietestWindowRms, kAudibleRms / 2) << "libopenmpt mixes at half DUMB's level";
    mpt.destroy(module);
  }
}

// Returns the single number soxi prints for one option, or -1 if the command cannot start or
// prints no number. The path goes into the shell in single quotes, so it must not contain one.
int soxiNumber(const std::string& option, const std::string& file) {
  std::string command = "soxi " + option + " '" + file + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  long value = -1;
  if (std::fscanf(pipe, "%ld", &value) != 1) value = -1;
  pclose(pipe);
  return static_cast<int>(value);
}

// The WAV names of data/sound.dat, row by row.
std::vector<std::string> catalogueNames() {
  std::vector<std::string> names;
  std::string text = testenv::readText(kStagePath + "/data/sound.dat");
  for (size_t open = text.find('['); open != std::string::npos; open = text.find('[', open + 1)) {
    size_t close = text.find(']', open);
    // The fields before the name have a fixed width, 7 characters with the bracket, so the name
    // runs from there to the closing bracket.
    names.push_back(text.substr(open + 7, close - open - 7));  // after "[", tag, space, priority, space
  }
  return names;
}

TEST_F(ContentAudio, EverySampleSlotLoadsAndReadsBackAsSoxReadsTheFile) {
  // Asking for the rate of a known file shows whether soxi works at all; without this probe each
  // comparison below would be against -1.
  if (soxiNumber("-r", kStagePath + "/wav/sfx_menu_move.wav") <= 0) GTEST_SKIP() << "soxi is not installed";
  resources::loadSoundCatalogue(resources::kGlobalSampleTag);
  std::vector<std::string> names = catalogueNames();
  ASSERT_GT(names.size(), 9u) << "the menu sounds need slots 6 and 9";
  for (size_t slot = 0; slot < names.size(); ++slot) {
    SCOPED_TRACE(names[slot]);
    // A name's position in the catalogue is also its slot number, so both lists are walked with
    // one index.
    const SAMPLE* sample = resources::samples.slots[slot];
    ASSERT_NE(sample, nullptr);
    std::string file = kStagePath + "/" + names[slot];
    EXPECT_EQ(sample->stereo ? 2 : 1, soxiNumber("-c", file));
    EXPECT_EQ(sample->freq, soxiNumber("-r", file));
    EXPECT_EQ(sample->bits, soxiNumber("-b", file));
    // Both sides count samples per channel, so a stereo file needs no doubling.
    EXPECT_EQ(static_cast<int>(sample->len), soxiNumber("-s", file));
  }
}

TEST_F(ContentAudio, SlotsTheEnginePlaysHoldTheirSounds) {
  std::vector<std::string> names = catalogueNames();
  struct Case {
    int slot;
    const char* file;
  };
  const Case cases[] = {{audio::slot::move, "sfx_menu_move.wav"},
                        {audio::slot::confirm, "sfx_menu_confirm.wav"},
                        {audio::slot::extraLife, "sfx_extra_life.wav"},
                        {audio::slot::countdownBeep, "sfx_countdown.wav"}};
  for (const Case& c : cases) {
    // A fatal check, because the next line indexes the names with this slot.
    ASSERT_LT(static_cast<size_t>(c.slot), names.size());
    EXPECT_EQ(names[c.slot], std::string("wav/") + c.file) << "slot " << c.slot;
  }
}

TEST_F(ContentAudio, TrackListNamesEveryModuleWithTitleAndTeamCredit) {
  // The track table is global. It is cleared first so that no earlier record can pass for one read
  // here, and again at the end for the tests that follow.
  std::memset(resources::tables.tracks, 0, sizeof resources::tables.tracks);
  int count = resources::readTrackList("data/tracks.dat");
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i) {
    const resources::TrackRecord& track = resources::tables.tracks[i];
    // A name that fills its field has no terminator, so the length is bounded by the field size.
    files.emplace_back(track.fileName, strnlen(track.fileName, sizeof track.fileName));
    EXPECT_GT(strnlen(track.title, sizeof track.title), 0u) << files.back();
    EXPECT_EQ(std::string(track.author, strnlen(track.author, sizeof track.author)), "KIV Torvo");
  }
  // The check goes one way: each module needs a record, but a record for some other file is
  // accepted.
  for (const std::string& name : modulesTheGameAsksFor()) {
    EXPECT_NE(std::find(files.begin(), files.end(), name), files.end()) << name << " has no title";
  }
  std::memset(resources::tables.tracks, 0, sizeof resources::tables.tracks);
}

}  // namespace
