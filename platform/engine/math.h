/*
 * Plain values that own nothing and can be copied freely, with most of their arithmetic usable in
 * constant expressions. Ray and Plane build on Vector3 for hit tests, and Mathf adds helpers for
 * single numbers. Interpolation differs between them: the Lerp of vectors and colours accepts any
 * t, while Mathf::Lerp limits it to 0..1.
 */
#pragma once
// Small value types of the 2-D world: vectors, grid squares, colours, rectangles, rays and planes.

#include <algorithm>
#include <cmath>

namespace ly {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares the floats exactly, so two results that differ by rounding are unequal;
    // Mathf::Approximately allows for that.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is not clamped: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

// A square of a grid: x to the right, y upward, one step per tile or cell.
struct Vector2Int {
    int x = 0, y = 0;
    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A vector of almost no length gives zero instead of a division by about zero; (3, 4, 0)
        // has length 5 and gives (0.6, 0.8, 0).
        return m > 1e-12f ? *this / m : Vector3{};
    }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 0xRRGGBB or 0xRRGGBBAA written as hex in content.
    static constexpr Color FromHex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // The left and bottom edges count as inside, the right and top ones do not, so rectangles that
    // share an edge do not both claim a point on it. With x = 0 and width = 10, 0 is inside and 10
    // is not.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    // `distance` is a true length only while `direction` has unit length.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane through `point` facing `normal`; Raycast gives the distance along the ray to the hit.
struct Plane {
    Vector3 normal{0, 0, -1};
    float distance = 0;  // signed distance of the origin from the plane along the normal
    Plane() = default;
    // Chooses `distance` so that Dot(normal, p) + distance is 0 for points on the plane. Normal
    // (0, 0, -1) through (0, 0, 5) gives distance 5.
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(inNormal.Normalized(), inPoint)) {}
    // True when the ray meets the plane in front of its origin; `enter` is the distance to it.
    bool Raycast(const Ray& ray, float& enter) const {
        // Solves Dot(origin + direction * t, normal) + distance = 0 for t. From (0, 0, -10) along
        // (0, 0, 1) to the default plane, denom is -1 and num is -10, so enter is 10.
        float denom = Vector3::Dot(ray.direction, normal);
        float num = -Vector3::Dot(ray.origin, normal) - distance;
        // A ray parallel to the plane has no single meeting point and would divide by about zero;
        // one lying within the plane also counts as a miss.
        if (std::fabs(denom) < 1e-9f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        // A plane behind the origin returns false but leaves the negative distance in `enter`; a
        // ray that starts on the plane also returns false, with 0.
        return enter > 0;
    }
};

namespace Mathf {
constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Landing exactly on the target prevents overshoot: from 0 towards 1 in steps of 0.4 the
    // values are 0.4, 0.8 and 1. Expects maxDelta not to be negative.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends, so motion eases in and out. At t = 0.25 it gives
    // 0.15625, so from 0 to 10 the result is 1.5625.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, to about 0.001 near 1000. The tiny lower bound is
    // needed because the comparison is strict: without it, 0 and 0 would not count as equal.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-37f);
}
}  // namespace Mathf

}  // namespace ly
