/*
 * Opens a file of arbitrary bytes as preferences, changes three keys, and opens it again to
 * compare. The input may already hold those keys with other types.
 */
#include <fstream>

#include "platform/desktop/data_files.h"
#include "platform/desktop/file_preferences.h"
#include "tests/support/temp_folder.h"
#include "tools/fuzz/targets.h"

namespace zerrow::fuzz {
namespace {

// The one key that the cases hold and nothing changes.
constexpr char kKept[] = "kept";

}  // namespace

void PreferencesFile(std::string_view input) {
  const TempFolder folder;
  const std::string path = folder / "preferences.json";
  std::ofstream(path, std::ios::binary) << input;

  FilePreferences first(path);
  // Checked before the first change, while the bytes must still be in place or set aside under the
  // other name.
  Require(ReadFile(path) == input || ReadFile(path + ".unreadable") == input,
          "opening the file never loses it");
  first.SetLong("number", INT64_MIN);
  first.SetString("text", "¡ñ!");
  first.DeleteKey("gone");

  // `first` is still alive here, so its changes must have reached the file without waiting for its
  // destructor.
  const FilePreferences second(path);
  Require(second.GetLong("number") == INT64_MIN && second.GetString("number").empty() &&
              second.GetString("text") == "¡ñ!" && !second.HasKey("gone"),
          "changes outlive the run");
  Require(second.GetLong(kKept) == first.GetLong(kKept) &&
              second.GetString(kKept) == first.GetString(kKept),
          "other keys stay as they were");
}

}  // namespace zerrow::fuzz
