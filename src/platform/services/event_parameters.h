#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zerrow {

// The names and values that go with a tracking event, in order.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

}  // namespace zerrow
