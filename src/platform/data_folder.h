// Where an installed game plays: the user's data folder, holding the installed pack.
#pragma once

namespace platform {

constexpr char kDataFolderName[] = "kiv";
constexpr char kPackFileName[] = "kiv.dat";
// The installed pack's folder relative to the program's folder ("../share/kiv").
extern const char* const kInstalledPackFolder;

// When the working folder holds no kiv.dat and the program was installed
// (the pack lies in the data folder beside its bin folder), the game plays in
// $XDG_DATA_HOME/kiv (~/.local/share/kiv without it): the folder is created,
// its kiv.dat becomes a link to the installed pack (a kiv.dat file of the
// user's own is kept) and it becomes the working folder. Otherwise nothing
// changes. A data folder that cannot be made or entered ends the program with
// a message and exit code 1.
void enterDataFolder();

// The pieces, for tests: the data folder for the environment (empty when
// neither XDG_DATA_HOME nor HOME is usable), and the installed pack's path
// for the program's own path (empty when there is none).
bool dataFolderPath(const char* xdgDataHome, const char* home, char* out, int outSize);
bool installedPackPath(const char* programPath, char* out, int outSize);

}  // namespace platform
