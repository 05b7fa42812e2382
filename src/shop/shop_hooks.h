#pragma once

namespace zerrow {

// Lets the lower folders reach the purchaser and the loyalty bag.
void FillShopHooks();

}  // namespace zerrow
