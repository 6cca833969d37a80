// The web client: a plain GET, or a POST of a body, whose answer is stored in a named file (libcurl).
#pragma once

namespace platform {

constexpr long kHttpConnectTimeoutMs = 3000;
// The whole request, connection included, ends after this long.
constexpr long kHttpTransferTimeoutMs = 5000;
constexpr long kHttpMaxBodyBytes = 1 << 20;
// The largest body postToFile sends.
constexpr long kHttpMaxUploadBytes = kHttpMaxBodyBytes;

// Requests the http or https URL with GET and waits until the transfer has
// finished or timed out. True only for a 2xx answer whose whole body arrived;
// the body is then in fileName, written under a temporary name and renamed
// over it. On failure fileName is left as it was and nothing else remains.
// Redirects are not followed.
bool downloadToFile(const char* url, const char* fileName);

// The same request as downloadToFile, the same time-outs, limits and result
// file, but a POST whose body is the size bytes at body, sent with
// "Content-Type: application/octet-stream" and a Content-Length. False at once
// (nothing sent) when size is negative or above kHttpMaxUploadBytes.
bool postToFile(const char* url, const unsigned char* body, long size, const char* fileName);

}  // namespace platform
