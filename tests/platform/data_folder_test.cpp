/*
 * Checks what the desktop platform keeps in its data folder: preferences, the ids of an
 * installation and the analytics log. Each test has a temporary folder of its own. Most read back
 * through a second object on the same path, so a value counts only if it reached the disk.
 */
#include <gmock/gmock.h>

#include "platform/desktop/data_files.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/local_services.h"
#include "tests/support/temp_folder.h"

namespace zerrow {
namespace {

class DataFolder : public testing::Test {
 protected:
  TempFolder folder;
  // The fixture does not create the folder "new", so the first write has to.
  const std::string file = folder / "new/preferences.json";
};

TEST_F(DataFolder, PreferencesAreOnDiskAfterEveryChange) {
  FilePreferences written(file);
  // Five billion does not fit in 32 bits.
  written.SetLong("sum", 5'000'000'000);
  written.SetString("text", "ñ\"\n");
  written.SetString("retyped", "1");
  // A key holds one value of one type: the number replaces the text, so reading it as text gives
  // the default.
  written.SetInt("retyped", 0);
  written.SetInt("gone", 1);
  written.DeleteKey("gone");

  const FilePreferences read(file);
  EXPECT_EQ(read.GetLong("sum"), 5'000'000'000);
  EXPECT_EQ(read.GetString("text"), "ñ\"\n");
  EXPECT_EQ(read.GetInt("retyped", 9), 0);
  EXPECT_EQ(read.GetString("retyped", "none"), "none");
  EXPECT_FALSE(read.HasKey("gone"));
}

TEST_F(DataFolder, AChangeNeverWritesIntoTheOldFile) {
  FilePreferences preferences(file);
  preferences.SetInt("a", 1);
  const auto before = ReadFile(file);
  // The hard link is a second name for the same file. Writing in place would change what both
  // names show, while putting a new file under the name leaves the old bytes with the link.
  std::filesystem::create_hard_link(file, folder / "old");
  preferences.SetInt("a", 2);
  EXPECT_EQ(ReadFile(folder / "old"), before);
  EXPECT_NE(ReadFile(file), before);
}

TEST_F(DataFolder, UnreadablePreferencesAreSetAsideEachTime) {
  // The first text is cut off, the second is valid JSON but no object. The second one set aside
  // gets a number, so it does not overwrite the first.
  for (const char* damage : {"{\"numbers\":", "[1]"}) {
    ReplaceFile(file, damage);
    FilePreferences(file).SetInt("a", 1);
    EXPECT_EQ(FilePreferences(file).GetInt("a"), 1);
  }
  EXPECT_EQ(ReadFile(file + ".unreadable"), "{\"numbers\":");
  EXPECT_EQ(ReadFile(file + ".unreadable-2"), "[1]");
}

TEST_F(DataFolder, AnInstallationKeepsItsOwnIds) {
  const std::string playerId = LocalPushService(folder.path()).playerId();
  EXPECT_THAT(playerId, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(LocalPushService(folder.path()).playerId(), playerId);
  EXPECT_NE(LocalPushService().playerId(), playerId);

  const std::string secureId = DesktopDevice({folder.path()}).SecureId();
  EXPECT_EQ(DesktopDevice({folder.path()}).SecureId(), secureId);
  EXPECT_NE(DesktopDevice().SecureId(), secureId);
}

TEST_F(DataFolder, TrackingLogsStayBounded) {
  LocalAnalyticsService analytics(folder.path());
  // This logs about three million bytes, far over the limit checked below, so old events have to
  // go, from the file and from memory.
  for (int i = 0; i < 1000; ++i) analytics.LogEvent("e", {{"v", std::string(3000, 'x')}});
  analytics.LogEvent("last", {{"v", "a\nb"}});
  const std::string text = ReadFile(folder / "analytics.log").value();
  EXPECT_LT(text.size(), 1'100'000u);
  // The line break inside the value is escaped, which keeps each event on one line.
  EXPECT_TRUE(text.ends_with("\nlast v=\"a\\nb\"\n"));
  EXPECT_LT(analytics.events().size(), 1000u);
}

}  // namespace
}  // namespace zerrow
