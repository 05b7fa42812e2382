#pragma once

namespace zerrow {

class BetManager;
class ComboManager;
class MainScript;
class MinigameSelector;
class PaytableManager;
class PlayTrapManager;
struct MainLayers;

// Adds the bet selector, the paytable, the meters, the bet advisor, the minigame roulette and,
// where it is allowed, the forced-outcome tool to the slot scene, and hands them to its driver.
void BuildMeters(const MainLayers& layers, MainScript& main);

// Its larger pieces, each in a source file of its own.
void BuildBetSelector(ComboManager& combo, BetManager& bets);
void BuildPaytable(const MainLayers& layers, ComboManager& combo, PaytableManager& paytable);
MinigameSelector& BuildRoulette(const MainLayers& layers);
PlayTrapManager& BuildPlayTrap(const MainLayers& layers, MainScript& main);

}  // namespace zerrow
