#pragma once

#include <string>

namespace zerrow {

// The price and the store's currency symbol, with a decimal point: "4.99€".
std::string PointPriceText(double price);
// The same with the decimal mark of the device's language, except that Spanish and Catalan keep the
// point.
std::string LocalPriceText(double price);

}  // namespace zerrow
