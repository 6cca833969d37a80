// The kivhi score files: lightly scrambled tables read and written byte for byte, and placing results in
// them.
#include "scores/highscores.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "scores/atomic_file.h"
#include "settings/settings.h"
#include "shell/errors.h"
#include "shell/game_state.h"

namespace scores {

// Keeps a score table and a level table in memory, backed by one file for each skill, mode and
// course. A file holds a mark byte, the key bytes, then the entries of both tables; initials,
// skill and level are shifted by the keys, scores are stored plain. After a game, placeGameResult
// ranks the result under a marker and storeInitials replaces that marker. The placing functions
// change memory only, so saveScoreTables has to follow for a result to last.
ScoreEntry scoreTable[kScoreTableSize];
ScoreEntry levelTable[kLevelTableSize];

namespace {

constexpr char kDefaultInitials[] = "KIV";
constexpr char kResultMarker[] = "~~~";  // no player can type it
constexpr uint32_t kPlaceScoreStep = 1000;
constexpr uint32_t kDefaultRecordScore = 10000;
constexpr int kDefaultEntryLevel = 1;
constexpr int kMaxKeyByte = 64;  // key bytes are 1..64
constexpr int kFirstFillerChar = '!';
constexpr int kFillerCharCount = '~' - '!' + 1;
constexpr int kExtraStagePosition = 8;
constexpr int kExtraStageCount = 2;
constexpr int kScoreBytes = 4;

// The file being read: bytes past its end read as 0 and set the end flag, as
// a stream's end-of-file indicator does.
struct FileReader {
  unsigned char bytes[kScoreFileBytes];
  int size;
  int position;
  bool ended;
};

// The flag is set by a read past the end, not by reading the last byte, so a file of exactly the
// right length passes checkNotEnded.
int readByte(FileReader& in) {
  if (in.position >= in.size) {
    in.ended = true;
    return 0;
  }
  return in.bytes[in.position++];
}

uint32_t readScore(FileReader& in) {
  uint32_t value = 0;
  // Low byte first: 0x10 0x27 0x00 0x00 gives 10000.
  for (int i = 0; i < kScoreBytes; ++i) value |= static_cast<uint32_t>(readByte(in)) << (8 * i);
  return value;
}

void checkNotEnded(const FileReader& in) {
  if (in.ended) shell::fatalError(shell::fatal::highscoreFileEnded);
}

// One entry; the score table's entries end the program when the file ends
// inside them, the level table's take what the reads give.
void readEntry(FileReader& in, const int keys[kScoreKeyCount], ScoreEntry& entry, bool checkEnd) {
  for (int i = 0; i < kInitialsLength; ++i) {
    entry.initials[i] = static_cast<char>(readByte(in) - keys[i]);
    readByte(in);  // filler
  }
  entry.initials[kInitialsLength] = '\0';
  // The mask undoes the wrap of writeEntry: level 250 with key 10 is stored as 4, and 4 - 10
  // masked is 250 again.
  entry.entrySkill = (readByte(in) - keys[0]) & 0xFF;
  if (checkEnd) checkNotEnded(in);
  entry.entryLevel = (readByte(in) - keys[2]) & 0xFF;
  if (checkEnd) checkNotEnded(in);
  entry.score = readScore(in);
  if (checkEnd) checkNotEnded(in);
}

void setDefaultEntry(ScoreEntry& entry, uint32_t score) {
  entry.score = score;
  entry.entrySkill = settings::options.skill;
  entry.entryLevel = kDefaultEntryLevel;
  // Copies the full field, so the literal with its terminator must be at least as long as
  // initials.
  std::memcpy(entry.initials, kDefaultInitials, sizeof entry.initials);
}

// True when the file opened and started with the mark byte.
bool loadFile(const char* name, FileReader& in) {
  FILE* file = std::fopen(name, "rb");
  if (!file) return false;
  in.size = static_cast<int>(std::fread(in.bytes, 1, sizeof in.bytes, file));
  // Starts behind the mark byte, so the next reads deliver the keys.
  in.position = 1;
  in.ended = false;
  std::fclose(file);
  // An empty file or a different first byte counts as no score file, and readScoreTables then
  // writes defaults over it.
  return in.size > 0 && in.bytes[0] == kScoreFileMark;
}

unsigned char fillerByte() {
  return static_cast<unsigned char>(kFirstFillerChar + std::rand() % kFillerCharCount);
}

// Must mirror readEntry byte for byte: the same order, the same key for each field and a filler
// after each initial.
unsigned char* writeEntry(unsigned char* out, const int keys[kScoreKeyCount], const ScoreEntry& entry) {
  for (int i = 0; i < kInitialsLength; ++i) {
    *out++ = static_cast<unsigned char>(entry.initials[i] + keys[i]);
    *out++ = fillerByte();
  }
  *out++ = static_cast<unsigned char>(entry.entrySkill + keys[0]);
  *out++ = static_cast<unsigned char>(entry.entryLevel + keys[2]);
  for (int i = 0; i < kScoreBytes; ++i) *out++ = static_cast<unsigned char>(entry.score >> (8 * i));
  return out;
}

void copyInitials(char* target, const char* typed) {
  std::strncpy(target, typed, kInitialsLength);
  // strncpy adds no terminator when the typed text fills the field.
  target[kInitialsLength] = '\0';
}

}  // namespace

void scoreFileName(char* out, int outSize, int skill, int mode, int course) {
  std::snprintf(out, outSize, "kivhi%i_%i_%i.dat", skill, mode, course);
}

void setDefaultScoreTables() {
  // These are not in rank order: entry 0 gets 1000 and entry 1 gets 2000. sortScoreTable is what
  // puts the highest first.
  for (int i = 0; i < kScoreTableSize - 1; ++i) setDefaultEntry(scoreTable[i], kPlaceScoreStep * (i + 1));
  setDefaultEntry(scoreTable[kScoreTableSize - 1], kDefaultRecordScore);
  for (ScoreEntry& entry : levelTable) setDefaultEntry(entry, kDefaultRecordScore);
}

void saveScoreTables() {
  char name[kScoreFileNameSize];
  scoreFileName(name, sizeof name, settings::options.skill, settings::options.gameMode,
                shell::session.course);
  unsigned char bytes[kScoreFileBytes];
  int keys[kScoreKeyCount];
  bytes[0] = kScoreFileMark;
  for (int i = 0; i < kScoreKeyCount; ++i) {
    // New keys are drawn for each save, so unchanged tables still give different bytes. The keys
    // go into the header because readEntry needs them to undo the shift.
    keys[i] = 1 + std::rand() % kMaxKeyByte;
    bytes[1 + i] = static_cast<unsigned char>(keys[i]);
  }
  unsigned char* out = bytes + kScoreFileHeaderBytes;
  for (const ScoreEntry& entry : scoreTable) out = writeEntry(out, keys, entry);
  for (const ScoreEntry& entry : levelTable) out = writeEntry(out, keys, entry);
  if (!writeFileAtomically(name, bytes, kScoreFileBytes)) shell::fatalError(shell::fatal::highscoreCreate);
}

void readScoreTables() {
  char name[kScoreFileNameSize];
  scoreFileName(name, sizeof name, settings::options.skill, settings::options.gameMode,
                shell::session.course);
  FileReader in;
  if (!loadFile(name, in)) {
    // Saving the defaults at once means the next read finds a file.
    setDefaultScoreTables();
    saveScoreTables();
    return;
  }
  int keys[kScoreKeyCount];
  for (int& key : keys) key = readByte(in);
  for (ScoreEntry& entry : scoreTable) readEntry(in, keys, entry, true);
  for (ScoreEntry& entry : levelTable) readEntry(in, keys, entry, false);
  for (ScoreEntry& entry : levelTable) {
    // Level entries past the end of a short file read as score 0; they become default records
    // here, as does a stored 0.
    if (entry.score == 0) setDefaultEntry(entry, kDefaultRecordScore);
  }
}

// An insertion sort: stable, and the table is small.
void sortScoreTable(int count) {
  for (int i = 1; i < count; ++i) {
    ScoreEntry moving = scoreTable[i];
    int j = i;
    // The strict comparison leaves equal scores in their order, so a new result ranks below older
    // ones it ties with. With 5000, 3000 and a new 4000, the 3000 moves down and 4000 lands at
    // index 1.
    for (; j > 0 && scoreTable[j - 1].score < moving.score; --j) scoreTable[j] = scoreTable[j - 1];
    scoreTable[j] = moving;
  }
}

// Overwrites kResultSlot, sorts up to and including it, then finds the result again by its marker.
// Initials must be stored before the next result is placed, or the search could stop at the older
// marker.
int placeGameResult(uint32_t score, int coursePosition) {
  ScoreEntry& result = scoreTable[kResultSlot];
  result.score = score;
  result.entrySkill = settings::options.skill;
  // Positions count from 0, entry levels from 1.
  result.entryLevel = coursePosition + 1;
  std::memcpy(result.initials, kResultMarker, sizeof result.initials);
  sortScoreTable(kResultSlot + 1);
  for (int i = 0; i < kShownPlaces; ++i) {
    if (std::strcmp(scoreTable[i].initials, kResultMarker) == 0) return i;
  }
  return kNoPlace;
}

void storeInitials(int place, const char* initials) {
  if (place < 0 || place >= kScoreTableSize) return;
  copyInitials(scoreTable[place].initials, initials);
}

int levelEntryOfRun(int coursePosition, bool bossRun) {
  if (bossRun) return kBossRunEntry;
  int extra = coursePosition - kExtraStagePosition;
  // Positions 8 and 9 map to kFirstExtraStageEntry and the entry after it; other positions are
  // their own entry.
  if (extra >= 0 && extra < kExtraStageCount) return kFirstExtraStageEntry + extra;
  return coursePosition;
}

// A course position is not validated (a demo header can hold any), so an
// entry past the level table never qualifies and stores nothing.
bool levelRunQualifies(int entry, uint32_t score) {
  // Equalling the record is enough to qualify.
  return entry >= 0 && entry < kLevelTableSize && score >= levelTable[entry].score;
}

// Only score and initials change; the entry keeps its skill and level.
void storeLevelRecord(int entry, uint32_t score, const char* initials) {
  if (entry < 0 || entry >= kLevelTableSize) return;
  ScoreEntry& record = levelTable[entry];
  record.score = score;
  copyInitials(record.initials, initials);
}

void formatScoreRow(char* out, int outSize, int rank, const ScoreEntry& entry) {
  // A level above the last numbered stage is shown as ALL. Otherwise rank 1 with KIV, level 1 and
  // 10000 gives "1   KIV  1     10000".
  if (entry.entryLevel > kHighestNumberedStage) {
    std::snprintf(out, outSize, "%i   %s  ALL   %u", rank, entry.initials,
                  static_cast<unsigned>(entry.score));
  } else {
    std::snprintf(out, outSize, "%i   %s  %i     %u", rank, entry.initials, entry.entryLevel,
                  static_cast<unsigned>(entry.score));
  }
}

}  // namespace scores
