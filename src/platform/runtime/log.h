#pragma once

#include <functional>
#include <string_view>

namespace zerrow {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void WriteLog(LogLevel level, std::string_view line);

// Lines go to standard error until another sink is set; an empty one drops them. Returns the sink
// that it replaces.
LogSink SetLogSink(LogSink sink);

}  // namespace zerrow
