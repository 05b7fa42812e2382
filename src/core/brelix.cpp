/*
 * Formats numbers for display, writes coloured log lines and starts scene loads. Separators follow
 * the device language, asked for at each call. Each load made through LoadSceneAsync first stores
 * the active scene in previousScene, which LoadPreviousSceneAsync uses to go back.
 */
#include "core/brelix.h"

#include <fmt/core.h>

#include "platform/runtime/log.h"
#include "platform/runtime/scenes.h"
#include "platform/runtime/services.h"
#include "platform/services/dates.h"
#include "platform/services/device.h"

namespace zerrow {
namespace {

constexpr std::int64_t kThousand = 1'000;
constexpr std::int64_t kMillion = 1'000'000;

bool IsSpanishOrCatalan() {
  const std::string language = services().device->SystemLanguage();
  return language == "es" || language == "ca";
}

std::string GroupThousands(std::int64_t value, char separator) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. The strict
  // comparison keeps a separator from leading: -123456 becomes -123,456.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
    text.insert(at, 1, separator);
  }
  return text;
}

// At most one decimal, with halves rounded up.
std::string InUnits(std::int64_t value, std::int64_t unit) {
  const std::int64_t tenth = unit / 10;
  // With a unit of 1,000, 1,550 gives 15 tenths and a remainder of 50, which rounds to 16 and
  // prints 1.6; 1,960 rounds to 20 and prints 2.
  const std::int64_t tenths = value / tenth + (value % tenth >= tenth / 2 ? 1 : 0);
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return fmt::format("{}{}{}", tenths / 10, IsSpanishOrCatalan() ? ',' : '.', tenths % 10);
}

void Write(LogLevel level, Brelix::BrelixColor color, std::string_view message) {
  constexpr const char* kColorNames[] = {"red", "green", "blue", "yellow", "white"};
  const auto index = static_cast<std::size_t>(color);
  if (!*Brelix::canLog || index >= std::size(kColorNames)) return;
  WriteLog(level, fmt::format("<b><color={}>[{}]</color></b> {}", kColorNames[index],
                              FormatLocalTime(services().clock->Now()), message));
}

}  // namespace

std::string Brelix::IntToFormatString(std::int64_t value) {
  return GroupThousands(value, IsSpanishOrCatalan() ? '.' : ',');
}

std::string Brelix::IntToMinString(std::int64_t value, bool firstDecimal) {
  if (value < kThousand) return std::to_string(value);
  const std::int64_t unit = value < kMillion ? kThousand : kMillion;
  // Without the decimal the division truncates, so 1,999 becomes 1K.
  const std::string amount = firstDecimal ? InUnits(value, unit) : std::to_string(value / unit);
  return amount + (unit == kMillion ? "M" : "K");
}

std::string Brelix::DisplayLeadingZero(int num) {
  return num > 9 ? IntToFormatString(num) : "0" + std::to_string(num);
}

void Brelix::Log(std::string_view message, BrelixColor color) {
  Write(LogLevel::Info, color, message);
}

void Brelix::LogWarning(std::string_view message) { Write(LogLevel::Warning, Yellow, message); }

void Brelix::LogError(std::string_view message) { Write(LogLevel::Error, Red, message); }

// The name is taken by value because LoadPreviousSceneAsync may pass previousScene itself, which
// is overwritten before the load reads the name.
std::shared_ptr<const SceneLoad> Brelix::LoadSceneAsync(std::string sceneName) {
  previousScene = Scenes::ActiveName();
  return Scenes::LoadAsync(sceneName);
}

void Brelix::LoadPreviousSceneAsync() {
  // With no scene remembered yet, the active one is loaded again.
  LoadSceneAsync(previousScene->empty() ? Scenes::ActiveName() : *previousScene);
}

}  // namespace zerrow
