#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/game_test.h"

namespace zerrow {

// Gets the whole game into a minigame, and out of it again.
class MinigameTest : public GameTest {
 protected:
  explicit MinigameTest(HeadlessOptions options = {}) : GameTest(std::move(options)) {}

  // What the player has been paid since the winning spin.
  struct Winnings {
    std::int64_t coins = 0;
    std::int64_t bonos = 0;

    bool operator==(const Winnings&) const = default;
    friend void PrintTo(const Winnings& won, std::ostream* out) {
      *out << won.coins << " coins and " << won.bonos << " bonos";
    }
  };

  // Before the first frame.
  void SetMuted(bool muted);

  // Spins the backend's forced `outcome` and stops the roulette, up to the minigame's scene.
  void Win(const std::string& outcome, const std::string& scene);
  // Back in the slot, collects every gamble until a new spin is on offer. The balances on screen
  // must then be the backend's.
  Winnings Collect();

  // Straight into the scene behind the curtain, with a hand-made draw in JSON; from the start of a
  // run or from any scene. The backend knows nothing of it, so the pick gets a made-up reply.
  void Stage(const std::string& scene, const std::string& draw, double replyDelay = 0);
  // Lets a staged draw run out, and checks that the scene gave it up in good order.
  void ExpectAbandoned();

  // The bodies of the picks posted since `Win` or `Stage`.
  std::vector<std::string> Picks();
  // The one body expected, given its last field: R"("turn":2)".
  std::vector<std::string> OnePick(const std::string& field) const;

  // The draw as the minigame received it.
  const MiniGamePlayResult& draw() const { return _prize.play; }
  // The digits of the text at that path.
  std::int64_t NumberAt(std::string_view path) const;
  // A prize as the games write it, such as "2,5K" or "16"; coins or bonos by the icon at `icon`.
  Winnings PrizeAt(std::string_view value, std::string_view icon = {}) const;

 private:
  void NoteEntry();

  MinigamePrize _prize;
  std::string _playId;
  Winnings _balanceAfterSpin;
};

// The same, run with the sound on and muted.
class MinigameSoundTest : public MinigameTest, public testing::WithParamInterface<bool> {
 public:
  static std::string Name(const testing::TestParamInfo<bool>& info) {
    return info.param ? "Muted" : "SoundOn";
  }

 protected:
  MinigameSoundTest() { SetMuted(GetParam()); }
};

}  // namespace zerrow
