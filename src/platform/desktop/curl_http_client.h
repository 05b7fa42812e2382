#pragma once

#include <map>
#include <memory>

#include "platform/services/callback_queue.h"
#include "platform/services/http_client.h"

namespace zerrow {

// HTTP and HTTPS over libcurl. Certificates are always verified, redirects are not followed, and
// a POST is never sent twice. Time-outs run on real time.
class CurlHttpClient final : public HttpClient {
 public:
  // Trusts the certificates in `caFile` when given one, else the system's.
  explicit CurlHttpClient(std::string caFile = {});
  ~CurlHttpClient() override;

  RequestId Send(HttpRequest request, Callback onDone) override;
  void Abort(RequestId id) override;
  void Poll() override;

 private:
  class Transfer;

  void Finish(RequestId id, HttpResponse response);

  std::string _caFile;
  void* _multi;  // A CURLM, which is how libcurl declares it.
  RequestId _lastId = 0;
  std::map<RequestId, std::unique_ptr<Transfer>> _transfers;
  CallbackQueue _finished;
};

}  // namespace zerrow
