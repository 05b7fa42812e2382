#include "minigames/tiroteo_positions.h"

#include <array>

namespace zerrow {

Vec2 TiroteoPositions::GetBadGuyPosition(int windowNum, int badGuyID) const {
  const std::array byId{&cazador, &churri, &gordo, &terrorista, &awelo, &maruja, &nen};
  if (badGuyID < 0 || badGuyID >= std::ssize(byId)) return {};
  return byId[badGuyID]->positions.at(windowNum);
}

}  // namespace zerrow
