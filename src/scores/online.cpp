// Online boards: the board table, the server settings, the two requests and the downloaded-board parser.
#include "scores/online.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/http.h"
#include "scores/config_file.h"
#include "settings/settings.h"
#include "shell/game_state.h"
#include "shell/random_table.h"
#include "shell/timing.h"

namespace scores {

namespace {

// ---- The board table ----

struct BoardRow {
  int mode;
  int skill;
  int firstBoard;  // SET 1; SET 2 is the next number
};

constexpr int kExpertSkill = 5;
constexpr int kMasterSkill = 6;
constexpr BoardRow kBoards[] = {
    {0, kExpertSkill, 1}, {2, kExpertSkill, 3}, {3, kExpertSkill, 5},
    {4, kExpertSkill, 7}, {5, kMasterSkill, 9}, {6, kExpertSkill, 11},
};

// ---- Server settings ----

constexpr char kServerKey[] = "server";
constexpr char kTokenKey[] = "token";
constexpr char kHttpScheme[] = "http://";
constexpr char kHttpsScheme[] = "https://";
constexpr int kFirstVisibleChar = 33;
constexpr int kLastVisibleChar = 126;

struct ServerSettings {
  bool loaded;
  char baseUrl[kMaxServerUrlLength + 1];  // empty, or ends in "/"
  char token[kMaxTokenLength + 1];
};

ServerSettings server;

bool visibleText(const char* text) {
  for (const char* c = text; *c; ++c) {
    int code = static_cast<unsigned char>(*c);
    if (code < kFirstVisibleChar || code > kLastVisibleChar) return false;
  }
  return true;
}

bool startsWith(const char* text, const char* prefix) {
  return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Keeps a base URL that is http or https with something after the scheme,
// adding the final "/" when it is missing; anything else leaves it empty.
void setBaseUrl(const char* value) {
  server.baseUrl[0] = '\0';
  size_t length = std::strlen(value);
  bool http = startsWith(value, kHttpScheme) && length > std::strlen(kHttpScheme);
  bool https = startsWith(value, kHttpsScheme) && length > std::strlen(kHttpsScheme);
  if (!(http || https) || !visibleText(value)) return;
  bool slash = value[length - 1] == '/';
  if (length + (slash ? 0 : 1) > static_cast<size_t>(kMaxServerUrlLength)) return;
  std::snprintf(server.baseUrl, sizeof server.baseUrl, "%s%s", value, slash ? "" : "/");
}

void setToken(const char* value) {
  server.token[0] = '\0';
  if (!visibleText(value) || std::strlen(value) > static_cast<size_t>(kMaxTokenLength)) return;
  std::snprintf(server.token, sizeof server.token, "%s", value);
}

// One "key = value" pair of kivnet.cfg; unknown keys are skipped.
void readServerSetting(const char* key, const char* value) {
  if (std::strcmp(key, kServerKey) == 0) setBaseUrl(value);
  if (std::strcmp(key, kTokenKey) == 0) setToken(value);
}

void readSettingsFile() { readConfigFile(kServerSettingsFileName, readServerSetting); }

const ServerSettings& serverSettings() {
  if (!server.loaded) loadServerSettings();
  return server;
}

// ---- Requests ----

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kNumberTextSize = 16;

// Plain ASCII tests: the result must not depend on the locale.
bool unreserved(unsigned char c) {
  bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  bool digit = c >= '0' && c <= '9';
  return letter || digit || c == '-' || c == '.' || c == '_' || c == '~';
}

// Appends "name=" and the encoded value to the URL being built.
bool appendParameter(char* out, int outSize, int& used, const char* separator, const char* name,
                     const char* value) {
  int n = std::snprintf(out + used, outSize - used, "%s%s=", separator, name);
  if (n < 0 || n >= outSize - used) return false;
  used += n;
  if (!percentEncode(out + used, outSize - used, value)) return false;
  used += static_cast<int>(std::strlen(out + used));
  return true;
}

bool appendNumber(char* out, int outSize, int& used, const char* name, long long value) {
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%lld", value);
  return appendParameter(out, outSize, used, "&", name, text);
}

// The base URL and the script name; false when they do not fit.
bool startUrl(char* out, int outSize, int& used, const char* script) {
  used = std::snprintf(out, outSize, "%s%s", serverSettings().baseUrl, script);
  return used >= 0 && used < outSize;
}

// ---- The downloaded board ----

constexpr int kLastTerminatorCode = 13;
constexpr int kBoardFileReadLimit = 4096;

struct BoardReader {
  const unsigned char* data;
  int size;
  int position;
};

bool atEnd(const BoardReader& in) { return in.position >= in.size; }

// One field: up to kBoardFieldLength characters, ended by a terminator byte
// (consumed) or the end of the data.
void readBoardField(BoardReader& in, char field[kBoardFieldLength + 1]) {
  int length = 0;
  while (length < kBoardFieldLength && !atEnd(in)) {
    unsigned char c = in.data[in.position++];
    if (c <= kLastTerminatorCode) break;
    field[length++] = static_cast<char>(c);
  }
  field[length] = '\0';
}

// The leading decimal digits with an optional sign, as a 32-bit value
// (wrapping); an empty field gives 0.
uint32_t leadingNumber(const char* field) {
  bool negative = *field == '-';
  if (*field == '-' || *field == '+') ++field;
  uint32_t value = 0;
  for (; *field >= '0' && *field <= '9'; ++field) value = value * 10u + static_cast<uint32_t>(*field - '0');
  return negative ? 0u - value : value;
}

void readBoardRecord(BoardReader& in, ScoreEntry& row) {
  int count = 0;
  while (count < kInitialsLength && !atEnd(in))
    row.initials[count++] = static_cast<char>(in.data[in.position++]);
  row.initials[count] = '\0';
  if (!atEnd(in)) ++in.position;  // the separator
  char field[kBoardFieldLength + 1];
  readBoardField(in, field);
  row.score = leadingNumber(field);
  readBoardField(in, field);
  row.entryLevel = static_cast<int32_t>(leadingNumber(field));
}

// Loads hso.dat into score table entries 0..9; false when it cannot be read.
bool loadBoardFile() {
  FILE* file = std::fopen(kBoardFileName, "rb");
  if (!file) return false;
  static unsigned char data[kBoardFileReadLimit];
  int size = static_cast<int>(std::fread(data, 1, sizeof data, file));
  std::fclose(file);
  parseBoard(data, size, scoreTable);
  return true;
}

bool submitEntry(const ScoreEntry& entry, int board) {
  char url[kRequestUrlSize];
  if (!buildSubmissionUrl(url, sizeof url, entry, board)) return false;
  std::remove(kSubmitResultFileName);
  return platform::downloadToFile(url, kSubmitResultFileName);
}

// ---- The game demo sent with a submission ----

std::vector<unsigned char> gameDemo;
bool demoKept = false;

bool uploadDemo(const ScoreEntry& entry, int board) {
  char url[kRequestUrlSize];
  if (!demoKept || !buildDemoUrl(url, sizeof url, entry, board)) return false;
  std::remove(kDemoResultFileName);
  return platform::postToFile(url, gameDemo.data(), static_cast<long>(gameDemo.size()), kDemoResultFileName);
}

// The whole file, when it is no larger than the upload limit.
bool readWholeFile(const char* fileName, std::vector<unsigned char>& out) {
  FILE* file = std::fopen(fileName, "rb");
  if (!file) return false;
  out.assign(static_cast<size_t>(platform::kHttpMaxUploadBytes) + 1, 0);
  size_t size = std::fread(out.data(), 1, out.size(), file);
  bool ok = !std::ferror(file) && size <= static_cast<size_t>(platform::kHttpMaxUploadBytes);
  std::fclose(file);
  out.resize(ok ? size : 0);
  return ok;
}

bool buildResultUrl(char* out, int outSize, const char* script, const ScoreEntry& entry, int board) {
  const ServerSettings& settingsNow = serverSettings();
  if (settingsNow.baseUrl[0] == '\0' || settingsNow.token[0] == '\0') return false;
  int used = 0;
  return startUrl(out, outSize, used, script) &&
         appendParameter(out, outSize, used, "?", "token", settingsNow.token) &&
         appendParameter(out, outSize, used, "&", "name", entry.initials) &&
         appendNumber(out, outSize, used, "score", entry.score) &&
         appendNumber(out, outSize, used, "level", entry.entryLevel) &&
         appendNumber(out, outSize, used, "board", board);
}

bool downloadBoard(int board) {
  char url[kRequestUrlSize];
  int randomValue = shell::nextRandomValue(shell::kFirstCursor) % kRequestRandomModulus;
  // A board left from an earlier visit must never pass for a fresh one.
  std::remove(kBoardFileName);
  if (!buildDownloadUrl(url, sizeof url, randomValue, board)) return false;
  return platform::downloadToFile(url, kBoardFileName);
}

}  // namespace

void loadServerSettings() {
  server.baseUrl[0] = '\0';
  server.token[0] = '\0';
  readSettingsFile();
  if (const char* url = std::getenv(kServerUrlVariable)) setBaseUrl(url);
  if (const char* token = std::getenv(kServerTokenVariable)) setToken(token);
  server.loaded = true;
}

bool serverConfigured() { return serverSettings().baseUrl[0] != '\0'; }

int onlineBoard(int mode) {
  if (mode == kCurrentGameMode) mode = settings::options.gameMode;
  if (!serverConfigured()) return kNoBoard;
  for (const BoardRow& row : kBoards) {
    if (row.mode == mode && row.skill == settings::options.skill)
      return row.firstBoard + shell::session.course;
  }
  return kNoBoard;
}

bool percentEncode(char* out, int outSize, const char* text) {
  int used = 0;
  for (const char* c = text; *c; ++c) {
    unsigned char byte = static_cast<unsigned char>(*c);
    int needed = unreserved(byte) ? 1 : 3;
    if (used + needed >= outSize) return false;
    if (needed == 1) {
      out[used++] = static_cast<char>(byte);
    } else {
      out[used++] = '%';
      out[used++] = kHexDigits[byte >> 4];
      out[used++] = kHexDigits[byte & 0xF];
    }
  }
  if (used >= outSize) return false;
  out[used] = '\0';
  return true;
}

bool buildSubmissionUrl(char* out, int outSize, const ScoreEntry& entry, int board) {
  return buildResultUrl(out, outSize, "hs.php", entry, board);
}

bool buildDemoUrl(char* out, int outSize, const ScoreEntry& entry, int board) {
  return buildResultUrl(out, outSize, "hsDemo.php", entry, board);
}

void keepGameDemo(const char* fileName) {
  dropGameDemo();
  if (serverConfigured()) demoKept = readWholeFile(fileName, gameDemo);
}

void dropGameDemo() {
  demoKept = false;
  std::vector<unsigned char>().swap(gameDemo);
}

bool gameDemoKept() { return demoKept; }

bool buildDownloadUrl(char* out, int outSize, int randomValue, int board) {
  if (!serverConfigured()) return false;
  int used = 0;
  char text[kNumberTextSize];
  std::snprintf(text, sizeof text, "%i", randomValue);
  return startUrl(out, outSize, used, "hsGet.php") &&
         appendParameter(out, outSize, used, "?", "rand", text) &&
         appendNumber(out, outSize, used, "board", board);
}

void parseBoard(const unsigned char* data, int size, ScoreEntry rows[kShownPlaces]) {
  BoardReader in{data, size, 0};
  for (int i = 0; i < kShownPlaces; ++i) readBoardRecord(in, rows[i]);
}

bool fetchOnlineScores(int board, int placed) {
  if (board == kNoBoard || !serverConfigured()) return false;
  if (placed >= 0 && placed < kShownPlaces) {
    // A submission the server did not answer is not followed by the demo: one
    // time-out is enough.
    if (submitEntry(scoreTable[placed], board)) uploadDemo(scoreTable[placed], board);
    dropGameDemo();
  }
  bool loaded = downloadBoard(board) && loadBoardFile();
  shell::resetTickCounters();
  return loaded;
}

const char* onlineBoardLine(int board, int placed, OnlineView view) {
  if (board == kNoBoard) return nullptr;
  if (view == OnlineView::kViewing) return kViewingOnlineText;
  if (view == OnlineView::kFailed) return kOnlineFailedText;
  return placed == kNoPlace ? kGetOnlineScoresText : kSubmitScoreText;
}

}  // namespace scores
