#pragma once

namespace zerrow {

class MainScript;
struct MainLayers;

// Adds the bet selector, the paytable, the meters, the bet advisor, the minigame roulette and,
// where it is allowed, the forced-outcome tool to the slot scene, and hands them to its driver.
void BuildMeters(const MainLayers& layers, MainScript& main);

}  // namespace zerrow
