#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/minigame_records.h"
#include "core/play_requests.h"
#include "platform/animation/tween.h"
#include "platform/services/json.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "shell/sound_cue.h"
#include "shell/tmp_manager.h"

namespace zerrow {

// The frame of the six minigames. When its scene starts, a minigame reads the draw that came with
// the winning spin, lifts the curtain and plays its intro. It ends by posting the player's pick and
// going back to the slot, which pays: the counters here only show what the draw says.
//
// A draw that cannot be played is logged, and the scene goes back to the slot with no pick posted.
class Minigame : public Component {
 public:
  Label* _instructions = nullptr;
  TMP_Manager::TMP_VALUES _tmpMonedasOn;  // for coins
  TMP_Manager::TMP_VALUES _tmpBonosOn;
  Sprite coinIcon;
  Sprite bonoIcon;

 protected:
  // Builds the views from `_playResult`. False when the draw cannot be played.
  virtual bool SetData() = 0;
  // Runs once the curtain has lifted.
  virtual Routine PlayIntroAnimation() = 0;

  // Empty when the draw's `turns` are missing or of another shape.
  template <class Turn>
  std::vector<Turn> ReadTurns() const {
    return json::Read<std::vector<Turn>>(_playResult.turns.text).value_or(std::vector<Turn>());
  }

  // From the line's present alpha.
  Tween FadeInInstructions();
  void ClearInstructions();

  // Prizes arrive as coins, bonos too.
  static int ToBonos(int amount);
  static std::string CoinsText(int amount);
  static std::string BonosText(int amount);
  void ShowPrize(Label& label, int amount, bool isBonos) const;
  void ShowPrize(Label& label, Image& icon, int amount, bool isBonos) const;

  static void ShowFrame(Image& image, const Sprite& frame);
  // Holds each frame for `seconds`, at its native size.
  static Routine PlayFrames(Image* image, std::vector<Sprite> frames, float seconds);
  static std::vector<Sprite> Backwards(const std::vector<Sprite>& frames);
  // Off and on again, `times` times, each state held for `seconds`.
  static Routine Blink(Graphic* graphic, int times, float seconds);

  static bool IsMuted();
  // Plays the clip into `_aSource`, and gives the wait for its end.
  Wait PlayToEnd(AudioClip clip);
  void Play(AudioClip clip) { _aSource = SoundCue::Play(clip); }
  // The wait for the jingle in `_aSource`, or for a pause in its place while muted.
  Wait UntilJingleOrPause() const;
  void StartMusic(AudioClip loop);
  void StopMusic();

  // Starts the send of a pick request whose pick field has been filled.
  template <class Request>
  void PostPick(Request request) {
    request.payLoad.playId = CurrentPlayId();
    StartRoutine(SendToServer(json::Write(request)));
  }
  // Leaves once the sound in `_aSource` and the send are both over.
  Routine LeaveWhenDone();
  static void Leave();

  MiniGamePlayResult _playResult;
  SoundCue _aSource;
  bool _isAnimating = true;  // the game's buttons are ignored
  bool _hasSentToServer = false;

 private:
  void Start() final;
  Routine Enter();
  static std::string CurrentPlayId();
  Routine SendToServer(std::string body);

  std::optional<int> _loopClipChannel;
};

}  // namespace zerrow
