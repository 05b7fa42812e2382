/*
 * Reads files whole, and replaces them by writing a draft beside the target and renaming it.
 */
#include "devserver/files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace devserver {

std::optional<std::string> ReadFile(const std::string& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WritePrivateFile(const std::string& path, const std::string& content) {
  // Made absolute first, because a bare file name has no parent path to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  // In the target's own folder, since a rename cannot cross file systems.
  std::string draft = path + ".XXXXXX";
  const int file = mkstemp(draft.data());  // Created with mode 0600.
  if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path);
  const bool whole = write(file, content.data(), content.size()) == std::ssize(content);
  // close comes first in the condition, so the file is closed even after a short write.
  if (close(file) != 0 || !whole) {
    std::filesystem::remove(draft);
    throw std::runtime_error("cannot write all of " + path);
  }
  std::filesystem::rename(draft, path);
}

}  // namespace devserver
