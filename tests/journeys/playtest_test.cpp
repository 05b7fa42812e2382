/*
 * Checks the text commands through which a tool can play the game, and that everything the game is
 * built from can be loaded. The first tests send command lines to Commands and read the JSON
 * answers. The later ones go over the tables of scenes and templates and the folder of drawings,
 * so a new entry is covered without a change here.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/runtime/assets.h"
#include "scenes/theme.h"
#include "tests/support/game_test.h"
#include "tests/support/runtime_test.h"
#include "tools/playtest/commands.h"

namespace zerrow {
namespace {

using Json = nlohmann::json;

class PlaytestTest : public GameTest {
 protected:
  Json Ask(const std::string& line) { return Json::parse(commands.Answer(line)); }

  Commands commands{game, {}};
};

TEST_F(PlaytestTest, ANewPlayerIsWalkedToTheSlotByWhatLookShows) {
  Ask("wait 10");
  const Json home = Ask("look");
  EXPECT_EQ(home["scene"], "Home");
  EXPECT_EQ(home["popup"], "DAILY");
  // The popup's button is the one control listed; those behind the dimmer can't be reached and so
  // are left out.
  ASSERT_EQ(home["controls"].size(), 1u);

  // The popup's dimmer takes a touch meant for what lies behind it.
  Ask("tap TopBar/Shop");
  const Json& claim = home["controls"][0];
  // Touches by the coordinates that look gave, 20 to the side and down, with press and release as
  // two commands.
  Ask(fmt::format("down {} {}", claim["x"].get<int>() + 20, claim["y"].get<int>() + 20));
  Ask("up");
  Ask("wait 6");
  Ask("tap Play");
  Ask("wait 3");

  const Json slot = Ask("look");
  EXPECT_EQ(slot["scene"], "Main");
  EXPECT_EQ(slot["popup"], nullptr);
  EXPECT_EQ(slot["status"], "NORMAL");
  // The bank is a plain number here, while the label below carries the game's separators.
  EXPECT_EQ(slot["bank"], 105000);
  EXPECT_THAT(slot["labels"].dump(), testing::HasSubstr("105.000"));
}

TEST_F(PlaytestTest, ABadCommandGetsAnErrorAndTakesNoTime) {
  // Covers an unknown word, missing, negative, non-finite and non-numeric arguments, an unknown
  // control and a folder that doesn't exist.
  for (const char* line : {"dance", "wait", "wait -1", "wait nan", "tap", "tap Nowhere", "down 5",
                           "move a b", "focus maybe", "shot /no/such/folder.png", "autoplay x"}) {
    EXPECT_TRUE(Ask(line).contains("error")) << line;
  }
  // Not one frame has run, so even the bad waits were turned down before the game moved.
  EXPECT_EQ(game.frames(), 0u);
}

// A builder throws for a picture or a sound that is missing.
TEST_F(PlaytestTest, EverySceneAndTemplateBuilds) {
  const Resources& resources = game.runtime().resources();
  for (const Resources::Table* table : {&resources.scenes(), &resources.templates()}) {
    for (const auto& [name, entry] : *table) EXPECT_NO_THROW(entry.BuildDormant()) << name;
  }
}

TEST_F(RuntimeTest, EveryDrawingOfTheGameShowsSomething) {
  constexpr Vec2 kScreen{54, 96};
  runtime.Resize(kScreen);
  Offscreen screen(kScreen);
  screen.DrawFrame();
  // Taken while nothing is drawn, as the colour to compare with. A drawing wholly in this colour
  // would count as empty.
  const Color ground = screen.PixelAt({});
  Image& image = theme::Stretched(canvas, "Drawing").Add<Image>();

  const std::filesystem::path art = AssetPath("art");
  for (const auto& file : std::filesystem::recursive_directory_iterator(art)) {
    if (!file.is_regular_file()) continue;
    // Sprites are named by their path below the art folder, without the extension.
    image.sprite = Sprite::Load(file.path().lexically_relative(art).replace_extension().string());
    screen.DrawFrame();
    int painted = 0;
    for (float y = 0; y < kScreen.y; ++y) {
      for (float x = 0; x < kScreen.x; ++x) painted += screen.PixelAt({x, y}) != ground;
    }
    EXPECT_GT(painted, 0) << file.path();
  }
}

}  // namespace
}  // namespace zerrow
