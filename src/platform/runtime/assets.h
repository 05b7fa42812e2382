#pragma once

#include <string>
#include <string_view>

namespace zerrow {

// Assets lie in ../share, seen from the program's own folder, whatever the working directory.
std::string AssetPath(std::string_view relative);

// Throws when the file cannot be read.
std::string ReadAsset(std::string_view relative);

}  // namespace zerrow
