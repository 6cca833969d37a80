// What both web clients share: the success range, the checks on a body to post, and the answer written
// complete or not at all.
#pragma once

#include <cstdio>

namespace platform {

bool successStatus(long status);

// A body postToFile may send: at most kHttpMaxUploadBytes, and bytes to read when it is not empty.
bool uploadAcceptable(const unsigned char* body, long size);

// Runs transfer into a temporary sibling of fileName ("name.part"), which replaces fileName only when the
// transfer says the whole answer arrived and the file closed cleanly; otherwise it is removed and fileName
// is left as it was.
using BodyTransfer = bool (*)(FILE* file, const void* request);
bool transferToFile(const char* fileName, BodyTransfer transfer, const void* request);

}  // namespace platform
