// The web client: a plain GET whose body is stored in a named file (libcurl).
#pragma once

namespace platform {

constexpr long kHttpConnectTimeoutMs = 3000;
// The whole request, connection included, ends after this long.
constexpr long kHttpTransferTimeoutMs = 5000;
constexpr long kHttpMaxBodyBytes = 1 << 20;

// Requests the http or https URL with GET and waits until the transfer has
// finished or timed out. True only for a 2xx answer whose whole body arrived;
// the body is then in fileName, written under a temporary name and renamed
// over it. On failure fileName is left as it was and nothing else remains.
// Redirects are not followed.
bool downloadToFile(const char* url, const char* fileName);

}  // namespace platform
