#pragma once

// The names under which the scenes are registered and loaded.
namespace zerrow {

inline constexpr char kSplashScene[] = "Splash";
inline constexpr char kHomeScene[] = "Home";
inline constexpr char kMainScene[] = "Main";  // The slot machine.
inline constexpr char kShopScene[] = "Shop";

inline constexpr char kGalleryScene[] = "GaleriaDeTiroMinigame";
inline constexpr char kCrossFireScene[] = "TiroteoMinigame";
inline constexpr char kParadeScene[] = "RuedaDeReconocimientoMinigame";
inline constexpr char kBadgesScene[] = "InsigniasMinigame";
inline constexpr char kDonutsScene[] = "DuroziRoscasMinigame";
inline constexpr char kWantedScene[] = "SeBuscaMinigame";

}  // namespace zerrow
