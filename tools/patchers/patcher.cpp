// The steps both registry tools share: exit codes, the version gate, the boxes, value writes.
#include "patcher.h"

#include <cstring>

namespace patchers {

// Turns host answers into decisions and turns strings and integers into the byte buffers
// host::setValue takes. Nothing here keeps state, and the setters report no failure because
// host::setValue returns nothing. They need a handle that host::createKey has filled and that is
// still open.
const char kKeyFailedText[] =
    "Unable to apply fix!\n\n"
    "Try running the program as an administrator by right-clicking and choosing ''Run as administrator''.";

namespace {
constexpr std::uint32_t kByteMask = 0xFF;
constexpr int kMinorShift = 8;
constexpr int kBinary32Size = 4;
constexpr int kBitsPerByte = 8;
}  // namespace

WindowsVersion windowsVersion() {
  std::uint32_t packed = host::version();
  // Packed 0x4A65000A gives major 0x0A = 10 and minor 0; the masks drop the upper 16 bits.
  return {static_cast<int>(packed & kByteMask), static_cast<int>((packed >> kMinorShift) & kByteMask)};
}

bool versionBelow(WindowsVersion version, WindowsVersion first) {
  // Minor counts only when majors match: against 6.0, 5.1 is below and 6.0 is not.
  return version.major < first.major || (version.major == first.major && version.minor < first.minor);
}

void tell(const char* caption, const char* text) { host::messageBox(caption, text, BoxButtons::ok); }

bool userAgrees(const char* caption, const char* question) {
  return host::messageBox(caption, question, BoxButtons::yesNo) != BoxAnswer::no;
}

void setStringValue(KeyHandle key, const char* name, const char* text) {
  auto size = static_cast<std::uint32_t>(std::strlen(text) + 1);
  host::setValue(key, name, ValueType::string, reinterpret_cast<const unsigned char*>(text), size);
}

void setBinary32Value(KeyHandle key, const char* name, std::uint32_t value) {
  unsigned char bytes[kBinary32Size];
  // Shifting fixes the byte order whatever the CPU: 0x5A786B42 is stored as 42 6b 78 5a.
  for (int i = 0; i < kBinary32Size; i++) bytes[i] = static_cast<unsigned char>(value >> (i * kBitsPerByte));
  host::setValue(key, name, ValueType::binary, bytes, kBinary32Size);
}

}  // namespace patchers
