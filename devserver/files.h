#pragma once

#include <optional>
#include <string>

namespace devserver {

// Nothing when the file does not exist; throws when it does and cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file in one step, readable by its owner alone, and makes its folder if need be.
// Throws on failure, leaving the old content.
void WritePrivateFile(const std::string& path, const std::string& content);

}  // namespace devserver
