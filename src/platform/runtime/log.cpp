/*
 * Passes log lines to one replaceable sink shared by the whole program.
 */
#include "platform/runtime/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <utility>

namespace zerrow {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  const std::string text = fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], line);
  std::fwrite(text.data(), 1, text.size(), stderr);
}

LogSink& Sink() {
  // Built on first use, so logging works even while other static objects are being initialised.
  static LogSink sink = WriteToStandardError;
  return sink;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  // Calling an empty `std::function` would throw.
  if (Sink()) Sink()(level, line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(Sink(), std::move(sink)); }

}  // namespace zerrow
