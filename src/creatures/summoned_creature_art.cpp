/*
 * Paints the summoned creatures' sprites from plain shapes in code, one function per body part. A
 * painter makes a canvas seeded from the sprite's path, lays shapes on it from back to front, and
 * passes it to Done, which adds grain and turns it into a sprite under that same path. Painters
 * maps the paths to these functions, so nothing is drawn until a caller looks one up and calls it.
 * Coordinates start at the lower left with y upward, and later shapes cover earlier ones, so the
 * order of the calls is part of the picture.
 */
#include "creatures/summoned_creature_art.hpp"

#include <cmath>

#include "world/art/art_canvas.hpp"

using namespace eng;

namespace summoned_art {
namespace {

// Many colours come with a darker partner. A part is often drawn twice, first in the dark tone and
// then slightly smaller in the main one, so that the rim left over reads as an outline or shadow.
constexpr Color kPorcelain{0.95f, 0.96f, 0.97f, 1}, kPorcelainShade{0.74f, 0.78f, 0.84f, 1}, kWater{0.35f, 0.6f, 0.9f, 1};
constexpr Color kMetal{0.5f, 0.53f, 0.58f, 1}, kMetalDark{0.26f, 0.28f, 0.32f, 1}, kMetalLight{0.75f, 0.78f, 0.82f, 1};
constexpr Color kSkin{0.96f, 0.78f, 0.62f, 1}, kSkinShade{0.82f, 0.6f, 0.46f, 1}, kEyeWhite{1, 1, 1, 1}, kPupil{0.08f, 0.08f, 0.1f, 1};
constexpr Color kMouth{0.45f, 0.08f, 0.1f, 1}, kTooth{0.98f, 0.97f, 0.9f, 1}, kBrow{0.25f, 0.16f, 0.1f, 1};
constexpr Color kRed{0.78f, 0.14f, 0.1f, 1}, kRedDark{0.5f, 0.07f, 0.06f, 1}, kOrange{0.98f, 0.55f, 0.12f, 1};
constexpr Color kGold{1, 0.8f, 0.2f, 1}, kGoldDark{0.78f, 0.55f, 0.1f, 1}, kBelly{0.98f, 0.8f, 0.45f, 1};
constexpr Color kGreen{0.25f, 0.6f, 0.2f, 1}, kGreenDark{0.13f, 0.36f, 0.11f, 1}, kGreenLight{0.5f, 0.8f, 0.3f, 1};
constexpr Color kPlantRed{0.85f, 0.12f, 0.18f, 1}, kSpot{1, 1, 0.92f, 1};
constexpr Color kWorm{0.78f, 0.5f, 0.45f, 1}, kWormDark{0.55f, 0.32f, 0.3f, 1}, kWormLight{0.9f, 0.66f, 0.6f, 1};
constexpr Color kPurple{0.5f, 0.15f, 0.55f, 1}, kPurpleDark{0.3f, 0.08f, 0.35f, 1}, kPink{0.95f, 0.45f, 0.7f, 1};
constexpr Color kCyan{0.4f, 0.95f, 1, 1};

SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.03f) {
    // Grain goes on after all the shapes so that it covers the finished picture; zero leaves the
    // colours flat, as the glowing parts want.
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// A face looking to the right: brows, two eyes (the front one at `eye`), a wide mouth.
void Face(ArtCanvas& c, Vec2 eye, float s, bool angry) {
    c.Ellipse(eye.x, eye.y, 0.55f * s, 0.45f * s, kEyeWhite);
    // The pupils sit right of the centre of the whites, which makes the face look along +x.
    // Offsets are multiplied by s, so 0.42 puts the rear eye 0.55 behind the front one instead of
    // 1.3.
    c.Ellipse(eye.x + 0.18f * s, eye.y - 0.05f * s, 0.22f * s, 0.25f * s, kPupil);
    c.Ellipse(eye.x - 1.3f * s, eye.y + 0.05f * s, 0.45f * s, 0.4f * s, kEyeWhite);
    c.Ellipse(eye.x - 1.15f * s, eye.y, 0.18f * s, 0.2f * s, kPupil);
    // The sign turns the front brow into a frown or a raised brow. At s = 1 an angry one drops
    // from 0.85 above the eye at the back to 0.25 at the front, while a calm one climbs from 0.6
    // to 0.8.
    const float tilt = angry ? -0.35f : 0.2f;
    c.Line({eye.x - 0.6f * s, eye.y + 0.6f * s + (angry ? 0.25f : 0) * s}, {eye.x + 0.6f * s, eye.y + (0.6f + tilt) * s}, 0.22f * s, kBrow);
    c.Line({eye.x - 1.8f * s, eye.y + 0.55f * s}, {eye.x - 0.9f * s, eye.y + (0.55f + tilt * 0.7f) * s + (angry ? 0.2f : 0)}, 0.2f * s, kBrow);
    c.Ellipse(eye.x - 0.5f * s, eye.y - 1.35f * s, 0.95f * s, 0.5f * s, kMouth);
    // The teeth lie just under the upper lip: the mouth's top is 0.85 below the eye and the strip
    // runs from 0.92 to 1.05 below it.
    c.Rect(eye.x - 1.2f * s, eye.y - 1.05f * s, eye.x + 0.2f * s, eye.y - 0.92f * s, kTooth);
}

// ---- mothership ----
SpritePtr PaintShipBowl() {
    ArtCanvas c({20, 8}, ArtSeed(kShipBowl));
    // A giant toilet bowl seen from the side: the rim along the top, the belly swelling under
    // it and narrowing into the pedestal at the back, where the engines sit.
    c.Ellipse(10.5f, 5.2f, 9.3f, 2.8f, kPorcelainShade);
    // Smaller and 0.2 higher than the shade behind it, so the shadow shows 0.5 deep under the
    // belly but only 0.1 at the top.
    c.Ellipse(10.5f, 5.4f, 9.0f, 2.5f, kPorcelain);
    c.Polygon({{3.5f, 4.6f}, {17.5f, 4.6f}, {14.5f, 1.2f}, {6.0f, 1.2f}}, kPorcelain);
    c.Ellipse(10.2f, 1.4f, 4.4f, 1.0f, kPorcelainShade);
    c.RoundRect(1.2f, 6.6f, 19.8f, 7.7f, 0.55f, kMetalLight);
    c.RoundRect(1.2f, 6.6f, 19.8f, 6.95f, 0.2f, kMetalDark);
    // Needs to follow the rim, which spans 6.6 to 7.7 and would otherwise hide the water at 6.8 to
    // 7.5.
    c.Ellipse(12.5f, 7.15f, 6.0f, 0.35f, kWater);
    // Six lights, 2.6 apart, run from x = 4.2 to 17.2.
    for (int i = 0; i < 6; ++i) c.Ellipse(4.2f + i * 2.6f, 5.0f, 0.38f, 0.38f, kCyan);
    c.Line({3.0f, 3.9f}, {17.8f, 3.9f}, 0.12f, kPorcelainShade);
    // Shading the whole canvas last gives bowl, rim and lights one common gradient.
    c.VerticalShade(0, 0, 20, 8, 0.82f, 1.05f);
    return Done(c, kShipBowl);
}
SpritePtr PaintShipTank() {
    ArtCanvas c({5.5f, 7}, ArtSeed(kShipTank));
    c.RoundRect(0.3f, 0.3f, 5.2f, 6.2f, 0.7f, kPorcelainShade);
    c.RoundRect(0.5f, 0.5f, 5.0f, 6.0f, 0.6f, kPorcelain);
    // The tank's lid reaches 0.4 past the porcelain on both sides, which sets it off as a separate
    // piece.
    c.RoundRect(0.1f, 5.9f, 5.4f, 6.9f, 0.4f, kPorcelain);
    c.RoundRect(4.0f, 4.6f, 5.4f, 5.0f, 0.15f, kMetal);
    c.Ellipse(1.5f, 2.2f, 0.5f, 0.5f, kCyan);
    c.HorizontalShade(0, 0, 5.5f, 7, 0.85f, 1.05f);
    return Done(c, kShipTank);
}
SpritePtr PaintShipLid() {
    ArtCanvas c({2, 7}, ArtSeed(kShipLid));
    c.Ellipse(1, 3.5f, 0.95f, 3.4f, kPorcelainShade);
    // Moved 0.1 toward the front, so the shade is 0.35 wide at the back edge and 0.15 at the
    // front.
    c.Ellipse(1.1f, 3.5f, 0.7f, 3.1f, kPorcelain);
    return Done(c, kShipLid);
}
SpritePtr PaintShipHead() {
    ArtCanvas c({7, 8}, ArtSeed(kShipHead));
    // A bald giant's head rising out of the bowl, looking ahead along +x: its front eye sits on
    // the axis the eye beam leaves by.
    c.Rect(2.2f, 0, 4.6f, 2.5f, kSkinShade);
    // Covers the upper end of the neck drawn before it, so the two join without a seam.
    c.Ellipse(3.4f, 4.6f, 3.1f, 3.4f, kSkin);
    c.Ellipse(6.2f, 4.4f, 0.6f, 0.9f, kSkin);
    c.Ellipse(0.6f, 4.6f, 0.55f, 0.8f, kSkinShade);
    Face(c, {5.0f, 5.3f}, 1.0f, true);
    c.HorizontalShade(0, 0, 7, 8, 0.85f, 1.05f);
    return Done(c, kShipHead, 0.02f);
}
SpritePtr PaintShipGun() {
    ArtCanvas c({7, 1.6f}, ArtSeed(kShipGun));
    c.RoundRect(0, 0.2f, 2.4f, 1.4f, 0.4f, kMetalDark);
    // The barrel starts at 1.8, inside the housing that ends at 2.4, so no gap can show between
    // them.
    c.RoundRect(1.8f, 0.45f, 6.8f, 1.15f, 0.2f, kMetal);
    c.Rect(6.2f, 0.35f, 7.0f, 1.25f, kMetalDark);
    c.Ellipse(6.9f, 0.8f, 0.2f, 0.3f, Color{1, 0.3f, 0.2f, 1});
    return Done(c, kShipGun);
}
SpritePtr PaintShipEngine() {
    ArtCanvas c({6, 2.6f}, ArtSeed(kShipEngine));
    c.RoundRect(1.2f, 0.2f, 6, 2.4f, 0.6f, kMetal);
    c.Rect(0.3f, 0.5f, 1.4f, 2.1f, kMetalDark);
    // The glow sits at the left end, so the exhaust points backward for a ship that faces +x.
    c.Ellipse(0.4f, 1.3f, 0.4f, 0.8f, kCyan);
    c.Line({2, 1.3f}, {5.5f, 1.3f}, 0.15f, kMetalDark);
    return Done(c, kShipEngine);
}

// ---- kamikaze toilet ----
SpritePtr PaintKamikaze() {
    ArtCanvas c({6, 3.2f}, ArtSeed(kKamikaze));
    // Lying along its flight, nose (the bowl's front) to the right, tank at the back.
    c.RoundRect(0.1f, 0.9f, 1.6f, 3.0f, 0.35f, kPorcelainShade);
    c.RoundRect(0.25f, 1.0f, 1.5f, 2.9f, 0.3f, kPorcelain);
    c.Ellipse(3.6f, 1.7f, 2.3f, 1.2f, kPorcelainShade);
    c.Ellipse(3.6f, 1.8f, 2.15f, 1.05f, kPorcelain);
    // The rim goes over the top of the bowl, and the water has to come after it to stay visible.
    c.RoundRect(1.3f, 2.55f, 5.9f, 3.0f, 0.2f, kMetalLight);
    c.Ellipse(3.7f, 2.75f, 1.7f, 0.15f, kWater);
    c.Ellipse(2.4f, 0.45f, 0.9f, 0.4f, kPorcelainShade);
    return Done(c, kKamikaze);
}
SpritePtr PaintKamikazeHead() {
    ArtCanvas c({2.6f, 2.8f}, ArtSeed(kKamikazeHead));
    c.Rect(0.9f, 0, 1.7f, 0.7f, kSkinShade);
    c.Ellipse(1.3f, 1.6f, 1.15f, 1.15f, kSkin);
    // The same face as the ship's head at 0.42 of the size, with the front eye placed near the
    // right side of the skull.
    Face(c, {1.9f, 1.85f}, 0.42f, true);
    return Done(c, kKamikazeHead, 0.02f);
}

// ---- fire dragon ----
SpritePtr PaintDragonBody() {
    ArtCanvas c({9, 4}, ArtSeed(kDragonBody));
    c.Ellipse(4.5f, 2.1f, 4.3f, 1.8f, kRedDark);
    c.Ellipse(4.5f, 2.2f, 4.1f, 1.6f, kRed);
    c.Ellipse(4.8f, 1.3f, 3.3f, 0.75f, kBelly);
    // Back spikes one unit apart, the last from 7.2 to 8.1; their points touch the top of the
    // canvas at 4.0.
    for (int i = 0; i < 7; ++i) c.Polygon({{1.2f + i * 1.0f, 3.5f}, {1.7f + i * 1.0f, 4.0f}, {2.1f + i * 1.0f, 3.5f}}, kOrange);
    for (int i = 0; i < 6; ++i) c.Line({2.0f + i * 1.0f, 0.75f}, {2.0f + i * 1.0f, 1.85f}, 0.08f, kGoldDark);
    c.Speckle(0.15f, 0.1f);
    return Done(c, kDragonBody);
}
SpritePtr PaintDragonNeck() {
    ArtCanvas c({4, 1.8f}, ArtSeed(kDragonNeck));
    c.RoundRect(0, 0.2f, 4, 1.6f, 0.7f, kRed);
    c.Rect(0.2f, 0.2f, 3.8f, 0.6f, kBelly);
    // The spikes start at 1.5, a little inside the neck's top edge at 1.6, so they look grown on.
    for (int i = 0; i < 3; ++i) c.Polygon({{0.5f + i * 1.2f, 1.5f}, {0.9f + i * 1.2f, 1.8f}, {1.3f + i * 1.2f, 1.5f}}, kOrange);
    return Done(c, kDragonNeck);
}
SpritePtr PaintDragonHead() {
    ArtCanvas c({4.6f, 2.6f}, ArtSeed(kDragonHead));
    // Snout to the right; horns swept back; a yellow eye with a slit.
    c.Polygon({{0.2f, 0.9f}, {0.4f, 2.2f}, {2.6f, 2.3f}, {4.5f, 1.4f}, {4.5f, 0.8f}, {2.0f, 0.6f}}, kRed);
    c.Polygon({{0.6f, 2.1f}, {-0.2f, 2.6f}, {1.2f, 2.3f}}, kGoldDark);
    c.Polygon({{1.3f, 2.25f}, {0.6f, 2.6f}, {1.9f, 2.35f}}, kGold);
    c.Ellipse(2.5f, 1.75f, 0.35f, 0.28f, kGold);
    // The slit is 0.5 high within an iris 0.56 high, so a thin gold edge remains above and below
    // it.
    c.Rect(2.45f, 1.5f, 2.55f, 2.0f, kPupil);
    c.Ellipse(4.2f, 1.35f, 0.12f, 0.1f, kPupil);
    for (int i = 0; i < 4; ++i) c.Polygon({{2.4f + i * 0.5f, 0.75f}, {2.6f + i * 0.5f, 0.45f}, {2.8f + i * 0.5f, 0.75f}}, kTooth);
    return Done(c, kDragonHead);
}
SpritePtr PaintDragonJaw() {
    ArtCanvas c({3.2f, 0.9f}, ArtSeed(kDragonJaw));
    c.Polygon({{0, 0.8f}, {3.1f, 0.7f}, {2.9f, 0.3f}, {0.3f, 0.1f}}, kRedDark);
    // Points upward, against the downward teeth of the head. The jaw is a sprite of its own and
    // can be turned apart from the head.
    for (int i = 0; i < 4; ++i) c.Polygon({{1.1f + i * 0.45f, 0.7f}, {1.3f + i * 0.45f, 0.9f}, {1.5f + i * 0.45f, 0.7f}}, kTooth);
    return Done(c, kDragonJaw);
}
SpritePtr PaintDragonWing() {
    ArtCanvas c({8, 6}, ArtSeed(kDragonWing));
    // Pivot at the bottom centre: the wing's root; membrane spread up and back.
    c.Polygon({{4, 0.2f}, {4.6f, 0.6f}, {7.8f, 5.8f}, {6.4f, 4.6f}, {5.2f, 5.2f}, {3.8f, 3.8f}, {2.2f, 4.4f}, {1.4f, 2.6f}, {0.2f, 2.9f}},
              Color{0.9f, 0.38f, 0.15f, 1});
    // Finger bones fan out from near the root to the four outer points of the membrane. The points
    // are repeated from the polygon, so moving one there means moving it here too.
    for (Vec2 tip : {Vec2{7.8f, 5.8f}, Vec2{5.2f, 5.2f}, Vec2{2.2f, 4.4f}, Vec2{0.2f, 2.9f}}) c.Line({4.3f, 0.4f}, tip, 0.16f, kRedDark);
    return Done(c, kDragonWing);
}
SpritePtr PaintDragonTail() {
    ArtCanvas c({8, 2}, ArtSeed(kDragonTail));
    c.Polygon({{8, 1.5f}, {8, 0.4f}, {1.0f, 0.9f}, {0, 1.0f}}, kRed);
    c.Polygon({{0.0f, 1.0f}, {0.9f, 1.7f}, {0.7f, 0.4f}}, kOrange);
    // Each spike sits 0.04 higher than the one before, from 1.25 to 1.41, because the tail
    // thickens toward its root on the right.
    for (int i = 0; i < 5; ++i) c.Polygon({{2 + i * 1.2f, 1.25f + i * 0.04f}, {2.4f + i * 1.2f, 1.6f + i * 0.04f}, {2.8f + i * 1.2f, 1.3f + i * 0.04f}}, kOrange);
    return Done(c, kDragonTail);
}
SpritePtr PaintDragonLeg() {
    ArtCanvas c({1, 2.4f}, ArtSeed(kDragonLeg));
    c.RoundRect(0.2f, 0.5f, 0.8f, 2.4f, 0.25f, kRedDark);
    // The claws start 0.1 inside the leg and end at y = 0, so the sprite's bottom edge is where
    // the foot touches down.
    for (int i = 0; i < 3; ++i) c.Polygon({{0.2f + i * 0.25f, 0.6f}, {0.35f + i * 0.25f, 0}, {0.45f + i * 0.25f, 0.6f}}, kTooth);
    return Done(c, kDragonLeg);
}

// ---- dancing dragon ----
SpritePtr PaintDanceHead() {
    ArtCanvas c({6, 4.4f}, ArtSeed(kDanceHead));
    // A festival dragon's head, snout to the right: gold brows, big round eyes, whiskers,
    // antlers and a red mane.
    c.Ellipse(1.4f, 2.2f, 1.4f, 1.9f, Color{0.95f, 0.25f, 0.2f, 1});
    // The mane's tufts alternate orange and gold from the bottom up; the head drawn next covers
    // their inner ends.
    for (int i = 0; i < 6; ++i) c.Ellipse(0.5f, 0.6f + i * 0.6f, 0.5f, 0.35f, i % 2 ? kGold : kOrange);
    c.RoundRect(1.2f, 0.6f, 5.6f, 3.3f, 1.0f, kRed);
    c.RoundRect(3.6f, 0.4f, 6.0f, 1.6f, 0.5f, kGold);
    c.Ellipse(3.2f, 2.7f, 0.75f, 0.75f, kEyeWhite);
    c.Ellipse(3.45f, 2.65f, 0.35f, 0.4f, kPupil);
    c.Ellipse(3.2f, 3.45f, 1.0f, 0.28f, kGold);
    c.Line({2.2f, 3.4f}, {1.4f, 4.3f}, 0.18f, kGoldDark);
    c.Line({1.8f, 3.85f}, {2.5f, 4.35f}, 0.14f, kGoldDark);
    c.Line({5.4f, 1.3f}, {6.0f, 0.1f}, 0.08f, kGold);
    c.Line({5.0f, 1.1f}, {5.2f, 0.0f}, 0.08f, kGold);
    // The upper teeth hang over the gold muzzle, which ends at 1.6, so they have to be drawn after
    // it.
    for (int i = 0; i < 4; ++i) c.Polygon({{3.9f + i * 0.45f, 1.6f}, {4.1f + i * 0.45f, 1.3f}, {4.3f + i * 0.45f, 1.6f}}, kTooth);
    c.Ellipse(5.5f, 2.6f, 0.15f, 0.12f, kPupil);
    return Done(c, kDanceHead, 0.02f);
}
SpritePtr PaintDanceBody() {
    ArtCanvas c({3.2f, 3.2f}, ArtSeed(kDanceBody));
    c.Ellipse(1.6f, 1.6f, 1.5f, 1.45f, kRed);
    c.Ellipse(1.6f, 1.1f, 1.2f, 0.6f, kGold);
    // Scale rings of radius 0.4, 0.75 and 1.1 share a centre 0.3 above that of the body, which
    // crowds them toward the back.
    for (int i = 0; i < 3; ++i) c.Ring(1.6f, 1.9f, 0.4f + i * 0.35f, 0.08f, kGoldDark);
    for (int i = 0; i < 5; ++i) c.Polygon({{0.5f + i * 0.55f, 2.8f}, {0.75f + i * 0.55f, 3.2f}, {1.0f + i * 0.55f, 2.8f}}, kGold);
    return Done(c, kDanceBody, 0.02f);
}
SpritePtr PaintDanceTail() {
    ArtCanvas c({3.6f, 2.6f}, ArtSeed(kDanceTail));
    c.Polygon({{3.6f, 1.9f}, {3.6f, 0.7f}, {0.2f, 0.2f}, {1.0f, 1.3f}, {0.2f, 2.5f}}, kRed);
    // Uses the three left-hand points of the red shape, so the gold exactly fills the notch
    // between the tail's two prongs.
    c.Polygon({{1.0f, 1.3f}, {0.2f, 2.5f}, {0.2f, 0.2f}}, kGold);
    return Done(c, kDanceTail, 0.02f);
}

// ---- monster plant ----
SpritePtr PaintPlantStem() {
    ArtCanvas c({1.8f, 6}, ArtSeed(kPlantStem));
    c.RoundRect(0.2f, 0, 1.6f, 6, 0.6f, kGreenDark);
    // Leaves 0.2 of the dark tone on the left and 0.3 on the right, which makes the flat strip
    // look round.
    c.RoundRect(0.4f, 0, 1.3f, 6, 0.45f, kGreen);
    for (int i = 0; i < 4; ++i) c.Line({0.3f, 0.8f + i * 1.4f}, {1.5f, 1.2f + i * 1.4f}, 0.08f, kGreenDark);
    return Done(c, kPlantStem);
}
SpritePtr PaintPlantHead() {
    ArtCanvas c({7, 4.6f}, ArtSeed(kPlantHead));
    // The upper jaw of a giant flytrap-bulb, mouth to the right: red with white spots,
    // a row of teeth along its lip.
    c.Ellipse(3.2f, 2.6f, 3.1f, 1.9f, kPlantRed);
    c.Polygon({{3, 0.9f}, {7, 1.2f}, {6.5f, 2.4f}, {3.5f, 2.4f}}, kPlantRed);
    for (Vec2 s : {Vec2{1.5f, 3.2f}, Vec2{3.0f, 3.8f}, Vec2{4.2f, 3.1f}, Vec2{2.2f, 2.1f}, Vec2{5.2f, 2.3f}}) c.Ellipse(s.x, s.y, 0.4f, 0.32f, kSpot);
    // The roots climb 0.03 per tooth, from 1.0 to 1.18, along with the rising lip, while the
    // points stay level at 0.1.
    for (int i = 0; i < 7; ++i) c.Polygon({{1.6f + i * 0.75f, 1.0f + i * 0.03f}, {1.95f + i * 0.75f, 0.1f}, {2.3f + i * 0.75f, 1.0f + i * 0.03f}}, kTooth);
    c.Ellipse(0.5f, 2.4f, 0.6f, 1.0f, kGreen);
    return Done(c, kPlantHead, 0.02f);
}
SpritePtr PaintPlantJaw() {
    ArtCanvas c({6, 2.2f}, ArtSeed(kPlantJaw));
    c.Polygon({{0.2f, 1.6f}, {6, 1.5f}, {5.2f, 0.4f}, {1.5f, 0.1f}}, Color{0.7f, 0.08f, 0.14f, 1});
    c.Polygon({{0.6f, 1.6f}, {5.6f, 1.55f}, {4.8f, 1.1f}, {1.4f, 1.0f}}, kMouth);
    // Six teeth rise from 1.5 to the canvas top at 2.2, 0.7 apart, against the 0.75 of the upper
    // jaw.
    for (int i = 0; i < 6; ++i) c.Polygon({{1.5f + i * 0.7f, 1.5f}, {1.85f + i * 0.7f, 2.2f}, {2.2f + i * 0.7f, 1.5f}}, kTooth);
    return Done(c, kPlantJaw, 0.02f);
}
SpritePtr PaintPlantLeaf() {
    ArtCanvas c({5, 2}, ArtSeed(kPlantLeaf));
    c.Ellipse(2.6f, 1, 2.4f, 0.85f, kGreen);
    c.Line({0.2f, 1}, {4.8f, 1.1f}, 0.1f, kGreenDark);
    // Laid over the midrib, so the light patch hides part of the rib and looks like a shine on the
    // leaf.
    c.Ellipse(3.0f, 1.3f, 1.4f, 0.3f, kGreenLight);
    return Done(c, kPlantLeaf);
}

// ---- worm ----
SpritePtr PaintWormSegment() {
    ArtCanvas c({6, 5.6f}, ArtSeed(kWormSegment));
    c.Ellipse(3, 2.8f, 2.95f, 2.75f, kWormDark);
    c.Ellipse(3, 2.8f, 2.7f, 2.55f, kWorm);
    c.Ellipse(2.3f, 3.4f, 1.2f, 1.0f, kWormLight);
    // Three creases 1.2 apart, at 1.6, 2.8 and 4.0; the middle one is the longest and thickest, as
    // the segment is widest there.
    c.Line({0.3f, 2.8f}, {5.7f, 2.8f}, 0.22f, kWormDark);
    c.Line({0.6f, 1.6f}, {5.4f, 1.6f}, 0.14f, kWormDark);
    c.Line({0.6f, 4.0f}, {5.4f, 4.0f}, 0.14f, kWormDark);
    c.Speckle(0.2f, 0.12f);
    return Done(c, kWormSegment, 0.05f);
}
SpritePtr PaintWormHead() {
    ArtCanvas c({7, 6}, ArtSeed(kWormHead));
    // Seen as the worm rears up: the head's top is a round maw ringed with teeth.
    c.Ellipse(3.5f, 2.6f, 3.3f, 2.6f, kWormDark);
    c.Ellipse(3.5f, 2.7f, 3.05f, 2.4f, kWorm);
    c.Ellipse(3.5f, 4.3f, 2.6f, 1.5f, kMouth);
    c.Ellipse(3.5f, 4.4f, 1.6f, 0.85f, Color{0.15f, 0.02f, 0.04f, 1});
    for (int i = 0; i < 9; ++i) {
        // Spreads nine teeth over the upper arc, from 9 degrees at i = 0 through 90 at i = 4 to
        // 171 at i = 8, stopping short of the corners of the maw.
        const float a = kPi * (0.05f + 0.9f * i / 8.0f);
        const Vec2 base{3.5f + std::cos(a) * 2.4f, 4.3f + std::sin(a) * 1.3f};
        // The tip lies on a smaller ellipse at the same angle, so the tooth points inward: at i =
        // 4 it runs from (3.5, 5.6) down to (3.5, 5.1).
        const Vec2 tip{3.5f + std::cos(a) * 1.6f, 4.3f + std::sin(a) * 0.8f};
        c.Polygon({{base.x - 0.22f, base.y}, tip, {base.x + 0.22f, base.y}}, kTooth);
    }
    // The lower row points up from 3.3 to 4.0 and closes the ring that the arc above leaves open.
    for (int i = 0; i < 5; ++i) c.Polygon({{1.3f + i * 1.1f, 3.3f}, {1.5f + i * 1.1f, 4.0f}, {1.7f + i * 1.1f, 3.3f}}, kTooth);
    return Done(c, kWormHead, 0.04f);
}

// ---- piloted flyers ----
SpritePtr PaintAstroToilet() {
    ArtCanvas c({8, 6}, ArtSeed(kAstroToilet));
    // An upright toilet with a jet pack: tank at the back (left), bowl in front, engine bell
    // underneath.
    c.RoundRect(0.3f, 2.2f, 2.6f, 5.8f, 0.4f, kPorcelainShade);
    c.RoundRect(0.5f, 2.4f, 2.4f, 5.6f, 0.35f, kPorcelain);
    c.Ellipse(4.6f, 3.0f, 3.2f, 1.5f, kPorcelainShade);
    c.Ellipse(4.6f, 3.1f, 3.0f, 1.3f, kPorcelain);
    c.RoundRect(1.5f, 4.0f, 7.9f, 4.6f, 0.25f, kMetalLight);
    // The bell flares downward, from 2.4 wide at the top to 3.6 at the mouth, and a dark lip
    // finishes it.
    c.Polygon({{3.2f, 1.8f}, {5.6f, 1.8f}, {6.2f, 0.2f}, {2.6f, 0.2f}}, kMetal);
    c.Rect(2.6f, 0.1f, 6.2f, 0.4f, kMetalDark);
    for (int i = 0; i < 3; ++i) c.Ellipse(3.3f + i * 1.2f, 2.5f, 0.3f, 0.3f, kCyan);
    return Done(c, kAstroToilet);
}
SpritePtr PaintAstroHead() {
    ArtCanvas c({4, 4.2f}, ArtSeed(kAstroHead));
    c.Rect(1.4f, 0, 2.6f, 1.0f, kSkinShade);
    c.Ellipse(2, 2.4f, 1.8f, 1.8f, kSkin);
    // The helmet ring has a radius of 1.95 around a head of 1.8; the face comes afterward, so the
    // ring never crosses the eyes.
    c.Ring(2, 2.4f, 1.95f, 0.12f, Color{0.7f, 0.9f, 1, 0.9f});
    Face(c, {3.0f, 2.8f}, 0.62f, false);
    return Done(c, kAstroHead, 0.02f);
}
SpritePtr PaintAstroArm() {
    ArtCanvas c({3.6f, 0.9f}, ArtSeed(kAstroArm));
    c.RoundRect(0, 0.1f, 3.6f, 0.8f, 0.35f, kMetal);
    // The dark band is centred at 1.8, the middle of the arm, and reads as its joint.
    c.Rect(1.6f, 0.05f, 2.0f, 0.85f, kMetalDark);
    return Done(c, kAstroArm);
}
SpritePtr PaintAstroHand() {
    ArtCanvas c({1.6f, 1.6f}, ArtSeed(kAstroHand));
    c.Ellipse(0.8f, 0.8f, 0.75f, 0.75f, kMetalDark);
    c.Ellipse(0.8f, 0.8f, 0.45f, 0.45f, kCyan);
    // No grain here, so the lit disc in the palm stays an even colour.
    return Done(c, kAstroHand, 0);
}
SpritePtr PaintDuchessBody() {
    ArtCanvas c({8, 6.4f}, ArtSeed(kDuchessBody));
    // A regal purple toilet with gold trim and a jet bell: the duchess's throne.
    c.RoundRect(0.3f, 2.2f, 2.6f, 6.2f, 0.5f, kPurpleDark);
    c.RoundRect(0.5f, 2.4f, 2.4f, 6.0f, 0.4f, kPurple);
    // Bowl, rim, bell and lights repeat the coordinates of PaintAstroToilet in other colours; a
    // change of outline there has to be made here as well if the two are to match.
    c.Ellipse(4.6f, 3.0f, 3.2f, 1.5f, kPurpleDark);
    c.Ellipse(4.6f, 3.1f, 3.0f, 1.3f, kPurple);
    c.RoundRect(1.5f, 4.0f, 7.9f, 4.6f, 0.25f, kGold);
    // A crown of two peaks on the tank, which is why this canvas is 0.4 taller than the
    // astronaut's.
    c.Polygon({{0.6f, 6.0f}, {1.0f, 6.4f}, {1.45f, 6.0f}, {1.9f, 6.4f}, {2.3f, 6.0f}}, kGold);
    c.Polygon({{3.2f, 1.8f}, {5.6f, 1.8f}, {6.2f, 0.2f}, {2.6f, 0.2f}}, kGoldDark);
    for (int i = 0; i < 3; ++i) c.Ellipse(3.3f + i * 1.2f, 2.5f, 0.3f, 0.3f, kPink);
    return Done(c, kDuchessBody);
}
SpritePtr PaintDuchessHead() {
    ArtCanvas c({4, 5}, ArtSeed(kDuchessHead));
    c.Rect(1.4f, 0, 2.6f, 1.0f, kSkinShade);
    c.Ellipse(2, 2.5f, 1.8f, 1.8f, kSkin);
    // The hair goes over the skin but under the face; drawn later, it would cover part of the rear
    // eye at x = 2.19.
    c.Ellipse(1.1f, 2.9f, 1.1f, 1.9f, Color{0.35f, 0.12f, 0.1f, 1});
    Face(c, {3.0f, 2.9f}, 0.62f, false);
    // The lower lip's top at 1.75 meets the bottom of the mouth that Face has just drawn.
    c.Ellipse(2.5f, 1.55f, 0.6f, 0.2f, kPink);
    c.Polygon({{0.8f, 4.1f}, {1.2f, 5.0f}, {1.7f, 4.4f}, {2.2f, 5.0f}, {2.7f, 4.4f}, {3.2f, 5.0f}, {3.4f, 4.1f}}, kGold);
    return Done(c, kDuchessHead, 0.02f);
}
SpritePtr PaintDuchessHand() {
    ArtCanvas c({1.6f, 1.6f}, ArtSeed(kDuchessHand));
    c.Ellipse(0.8f, 0.8f, 0.75f, 0.75f, kPurpleDark);
    c.Ellipse(0.8f, 0.8f, 0.45f, 0.45f, Color{1, 0.2f, 0.25f, 1});
    return Done(c, kDuchessHand, 0);
}
SpritePtr PaintRedHole() {
    ArtCanvas c({6, 6}, ArtSeed(kRedHole));
    // Works from a faint halo inward to an opaque dark core, so the alpha rises from 0.35 through
    // 0.7 to 1.
    c.Ellipse(3, 3, 2.9f, 2.9f, Color{0.9f, 0.1f, 0.15f, 0.35f});
    c.Ellipse(3, 3, 2.2f, 2.2f, Color{0.9f, 0.05f, 0.1f, 0.7f});
    c.Ring(3, 3, 2.0f, 0.25f, Color{1, 0.5f, 0.5f, 0.9f});
    c.Ellipse(3, 3, 1.4f, 1.4f, Color{0.12f, 0, 0.02f, 1});
    return Done(c, kRedHole, 0);
}
SpritePtr PaintGlow() {
    ArtCanvas c({1.4f, 1.4f}, ArtSeed(kGlow));
    // Five faint discs shrink from radius 0.7 to 0.22. The centre lies under all of them and the
    // edge under one, so the light builds up toward the middle without a gradient call.
    for (int i = 0; i < 5; ++i) c.Ellipse(0.7f, 0.7f, 0.7f - i * 0.12f, 0.7f - i * 0.12f, Color{0.5f, 0.9f, 1, 0.25f});
    return Done(c, kGlow, 0);
}
SpritePtr PaintBullet() {
    ArtCanvas c({0.6f, 1.4f}, ArtSeed(kBullet));
    // The bullet stands upright, its long side along y, unlike the guns and bodies that point
    // along +x.
    c.RoundRect(0.1f, 0, 0.5f, 1.4f, 0.2f, kCyan);
    return Done(c, kBullet, 0);
}

}  // namespace

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A new painter needs an entry here, under the same path it gives to ArtSeed and Done.
    static const std::map<std::string, std::function<SpritePtr()>> table = {
        {kShipBowl, PaintShipBowl}, {kShipTank, PaintShipTank}, {kShipLid, PaintShipLid}, {kShipHead, PaintShipHead},
        {kShipGun, PaintShipGun}, {kShipEngine, PaintShipEngine}, {kKamikaze, PaintKamikaze},
        {kKamikazeHead, PaintKamikazeHead}, {kDragonBody, PaintDragonBody}, {kDragonHead, PaintDragonHead},
        {kDragonJaw, PaintDragonJaw}, {kDragonWing, PaintDragonWing}, {kDragonTail, PaintDragonTail},
        {kDragonNeck, PaintDragonNeck}, {kDragonLeg, PaintDragonLeg}, {kDanceHead, PaintDanceHead},
        {kDanceBody, PaintDanceBody}, {kDanceTail, PaintDanceTail}, {kPlantStem, PaintPlantStem},
        {kPlantHead, PaintPlantHead}, {kPlantJaw, PaintPlantJaw}, {kPlantLeaf, PaintPlantLeaf},
        {kWormSegment, PaintWormSegment}, {kWormHead, PaintWormHead}, {kAstroToilet, PaintAstroToilet},
        {kAstroHead, PaintAstroHead}, {kAstroArm, PaintAstroArm}, {kAstroHand, PaintAstroHand},
        {kDuchessBody, PaintDuchessBody}, {kDuchessHead, PaintDuchessHead}, {kDuchessHand, PaintDuchessHand},
        {kRedHole, PaintRedHole}, {kGlow, PaintGlow}, {kBullet, PaintBullet},
    };
    return table;
}

}  // namespace summoned_art
