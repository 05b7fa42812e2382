/*
 * Runs HTTP requests side by side on one thread through a libcurl multi handle. `Send` sets up a
 * transfer and adds it to that handle, and `Poll` must be called repeatedly to move the data
 * along. A transfer that ends, or is aborted, leaves the map through `Finish`, which posts its
 * callback to a queue that `Poll` runs last. Callers thus get their response from `Poll`,
 * whichever way the request ended.
 */
#include "platform/desktop/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace zerrow {
namespace {

// 16 << 20 is 16,777,216 bytes. The limit applies to each response body.
constexpr std::size_t kMaxBodyBytes = 16 << 20;

long Milliseconds(double seconds) { return std::max(1L, std::lround(seconds * 1000)); }

// A proxy named in the environment cannot reach a server on this machine.
bool IsLoopback(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  if (curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
  // The text belongs to libcurl's allocator, so it is copied before it is freed.
  const std::string host = text;
  curl_free(text);
  return host == "127.0.0.1" || host == "localhost" || host.ends_with(".localhost");
}

}  // namespace

// One request, from its send until it is taken off the multi handle by being destroyed.
class CurlHttpClient::Transfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, Callback onDone, const std::string& caFile)
      : onDone(std::move(onDone)), _multi(multi), _request(std::move(request)) {
    Set(CURLOPT_URL, _request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https,http");
    // Keeps libcurl from resolving "/../" and "/./" in the path before sending it.
    Set(CURLOPT_PATH_AS_IS, 1L);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(_request.connectTimeoutSeconds));
    Set(CURLOPT_TIMEOUT_MS, Milliseconds(_request.totalTimeoutSeconds));
    Set(CURLOPT_ERRORBUFFER, _error);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_PREREQFUNCTION, &OnConnected);
    Set(CURLOPT_PREREQDATA, this);
    // An empty proxy name turns proxies off, even one set in the environment.
    if (IsLoopback(_request.url)) Set(CURLOPT_PROXY, "");
    if (!caFile.empty()) Set(CURLOPT_CAINFO, caFile.c_str());
    // With a bundle and no folder, libcurl parses the certificates once, not at each connection.
    Set(CURLOPT_CAPATH, nullptr);
    SetMethod();
    SetHeaders();
    // Added last, once every option is set. The transfer itself moves only when `Poll` performs
    // the multi handle.
    curl_multi_add_handle(_multi, _easy);
  }

  // The easy handle must leave the multi handle before it is cleaned up. The header list goes
  // last, as libcurl uses it without copying it.
  ~Transfer() {
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_slist_free_all(_headers);
  }

  // libcurl holds pointers to this object and its error buffer, so it must stay at one address.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool Uses(const CURL* easy) const { return _easy == easy; }

  HttpResponse TakeResponse(CURLcode result) {
    // This covers failures of the transfer only; a status such as 404 counts as CURLE_OK and is
    // returned with its headers and body. A time-out is sorted by whether the connection had been
    // made.
    if (result != CURLE_OK) {
      const HttpState timeOut = _isConnected ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
      return {.state = result == CURLE_OPERATION_TIMEDOUT ? timeOut : HttpState::Error,
              .error = _error[0] ? _error : curl_easy_strerror(result)};
    }
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    // Moves the body out, so a response can be taken once.
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));) {
      response.headers.push_back({header->name, header->value});
    }
    return response;
  }

  Callback onDone;

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(_easy, option, value);
  }

  void SetMethod() {
    if (_request.method == HttpMethod::Delete) Set(CURLOPT_CUSTOMREQUEST, "DELETE");
    if (_request.method != HttpMethod::Post) return;
    // The explicit size lets the body contain zero bytes, at which libcurl would otherwise stop.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    // libcurl does not copy this data, so `_request` has to outlive the transfer.
    Set(CURLOPT_POSTFIELDS, _request.body.data());
    // libcurl silently repeats a request whose reused connection dies, which would charge a spin
    // twice. It never does so on a connection of the request's own.
    Set(CURLOPT_FRESH_CONNECT, 1L);
    Set(CURLOPT_FORBID_REUSE, 1L);
  }

  // To libcurl, "Name:" leaves out a header of its own and "Name;" sends an empty one.
  void SetHeaders() {
    // Drops the "Expect: 100-continue" that libcurl may add to larger posts, which would hold the
    // body back while it waits for the server's answer.
    _headers = curl_slist_append(_headers, "Expect:");
    for (const auto& [name, value] : _request.headers) {
      std::string line = name + (value.empty() ? ";" : ": ");
      line += value;
      // A line break inside a value would start another header; "a\r\nB: c" is sent as "aB: c".
      std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
      _headers = curl_slist_append(_headers, line.c_str());
    }
    Set(CURLOPT_HTTPHEADER, _headers);
  }

  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->_body;
    // Refusing the bytes makes libcurl end the transfer with a write error, which `TakeResponse`
    // reports as `HttpState::Error`. The element size is always 1, so `count` alone is the number
    // of bytes.
    if (body.size() + count > kMaxBodyBytes) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  // libcurl calls this once the connection is ready and before it sends the request, so time spent
  // on name lookup or connecting still counts as not connected.
  static int OnConnected(void* self, char*, char*, int, int) {
    static_cast<Transfer*>(self)->_isConnected = true;
    return CURL_PREREQFUNC_OK;
  }

  CURLM* _multi;
  CURL* _easy = curl_easy_init();
  curl_slist* _headers = nullptr;
  HttpRequest _request;
  std::string _body;
  char _error[CURL_ERROR_SIZE] = {};
  bool _isConnected = false;
};

CurlHttpClient::CurlHttpClient(std::string caFile) : _caFile(std::move(caFile)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // The transfers go first, since each takes itself off the multi handle. Those still running are
  // dropped without calling their callbacks.
  _transfers.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

HttpClient::RequestId CurlHttpClient::Send(HttpRequest request, Callback onDone) {
  _transfers[++_lastId] =
      std::make_unique<Transfer>(_multi, std::move(request), std::move(onDone), _caFile);
  return _lastId;
}

void CurlHttpClient::Abort(RequestId id) { Finish(id, {.state = HttpState::Aborted}); }

void CurlHttpClient::Poll() {
  int count = 0;
  if (!_transfers.empty()) curl_multi_perform(_multi, &count);
  // `count` is only a place for libcurl's output. The lookup needs no check for a miss, because a
  // transfer leaves the map and the multi handle together.
  while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
    const auto done = std::find_if(_transfers.begin(), _transfers.end(), [&](const auto& entry) {
      return entry.second->Uses(message->easy_handle);
    });
    // The response is taken before `Finish` destroys the transfer it comes from.
    Finish(done->first, done->second->TakeResponse(message->data.result));
  }
  _finished.Run();
}

void CurlHttpClient::Finish(RequestId id, HttpResponse response) {
  // Taking the entry out of the map makes a second finish, or an abort of an unknown id, do
  // nothing, so a callback is posted at most once. The transfer is destroyed when `entry` goes out
  // of scope.
  const auto entry = _transfers.extract(id);
  if (entry.empty()) return;
  _finished.Post([onDone = std::move(entry.mapped()->onDone), response = std::move(response)] {
    if (onDone) onDone(response);
  });
}

}  // namespace zerrow
