// The demo regression table: demos written byte by byte, replayed by kivreplay over the content pack with
// small fixture stages, and their end states compared exactly.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "packer.h"

namespace {

namespace fs = std::filesystem;

const std::string kReplay = KIVREPLAY_PATH;
const std::string kStage = KIV_STAGE_DIR;

// --- A flat view of JSON: "ship.x", "things[3].type" -> the scalar's text.

using Flat = std::map<std::string, std::string>;

void skipSpace(const std::string& s, size_t& i) {
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
}

bool parseValue(const std::string& s, size_t& i, const std::string& path, Flat& out);

bool parseString(const std::string& s, size_t& i, std::string& text) {
  if (s[i] != '"') return false;
  size_t end = s.find('"', i + 1);
  if (end == std::string::npos) return false;
  text = s.substr(i + 1, end - i - 1);
  i = end + 1;
  return true;
}

bool parseMembers(const std::string& s, size_t& i, const std::string& path, Flat& out, bool object) {
  const char close = object ? '}' : ']';
  ++i;
  skipSpace(s, i);
  for (int n = 0; i < s.size() && s[i] != close; ++n) {
    std::string name;
    if (object) {
      if (!parseString(s, i, name)) return false;
      skipSpace(s, i);
      if (s[i++] != ':') return false;
    }
    const std::string child =
        object ? (path.empty() ? name : path + "." + name) : path + "[" + std::to_string(n) + "]";
    if (!parseValue(s, i, child, out)) return false;
    skipSpace(s, i);
    if (s[i] == ',') ++i;
    skipSpace(s, i);
  }
  if (i >= s.size()) return false;
  ++i;
  return true;
}

bool parseValue(const std::string& s, size_t& i, const std::string& path, Flat& out) {
  skipSpace(s, i);
  if (i >= s.size()) return false;
  if (s[i] == '{' || s[i] == '[') return parseMembers(s, i, path, out, s[i] == '{');
  if (s[i] == '"') return parseString(s, i, out[path]);
  size_t end = s.find_first_of(",}]", i);
  if (end == std::string::npos) end = s.size();
  out[path] = s.substr(i, end - i);
  i = end;
  return true;
}

Flat parseJson(const std::string& text) {
  Flat out;
  size_t i = 0;
  if (!parseValue(text, i, "", out)) ADD_FAILURE() << "not JSON: " << text;
  return out;
}

// --- Fixture stages: level files in the game's own formats.

std::string signedField(int v, char separator) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%03d%c", v < 0 ? '-' : '+', v < 0 ? -v : v, separator);
  return text;
}

std::string defText(const std::vector<std::vector<int>>& records) {
  std::string text;
  for (const std::vector<int>& record : records) {
    for (int c = 0; c < 32; ++c) {
      int v = c < static_cast<int>(record.size()) ? record[c] : 0;
      text += "[" + signedField(v, ']');
    }
    text += "\n";
  }
  return text;
}

// A map of `rows` rows of ten `tile` characters; scripts maps a row to its script byte.
std::string mapText(int nearDepth, int farDepth, char tile, int rows, const std::map<int, int>& scripts) {
  std::string text = "[";
  for (int v : {0, 0, nearDepth, farDepth, 40, 10, 0}) text += signedField(v, ',');
  text += "\n";
  for (int r = 0; r < rows; ++r) {
    auto s = scripts.find(r);
    text += std::string(10, tile) + signedField(s == scripts.end() ? 0 : s->second, ' ') + "\n";
  }
  return text;
}

void addLevel(std::vector<kivpack::PackEntry>& entries, char letter, const std::string& map,
              const std::string& script) {
  const std::string name = std::string("level") + letter;
  entries.push_back({name + "desc.dat", "Fixture stage[01,01]"});
  entries.push_back({name + "spr.dat", ""});
  entries.push_back({name + "tile.dat", ""});
  entries.push_back({name + "scr.dat", script});
  entries.push_back({name + "map0.dat", map});
}

// Scrolls at 2 pixels a tick from its first row and ends when row 10 comes in: no things, and tile 0
// has no image, so nothing is solid.
void addCalmLevel(std::vector<kivpack::PackEntry>& entries, char letter) {
  addLevel(entries, letter, mapText(0, 0, '!', 40, {{0, 1}, {10, 2}}), defText({{0}, {2, 20, 0}, {20}}));
}

// Stands still over solid tiles (tile 92 at depth 0): two hull points a tick.
void addSolidLevel(std::vector<kivpack::PackEntry>& entries, char letter) {
  addLevel(entries, letter, mapText(0, 0, '}', 40, {}), defText({{0}}));
}

bool isLevelFile(const std::string& name) {
  static const std::regex pattern("level[A-Z](desc|spr|tile|scr|map[0-9])\\.dat");
  return std::regex_match(name, pattern);
}

// --- Demos and runs.

// The ten header characters after the version: weapons, position, skill, explosions, score attack, ship
// speed, game mode, boss run, course.
std::string header(int position, int scoreAttack, int course = 0, int mode = 0) {
  std::string h = "7";
  h += "01";
  h += static_cast<char>(33 + position);
  h += "52";
  h += static_cast<char>('0' + scoreAttack);
  h += "0";
  h += static_cast<char>('0' + mode);
  h += "0";
  h += static_cast<char>('0' + course);
  return h;
}

std::string bytes(int n, unsigned char control) {
  return std::string(static_cast<size_t>(n), static_cast<char>(control));
}

struct Replayed {
  int exit;
  std::string out;
  std::string err;
  Flat result;
};

std::string readAll(const std::string& path) {
  std::string data, error;
  kivpack::readFile(path, data, error);
  return data;
}

class DemoTable : public ::testing::Test {
 protected:
  static std::string dir;

  static void SetUpTestSuite() {
    char pattern[] = "/tmp/kivdemos-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    std::vector<kivpack::PackEntry> stage, entries;
    std::string error;
    ASSERT_TRUE(kivpack::collectDirectory(kStage, stage, error)) << error;
    for (const kivpack::PackEntry& e : stage)
      if (!isLevelFile(e.name)) entries.push_back(e);
    for (char letter : {'A', 'C', 'F', 'H', 'K'}) addCalmLevel(entries, letter);
    addSolidLevel(entries, 'B');
    ASSERT_TRUE(kivpack::writeFile(dir + "/kiv.dat", kivpack::buildArchive(entries), error)) << error;
    fs::create_directories(dir + "/real");
    fs::copy_file(kStage + "/../kiv.dat", dir + "/real/kiv.dat");
  }

  static void TearDownTestSuite() {
    // KIVDEMOS_KEEP=1 keeps the folder (archive, demos, outputs) for a look.
    std::error_code ec;
    if (!std::getenv("KIVDEMOS_KEEP")) fs::remove_all(dir, ec);
  }

  // Writes the demo and runs kivreplay on it in the fixture directory (or `in`).
  static Replayed replay(const std::string& name, const std::string& demo, const std::string& options = "",
                         const std::string& in = "") {
    const std::string where = in.empty() ? dir : in;
    std::string error;
    kivpack::writeFile(dir + "/" + name + ".dmo", demo, error);
    const std::string out = dir + "/" + name + ".out", err = dir + "/" + name + ".err";
    const std::string command =
        kReplay + " --dir " + where + " " + options + " " + dir + "/" + name + ".dmo >" + out + " 2>" + err;
    int status = std::system(command.c_str());
    Replayed r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(out), readAll(err), {}};
    if (r.exit == 0) r.result = parseJson(r.out);
    return r;
  }

  static Flat state(const std::string& name) { return parseJson(readAll(dir + "/" + name + ".json")); }
  static std::string stateOption(const std::string& name) { return "--state " + dir + "/" + name + ".json"; }
};

std::string DemoTable::dir;

struct Case {
  const char* name;
  std::string demo;
  std::string options;
  Flat expected;  // the printed end state
};

TEST_F(DemoTable, EndStates) {
  const Case cases[] = {
      {"idle",
       header(0, 0) + bytes(120, 0x00),
       "",
       {{"ticks", "120"},
        {"score", "0"},
        {"lives", "3"},
        {"level", "0"},
        {"position", "0"},
        {"life_state", "0"},
        {"end", "demo-end"}}},
      {"max ticks",
       header(0, 0) + bytes(120, 0x00),
       "--max-ticks 50",
       {{"ticks", "50"}, {"end", "max-ticks"}}},
      // A single stage of five lives over solid tiles: 12 ticks to each destruction, 99 to the respawn, 200
      // invulnerable, and after the fifth the game is over at once (no continues).
      {"solid tiles",
       header(1, 1) + bytes(2000, 0x00),
       "",
       {{"ticks", "1351"},
        {"score", "0"},
        {"lives", "0"},
        {"level", "1"},
        {"position", "1"},
        {"life_state", "-2"},
        {"end", "game-over"}}},
      {"solid tiles, invulnerable",
       header(1, 1) + bytes(2000, 0x00),
       "--invulnerable",
       {{"ticks", "2000"}, {"lives", "5"}, {"life_state", "0"}, {"end", "demo-end"}}},
      // Row 10 ends the stage at tick 80; the banner runs 172 ticks; the skipped tally adds the perfect bonus
      // 100000 x 5 + 50000.
      {"single stage",
       header(0, 1) + bytes(600, 0x00),
       "",
       {{"ticks", "251"},
        {"score", "550000"},
        {"lives", "5"},
        {"level", "0"},
        {"life_state", "0"},
        {"end", "set-complete"}}},
      // SET 1 and the extra stage: five perfect stages, two extra lives, and the completion bonus of the
      // fourth stage (11 x 5 lives x 50000) for no deaths. Four stages take 251 ticks; level index 2
      // scrolls 1.075 times faster and takes 246.
      {"whole set",
       header(0, 0) + bytes(2000, 0x00),
       "",
       {{"ticks", "1250"},
        {"score", "5500000"},
        {"lives", "5"},
        {"level", "10"},
        {"position", "5"},
        {"end", "set-complete"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replayed r = replay("case", c.demo, c.options);
    ASSERT_EQ(r.exit, 0) << r.err;
    for (const auto& [key, value] : c.expected) EXPECT_EQ(r.result[key], value) << key;
    EXPECT_EQ(r.result["hash"].size(), 16u);
  }
}

TEST_F(DemoTable, ControlBytesSteerTheShip) {
  // 30 ticks of Left (0x04), then 10 of Up and Left (0x05): straight 2.2, diagonal 2.2 - 0.64 per tick.
  Replayed r = replay("steer", header(0, 0) + bytes(30, 0x04) + bytes(10, 0x05), stateOption("steer"));
  ASSERT_EQ(r.exit, 0) << r.err;
  float x = 188.0f, y = 256.0f;
  const float straight = 220 * 0.01f;
  const float diagonal = straight - 64 * 0.01f;
  for (int i = 0; i < 30; ++i) x -= straight;
  for (int i = 0; i < 10; ++i) y -= diagonal, x -= diagonal;
  Flat s = state("steer");
  EXPECT_EQ(std::stof(s["ship.x"]), x);
  EXPECT_EQ(std::stof(s["ship.y"]), y);
  EXPECT_EQ(s["ship.state"], "3");
  EXPECT_EQ(s["ship.frame"], "3");
  EXPECT_EQ(s["ship.tilt"], "10");
}

TEST_F(DemoTable, FireRunsTheVolleyCycle) {
  // Reload 6: volleys on ticks 0, 6, 12, 18 and 24.
  Replayed r = replay("fire", header(0, 0) + bytes(25, 0x10), stateOption("fire"));
  ASSERT_EQ(r.exit, 0) << r.err;
  Flat s = state("fire");
  EXPECT_EQ(s["weapons.volley_counter"], "5");
  EXPECT_EQ(s["weapons.fire_cooldown"], "5");
  EXPECT_EQ(s["score"], r.result["score"]);
}

TEST_F(DemoTable, TheSameDemoGivesTheSameHashWithOrWithoutFrames) {
  std::string demo = header(0, 0);
  for (int i = 0; i < 400; ++i) demo += static_cast<char>((i * 37 / 11) % 256);
  Replayed a = replay("same", demo);
  Replayed b = replay("same", demo);
  ASSERT_EQ(a.exit, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  const std::string frames = dir + "/frames";
  Replayed c = replay("same", demo, "--frames " + frames + " --every 100");
  ASSERT_EQ(c.exit, 0) << c.err;
  EXPECT_EQ(c.result["hash"], a.result["hash"]);
  int saved = 0;
  for (const auto& entry : fs::directory_iterator(frames)) saved += entry.path().extension() == ".png";
  EXPECT_EQ(saved, std::stoi(a.result["ticks"]) / 100);
}

TEST_F(DemoTable, LevelAOfTheContentPackReplaysExactly) {
  std::string demo = header(0, 0);
  unsigned state = 12345;
  unsigned char control = 0;
  for (int i = 0; i < 3000; ++i) {
    if (i % 20 == 0) {
      state = state * 1103515245u + 12345u;
      control = static_cast<unsigned char>((state >> 16) & 0x1f) | 0x10;  // directions, always firing
    }
    demo += static_cast<char>(control);
  }
  Replayed a = replay("levelA", demo, "", dir + "/real");
  Replayed b = replay("levelA", demo, "", dir + "/real");
  ASSERT_EQ(a.exit, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(a.result["level"], "0");
  const std::string end = a.result["end"];
  EXPECT_TRUE(end == "demo-end" || end == "game-over" || end == "set-complete") << end;
}

TEST_F(DemoTable, UnreadableOrIncompatibleDemosExitWithTheGamesMessage) {
  Replayed version = replay("version", "6" + header(0, 0).substr(1) + bytes(10, 0));
  EXPECT_EQ(version.exit, 3);
  EXPECT_NE(version.err.find("Ack!  Error 34: Demo file version is incompatible; unable to play"),
            std::string::npos)
      << version.err;
  EXPECT_EQ(version.out, "");
  const std::string command =
      kReplay + " --dir " + dir + " " + dir + "/missing.dmo >/dev/null 2>" + dir + "/missing.err";
  int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_NE(readAll(dir + "/missing.err").find("Ack!  Error 33: Unable to access demo file"),
            std::string::npos);
}

TEST_F(DemoTable, BadArgumentsExitWithTheUsageLine) {
  const char* const arguments[] = {"",
                                   "--max-ticks -1 x.dmo",
                                   "--every 5 x.dmo",
                                   "--frames",
                                   "--bogus x.dmo",
                                   "a.dmo b.dmo",
                                   "--max-ticks ten x.dmo",
                                   "--dir /no/such/dir x.dmo"};
  for (const char* args : arguments) {
    const std::string err = dir + "/usage.err";
    const std::string command = kReplay + " " + args + " >/dev/null 2>" + err;
    int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2) << args;
    EXPECT_EQ(readAll(err).rfind("usage: kivreplay [--dir DIR] [--max-ticks N] [--state FILE]", 0), 0u)
        << args;
  }
}

}  // namespace
