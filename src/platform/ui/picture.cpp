/*
 * Loads SVG pictures and keeps one shared object for each distinct list of changes. Load,
 * Recolored and Filtered all end in Intern, whose key spells out the path and the changes. Swaps
 * act on the SVG text in Source and filters on pixels in ApplyFilters, so swaps come first
 * whatever the order of the calls.
 */
#include "platform/ui/picture.h"

#include <fmt/core.h>

#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/assets.h"

namespace zerrow {
namespace {

std::map<std::string, Picture, std::less<>>& Known() {
  // Map nodes stay put as others are added, which keeps the returned references valid.
  static std::map<std::string, Picture, std::less<>> pictures;
  return pictures;
}

const Picture& Intern(Picture picture) {
  // A picture without changes has its bare path as key, which is what Load looks up. Size and
  // border are left out since they follow from the path.
  std::string key = picture.path;
  for (const auto& [from, to] : picture.swaps) key += fmt::format("|{}>{}", from, to);
  for (const SpriteFilter& filter : picture.filters) {
    key += fmt::format("|{},{},{}", filter.saturation, filter.brightness, filter.whiten);
  }
  return Known().try_emplace(key, std::move(picture)).first->second;
}

// The value of an attribute of the root element, to read numbers from.
std::istringstream RootAttribute(std::string_view svg, std::string_view name) {
  svg.remove_prefix(std::min(svg.size(), svg.find("<svg")));
  svg = svg.substr(0, svg.find('>'));
  // The leading space keeps `width` from matching inside `stroke-width`. Reading a number stops at
  // the closing quote, and a missing attribute leaves the default in place.
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t start = svg.find(opening);
  return std::istringstream(start == svg.npos ? ""
                                              : std::string(svg.substr(start + opening.size())));
}

}  // namespace

const Picture& Picture::Load(std::string_view path) {
  if (const auto known = Known().find(path); known != Known().end()) return known->second;

  Picture picture{std::string(path)};
  const std::string svg = picture.Source();
  RootAttribute(svg, "width") >> picture.size.x;
  RootAttribute(svg, "height") >> picture.size.y;
  Margins& border = picture.border;
  RootAttribute(svg, "data-slice") >> border.left >> border.top >> border.right >> border.bottom;
  // Checked before interning, so a failed load is not remembered.
  if (picture.size.x <= 0 || picture.size.y <= 0) {
    throw std::runtime_error(fmt::format("the picture {} has no width or height", path));
  }
  return Intern(std::move(picture));
}

const Picture& Picture::Recolored(const ColorSwaps& more) const {
  Picture changed = *this;
  // Appended swaps run last, so they see the colours that earlier ones put in.
  changed.swaps.insert(changed.swaps.end(), more.begin(), more.end());
  return Intern(std::move(changed));
}

const Picture& Picture::Filtered(const SpriteFilter& filter) const {
  Picture changed = *this;
  changed.filters.push_back(filter);
  return Intern(std::move(changed));
}

std::string Picture::Source() const {
  std::string svg = ReadAsset(fmt::format("art/{}.svg", path));
  for (const auto& [from, to] : swaps) {
    // Resumes behind the new text, so a replacement that contains `from` is not replaced again.
    for (size_t at = svg.find(from); at != svg.npos; at = svg.find(from, at + to.size())) {
      svg.replace(at, from.size(), to);
    }
  }
  return svg;
}

void Picture::ApplyFilters(std::span<uint8_t> pixels) const {
  for (const SpriteFilter& filter : filters) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
      const Color color =
          Filter({pixels[i] / 255.f, pixels[i + 1] / 255.f, pixels[i + 2] / 255.f}, filter);
      pixels[i] = static_cast<uint8_t>(color.r * 255);
      pixels[i + 1] = static_cast<uint8_t>(color.g * 255);
      pixels[i + 2] = static_cast<uint8_t>(color.b * 255);
    }
  }
}

Color Filter(Color color, const SpriteFilter& filter) {
  const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  const auto channel = [&](float value) {
    // Saturation 0 turns pure red into grey 0.3; with brightness 1 and whiten 0.5 that ends at
    // 0.65.
    const float lit = Lerp(grey, value, filter.saturation) * filter.brightness;
    return std::clamp(Lerp(lit, 1, filter.whiten), 0.f, 1.f);
  };
  return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

}  // namespace zerrow
