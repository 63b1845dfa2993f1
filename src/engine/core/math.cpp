/*
 * Carries out the longer operations of the math types: stepping and turning vectors, building and
 * reading back rotations, parsing and packing colours, composing and inverting 3x4 matrices, and
 * the scalar angle, smoothing and noise helpers. Nothing here keeps state between calls; the
 * velocity of SmoothDamp belongs to the caller and is passed in and updated each time. Rotations
 * run from angles or axes through AngleAxis into quaternions, which TRS then turns into matrices.
 * Angles are degrees at the interface and radians only around the trig calls. Lengths, sines and
 * determinants near zero take a branch of their own where a division would otherwise break down.
 */
#include "engine/core/math.hpp"

#include <cstdio>
#include <cstring>

namespace eng {

// Clamping pins t to the nearer end, so t = 1.5 ends at b instead of running past it.
Vec2 Vec2::Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vec2 Vec2::MoveTowards(Vec2 cur, Vec2 target, float maxDelta) {
    Vec2 d = target - cur;
    float dist = d.magnitude();
    // Returning target itself makes arrival exact, so callers can compare with ==. The zero test
    // still matters when maxDelta is negative, where d / dist would be 0 / 0.
    if (dist <= maxDelta || dist == 0.0f) return target;
    // From (0, 0) towards (3, 4) with maxDelta 1, dist is 5 and the step is (0.6, 0.8). A negative
    // maxDelta moves away from target.
    return cur + d / dist * maxDelta;
}

float Vec2::SignedAngle(Vec2 a, Vec2 b) {
    // Cross and dot both scale with the two lengths, so the inputs need not be normalized: (2, 0)
    // to (0, 3) gives atan2(6, 0), which is 90.
    return std::atan2(Cross(a, b), Dot(a, b)) * kRad2Deg;
}

Vec2 Vec2::Rotate(Vec2 v, float degrees) {
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vec3 Vec3::MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
    Vec3 d = target - cur;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return cur + d / dist * maxDelta;
}

// ---- Quat ----

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
    Quat qx = AngleAxis(xDeg, {1, 0, 0});
    Quat qy = AngleAxis(yDeg, {0, 1, 0});
    Quat qz = AngleAxis(zDeg, {0, 0, 1});
    // The rightmost factor acts first, so this order is the z, x, y convention. eulerAngles undoes
    // exactly this product; change one and the other must follow.
    return qy * qx * qz;
}

Quat Quat::AngleAxis(float deg, Vec3 axis) {
    Vec3 n = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about z gives z = sin 45 and w = cos 45, both
    // about 0.707.
    float h = deg * kDeg2Rad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// Shortest rotation that turns one direction onto the other. A zero-length input normalizes to
// zero, which makes d and the cross product 0 and so ends as the identity.
Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = Vec3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions the cross product vanishes and gives no axis, so any axis
    // perpendicular to a will do for the half turn. Crossing with x fails when a lies along x,
    // hence the second try with y.
    if (d < -0.999999f) {
        Vec3 axis = Vec3::Cross({1, 0, 0}, a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::Cross({0, 1, 0}, a);
        return AngleAxis(180, axis);
    }
    Vec3 c = Vec3::Cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos; normalizing that pair yields the
    // half-angle form without trig. At 90 degrees both are 1 and become 0.707.
    return Quat{c.x, c.y, c.z, 1 + d}.normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = Mathf::Clamp01(t);
    float cosom = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation. Flipping b when the dot product is negative makes the blend
    // take the shorter way round.
    if (cosom < 0) { b = {-b.x, -b.y, -b.z, -b.w}; cosom = -cosom; }
    float k0, k1;
    // Nearly equal rotations make sin(om) almost 0, so the weights fall back to a straight blend;
    // the final normalize restores unit length.
    if (cosom > 0.9995f) {
        k0 = 1 - t; k1 = t;
    } else {
        float om = std::acos(cosom), so = std::sin(om);
        k0 = std::sin((1 - t) * om) / so;
        k1 = std::sin(t * om) / so;
    }
    return Quat{a.x * k0 + b.x * k1, a.y * k0 + b.y * k1, a.z * k0 + b.z * k1, a.w * k0 + b.w * k1}.normalized();
}

float Quat::Angle(Quat a, Quat b) {
    // The absolute value lets q and -q count as the same rotation, and the cap below keeps
    // rounding from pushing acos out of its domain into NaN.
    float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    d = std::min(d, 1.0f);
    return 2.0f * std::acos(d) * kRad2Deg;
}

Quat Quat::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vec3 q{x, y, z};
    // Doubling the first cross product once serves both terms of the formula and avoids building a
    // matrix. The result is a pure rotation only for a unit quaternion; four zeros leave v
    // unchanged.
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

// Brings an angle into [0, 360): -90 becomes 270. A tiny negative value plus 360 can round to 360
// itself, which the last check turns into 0.
static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 Quat::eulerAngles() const {
    Quat q = normalized();
    // Inverse of q = qy * qx * qz. Rotation matrix entries:
    float m12 = 2 * (q.y * q.z - q.w * q.x);  // row 1, col 2
    float sx = -m12;
    // Rounding can carry the entry slightly past 1, where asin would return NaN.
    sx = Mathf::Clamp(sx, -1.0f, 1.0f);
    float ex, ey, ez;
    ex = std::asin(sx);
    // Away from straight up or down, cos(x) is a common factor of both atan2 arguments in each
    // pair and cancels out.
    if (std::fabs(sx) < 0.9999f) {
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        float m01 = 2 * (q.x * q.y - q.w * q.z);
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        // With x at about 90 or 270 degrees, y and z turn about the same axis and only their
        // combination is known. All of it is given to z, so the angles may differ from those
        // passed to Euler while the rotation stays the same.
        ey = 0;
        ez = std::atan2(-m01, m00);
    }
    return {Wrap360(ex * kRad2Deg), Wrap360(ey * kRad2Deg), Wrap360(ez * kRad2Deg)};
}

// ---- Color ----

static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Color::TryParseHtml(const char* s, Color& out) {
    if (!s || s[0] != '#') return false;
    size_t n = std::strlen(s + 1);
    if (n != 6 && n != 8) return false;
    // Prefilled with 15 so that a six-digit string leaves the last pair at 15 * 16 + 15 = 255,
    // fully opaque.
    int v[8] = {15, 15, 15, 15, 15, 15, 15, 15};
    for (size_t i = 0; i < n; ++i) {
        v[i] = HexDigit(s[1 + i]);
        if (v[i] < 0) return false;
    }
    // Written only after each digit has passed. "#FF8000" gives 255, 128, 0 and alpha 255.
    out = FromBytes(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], v[6] * 16 + v[7]);
    return true;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

uint32_t Color::ToRGBA8() const {
    // Adding 0.5 rounds to nearest instead of truncating: 0.5 becomes 128. Clamping first keeps a
    // channel from spilling into its neighbour's bits.
    auto c = [](float v) { return static_cast<uint32_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

// ---- Affine ----

Affine Affine::TRS(Vec3 t, Quat q, Vec3 s) {
    Affine a;
    // Expands the quaternion into a 3x3 rotation without normalizing, so q should have unit
    // length. Four zeros make each product 0 and leave the identity rotation.
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    float r[3][3] = {{1 - 2 * (yy + zz), 2 * (xy - wz), 2 * (xz + wy)},
                     {2 * (xy + wz), 1 - 2 * (xx + zz), 2 * (yz - wx)},
                     {2 * (xz - wy), 2 * (yz + wx), 1 - 2 * (xx + yy)}};
    for (int i = 0; i < 3; ++i) {
        // Scaling columns rather than rows applies the scale before the rotation, along the
        // object's own axes.
        a.m[i][0] = r[i][0] * s.x;
        a.m[i][1] = r[i][1] * s.y;
        a.m[i][2] = r[i][2] * s.z;
    }
    a.m[0][3] = t.x;
    a.m[1][3] = t.y;
    a.m[2][3] = t.z;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) {
            float v = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
            // The missing fourth row stands for 0, 0, 0, 1, so only the last column picks up this
            // matrix's own translation. The product applies o first, then this.
            if (j == 3) v += m[i][3];
            r.m[i][j] = v;
        }
    }
    return r;
}

Vec3 Affine::MultiplyPoint(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Affine::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::Inverse() const {
    float a = m[0][0], b = m[0][1], c = m[0][2];
    float d = m[1][0], e = m[1][1], f = m[1][2];
    float g = m[2][0], h = m[2][1], k = m[2][2];
    float det = a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
    Affine r;
    // The determinant is the volume scale, so a uniform scale of 1e-6 (1e-18) is still inverted.
    // Below the limit r keeps its default identity 3x3 part.
    if (std::fabs(det) < 1e-20f) {
        // A zero scale collapses space; the best inverse keeps only the translation.
        r.m[0][3] = -m[0][3];
        r.m[1][3] = -m[1][3];
        r.m[2][3] = -m[2][3];
        return r;
    }
    float id = 1.0f / det;
    // Cofactors, transposed and divided by the determinant.
    r.m[0][0] = (e * k - f * h) * id;
    r.m[0][1] = (c * h - b * k) * id;
    r.m[0][2] = (b * f - c * e) * id;
    r.m[1][0] = (f * g - d * k) * id;
    r.m[1][1] = (a * k - c * g) * id;
    r.m[1][2] = (c * d - a * f) * id;
    r.m[2][0] = (d * h - e * g) * id;
    r.m[2][1] = (b * g - a * h) * id;
    r.m[2][2] = (a * e - b * d) * id;
    Vec3 t = translation();
    // Needs the finished 3x3 part, since the translation is undone in the inverted space: scale 2
    // with offset 10 inverts to scale 0.5 with offset -5.
    for (int i = 0; i < 3; ++i)
        r.m[i][3] = -(r.m[i][0] * t.x + r.m[i][1] * t.y + r.m[i][2] * t.z);
    return r;
}

// ---- Mathf ----

namespace Mathf {

float DeltaAngle(float current, float target) {
    // Shortest signed turn, in (-180, 180]. From 350 to 10 the difference is -340, which Repeat
    // turns into 20; from 10 to 350 it is 340, then -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    // Within reach, target is returned as given, so the value lands on 10 and not on the
    // equivalent 370.
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
}

float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    // A floor on smoothTime keeps omega finite when the caller passes 0.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the goal closer: from 0 to 10 with smoothTime 1 and maxSpeed 4,
    // change goes from -10 to -4 and the working target becomes 4. The true goal stays in
    // originalTo.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // If the step passes the true goal, it stops there and the stored velocity becomes 0, so the
    // next call does not carry on beyond it.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Shortens the whole vector instead of each axis, so the speed limit keeps the direction of
    // travel.
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * exp;
    Vec3 output = target + (change + temp) * exp;
    Vec3 origMinusCurrent = originalTo - current;
    Vec3 outMinusOrig = output - originalTo;
    // A positive dot product means the output lies beyond the goal as seen from the start.
    if (Vec3::Dot(origMinusCurrent, outMinusOrig) > 0) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    // Runs the Vec3 version with z at 0, which stays 0 throughout, then copies the new velocity
    // back to the caller.
    Vec3 v = velocity;
    Vec3 r = SmoothDamp(Vec3(current), Vec3(target), v, smoothTime, maxSpeed, deltaTime);
    velocity = v;
    return r;
}

namespace {
const int kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103,
    30,  69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,
    197, 62,  94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174,
    20,  125, 136, 171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231,
    83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143,
    54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196,
    135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124,
    123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,
    182, 189, 28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101,
    155, 167, 43,  172, 9,   129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185,
    112, 104, 218, 246, 97,  228, 251, 34,  242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,
    51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,  181, 199, 106, 157, 184, 84,  204, 176,
    115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114, 67,  29,  24,  72,  243,
    141, 128, 195, 78,  66,  215, 61,  156, 180};
// Masking accepts any int, so sums such as P(xi) + yi + 1, which reach 511, wrap round the table.
inline int P(int i) { return kPerm[i & 255]; }
// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, which hides the seams between
// cells.
inline float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline float Grad(int h, float x, float y) {
    switch (h & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

float PerlinNoise(float x, float y) {
    // Infinity and NaN have no cell, so they get the middle value.
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    // floor, not a plain cast, keeps negative coordinates continuous: -0.25 falls in cell -1,
    // masked to 255, with xf = 0.75. The mask makes the pattern repeat every 256 units.
    int xi = static_cast<int>(static_cast<long long>(fx) & 255);
    int yi = static_cast<int>(static_cast<long long>(fy) & 255);
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    int aa = P(P(xi) + yi), ab = P(P(xi) + yi + 1), ba = P(P(xi + 1) + yi), bb = P(P(xi + 1) + yi + 1);
    // Each corner's gradient is taken with the offset from that corner. At whole coordinates the
    // offsets and weights are 0, so the result there is 0.5.
    float x1 = LerpUnclamped(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u);
    float x2 = LerpUnclamped(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u);
    float n = LerpUnclamped(x1, x2, v);  // about [-1, 1]
    return Clamp01((n + 1.0f) * 0.5f);
}

}  // namespace Mathf
}  // namespace eng
