// GET and POST requests through libcurl with time-outs, body limits and a complete-or-nothing result file.
#include "platform/http.h"

#include <curl/curl.h>

#include <cstdio>

#include "platform/http_result.h"

namespace platform {

namespace {

constexpr char kUserAgent[] = "kiv";

struct BodySink {
  FILE* file;
  long written;
  bool failed;
};

// libcurl calls this for each piece of the body that arrives. Any return value other than the byte
// count it passed makes curl_easy_perform fail.
size_t writeBody(char* data, size_t size, size_t count, void* context) {
  BodySink& sink = *static_cast<BodySink*>(context);
  size_t bytes = size * count;
  // Checked before the write, so the file never grows past the limit: a body of exactly 1048576
  // bytes passes, and one more byte fails. The count is kept here because the answer need not
  // announce its length beforehand.
  if (sink.written + static_cast<long>(bytes) > kHttpMaxBodyBytes) sink.failed = true;
  if (!sink.failed && std::fwrite(data, 1, bytes, sink.file) != bytes) sink.failed = true;
  if (sink.failed) return 0;  // ends the transfer with an error
  sink.written += static_cast<long>(bytes);
  return bytes;
}

bool curlReady() {
  static bool initialised = false;
  static bool ok = false;
  // The first outcome is kept: after a failed start every later request fails at once without
  // another try.
  if (!initialised) {
    initialised = true;
    ok = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }
  return ok;
}

// One request: the URL and what a POST sends; an upload of size -1 means a GET.
struct Upload {
  const char* url;
  const unsigned char* body;
  long size;
};

void setOptions(CURL* curl, const char* url, BodySink& sink, const Upload& upload) {
  curl_easy_setopt(curl, CURLOPT_URL, url);
  if (upload.size < 0) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps only this pointer and does not copy the bytes, so the body must stay valid
    // until curl_easy_perform returns.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, upload.body);
    // The explicit size lets the body contain zero bytes; without it libcurl would measure the
    // body with strlen.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload.size));
  }
#if LIBCURL_VERSION_NUM >= 0x075500
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
  // A 3xx answer therefore ends the transfer with its own status, which successStatus then
  // refuses.
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its time-outs.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kHttpConnectTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kHttpTransferTimeoutMs);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kHttpMaxBodyBytes));
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
}

// Runs the transfer into the open file; true for a complete 2xx body.
bool transfer(FILE* file, const void* request) {
  const Upload& upload = *static_cast<const Upload*>(request);
  CURL* curl = curl_easy_init();
  if (!curl) return false;
  BodySink sink{file, 0, false};
  setOptions(curl, upload.url, sink, upload);
  // Sent as one request: no "Expect: 100-continue" round trip.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  if (upload.size >= 0) headers = curl_slist_append(headers, "Content-Type: application/octet-stream");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  CURLcode result = curl_easy_perform(curl);
  // The handle refers to this list during the transfer, so it is freed only after
  // curl_easy_perform.
  curl_slist_free_all(headers);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  // An error page such as a 404 also arrives with CURLE_OK, so the status must be checked as well.
  return result == CURLE_OK && !sink.failed && successStatus(status);
}

bool requestToFile(const Upload& upload, const char* fileName) {
  // curlReady comes first, so no temporary file is created when libcurl cannot start.
  return curlReady() && transferToFile(fileName, transfer, &upload);
}

}  // namespace

bool downloadToFile(const char* url, const char* fileName) {
  return requestToFile({url, nullptr, -1}, fileName);
}

bool postToFile(const char* url, const unsigned char* body, long size, const char* fileName) {
  if (!uploadAcceptable(body, size)) return false;
  // An empty POST may come with a null body. Given a null pointer, libcurl would ask its read
  // callback for the data, so an empty body points at this byte with size 0.
  static const unsigned char kEmpty[1] = {0};
  return requestToFile({url, size > 0 ? body : kEmpty, size}, fileName);
}

}  // namespace platform
