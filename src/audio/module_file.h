// Reading XM and IT modules with DUMB straight from their place inside the main archive.
#pragma once

typedef struct DUH DUH;

namespace audio {

// The module stored under this bare name in the main archive: read as XM
// when the name ends in "m", as IT when it ends in "t"; nothing for any other
// ending, a missing entry or a module DUMB rejects. DUMB reads through a
// file system of our own that never passes the entry's end and never seeks
// backwards, so no temporary copy is made.
DUH* readArchiveModule(const char* name);

}  // namespace audio
