// The three fixed-width field readers of the game's text tables.
#pragma once

#include <cstdio>

namespace resources {

// Three digits and one skipped character: 100*d1 + 10*d2 + d3, each digit
// taken as its code minus '0' without validation.
int readThreeDigitField(FILE* file);

// A sign character ("-" negates, anything else is positive), three digits and
// one skipped character.
int readSignedField(FILE* file);

// Skips to the next "[" and reads a sign character and three digits after it.
// Returns false at the end of the file (no complete field).
bool readBracketedField(FILE* file, int& value);

// Skips to the next "["; returns false at the end of the file.
bool skipToItemStart(FILE* file);

// Reads bytes up to "]" (consumed) or the end of the file into out, keeping
// at most outSize - 1 of them; returns false when the file ended first.
bool readNameUntilBracket(FILE* file, char* out, int outSize);

}  // namespace resources
