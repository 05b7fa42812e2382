/*
 * Runs the curl-backed HTTP client against a loopback socket whose side of the talk each test
 * plays by hand. Send forgets the last response and starts a request, AwaitRequest polls the
 * client until the port has received a given ending, Answer or HangUp acts as the server, and
 * AwaitEnd polls until the callback has stored a response. The order matters: a test waits for the
 * request before it answers.
 */
#include "platform/desktop/curl_http_client.h"

#include <gmock/gmock.h>

#include "tests/support/loopback_port.h"
#include "tests/support/real_time.h"

namespace zerrow {
namespace {

using testing::HasSubstr;

constexpr char kEmptyReply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n";

class CurlClient : public testing::Test {
 protected:
  HttpClient::RequestId Send(HttpRequest request) {
    response.reset();
    return client->Send(std::move(request), [this](const HttpResponse& ended) {
      // Send has emptied the response, so it can be filled here only if this request has already
      // called back.
      EXPECT_FALSE(response) << "a second callback";
      response = ended;
    });
  }

  // A test that sends a body passes the body as the ending. The default, the blank line after the
  // headers, would not match then.
  std::string AwaitRequest(std::string_view ending = "\r\n\r\n") {
    EXPECT_TRUE(PollUntil(*client, [&] { return port.Received().ends_with(ending); }));
    return port.Received();
  }

  HttpState AwaitEnd() {
    EXPECT_TRUE(PollUntil(*client, [&] { return response.has_value(); }));
    return response.value().state;
  }

  std::unique_ptr<HttpClient> client = std::make_unique<CurlHttpClient>();
  LoopbackPort port;
  std::optional<HttpResponse> response;
};

TEST_F(CurlClient, CarriesVerbHeadersAndBodyBothWays) {
  port.Listen();
  // The line break in the value of One must vanish, or "Forged: x" would become a header of its
  // own. The encoded dots must arrive as written, not resolved as a parent folder.
  Send({HttpMethod::Post,
        port.Url() + "a/%2E%2E/b",
        {{"One", "1\r\nForged: x"}, {"Two", ""}},
        "{ñ}"});
  const std::string request = AwaitRequest("\r\n\r\n{ñ}");
  EXPECT_TRUE(request.starts_with("POST /a/%2E%2E/b HTTP/1.1\r\n")) << request;
  EXPECT_THAT(request, HasSubstr("\r\nOne: 1Forged: x\r\nTwo:\r\n"));

  port.Answer("HTTP/1.1 403 No\r\nbuildversion: 7\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(AwaitEnd(), HttpState::Finished);
  EXPECT_EQ(response->status, 403);
  EXPECT_EQ(response->body, "{}");
  EXPECT_EQ(FindHeader(response->headers, "BuildVersion"), "7");

  Send({HttpMethod::Delete, port.Url()});
  EXPECT_TRUE(AwaitRequest().starts_with("DELETE / "));
}

TEST_F(CurlClient, TellsRefusedFromSilentFromSlow) {
  Send({.url = port.Url()});
  EXPECT_EQ(AwaitEnd(), HttpState::Error);

  port.Listen();
  // Nothing answers the TLS handshake, which counts as part of connecting, so the 0.2 second limit
  // ends this one.
  Send({.url = port.Url("https"), .connectTimeoutSeconds = 0.2});
  EXPECT_EQ(AwaitEnd(), HttpState::ConnectionTimedOut);

  Send({.url = port.Url(), .totalTimeoutSeconds = 1});
  AwaitRequest();
  // Only four of the nine promised bytes come, and the part that did come is not handed over.
  port.Answer("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
  EXPECT_EQ(AwaitEnd(), HttpState::TimedOut);
  EXPECT_EQ(response->body, "");
}

TEST_F(CurlClient, NeverRepeatsAPostWhoseConnectionDies) {
  port.Listen();
  // This first exchange leaves a connection open for reuse. libcurl may resend a request by itself
  // when a reused connection dies before any reply, which for a POST could do the work twice.
  Send({.url = port.Url()});
  AwaitRequest();
  port.Answer(kEmptyReply);
  ASSERT_EQ(AwaitEnd(), HttpState::Finished);

  Send({.method = HttpMethod::Post, .url = port.Url(), .body = "spin", .totalTimeoutSeconds = 3});
  const std::string once = AwaitRequest("spin");
  port.HangUp();
  EXPECT_EQ(AwaitEnd(), HttpState::Error);
  EXPECT_EQ(port.Received(), once);
}

TEST_F(CurlClient, AnAbortEndsTheRequestOnceAtTheNextPoll) {
  port.Listen();
  const auto id = Send({.url = port.Url()});
  AwaitRequest();
  client->Abort(id);
  // A second abort of the same request must not bring a second callback.
  client->Abort(id);
  EXPECT_FALSE(response);
  EXPECT_EQ(AwaitEnd(), HttpState::Aborted);
}

}  // namespace
}  // namespace zerrow
