// The online boards: which combinations have one, the score server settings, submitting and downloading a
// board.
#pragma once

#include "scores/highscores.h"

namespace scores {

constexpr int kNoBoard = 0;
constexpr int kCurrentGameMode = -1;

// Our own settings file in the working directory, "key = value" lines with
// the keys "server" and "token"; each is overridden by its environment
// variable when that is set (set but empty clears it).
constexpr char kServerSettingsFileName[] = "kivnet.cfg";
constexpr char kServerUrlVariable[] = "KIV_SCORE_SERVER";
constexpr char kServerTokenVariable[] = "KIV_SCORE_TOKEN";
constexpr int kMaxServerUrlLength = 255;
constexpr int kMaxTokenLength = 128;

constexpr char kSubmitResultFileName[] = "hsSubmitResult.dat";
// The server's answer to the demo upload; never read.
constexpr char kDemoResultFileName[] = "hsDemoResult.dat";
constexpr char kBoardFileName[] = "hso.dat";
constexpr int kBoardFieldLength = 32;  // a longer field is cut and the rest read as the next field
constexpr int kRequestRandomModulus = 90000000;
constexpr int kRequestUrlSize = 1024;

// The button-2 line of the high-score screen.
constexpr char kGetOnlineScoresText[] = "Press Btn 2 to Get Online Scores";
constexpr char kSubmitScoreText[] = "Press Btn 2 to Submit Score";
constexpr char kViewingOnlineText[] = "Viewing Online Scores";
constexpr char kOnlineFailedText[] = "Unable to get Online Scores";

enum class OnlineView { kOffered, kViewing, kFailed };

// Reads kivnet.cfg and the two variables again. The settings are otherwise
// read once, on first use.
void loadServerSettings();
// A valid http or https base URL is set; without one no combination has a board.
bool serverConfigured();

// The board of a game mode (kCurrentGameMode: the current one) with the
// current skill and course; kNoBoard when the combination has none or no
// server is configured.
int onlineBoard(int mode);

// Submits the placed entry (0..9; kNoPlace for none; skipped without a
// token) and, when the server answered it with a 2xx status, uploads the
// kept game demo with it (hsDemo.php; a server without that script answers
// 404 and nothing changes), removes any old hso.dat, downloads the board and, only
// when the whole board arrived, loads it into score table entries 0..9. True
// when the board was loaded; the table stays as it was otherwise. Ends by
// discarding the ticks that piled up during the transfers.
bool fetchOnlineScores(int board, int placed);

// The demo of the game just finished, kept in memory for its submission: the
// file is renamed or deleted before the player asks for the board. Nothing is
// kept without a configured server, or when the file cannot be read whole or
// is larger than the upload limit. The demo is sent with the next submission
// and then dropped.
void keepGameDemo(const char* fileName);
void dropGameDemo();
bool gameDemoKept();

// The downloaded-board format: ten records of three initials, a skipped
// separator, then the score and the stage, each ended by a byte of code 13 or
// less or by the end. Records and fields past the end come out empty (empty
// initials, 0); entry skills are kept.
void parseBoard(const unsigned char* data, int size, ScoreEntry rows[kShownPlaces]);

// The request URLs under the base URL, every value percent-encoded; false
// when no server is configured (or no token, for the submission and the demo)
// or the URL does not fit. The demo upload's URL carries the submission's
// parameters under the script name "hsDemo.php".
bool buildSubmissionUrl(char* out, int outSize, const ScoreEntry& entry, int board);
bool buildDemoUrl(char* out, int outSize, const ScoreEntry& entry, int board);
bool buildDownloadUrl(char* out, int outSize, int randomValue, int board);

// Unreserved characters (letters, digits, "-._~") stay, every other byte
// becomes %XX. False when the result does not fit.
bool percentEncode(char* out, int outSize, const char* text);

// The text at the button-2 line, or nullptr when the combination has no board.
const char* onlineBoardLine(int board, int placed, OnlineView view);

}  // namespace scores
