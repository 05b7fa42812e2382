#pragma once

#include <string>
#include <string_view>

namespace zerrow {

// Percent-encodes everything but letters, digits and "-._~", for a query or form value.
std::string UrlEscape(std::string_view text);

// As UrlEscape, and "." and ".." too, so that the text is always exactly one segment of a path.
std::string UrlEscapeSegment(std::string_view text);

}  // namespace zerrow
