#pragma once

namespace zerrow {

class DataTrackingManager {
 public:
  // This platform does not ask the player for leave to track.
  static void RequestAuthorizationTracking() {}
};

}  // namespace zerrow
