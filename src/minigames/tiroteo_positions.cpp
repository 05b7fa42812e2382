/*
 * Looks up a character's standing point by its id and the window.
 */
#include "minigames/tiroteo_positions.h"

#include <array>

#include "core/lookups.h"

namespace zerrow {

Vec2 TiroteoPositions::GetBadGuyPosition(int windowNum, int badGuyID) const {
  // An id is a place in this list, so the order matters: gordo is 2 and terrorista 3, unlike in
  // the header.
  const std::array byId{&cazador, &churri, &gordo, &terrorista, &awelo, &maruja, &nen};
  if (!HasIndex(byId, badGuyID)) return {};
  return byId[badGuyID]->positions.at(windowNum);
}

}  // namespace zerrow
