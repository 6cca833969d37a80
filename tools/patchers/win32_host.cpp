// The host layer on Windows: the real version, directory, message box and registry calls.
#include <windows.h>

#include "host.h"

namespace patchers::host {
namespace {

// Carries each host call to its ANSI Win32 counterpart, translating the enums on the way.
// KeyHandle holds an HKEY as an integer, which keeps windows.h out of host.h. A handle from
// createKey serves setValue until closeKey releases it.
HKEY rootHandle(RootKey root) {
  return root == RootKey::currentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

HKEY keyHandle(KeyHandle key) { return reinterpret_cast<HKEY>(key); }

}  // namespace

// From Windows 8.1 on, GetVersion depends on the application manifest and gives 6.2 without a
// matching entry, which still passes a 6.0 gate.
std::uint32_t version() { return GetVersion(); }

bool currentDirectory(char (&out)[kMaxDirectoryChars + 1]) {
  DWORD length = GetCurrentDirectoryA(sizeof out, out);
  // Zero means failure. A buffer too small yields the needed size with the zero, so 261 characters
  // return 262 and are refused.
  return length > 0 && length <= static_cast<DWORD>(kMaxDirectoryChars);
}

BoxAnswer messageBox(const char* caption, const char* text, BoxButtons buttons) {
  int answer = MessageBoxA(nullptr, text, caption, buttons == BoxButtons::yesNo ? MB_YESNO : MB_OK);
  switch (answer) {
    case IDOK:
      return BoxAnswer::ok;
    case IDYES:
      return BoxAnswer::yes;
    case IDNO:
      return BoxAnswer::no;
    default:
      return BoxAnswer::none;
  }
}

bool createKey(RootKey root, const char* path, KeyHandle* key) {
  HKEY opened = nullptr;
  // An existing key is opened with its values intact, so a caller wanting an empty key must delete
  // it first.
  LONG status = RegCreateKeyExA(rootHandle(root), path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                nullptr, &opened, nullptr);
  if (status != ERROR_SUCCESS) return false;
  *key = reinterpret_cast<KeyHandle>(opened);
  return true;
}

void setValue(KeyHandle key, const char* name, ValueType type, const unsigned char* data,
              std::uint32_t size) {
  RegSetValueExA(keyHandle(key), name, 0, type == ValueType::string ? REG_SZ : REG_BINARY, data, size);
}

void deleteKey(RootKey root, const char* path) { RegDeleteKeyA(rootHandle(root), path); }

void closeKey(KeyHandle key) { RegCloseKey(keyHandle(key)); }

}  // namespace patchers::host
