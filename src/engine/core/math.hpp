/*
 * Defines the value types for positions, rotations, colours, rectangles and transforms, with short
 * operations inline and longer ones defined in math.cpp. They are plain groups of floats that own
 * nothing, and their defaults are ready to use: zero vectors, no rotation, opaque white, the
 * identity matrix. Quat and Affine chain with *, the right operand acting first, and both can be
 * applied to a Vec3. Vec2 and Vec3 convert into each other implicitly, so 2D and 3D calls mix, but
 * z is lost on the way down. Mathf holds the scalar helpers that the clamped vector and colour
 * operations build on.
 */
#pragma once
// Small vector, quaternion and scalar helpers shared by every engine area and the game.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
constexpr float kEpsilon = 1e-6f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison: results that differ only by rounding are unequal, and a NaN component is
    // unequal even to itself.
    constexpr bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(Vec2 o) const { return !(*this == o); }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    Vec2 normalized() const {
        float m = magnitude();
        // Lengths of 1e-5 or less give the zero vector instead of a huge or undefined direction,
        // so a caller that needs a unit vector must handle zero.
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }
    static constexpr Vec2 zero() { return {0, 0}; }
    static constexpr Vec2 one() { return {1, 1}; }
    static constexpr Vec2 up() { return {0, 1}; }
    static constexpr Vec2 down() { return {0, -1}; }
    static constexpr Vec2 left() { return {-1, 0}; }
    static constexpr Vec2 right() { return {1, 0}; }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // The z part of the 3D cross product, positive when b lies counter-clockwise of a: (1, 0) and
    // (0, 1) give 1.
    static float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t);
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 cur, Vec2 target, float maxDelta);
    // Signed angle in degrees from a to b, counter-clockwise positive.
    static float SignedAngle(Vec2 a, Vec2 b);
    // Drops the direction of the turn, leaving 0 to 180.
    static float Angle(Vec2 a, Vec2 b) { return std::fabs(SignedAngle(a, b)); }
    // A quarter turn counter-clockwise without trig, so it is exact: (1, 0) becomes (0, 1).
    static Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
    static Vec2 Rotate(Vec2 v, float degrees);
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return {v.x * s, v.y * s}; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine we port from
    // Discards z silently. Vec2::Distance called with two Vec3 values therefore ignores depth.
    constexpr operator Vec2() const { return {x, y}; }  // NOLINT
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(Vec3 o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr bool operator!=(Vec3 o) const { return !(*this == o); }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vec3 normalized() const {
        float m = magnitude();
        // Same cutoff as Vec2. Quat::FromToRotation relies on the zero result to treat a missing
        // direction as no rotation.
        return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters: right crossed with up gives forward, and swapping them gives its negative.
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).magnitude(); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t);
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta);
    // Multiplies axis by axis; use it for per-axis scale, where Dot would add the products up.
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return {v.x * s, v.y * s, v.z * s}; }

// Rotation as a unit quaternion. Euler angles follow the convention of the phone engine the
// game was designed on: z first, then x, then y (q = qy * qx * qz), degrees.
struct Quat {
    // w starts at 1 so that a default Quat is the identity and not four zeros.
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat Euler(float xDeg, float yDeg, float zDeg);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    static Quat AngleAxis(float deg, Vec3 axis);
    static Quat FromToRotation(Vec3 from, Vec3 to);
    static Quat Slerp(Quat a, Quat b, float t);
    // Negating the vector part inverts only a unit quaternion; normalize first if the length may
    // have drifted.
    static Quat Inverse(Quat q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Angle(Quat a, Quat b);
    Vec3 eulerAngles() const;  // each in [0, 360)
    Quat normalized() const;
    // A quaternion of four zeros is treated as "no rotation" rather than collapsing points.
    bool isZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }
    // Applies o first, then this, and swapping the operands generally gives a different rotation.
    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // Compares components, so q and -q are unequal although they rotate alike. Angle treats them
    // as equal.
    bool operator==(Quat o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

// Channels run from 0 to 1 by convention, but the arithmetic does not clamp; sums may exceed 1
// until ToRGBA8 limits them.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#RRGGBB" or "#RRGGBBAA"; returns false and leaves out untouched on a bad string.
    static bool TryParseHtml(const char* s, Color& out);
    static Color Lerp(Color a, Color b, float t);
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled as well: white times 0.5 is half grey and half transparent.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(Color o) const { return !(*this == o); }
    uint32_t ToRGBA8() const;  // 0xRRGGBBAA
};

// Stored as the minimum corner plus a size, so moving x or y shifts the whole rectangle and leaves
// its size alone.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges are inside and the maximum edges outside, so a point on the border shared
    // by two neighbours belongs to one of them. A zero or negative size contains nothing.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// 3x4 affine matrix (rotation/scale in the 3x3 part, translation in the last column).
struct Affine {
    // Indexed as m[row][column]; a fourth row of 0, 0, 0, 1 is implied and not stored.
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    // Scale, then rotation, then translation. With scale 2, a quarter turn about z and t = (10, 0,
    // 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and finally (10, 2, 0).
    static Affine TRS(Vec3 t, Quat r, Vec3 s);
    Affine operator*(const Affine& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    // Leaves the translation out, as suits directions and offsets; positions need MultiplyPoint.
    Vec3 MultiplyVector(Vec3 v) const;
    Affine Inverse() const;
    Vec3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }
};

namespace Mathf {
// NaN fails each comparison and comes back unchanged, so check with IsFinite first where that
// matters.
inline float Clamp(float v, float lo, float hi) {
    // A degenerate range (lower above upper) rests at the lower bound rather than jumping
    // between the two as the value moves.
    if (v < lo || lo > hi) return lo;
    if (v > hi) return hi;
    return v;
}
// Separate integer version, so values too large for a float's 24-bit precision stay exact.
inline int Clamp(int v, int lo, int hi) {
    if (v < lo || lo > hi) return lo;
    if (v > hi) return hi;
    return v;
}
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, also when a is the larger: a = 10, b = 0, v = 7.5 gives 0.25.
// Equal ends give 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Returning target exactly prevents stepping back and forth around it.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and never drops below
    // 8e-6, so values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
// floor makes negatives wrap upwards: Repeat(-30, 360) is 330. The clamp absorbs rounding, which
// can still leave the result equal to length itself.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
inline float PingPong(float t, float length) {
    // One full cycle is there and back, twice the length. With length 5, t = 7 stays 7 and gives 5
    // - 2 = 3.
    t = Repeat(t, length * 2);
    return length - std::fabs(t - length);
}
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Takes y before x, like std::atan2.
float Atan2Deg(float y, float x);
// Critically damped smoothing toward target; safe when deltaTime is 0 (returns current).
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed, float deltaTime);
// velocity is state between calls: keep one variable per smoothed value, start it at zero for
// rest, and pass it again each frame.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);
// 2D gradient noise in about [0, 1], repeatable for the same inputs.
float PerlinNoise(float x, float y);
inline bool IsFinite(float v) { return std::isfinite(v); }
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
constexpr float Infinity = std::numeric_limits<float>::infinity();
// The most negative float, not the smallest positive one; a natural start when searching for a
// maximum.
constexpr float MinValue = std::numeric_limits<float>::lowest();
constexpr float MaxValue = std::numeric_limits<float>::max();
}  // namespace Mathf

}  // namespace eng
