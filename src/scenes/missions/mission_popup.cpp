/*
 * Builds the mission popup: a title, a clock, the minimum bet, a header that is one large button,
 * a progress bar and the list of challenges. BuildMissionPopup adds the MissionManager before
 * these parts, since some builders write into it or need its address. The clock, the progress bar
 * and the list each get a manager on their own node, and the panel keeps pointers to all three.
 */
#include "missions/clock_manager.h"
#include "missions/mission_manager.h"
#include "missions/mission_progress_manager.h"
#include "scenes/missions/mission_views.h"

namespace zerrow {
namespace {

constexpr Vec2 kBoardSize{1020, 1630};
constexpr Vec2 kHeaderSize{920, 256};
constexpr Vec2 kChestPosition{-316, 16};
constexpr float kHeaderTextX = 26;
constexpr float kHeaderTextWidth = 430;
constexpr float kHeaderRewardX = 348;

ClockManager& BuildClock(Node& board, Vec2 position) {
  Node& plate = theme::Plate(board, "Clock", {330, 84}, position);
  theme::Picture(plate, "Icon", "common/icon_clock", {-152, 0}, {88, 88});
  auto& clock = plate.Add<ClockManager>();
  clock.countDownTMP = &theme::Text(plate, "TimeLeft", "", {20, 0}, {236, 56}, 42);
  clock._expiredTimeText = "TERMINADA";
  clock._expiredTimeColor = Color::Hex(0xff7a6a);
  return clock;
}

Label& BuildMinimumBet(Node& board, Vec2 position) {
  Node& plate = theme::Plate(board, "MinimumBet", {540, 84}, position);
  theme::Text(plate, "Caption", "Apuesta mínima", {-104, 0}, {270, 56}, 38, theme::kBoldText);
  theme::Picture(plate, "Coin", "common/coin", {66, 0}, {50, 50});
  return theme::Text(plate, "MinBet", "", {168, 0}, {144, 56}, 42, theme::kGoldText);
}

void SetHeaderLooks(MissionManager& panel) {
  const auto card = [](CardLook look) { return CardSprite(look, kHeaderSize); };
  // Red, to stand apart from the challenges.
  panel._normalMissionImg = card(CardLook::Waiting)
                                .Recolored({{"#3f78dc", "#d8323f"},
                                            {"#1f4aa8", "#8f1220"},
                                            {"#8fb6f5", "#ffc933"},
                                            {"#14265a", "#560a16"}});
  // Caption and green button are painted into the sprite, and the press is taken by the whole
  // header. They are centred on the same x as the Texts node, so the two would overlap if shown
  // together.
  panel._completedMissionImg =
      card(CardLook::Ready)
          .WithCaption({"¡MISIÓN CUMPLIDA!",
                        theme::kWhiteText,
                        46,
                        {kHeaderTextX, 66},
                        {kHeaderTextWidth, 64}})
          .WithOverlay(theme::ButtonSprite(theme::Hue::Green, {400, 130}, "ABRIR COFRE"),
                       {kHeaderTextX, -34});
  panel._reedemedMissionImg = card(CardLook::Collected);
  panel._chestClosed = Sprite::Load("missions/chest_closed");
  panel._chestOpened = Sprite::Load("missions/chest_open");
}

Node& BuildGleam(Node& header) {
  // The window is 880 by 228, a little smaller than the header, so its mask cuts the gleam off
  // before the card's edge. The gleam is returned, not the window, because it is the part that
  // _brightTrans points to.
  Node& window = header.AddChild("Window", {0, 4}, kHeaderSize - Vec2{40, 28});
  window.Add<Mask>();
  return theme::Picture(window, "Gleam", "missions/gleam").node();
}

void BuildHeaderParts(Node& header) {
  Node& body = header.AddChild("Body");
  Node& texts = body.AddChild("Texts", {kHeaderTextX, 0});
  theme::Text(texts, "Name", "", {0, 62}, {kHeaderTextWidth, 64}, 48, theme::kGoldText);
  theme::Paragraph(texts, "Description", "", {0, -30}, {kHeaderTextWidth, 110}, 40,
                   theme::kBoldText);
  theme::Rays(body, kChestPosition, 300, theme::kGoldLight.WithAlpha(0.55f));
  theme::Picture(body, "Chest", Sprite(), kChestPosition, {246, 220});
  BuildSeal(body, kChestPosition + Vec2{72, -52}, 108);

  Node& prize = header.AddChild("Prize", {kHeaderRewardX, 0});
  theme::Picture(prize, "Coins", "hud/coin_stacks", {0, 44}, {166, 123});
  theme::Text(prize, "Reward", "", {0, -58}, {176, 72}, 62, theme::kGoldText);
}

void BuildHeader(Node& board, MissionManager& panel, Vec2 position) {
  // This comes first because the button below takes _normalMissionImg, which would still be unset.
  SetHeaderLooks(panel);
  Button& button = theme::PictureButton(board, "Mission", panel._normalMissionImg, position);
  button.pressedScale = 0.98f;
  // A white tint leaves colours unchanged, so the header doesn't fade while disabled.
  button.disabledTint = kWhite;
  Node& header = button.node();
  panel._header = &header;

  auto& bright = header.Add<ButtonBrightOnePress>();
  bright.scaleOnclick = true;
  bright._brightTrans = &BuildGleam(header);
  bright._brightSpeed = 0.9f;
  bright._scalingSize = {1.02f, 1.02f};
  panel._missionButtonBright = &bright;
  BuildHeaderParts(header);

  panel._chestOpensAC = AudioClip::Load("missions/chest");
  panel._chestAnimScale = {1.16f, 1.16f};
  panel._chestAnimSpeed = 0.5f;
  panel._chestWaitTime = 0.6f;
}

void BuildBullet(Node& bullet) {
  bullet.size = {76, 76};
  bullet.Add<Image>(Sprite::Load("missions/socket"));
}

MissionProgressManager& BuildProgress(Node& board, MissionManager& panel, Vec2 position) {
  constexpr float kWidth = MissionProgressManager::PROGRESS_BAR_MAX_WIDTH;
  Node& track =
      theme::Picture(board, "MissionProgress", "missions/bar_track", position, {kWidth + 12, 48})
          .node();
  // The bar starts with no width. With zero at the middle, a pivot of -0.5 is its left end, so a
  // growing width extends to the right only. The track is 12 wider than the full bar, leaving 6 at
  // each side.
  Node& bar = theme::Picture(track, "Bar", "missions/bar_fill", {-kWidth / 2, 0}, {0, 36}).node();
  bar.pivot = {-0.5f, 0};
  track.AddChild("Bullets", {0, 3}, {600, 0});
  // The chest is 118 wide and centred 44 past the bar's full length, so it covers the last 15
  // units.
  theme::Picture(track, "Goal", "missions/chest_closed", {kWidth / 2 + 44, 8}, {118, 105});

  auto& progress = track.Add<MissionProgressManager>();
  progress._missionManager = &panel;
  progress._itemTemplate = Template("Bullet", BuildBullet);
  progress._completedBullet =
      Sprite::Load("missions/socket").WithOverlay(Sprite::Load("common/star"), {0, 2}, {84, 84});
  return progress;
}

}  // namespace

void BuildMissionPopup(Node& root) {
  Node& board = RewardBoard(root, PopupManager::PopupType::MISSION, kBoardSize);
  auto& panel = root.Add<MissionManager>();
  panel._title = &theme::Title(board, "", {0, 796}, 800);
  // The clock spans x -441 to -111 and the bet plate -84 to 456, so the two share a line with 27
  // between them.
  panel._clockManager = &BuildClock(board, {-276, 680});
  panel._minBet = &BuildMinimumBet(board, {186, 680});
  BuildHeader(board, panel, {0, 500});
  panel._missionProgressManager = &BuildProgress(board, panel, {-44, 322});

  Node& well = theme::Inset(board, "Well", {936, 1020}, {0, -244});
  panel._challengesManager = &BuildChallengeList(well, {}, {920, 1000});

  panel._exitBtn = &theme::CloseButton(board);
  panel._exitBtn->node().localPosition.x -= 20;  // the board nearly fills a narrow screen
  panel._exitBtn->onClick.Bind(panel, &MissionManager::ExitBtnAction);
}

}  // namespace zerrow
