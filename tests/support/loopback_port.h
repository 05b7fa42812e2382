/*
 * Plays a scripted TCP server inside the test's own thread. The constructor binds a port without
 * listening, Listen opens it, and Received accepts and reads without blocking, so a test calls it
 * repeatedly while the client works. Answer replies to the connection that Received last read
 * from, so it needs such a read before it.
 */
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zerrow {

// A loopback port that refuses connections until it listens, and then says only what it is told.
class LoopbackPort {
 public:
  LoopbackPort() {
    // The zeroed port asks the kernel for a free one, and getsockname then tells which it chose.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _number = ntohs(address.sin_port);
  }

  LoopbackPort(const LoopbackPort&) = delete;
  LoopbackPort& operator=(const LoopbackPort&) = delete;

  ~LoopbackPort() {
    HangUp();
    close(_socket);
  }

  int number() const { return _number; }

  void Listen() const { listen(_socket, 8); }

  std::string Url(const std::string& scheme = "http") const {
    return scheme + "://127.0.0.1:" + std::to_string(_number) + "/";
  }

  // Takes in what has come, on any connection.
  const std::string& Received() {
    for (int peer; (peer = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
      _peers.push_back(peer);
    }
    char bytes[4096];
    for (const int peer : _peers) {
      // Ends both when the peer has closed, with 0, and when nothing more is waiting, with -1.
      for (ssize_t count; (count = read(peer, bytes, sizeof bytes)) > 0;) {
        _received.append(bytes, count);
        _speaker = peer;
      }
    }
    return _received;
  }

  void Answer(std::string_view text) {
    // What came before the answer is forgotten, so the next Received holds only what follows it.
    _received.clear();
    // Without MSG_NOSIGNAL, a peer that has already closed could end the whole process with
    // SIGPIPE.
    send(_speaker, text.data(), text.size(), MSG_NOSIGNAL);
  }

  void HangUp() {
    // The list is emptied as it is taken, so the destructor does not close the same descriptors
    // again.
    for (const int peer : std::exchange(_peers, {})) close(peer);
  }

 private:
  int _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int _number = 0;
  std::vector<int> _peers;
  int _speaker = -1;
  std::string _received;
};

}  // namespace zerrow
