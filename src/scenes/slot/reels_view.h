#pragma once

namespace zerrow {

class MainScript;
struct MainLayers;

// Puts the reels into the three cabinets, and hands them to the driver.
void BuildReels(const MainLayers& layers, MainScript& main);

}  // namespace zerrow
