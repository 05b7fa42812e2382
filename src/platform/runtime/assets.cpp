/*
 * Finds asset files relative to the running executable and reads them whole into strings.
 */
#include "platform/runtime/assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zerrow {

std::string AssetPath(std::string_view relative) {
  // Resolved once, on the first call: a program at /opt/game/bin/play has its assets in
  // /opt/game/share.
  static const std::filesystem::path share =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  return share / relative;
}

std::string ReadAsset(std::string_view relative) {
  const std::string path = AssetPath(relative);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

}  // namespace zerrow
