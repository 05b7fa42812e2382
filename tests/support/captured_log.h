/*
 * Swaps in a log sink that copies each line into a bounded queue, and puts the former sink back at
 * the end, so objects that overlap must end in the reverse order of their making.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/runtime/log.h"

namespace zerrow {

// Keeps the latest log lines while it lives, and prints the last few if the test has failed.
class CapturedLog {
 public:
  CapturedLog()
      : _previous(SetLogSink([this](LogLevel, std::string_view line) {
          if (_lines.size() == kKept) _lines.pop_front();
          _lines.emplace_back(line);
        })) {}

  ~CapturedLog() {
    // Goes first, so that no later line reaches a queue that is going away.
    SetLogSink(_previous);
    if (!testing::Test::HasFailure()) return;
    // Ten lines start at 0 and 5000 at 4975; without the minimum, the unsigned subtraction would
    // wrap for short logs.
    for (size_t i = _lines.size() - std::min(_lines.size(), kPrinted); i < _lines.size(); ++i) {
      std::printf("log: %.200s\n", _lines[i].c_str());
    }
  }

  int Count(std::string_view text) const {
    return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [text](const auto& line) {
      return line.find(text) != std::string::npos;
    }));
  }
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { _lines.clear(); }

 private:
  static constexpr size_t kKept = 5000;
  static constexpr size_t kPrinted = 25;

  // Declared before `_previous`, whose initializer installs the sink that writes here.
  std::deque<std::string> _lines;
  LogSink _previous;
};

}  // namespace zerrow
