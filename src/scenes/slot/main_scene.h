#pragma once

namespace zerrow {

class Resources;

// Registers "Main", the slot machine.
void RegisterMainScene(Resources& resources);

}  // namespace zerrow
