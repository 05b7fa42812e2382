#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/run_scoped.h"

namespace zerrow {

struct SceneLoad;

// Depends on the platform alone.
inline namespace BrelixLibrary {

// Numbers for the player's eyes, the coloured log, and scene loads that remember the scene left.
class Brelix {
 public:
  enum class BrelixColor { Red, Green, Blue, Yellow, White };
  using enum BrelixColor;

  static inline RunScoped<bool> canLog{true};
  static inline RunScoped<std::string> previousScene;

  // 1,234,567, or 1.234.567 on a Spanish or Catalan device.
  static std::string IntToFormatString(std::int64_t value);
  // 950, 1K, 2M; with `firstDecimal` 1.5K, or 1,5K on a Spanish or Catalan device.
  static std::string IntToMinString(std::int64_t value, bool firstDecimal);
  static std::string DisplayLeadingZero(int num);

  static void Log(std::string_view message, BrelixColor color = Yellow);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  static std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string sceneName);
  static void LoadPreviousSceneAsync();
};

}  // namespace BrelixLibrary

// A flag as the log and the tracking services spell it.
constexpr const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace zerrow
