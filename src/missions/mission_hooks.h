#pragma once

namespace zerrow {

// Lets the lower folders reach the missions, the notifications and the hub's listener.
void FillMissionHooks();

}  // namespace zerrow
