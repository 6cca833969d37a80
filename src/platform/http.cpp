// GET and POST requests through libcurl with time-outs, body limits and a complete-or-nothing result file.
#include "platform/http.h"

#include <curl/curl.h>

#include <cstdio>

namespace platform {

namespace {

constexpr int kPathSize = 512;
constexpr long kFirstSuccessStatus = 200;
constexpr long kLastSuccessStatus = 299;
constexpr char kPartSuffix[] = ".part";
constexpr char kUserAgent[] = "kiv";

struct BodySink {
  FILE* file;
  long written;
  bool failed;
};

size_t writeBody(char* data, size_t size, size_t count, void* context) {
  BodySink& sink = *static_cast<BodySink*>(context);
  size_t bytes = size * count;
  if (sink.written + static_cast<long>(bytes) > kHttpMaxBodyBytes) sink.failed = true;
  if (!sink.failed && std::fwrite(data, 1, bytes, sink.file) != bytes) sink.failed = true;
  if (sink.failed) return 0;  // ends the transfer with an error
  sink.written += static_cast<long>(bytes);
  return bytes;
}

bool curlReady() {
  static bool initialised = false;
  static bool ok = false;
  if (!initialised) {
    initialised = true;
    ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }
  return ok;
}

// What a POST sends; an empty upload means a GET.
struct Upload {
  const unsigned char* body;
  long size;
};

constexpr Upload kNoUpload = {nullptr, -1};

void setOptions(CURL* curl, const char* url, BodySink& sink, const Upload& upload) {
  curl_easy_setopt(curl, CURLOPT_URL, url);
  if (upload.size < 0) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, upload.body);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size));
  }
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kHttpConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kHttpTransferTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kHttpMaxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
}

// Runs the transfer into the open file; true for a complete 2xx body.
bool transfer(const char* url, FILE* file, const Upload& upload) {
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  BodySink sink{file, 0, false};
  setOptions(curl, url, sink, upload);
  // Sent as one request: no "Expect: 100-continue" round trip.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  if (upload.size >= 0) headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  CURLcode result = curl_easy_perform(curl);
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  return result == CURLE_OK && !sink.failed && status >= kFirstSuccessStatus && status <= kLastSuccessStatus;
}

// The request with its answer written to fileName's temporary name, renamed
// over fileName when it is complete.
bool requestToFile(const char* url, const char* fileName, const Upload& upload) {
  char partName[kPathSize];
  if (std::snprintf(partName, sizeof partName, "%s%s", fileName, kPartSuffix) >= kPathSize) return false;
  if (!curlReady()) return false;
  FILE* file = std::fopen(partName, "wb");
  if (!file) return false;
  bool ok = transfer(url, file, upload);
  ok = (std::fclose(file) == 0) && ok;
  if (ok) ok = std::rename(partName, fileName) == 0;
  if (!ok) std::remove(partName);
  return ok;
}

}  // namespace

bool downloadToFile(const char* url, const char* fileName) { return requestToFile(url, fileName, kNoUpload); }

bool postToFile(const char* url, const unsigned char* body, long size, const char* fileName) {
  if (size < 0 || size > kHttpMaxUploadBytes || (size > 0 && !body)) return false;
  static const unsigned char kEmpty[1] = {0};
  return requestToFile(url, fileName, Upload{size > 0 ? body : kEmpty, size});
}

}  // namespace platform
