// The complete-or-nothing answer file and the request checks both web clients share.
#include "platform/http_result.h"

#include "platform/files.h"
#include "platform/http.h"

namespace platform {
namespace {

constexpr int kPathSize = 512;
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;
constexpr char kPartSuffix[] = ".part";

}  // namespace

bool successStatus(long status) { return status >= kFirstSuccessStatus && status <= kLastSuccessStatus; }

bool uploadAcceptable(const unsigned char* body, long size) {
  return size >= 0 && size <= kHttpMaxUploadBytes && (size == 0 || body != nullptr);
}

bool transferToFile(const char* fileName, BodyTransfer transfer, const void* request) {
  char partName[kPathSize];
  // snprintf returns the length it needed, so a name that would be cut off is refused: with the 5
  // characters of the suffix, 506 still fit and 507 do not.
  if (std::snprintf(partName, sizeof partName, "%s%s", fileName, kPartSuffix) >= kPathSize) return false;
  FILE* file = std::fopen(partName, "wb");
  if (!file) return false;
  bool ok = transfer(file, request);
  // fclose stands on the left so that it runs even after a failed transfer. It also flushes, so a
  // late write error counts as failure, and the file is closed before it is renamed or removed.
  ok = (std::fclose(file) == 0) && ok;
  if (ok) ok = replaceFile(partName, fileName);
  if (!ok) std::remove(partName);
  return ok;
}

}  // namespace platform
