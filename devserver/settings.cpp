/*
 * Builds the record that tells a client how the backend is set up: switches, bets, free coins,
 * offers and error texts. Only what comes from Settings can differ from one call to the next; the
 * rest is constant.
 */
#include "devserver/settings.h"

#include "devserver/wire.h"

namespace devserver {
namespace {

Json Message(KnownError key, const char* title, const char* text) {
  return {{"key", key}, {"value", {{"title", title}, {"message", text}}}};
}

// The client finds a message by its position, so these follow the order of KnownError.
Json Messages() {
  // A braced list of objects becomes a JSON array, which the lookup by position needs.
  return {
      Message(KnownError::NoCoins, "Faltan monedas", "No tienes monedas para esta apuesta."),
      Message(KnownError::NoBonos, "Faltan bonos", "No tienes bonos para esta apuesta."),
      Message(KnownError::BadBet, "Apuesta no válida", "Esta apuesta no está disponible."),
      Message(KnownError::OutOfStep, "Partida desfasada",
              "Tu partida ha cambiado. La recuperamos sin que pierdas nada."),
      Message(KnownError::IllegalChoice, "Jugada no válida", "Esta jugada no está permitida."),
  };
}

}  // namespace

// Positions in the list of bets are 1-based on the wire.
Json SettingsRecord(const Settings& settings) {
  // The address and the page are simply joined, so the address must not end in a slash.
  const Json mobile = {
      {"bets", kBets},
      {"recurringBonusInterval", SpanText(settings.bagSeconds)},
      {"recurringBonusPrize", kBagPrize},
      {"challengeSettings", {{"minBet", kMissionBetIndex + 1}, {"enable", settings.missions}}},
      {"videoAdsSettings",
       {{"enabled", settings.videoAds},
        {"playsInARow", kVideosInARow},
        {"prize", kVideoPrize},
        {"interval", SpanText(kVideoCooldown)},
        {"provider", "local"}}},
      {"crossSellingSettings",
       {{"enabled", settings.crossSelling}, {"storeUrl", settings.address + kStorePage}}},
  };
  // The list of bets is sent whole, those below the minimum included, so positions count from its
  // first entry: index 6, a bet of 250, goes out as 7.
  const Json game = {{"maxLines", 5},
                     {"title", "Zerrow"},
                     {"minBetIndex", kMinBetIndex + 1},
                     {"defaultBetIndex", kDefaultBetIndex + 1}};
  return {{"isApiUp", settings.apiUp},
          {"forceUpdate", settings.forceUpdate},
          {"mobile", mobile},
          {"games", {{kGameName, game}}},
          {"messages", Messages()}};
}

}  // namespace devserver
