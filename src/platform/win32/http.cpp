// GET and POST requests through WinINet with time-outs, a body limit and a complete-or-nothing result file.
#include <windows.h>
// After windows.h, which it needs.
#include <wininet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/http.h"
#include "platform/http_result.h"

namespace platform {

namespace {

constexpr int kUrlPartSize = 2048;
constexpr int kChunkBytes = 4096;
constexpr char kUserAgent[] = "kiv";
// No cache (the query holds the access token and the board must be fresh), no redirects, no cookies
// and never a dialog.
constexpr DWORD kRequestFlags = INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_RELOAD |
                                INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_AUTO_REDIRECT |
                                INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;

// Closes a WinINet handle when it leaves scope.
struct Handle {
  HINTERNET h = nullptr;
  ~Handle() {
    if (h) InternetCloseHandle(h);
  }
};

constexpr char kBodyHeaders[] = "Content-Type: application/octet-stream\r\n";

// One request: the method, the URL and an optional body (none for GET) with its headers.
struct Request {
  const char* method;
  const char* url;
  const void* body;
  DWORD bodyBytes;
  const char* headers;
};

struct UrlParts {
  char host[kUrlPartSize];
  char path[kUrlPartSize];
  INTERNET_PORT port;
  bool secure;
};

bool splitUrl(const char* url, UrlParts& parts) {
  char extra[kUrlPartSize];
  URL_COMPONENTSA c{};
  c.dwStructSize = sizeof c;
  c.lpszHostName = parts.host;
  c.dwHostNameLength = sizeof parts.host;
  c.lpszUrlPath = parts.path;
  c.dwUrlPathLength = sizeof parts.path;
  c.lpszExtraInfo = extra;
  c.dwExtraInfoLength = sizeof extra;
  if (!InternetCrackUrlA(url, 0, 0, &c)) return false;
  if (c.nScheme != INTERNET_SCHEME_HTTP && c.nScheme != INTERNET_SCHEME_HTTPS) return false;
  // The query string travels with the path.
  if (std::strlen(parts.path) + std::strlen(extra) >= sizeof parts.path) return false;
  std::strcat(parts.path, extra);
  parts.port = c.nPort;
  parts.secure = c.nScheme == INTERNET_SCHEME_HTTPS;
  return true;
}

// On every handle: some WinINet versions read the limits from the handle the call is made on.
void setTimeouts(HINTERNET handle) {
  DWORD connect = kHttpConnectTimeoutMs;
  DWORD transfer = kHttpTransferTimeoutMs;
  InternetSetOptionA(handle, INTERNET_OPTION_CONNECT_TIMEOUT, &connect, sizeof connect);
  InternetSetOptionA(handle, INTERNET_OPTION_SEND_TIMEOUT, &transfer, sizeof transfer);
  InternetSetOptionA(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, &transfer, sizeof transfer);
}

bool answeredSuccess(HINTERNET request) {
  DWORD status = 0;
  DWORD size = sizeof status;
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
    return false;
  return successStatus(static_cast<long>(status));
}

// The announced body length, or -1 when the answer gives none.
long long announcedLength(HINTERNET request) {
  char text[32];
  DWORD size = sizeof text;
  if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, text, &size, nullptr)) return -1;
  return std::strtoll(text, nullptr, 10);
}

// Copies the body into the file within the whole request's time limit and the body limit; true when the
// whole body arrived.
bool readBody(HINTERNET request, FILE* file, ULONGLONG deadline) {
  const long long expected = announcedLength(request);
  if (expected > kHttpMaxBodyBytes) return false;
  char chunk[kChunkBytes];
  long long written = 0;
  for (;;) {
    if (GetTickCount64() > deadline) return false;
    DWORD got = 0;
    if (!InternetReadFile(request, chunk, sizeof chunk, &got)) return false;
    if (got == 0) break;
    written += got;
    if (written > kHttpMaxBodyBytes || std::fwrite(chunk, 1, got, file) != got) return false;
  }
  return expected < 0 || written == expected;
}

// Runs the request into the open file; true for a complete 2xx body.
bool transfer(FILE* file, const void* what) {
  const Request& r = *static_cast<const Request*>(what);
  const ULONGLONG deadline = GetTickCount64() + kHttpTransferTimeoutMs;
  UrlParts parts{};
  if (!splitUrl(r.url, parts)) return false;
  Handle session{InternetOpenA(kUserAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0)};
  if (!session.h) return false;
  setTimeouts(session.h);
  Handle connection{
      InternetConnectA(session.h, parts.host, parts.port, nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0)};
  if (!connection.h) return false;
  setTimeouts(connection.h);
  const DWORD flags = kRequestFlags | (parts.secure ? INTERNET_FLAG_SECURE : 0);
  Handle request{HttpOpenRequestA(connection.h, r.method, parts.path, nullptr, nullptr, nullptr, flags, 0)};
  if (!request.h) return false;
  setTimeouts(request.h);
  // WinINet adds the Content-Length of a body itself.
  const DWORD headerBytes = r.headers ? static_cast<DWORD>(std::strlen(r.headers)) : 0;
  if (!HttpSendRequestA(request.h, r.headers, headerBytes, const_cast<void*>(r.body), r.bodyBytes))
    return false;
  if (GetTickCount64() > deadline || !answeredSuccess(request.h)) return false;
  return readBody(request.h, file, deadline);
}

}  // namespace

bool downloadToFile(const char* url, const char* fileName) {
  const Request request{"GET", url, nullptr, 0, nullptr};
  return transferToFile(fileName, transfer, &request);
}

bool postToFile(const char* url, const unsigned char* body, long size, const char* fileName) {
  if (!uploadAcceptable(body, size)) return false;
  const Request request{"POST", url, body, static_cast<DWORD>(size), kBodyHeaders};
  return transferToFile(fileName, transfer, &request);
}

}  // namespace platform
