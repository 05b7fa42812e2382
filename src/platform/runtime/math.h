/*
 * Supplies the small value types for points, colours, boxes and affine maps that positions and
 * drawing are computed with. They hold no shared state, and their operations return new values,
 * apart from the compound assignments. A `Transform` is built from position, angle and scale,
 * chained by `*` with the outer map on the left, and then applied to points or boxes, or inverted.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zerrow {

struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::hypot(x, y); }

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// The unit vector at an angle counted anticlockwise from the right.
inline Vec2 Direction(float degrees) {
  return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

// From -180 to 180 degrees; a zero vector gives 0.
inline float AngleOf(Vec2 v) { return std::atan2(v.y, v.x) / Radians(1); }

// Straight (not premultiplied) RGBA, each from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // The shift binds tighter than the mask: 0xFF8000 gives red 255 / 255 = 1, green 128 / 255,
    // about 0.5, and blue 0.
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Not clamped, so eases may overshoot; exact at both ends.
constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) {
    return {centre - size / 2, centre + size / 2};
  }
  constexpr Vec2 size() const { return max - min; }
  constexpr Vec2 centre() const { return (min + max) / 2; }
  // Written as a negation so that a box with a NaN edge counts as empty too.
  constexpr bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
  constexpr bool Contains(Vec2 p) const {
    // The maximum edges are left out, so a point on the border between two adjoining boxes belongs
    // to one of them.
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  constexpr Rect Intersect(const Rect& other) const {
    // Boxes that don't meet give a minimum beyond the maximum, such as 20 to 10 for 0 to 10 and 20
    // to 30, which `IsEmpty` reports.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Margins {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  friend constexpr bool operator==(const Margins&, const Margins&) = default;
};

// An affine map: where the two unit vectors and the origin go.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The second axis is the first turned a quarter anticlockwise, so at 90 degrees and scale 1
    // they are (0, 1) and (-1, 0).
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }
  constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // The point that maps to `p`; the origin when the map is flat.
  constexpr Vec2 InversePoint(Vec2 p) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    const Vec2 d = p - origin;
    // Cramer's rule. With axes (2, 0) and (0, 4) and origin (10, 10), the point (14, 18) gives d =
    // (4, 8) and determinant 8, hence (16, 16) / 8 = (2, 2).
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
  }

  // The upright box around the image of `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    // Each side adds up what both axes contribute to it, signs dropped: a 10 by 10 square turned
    // 45 degrees needs about 14.1 each way.
    return Rect::Around(Point(rect.centre()),
                        {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                         std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    // Applies `inner` first. Its axes are directions, which must not be shifted, so they go
    // through `Vector`; its origin is a point.
    return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
  }
};

}  // namespace zerrow
