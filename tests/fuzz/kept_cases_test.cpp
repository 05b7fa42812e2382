/*
 * Feeds each kept fuzzing input back to its target and fails, naming the file, if that throws.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/desktop/data_files.h"
#include "tools/fuzz/targets.h"

namespace zerrow {
namespace {

void Replay(const char* folder, void (*target)(std::string_view)) {
  const auto cases = std::filesystem::path(ZERROW_FUZZ_CASES) / folder;
  for (const auto& file : std::filesystem::directory_iterator(cases)) {
    // The file is read inside the check, so one that cannot be read fails here too.
    EXPECT_NO_THROW(target(ReadFile(file.path()).value())) << file.path();
  }
}

TEST(FuzzCases, Replies) { Replay("replies", fuzz::Replies); }
TEST(FuzzCases, Hub) { Replay("hub", fuzz::Hub); }
TEST(FuzzCases, PreferencesFile) { Replay("preferences", fuzz::PreferencesFile); }

}  // namespace
}  // namespace zerrow
