#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files of the data folder. An empty folder or path stands for "keep nothing on disk".
namespace zerrow {

std::string DataPath(const std::string& folder, std::string_view name);

std::optional<std::string> ReadFile(const std::string& path);

// Creates the folder if need be. A kill at any moment leaves either the old or the new contents.
bool ReplaceFile(const std::string& path, std::string_view contents);

// Moves a file that cannot be used to a free name beside it, so that it is not overwritten.
bool SetFileAside(const std::string& path);

// The id kept at `path`, or else a new random one, kept there from now on. It has the given shape,
// with a hexadecimal digit for each 'x'.
std::string LoadOrCreateId(const std::string& path, std::string_view shape);

inline constexpr std::string_view kGuidShape = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";

}  // namespace zerrow
