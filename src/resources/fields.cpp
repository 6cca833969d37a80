// Fixed-width field readers: characters are taken as digits without validation.
#include "resources/fields.h"

namespace resources {
namespace {

// Reads numbers and names from a stream one character at a time, each reader leaving the file just
// past what it took, so calls must follow the order of the fields. The plain and signed number
// readers do not report the end of the file; the bracketed reader does.
int digit(int c) { return c - '0'; }

int threeDigits(FILE* file) {
  // Separate statements fix the reading order, which a single expression would leave open.
  int d1 = digit(std::fgetc(file));
  int d2 = digit(std::fgetc(file));
  int d3 = digit(std::fgetc(file));
  return 100 * d1 + 10 * d2 + d3;
}

}  // namespace

int readThreeDigitField(FILE* file) {
  int value = threeDigits(file);
  std::fgetc(file);
  return value;
}

int readSignedField(FILE* file) {
  int sign = std::fgetc(file);
  int value = threeDigits(file);
  std::fgetc(file);
  return sign == '-' ? -value : value;
}

bool skipToItemStart(FILE* file) {
  int c;
  while ((c = std::fgetc(file)) != EOF) {
    if (c == '[') return true;
  }
  return false;
}

bool readBracketedField(FILE* file, int& value) {
  if (!skipToItemStart(file)) return false;
  int chars[4];
  for (int& c : chars) {
    c = std::fgetc(file);
    // A field cut short leaves value untouched.
    if (c == EOF) return false;
  }
  int magnitude = 100 * digit(chars[1]) + 10 * digit(chars[2]) + digit(chars[3]);
  value = chars[0] == '-' ? -magnitude : magnitude;
  return true;
}

bool readNameUntilBracket(FILE* file, char* out, int outSize) {
  int length = 0;
  int c;
  while ((c = std::fgetc(file)) != EOF && c != ']') {
    if (length < outSize - 1) out[length++] = static_cast<char>(c);
  }
  out[length] = '\0';
  return c != EOF;
}

}  // namespace resources
