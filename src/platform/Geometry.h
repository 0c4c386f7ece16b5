#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

/// A rectangle with sides along the axes; y points up.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 center, Vec2 size) {
        return {center - size / 2, center + size / 2};
    }

    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr bool isEmpty() const { return max.x < min.x || max.y < min.y; }
    /// The point at a fraction of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
    constexpr bool contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Straight (not premultiplied) RGBA, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return float((rgb >> shift) & 0xffU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

/// The screen has this size in every window, with the origin at the bottom left.
inline constexpr Vec2 screenSize{1280, 720};
inline constexpr Rect screenRect{{0, 0}, screenSize};

}  // namespace platform
