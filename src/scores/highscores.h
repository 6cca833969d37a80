// The local high-score tables: the score table and the level table of one skill, mode and course, and their
// files.
#pragma once

#include <cstdint>

namespace scores {

constexpr int kScoreTableSize = 12;
constexpr int kLevelTableSize = 12;
constexpr int kShownPlaces = 10;  // entries 0..9 are the places shown
constexpr int kResultSlot = 10;   // a finished game's result waits here before sorting
constexpr int kInitialsLength = 3;
constexpr int kNoPlace = -1;
constexpr int kHighestNumberedStage = 4;  // an entry level above this is shown as "ALL"
constexpr int kScoreRowTextSize = 64;

// Level table rows besides the eight single stages.
constexpr int kBossRunEntry = 8;
constexpr int kFirstExtraStageEntry = 9;

// The score file: a mark byte, three key bytes, then 24 entries of 12 bytes.
constexpr int kScoreFileNameSize = 64;
constexpr unsigned char kScoreFileMark = 0x40;
constexpr int kScoreKeyCount = 3;
constexpr int kScoreEntryBytes = 12;
constexpr int kScoreFileHeaderBytes = 1 + kScoreKeyCount;
constexpr int kScoreFileBytes =
    kScoreFileHeaderBytes + (kScoreTableSize + kLevelTableSize) * kScoreEntryBytes;

struct ScoreEntry {
  // Compared and shown as an unsigned 32-bit value.
  uint32_t score;
  int entrySkill;
  // The stage reached, 1-based.
  int entryLevel;
  char initials[kInitialsLength + 1];
};

// The pair of the current skill, game mode and course.
extern ScoreEntry scoreTable[kScoreTableSize];
extern ScoreEntry levelTable[kLevelTableSize];

// "kivhi%i_%i_%i.dat" of skill, mode and course.
void scoreFileName(char* out, int outSize, int skill, int mode, int course);

// Loads the pair of the current skill and game mode (settings::options) and
// the current course (shell::session.course), or creates the defaults and saves them
// when the file is missing or does not start with the mark byte. A file cut
// short inside the score table is fatal error 2. Start-up calls this to load
// the tables before the first screen.
void readScoreTables();

// Writes the pair to the file of the current skill, game mode and course with
// fresh key and filler bytes; fatal error 25 when it cannot be written.
void saveScoreTables();

// Both tables as a fresh install has them, for the current skill.
void setDefaultScoreTables();

// Sorts score table entries 0..count-1 by score, highest first; equal scores
// keep their order.
void sortScoreTable(int count);

// Puts a finished normal game into the result slot with the marker initials,
// sorts entries 0..10 and returns the place index 0..9 the result reached, or
// kNoPlace when it dropped out of the top ten. The caller then names the
// place with storeInitials and saves.
int placeGameResult(uint32_t score, int coursePosition);

// Replaces the marker (or any initials) of a place with the typed ones.
void storeInitials(int place, const char* initials);

// The level table entry of a single-level run: the course position, with the
// two extra stages (positions 8 and 9) moved behind the BOSS run's entry.
int levelEntryOfRun(int coursePosition, bool bossRun);

// True when the run ties or beats its level's record and earns initials.
bool levelRunQualifies(int entry, uint32_t score);

// Stores a qualifying run's score and initials; the entry's skill and level
// stay as they were.
void storeLevelRecord(int entry, uint32_t score, const char* initials);

// One row of the high-score screen: "%i   %s  %i     %u", or with "ALL" for
// a stage above the fourth.
void formatScoreRow(char* out, int outSize, int rank, const ScoreEntry& entry);

}  // namespace scores
