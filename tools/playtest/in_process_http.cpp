/*
 * Stands in for the network by giving each transfer a time at which it is due. Send only queues
 * the request and settles what will interfere with it. Poll does the rest as the clock passes
 * those times: Serve puts the request to the backend and sets the arrival of the response, and a
 * later pass, or the same one after a long step, calls back. The log keeps its own copy of each
 * request, tied to the transfer by id.
 */
#include "tools/playtest/in_process_http.h"

#include <algorithm>

namespace zerrow {
namespace {

constexpr TimeSpan kOneWay = FromSeconds(InProcessHttp::kLatencySeconds / 2);
constexpr TimeSpan kHeldPollRecheck = FromSeconds(0.2);

// An empty text is in every URL, so Logged("") returns the whole log.
bool UrlContains(const HttpRequest& request, std::string_view part) {
  return request.url.find(part) != std::string::npos;
}

HttpResponse Failure(HttpState state) { return {.state = state, .error = ToString(state)}; }

devserver::Request ForServer(const HttpRequest& request) {
  devserver::Request converted{ToString(request.method), request.url, {}, request.body};
  for (const auto& [name, value] : request.headers) converted.headers.emplace_back(name, value);
  return converted;
}

HttpResponse ForClient(devserver::Reply reply) {
  HttpResponse converted{.status = reply.status, .body = std::move(reply.body)};
  for (const auto& [name, value] : reply.headers) converted.headers.push_back({name, value});
  return converted;
}

}  // namespace

Interference Interference::Reply(int status, std::string body) {
  return {.reachesServer = false,
          .response = HttpResponse{.status = status, .body = std::move(body)}};
}

Interference Interference::Fail(HttpState state, bool afterServerActed) {
  return {.reachesServer = afterServerActed, .response = Failure(state)};
}

Interference Interference::Delay(double seconds) { return {.delaySeconds = seconds}; }

Interference Interference::Edit(std::function<void(HttpResponse&)> edit) {
  return {.edit = std::move(edit)};
}

HttpClient::RequestId InProcessHttp::Send(HttpRequest request, Callback onDone) {
  const RequestId id = ++_lastId;
  const DateTime now = _clock.Now();
  // Trimmed after the push, so a limit of 0 drops the entry at once. A request that has left the
  // log still gets its callback.
  _log.push_back({id, now, request});
  while (_log.size() > _logLimit) _log.pop_front();

  _transfers.push_back({.id = id,
                        .request = request,
                        .onDone = std::move(onDone),
                        .interference = InterferenceFor(request),
                        .deadline = now + FromSeconds(request.totalTimeoutSeconds),
                        .due = now + kOneWay});
  return id;
}

void InProcessHttp::Abort(RequestId id) {
  for (Transfer& transfer : _transfers) {
    if (transfer.id != id) continue;
    // The callback comes with the next Poll, not from here. A request not yet served never reaches
    // the server; one already served loses its reply. An id that has ended is ignored.
    transfer.response = Failure(HttpState::Aborted);
    transfer.due = _clock.Now();
  }
}

void InProcessHttp::Poll() {
  const DateTime now = _clock.Now();
  std::list<Transfer> ended;  // Set apart first, since a callback may send or abort.
  for (auto next = _transfers.begin(); next != _transfers.end();) {
    // Stepped on before the splice, which moves this element into the other list.
    const auto transfer = next++;
    if (!transfer->response && now >= transfer->due) Serve(*transfer, now);
    if (!transfer->response || now < transfer->due) {
      // Not ready yet. Past the deadline the time-out takes the place of a response still on its
      // way: polled each frame, a 30-second delay on a request allowed 20 ends after 20.
      if (now < transfer->deadline) continue;
      transfer->response = Failure(HttpState::TimedOut);
    }
    ended.splice(ended.end(), _transfers, transfer);
  }
  for (const Transfer& transfer : ended) {
    // Filled in before the callback, which may read the log or, by sending, change it.
    for (Exchange& exchange : _log) {
      if (exchange.id == transfer.id) exchange.response = transfer.response;
    }
    transfer.onDone(*transfer.response);
  }
}

void InProcessHttp::InterceptOnce(std::string urlPart, Interference interference) {
  _oneOffs.emplace_back(std::move(urlPart), std::move(interference));
}

std::vector<InProcessHttp::Exchange> InProcessHttp::Logged(std::string_view urlPart) const {
  std::vector<Exchange> found;
  for (const Exchange& exchange : _log) {
    if (UrlContains(exchange.request, urlPart)) found.push_back(exchange);
  }
  return found;
}

bool InProcessHttp::IsBusy() const {
  // Hub polls are held open while there is no news, so counting them would make the client look
  // busy nearly all the time.
  return std::ranges::any_of(_transfers, [](const Transfer& transfer) {
    return !UrlContains(transfer.request, "/signalr/");
  });
}

Interference InProcessHttp::InterferenceFor(const HttpRequest& request) {
  const auto oneOff = std::ranges::find_if(
      _oneOffs, [&](const auto& entry) { return UrlContains(request, entry.first); });
  // A matching one-off is used up, and the interceptor is not asked about that request. Among
  // several matches the earliest added goes first.
  if (oneOff == _oneOffs.end()) return _interceptor ? _interceptor(request) : Interference{};
  Interference interference = std::move(oneOff->second);
  _oneOffs.erase(oneOff);
  return interference;
}

// The times follow from when the request was due, not from this poll, so that a long step of the
// clock completes a request at once.
void InProcessHttp::Serve(Transfer& transfer, DateTime now) {
  const Interference& interference = transfer.interference;
  std::optional<HttpResponse> response = interference.response;
  if (interference.reachesServer) {
    devserver::Reply reply = _backend.Handle(ForServer(transfer.request));
    // Nothing to tell yet: no response is set, so Poll asks the backend again 0.2 seconds from
    // now, until the deadline. A reply that is to be replaced is not waited for.
    if (!response && reply.quiet) {
      transfer.due = now + kHeldPollRecheck;
      return;
    }
    if (!response) response = ForClient(std::move(reply));
  }
  transfer.response = response.value_or(Failure(HttpState::Error));
  if (interference.edit) interference.edit(*transfer.response);

  // Read after the edit, which may have changed the state and with it the time taken.
  const HttpState state = transfer.response->state;
  double seconds = interference.delaySeconds;
  if (state == HttpState::ConnectionTimedOut) seconds = transfer.request.connectTimeoutSeconds;
  if (state == HttpState::TimedOut) seconds = transfer.request.totalTimeoutSeconds;
  // Sent at 0, asked at 0.03, back at 0.06 seconds. A time-out on a request allowed 30 would be
  // due at 30.06, so the deadline in Poll ends it at 30.
  transfer.due += kOneWay + FromSeconds(seconds);
}

}  // namespace zerrow
