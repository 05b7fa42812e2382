/*
 * Checks how a configuration file is turned into settings, and how a bad one is reported. The
 * tests write a complete good file with one piece replaced, load it and look at the result or the
 * error. The file sits in a temporary folder owned by the fixture.
 */
#include "app/config.h"

#include <gmock/gmock.h>

#include "platform/desktop/data_files.h"
#include "tests/support/temp_folder.h"

namespace zerrow {
namespace {

class Config : public testing::Test {
 protected:
  // Loads a good file with one piece of its text replaced.
  AppConfig LoadWith(const std::string& piece, const std::string& replacement) {
    std::string text = R"({"environment":"DEV","gameName":"g","apiKey":"the-key",
        "backend":{"source":"s","domain":"d","integrationUrl":"https://int/api"},
        "challenges":{"DEV":"https://c-dev/","INT":"https://c-int/"},
        "pushHost":{"DEV":"p-dev","INT":"p-int"}})";
    // Just the first match is replaced, so "DEV" changes the environment and not the keys further
    // on. The piece must occur in the text, or replace throws.
    ReplaceFile(file, text.replace(text.find(piece), piece.size(), replacement));
    return AppConfig::Load(file);
  }

  // Declared before the file path, which is built from it.
  TempFolder folder;
  const std::string file = folder / "config.json";
};

TEST_F(Config, TakesTheAddressesOfItsEnvironment) {
  const GameConfig game = LoadWith("DEV", "INT").game;
  EXPECT_EQ(game.environment, APIType::INT);
  // The file has no slash at the end of this address, so loading must add one; the challenges
  // address already has its own.
  EXPECT_EQ(game.integrationUrl, "https://int/api/");
  EXPECT_EQ(game.challengesUrl, "https://c-int/");
  EXPECT_EQ(game.pushHost, "p-int");
}

TEST_F(Config, FindsTheCertificateBesideItself) {
  // An empty file will do, but it must exist: a missing certificate is one of the failures tested
  // below.
  ReplaceFile(folder / "ca.pem", "");
  EXPECT_EQ(LoadWith("{", R"({"caFile":"ca.pem",)").caFile, folder / "ca.pem");
}

TEST_F(Config, TheForcedOutcomeToolIsOnRequestAndNeverInProduction) {
  // Replacing the brace by itself leaves the good file unchanged, which tests the default.
  EXPECT_FALSE(LoadWith("{", "{").game.ShowsForcedOutcomeTool());
  GameConfig game = LoadWith("{", R"({"forcedOutcomeTool":true,)").game;
  EXPECT_TRUE(game.ShowsForcedOutcomeTool());
  // Changed after loading, so the answer must depend on the environment at the time of asking.
  game.environment = APIType::PRO;
  EXPECT_FALSE(game.ShowsForcedOutcomeTool());
}

TEST_F(Config, SaysInOneLineWhatIsWrong) {
  using namespace testing;
  // A message must name the file and the reason, stay on one line and not give away the key.
  const auto fails = [this](const char* reason) {
    return ThrowsMessage<ConfigError>(
        AllOf(HasSubstr(file), HasSubstr(reason), Not(HasSubstr("\n")), Not(HasSubstr("the-key"))));
  };
  // Has to come first, while no file has been written yet.
  EXPECT_THAT([&] { AppConfig::Load(file); }, fails("cannot read"));

  // Each case breaks one thing. Dropping one of the two closing braces leaves the object open, and
  // PRO is a valid environment for which the file has no challenges address.
  const struct {
    const char *piece, *replacement, *reason;
  } cases[] = {
      {"}}", "}", "not a JSON object"},
      {"DEV", "dev", "must be PRO, DEV or INT"},
      {"DEV", "PRO", "\"challenges.PRO\" is missing"},
      {"apiKey", "key", "\"apiKey\" is missing"},
      {"\"g\"", "[]", "\"gameName\" has the wrong type"},
      {"https://c-dev", "http://c-dev", "must begin with https://"},
      {"{", R"({"caFile":"none.pem",)", "none.pem"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { LoadWith(entry.piece, entry.replacement); }, fails(entry.reason));
  }
}

}  // namespace
}  // namespace zerrow
