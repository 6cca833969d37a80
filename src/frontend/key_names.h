// The key names of the control configuration screen, indexed by key code 1..126.
#pragma once

namespace frontend {

constexpr int kFirstNamedKey = 1;
constexpr int kLastNamedKey = 126;

// The name of a key code ("A", "F1", "LEFT SHIFT", ...); "" outside 1..126.
const char* keyName(int code);

}  // namespace frontend
