/*
 * Takes a minigame from the start of its scene to the way back, and holds the text, sprite and
 * sound helpers that the games share. Enter has SetData build the views before the curtain lifts,
 * then runs the intro, and from there the game itself drives. `_aSource` is the sound last started
 * through Play, so a later Play changes what the next wait is for. LeaveWhenDone needs that sound
 * over and `_hasSentToServer` set, so a game that posts nothing has to set the flag itself.
 */
#include "minigames/minigame.h"

#include "core/api_commands.h"
#include "core/brelix.h"
#include "core/game_manager.h"
#include "core/scene_names.h"
#include "platform/animation/flash.h"
#include "platform/runtime/scenes.h"
#include "shell/audio_manager.h"
#include "shell/marquee_manager.h"

namespace zerrow {
namespace {

constexpr float kInstructionsFadeSeconds = 0.7f;
constexpr float kMutedJingleSeconds = 2;

}  // namespace

void Minigame::Start() { StartRoutine(Enter()); }

Routine Minigame::Enter() {
  const auto& minigame = GameManager::instance().gameStatus.slotPlayResult.minigame;
  // A copy, so a game can change it, as the gallery does with its bullets, and leave the status
  // alone.
  if (minigame) _playResult = minigame->play;
  const bool playable = minigame && SetData();

  // Also on the way out: the slot does not lift the curtain.
  co_await MarqueeManager::instance().FadeToWhite();
  if (playable) {
    co_await PlayIntroAnimation();
  } else {
    Brelix::LogError(Scenes::ActiveName() + ": the draw cannot be played");
    Leave();
  }
}

Tween Minigame::FadeInInstructions() { return Fade(*_instructions, 1, kInstructionsFadeSeconds); }

void Minigame::ClearInstructions() {
  // A fade still running would bring the alpha back up after it is cleared.
  KillTweens(*_instructions);
  _instructions->SetText("");
  _instructions->color.a = 0;
}

// The remainder is dropped: with a minimum bet of 20, 250 coins make 12 bonos.
int Minigame::ToBonos(int amount) { return amount / GameManager::instance().gameStatus.minBet(); }

std::string Minigame::CoinsText(int amount) { return Brelix::IntToMinString(amount, true); }

std::string Minigame::BonosText(int amount) { return Brelix::IntToFormatString(ToBonos(amount)); }

void Minigame::ShowPrize(Label& label, int amount, bool isBonos) const {
  TMP_Manager::UpdateFont(label, isBonos ? _tmpBonosOn : _tmpMonedasOn);
  label.SetText(isBonos ? BonosText(amount) : CoinsText(amount));
}

void Minigame::ShowPrize(Label& label, Image& icon, int amount, bool isBonos) const {
  ShowPrize(label, amount, isBonos);
  icon.sprite = isBonos ? bonoIcon : coinIcon;
}

void Minigame::ShowFrame(Image& image, const Sprite& frame) {
  image.sprite = frame;
  // Without this the frame would be drawn at the size of the one before.
  image.SetNativeSize();
}

// The frames are taken by value because the routine outlives the call, and Backwards hands it a
// temporary.
Routine Minigame::PlayFrames(Image* image, std::vector<Sprite> frames, float seconds) {
  for (const Sprite& frame : frames) {
    ShowFrame(*image, frame);
    co_await WaitSeconds(seconds);
  }
}

std::vector<Sprite> Minigame::Backwards(const std::vector<Sprite>& frames) {
  return {frames.rbegin(), frames.rend()};
}

Routine Minigame::Blink(Graphic* graphic, int times, float seconds) {
  return Flash(times, seconds, [graphic](bool lit) { graphic->SetEnabled(lit); });
}

bool Minigame::IsMuted() { return AudioManager::instance().isMute; }

Wait Minigame::PlayToEnd(AudioClip clip) {
  Play(clip);
  return _aSource.UntilOver();
}

Wait Minigame::UntilJingleOrPause() const {
  return IsMuted() ? WaitSeconds(kMutedJingleSeconds) : _aSource.UntilOver();
}

void Minigame::StartMusic(AudioClip loop) {
  // Only one channel is remembered, so a loop already running has to be stopped first or StopMusic
  // can no longer reach it.
  _loopClipChannel = AudioManager::instance().PlayClipInLoop(loop);
}

void Minigame::StopMusic() {
  if (_loopClipChannel) AudioManager::instance().StopClipLoop(*_loopClipChannel);
  // Forgotten, so that a second call does nothing.
  _loopClipChannel.reset();
}

std::string Minigame::CurrentPlayId() {
  return GameManager::instance().gameStatus.slotPlayResult.playId;
}

Routine Minigame::SendToServer(std::string body) {
  co_await GameManager::instance().apiManager.SendToServer(
      APICommands::PrepareMinigamePlay(std::move(body)), APIManager::GET_PLAY_RESULT);
  _hasSentToServer = true;
}

Routine Minigame::LeaveWhenDone() {
  co_await _aSource.UntilOver();
  co_await WaitUntil([this] { return _hasSentToServer; });
  Leave();
}

void Minigame::Leave() { Brelix::LoadSceneAsync(kMainScene); }

}  // namespace zerrow
