/*
 * Makes a uniquely named folder under the system's temporary directory and ties its life to the
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace zerrow {

// A new empty folder, removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    // Writes the chosen letters over the X's in place, so `_path` then names the real folder.
    if (!mkdtemp(_path.data())) throw std::runtime_error("cannot create " + _path);
  }
  // A copy would remove the same folder a second time, perhaps while the other still uses it.
  TempFolder(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(_path); }

  const std::string& path() const { return _path; }
  std::string operator/(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "zerrow-XXXXXX";
};

}  // namespace zerrow
