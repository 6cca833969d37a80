// kivhttpget URL FILE: one download through the platform's web client, for the tests of the Windows side;
// prints "ok" or "failed" and exits 0 or 1.
#include <cstdio>

#include "platform/http.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: kivhttpget URL FILE\n", stderr);
    return 2;
  }
  const bool ok = platform::downloadToFile(argv[1], argv[2]);
  std::puts(ok ? "ok" : "failed");
  return ok ? 0 : 1;
}
