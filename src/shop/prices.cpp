/*
 * Writes a price as text, swaps its decimal point for the wanted mark and appends the store's
 * currency symbol.
 */
#include "shop/prices.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "core/game_manager.h"
#include "core/lookups.h"
#include "platform/runtime/services.h"
#include "platform/services/device.h"

namespace zerrow {
namespace {

constexpr std::string_view kCommaLanguages[] = {
    "bg", "cs", "da", "de", "el", "et", "eu", "fi", "fr", "gl", "hr", "hu", "id", "it", "lt",
    "lv", "nb", "nl", "pl", "pt", "ro", "ru", "sk", "sl", "sr", "sv", "tr", "uk", "vi"};

std::string PriceText(double price, char decimalMark) {
  // The default format gives the shortest digits that read back as the same number, without
  // padding: 4.50 becomes "4.5".
  std::string number = fmt::format("{}", price);
  std::ranges::replace(number, '.', decimalMark);
  return number + GameManager::instance().settings.store.currencySymbol;
}

}  // namespace

std::string PointPriceText(double price) { return PriceText(price, '.'); }

std::string LocalPriceText(double price) {
  const std::string language = services().device->SystemLanguage();
  // In Portuguese 4.99 starts with "4,99"; a language not listed keeps the point.
  return PriceText(price, Contains(kCommaLanguages, language) ? ',' : '.');
}

}  // namespace zerrow
