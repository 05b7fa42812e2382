/*
 * Reads and replaces whole files, and keeps ids in them. A replacement is written to a draft and
 * then renamed over the target, while a file that could not be used is renamed out of the way
 * first. `LoadOrCreateId` combines all three steps.
 */
#include "platform/desktop/data_files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace zerrow {

namespace fs = std::filesystem;

std::string DataPath(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string() : (fs::path(folder) / name).string();
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

bool ReplaceFile(const std::string& path, std::string_view contents) {
  if (path.empty()) return true;
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);

  // Named after the process, in case two copies of the game share the folder.
  const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
  std::ofstream file(draft, std::ios::binary);
  file << contents;
  // Closed before the check, so that a failure to flush the last bytes shows in the stream's
  // state.
  file.close();
  if (file && std::rename(draft.c_str(), path.c_str()) == 0) return true;

  fs::remove(draft, error);
  fmt::print(stderr, "Cannot write {}\n", path);
  return false;
}

bool SetFileAside(const std::string& path) {
  std::error_code error;
  // With no file there is nothing to keep, which counts as success.
  if (!fs::exists(path, error)) return true;
  std::string aside = path + ".unreadable";
  // The first is named "x.unreadable", the next "x.unreadable-2", then "x.unreadable-3".
  for (int copy = 2; fs::exists(aside, error); ++copy) {
    aside = fmt::format("{}.unreadable-{}", path, copy);
  }
  fs::rename(path, aside, error);
  if (!error) fmt::print(stderr, "Cannot read {}; kept as {}\n", path, aside);
  return !error;
}

std::string LoadOrCreateId(const std::string& path, std::string_view shape) {
  std::string id;
  std::istringstream(ReadFile(path).value_or("")) >> id;
  // Only the length is compared, after `>>` has dropped the line break.
  if (id.size() == shape.size()) return id;

  // Not the game's random source: two installations must differ even when seeded alike.
  std::random_device entropy;
  id = shape;
  for (char& c : id) {
    // Other characters of the shape stay, such as the dashes and the "4" in `kGuidShape`.
    if (c == 'x') c = "0123456789abcdef"[entropy() % 16];
  }
  // If the old file cannot be moved, the new id is returned but not stored.
  if (SetFileAside(path)) ReplaceFile(path, id + "\n");
  return id;
}

}  // namespace zerrow
