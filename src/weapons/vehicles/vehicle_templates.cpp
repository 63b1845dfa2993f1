/*
 * Paints the vehicle sprites in code and builds the object trees of the vehicles, their rounds,
 * missiles and debris. Register is the way in: it ties a painter to each texture path and a
 * builder to each pool path, and the builders then ask Resources for sprites by those same paths.
 * A builder puts together layer, body, collider and named child nodes from the small helpers, and
 * adds the weapon component last, so the parts it looks up exist by then. Node names are therefore
 * a contract with the component classes: AUFO::Awake, for one, finds its parts only by name.
 */
#include "weapons/vehicles/vehicle_templates.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/vehicles/aircraft.hpp"
#include "weapons/vehicles/launcher_trucks.hpp"
#include "weapons/vehicles/rocket_artillery.hpp"
#include "weapons/vehicles/tank.hpp"
#include "weapons/vehicles/ufo.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

// ---- palette ----
constexpr Color kOlive{0.36f, 0.42f, 0.24f, 1}, kOliveDark{0.22f, 0.27f, 0.15f, 1}, kOliveLight{0.5f, 0.56f, 0.34f, 1};
// The palette is shared by many painters, so a change to one colour shows on several vehicles at
// once.
constexpr Color kGrey{0.55f, 0.58f, 0.6f, 1}, kGreyDark{0.3f, 0.32f, 0.34f, 1}, kGreyLight{0.72f, 0.75f, 0.77f, 1};
constexpr Color kTyre{0.1f, 0.1f, 0.11f, 1}, kHub{0.55f, 0.55f, 0.5f, 1};
constexpr Color kGlass{0.55f, 0.8f, 0.95f, 1}, kRed{0.8f, 0.15f, 0.1f, 1}, kWhite{0.92f, 0.93f, 0.9f, 1};
constexpr Color kSand{0.72f, 0.64f, 0.45f, 1}, kSandDark{0.5f, 0.44f, 0.3f, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.09f, 1}, kYellow{1, 0.85f, 0.25f, 1};

// These paths are keys, not files to be read: the same constant seeds the canvas, names the
// finished sprite, selects the painter and is what a builder loads. Two sprites must not share one
// path, since the painter map holds a single entry per key.
constexpr const char* kJet = "Texture/Vehicles/Jet";
constexpr const char* kTracer = "Texture/Vehicles/Tracer";
constexpr const char* kHeli = "Texture/Vehicles/Helicopter";
constexpr const char* kRotor = "Texture/Vehicles/Rotor";
constexpr const char* kTailRotor = "Texture/Vehicles/TailRotor";
constexpr const char* kHeliRocket = "Texture/Vehicles/HeliRocket";
constexpr const char* kCargo = "Texture/Vehicles/CargoPlane";
constexpr const char* kPropeller = "Texture/Vehicles/Propeller";
constexpr const char* kCargoBomb = "Texture/Vehicles/CargoBomb";
constexpr const char* kSaucer = "Texture/Vehicles/Saucer";
constexpr const char* kTankHull = "Texture/Vehicles/TankHull";
constexpr const char* kTankTurret = "Texture/Vehicles/TankTurret";
constexpr const char* kTankBarrel = "Texture/Vehicles/TankBarrel";
constexpr const char* kWheel = "Texture/Vehicles/Wheel";
constexpr const char* kWreck = "Texture/Vehicles/TankWreck";
constexpr const char* kWreckTurret = "Texture/Vehicles/TankWreckTurret";
constexpr const char* kShell = "Texture/Vehicles/TankShell";
constexpr const char* kRound = "Texture/Vehicles/MachineGunRound";
constexpr const char* kArtTruck = "Texture/Vehicles/ArtilleryTruck";
constexpr const char* kArtLauncher = "Texture/Vehicles/ArtilleryLauncher";
constexpr const char* kArtRocket = "Texture/Vehicles/ArtilleryRocket";
constexpr const char* kBallTruck = "Texture/Vehicles/BallisticTruck";
constexpr const char* kBallTower = "Texture/Vehicles/BallisticTower";
constexpr const char* kBallMissile = "Texture/Vehicles/BallisticMissile";
constexpr const char* kCoastTruck = "Texture/Vehicles/CoastalTruck";
constexpr const char* kCoastTower = "Texture/Vehicles/CoastalTower";
constexpr const char* kCruise = "Texture/Vehicles/CruiseMissile";
constexpr const char* kWings = "Texture/Vehicles/CruiseWings";
constexpr const char* kLid = "Texture/Vehicles/NoseLid";
constexpr const char* kPiston = "Texture/Vehicles/Piston";

// The noise is laid on last so that it covers all the shapes. Small or translucent sprites pass 0
// to keep their flat colours.
SpritePtr Done(ArtCanvas& c, const char* path, float noise = 0.04f) {
    if (noise > 0) c.Noise(3, noise);
    return c.ToSprite(path, FilterMode::Bilinear);
}

// ---- painters ----

SpritePtr PaintJet() {
    // Canvas sizes are in the units the builders use, with y upward. Node offsets are measured
    // from the middle of the picture, so canvas point (9, 1.6) is (4.5, 0) in BuildJet. The nose
    // points right.
    ArtCanvas c({9, 3.2f}, ArtSeed(kJet));
    // Twin engines above the rear fuselage, straight wings, a twin tail.
    c.Polygon({{0.3f, 1.2f}, {1.0f, 3.0f}, {1.6f, 3.0f}, {1.5f, 1.4f}}, kGreyDark);
    c.RoundRect(0.6f, 1.05f, 8.0f, 1.85f, 0.4f, kGrey);
    c.Polygon({{7.6f, 1.05f}, {8.95f, 1.35f}, {8.95f, 1.55f}, {7.6f, 1.85f}}, kGreyLight);
    c.RoundRect(1.8f, 1.9f, 3.6f, 2.55f, 0.3f, kGreyDark);
    c.Rect(2.4f, 1.7f, 2.9f, 2.0f, kGreyDark);
    c.Polygon({{3.6f, 1.1f}, {5.6f, 1.1f}, {4.6f, 0.1f}, {3.9f, 0.1f}}, kGreyDark);
    c.RoundRect(6.3f, 1.65f, 7.4f, 2.15f, 0.25f, kGlass);
    c.Rect(8.6f, 1.38f, 9.0f, 1.52f, kBlack);
    c.Polygon({{7.7f, 1.2f}, {8.4f, 1.2f}, {8.2f, 1.05f}}, kRed);
    // Shading works on what is already painted, so it has to follow the shapes.
    c.VerticalShade(0, 0, c.w(), c.h(), 0.75f, 1.15f);
    return Done(c, kJet);
}

SpritePtr PaintTracer() {
    ArtCanvas c({0.3f, 1.0f}, ArtSeed(kTracer));
    // Drawn upright with the bright core in the upper half: a round's front is its local up, the
    // side on which BuildRound puts damePosition.
    c.RoundRect(0.05f, 0, 0.25f, 1.0f, 0.1f, Color{1, 0.8f, 0.3f, 0.9f});
    c.RoundRect(0.1f, 0.5f, 0.2f, 1.0f, 0.05f, Color{1, 1, 0.8f, 1});
    return Done(c, kTracer, 0);
}

SpritePtr PaintHeli() {
    ArtCanvas c({8, 3}, ArtSeed(kHeli));
    // Tail boom to the left, a narrow two-seat cabin, stub wings with rocket pods.
    c.Polygon({{0.1f, 1.6f}, {3.0f, 1.45f}, {3.0f, 2.0f}, {0.1f, 1.85f}}, kOliveDark);
    c.Polygon({{0.1f, 1.7f}, {0.6f, 2.7f}, {0.9f, 2.7f}, {0.7f, 1.7f}}, kOliveDark);
    c.RoundRect(2.6f, 0.9f, 6.6f, 2.3f, 0.6f, kOlive);
    c.Polygon({{6.4f, 0.95f}, {7.9f, 1.2f}, {7.6f, 1.7f}, {6.4f, 1.9f}}, kOlive);
    c.Polygon({{5.2f, 1.6f}, {6.6f, 1.55f}, {7.3f, 1.45f}, {6.4f, 2.25f}, {5.3f, 2.3f}}, kGlass);
    // The mast is centred on x 4.2. BuildHeli hangs the rotor at 0.2 right of the middle, 4 + 0.2,
    // so moving one means moving the other.
    c.Rect(3.4f, 2.3f, 5.0f, 2.7f, kOliveDark);
    c.RoundRect(3.6f, 0.6f, 5.2f, 1.0f, 0.18f, kGreyDark);
    c.Rect(7.6f, 0.85f, 7.95f, 1.0f, kBlack);
    c.Line({3.4f, 0.15f}, {6.4f, 0.15f}, 0.1f, kBlack);
    c.Line({3.9f, 0.15f}, {4.1f, 0.9f}, 0.08f, kBlack);
    c.Line({5.8f, 0.15f}, {5.6f, 0.9f}, 0.08f, kBlack);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.75f, 1.15f);
    return Done(c, kHeli);
}

SpritePtr PaintRotor() {
    ArtCanvas c({9, 0.35f}, ArtSeed(kRotor));
    // The blades are slightly transparent and the hub is solid; the rotor is a sprite of its own
    // so that it can move without the hull.
    c.RoundRect(0, 0.05f, 9, 0.3f, 0.12f, Color{0.15f, 0.15f, 0.15f, 0.85f});
    c.Rect(4.2f, 0, 4.8f, 0.35f, kGreyDark);
    return Done(c, kRotor, 0);
}

SpritePtr PaintTailRotor() {
    ArtCanvas c({1.4f, 1.4f}, ArtSeed(kTailRotor));
    c.Line({0.1f, 0.7f}, {1.3f, 0.7f}, 0.14f, Color{0.15f, 0.15f, 0.15f, 0.85f});
    c.Line({0.7f, 0.1f}, {0.7f, 1.3f}, 0.14f, Color{0.15f, 0.15f, 0.15f, 0.85f});
    c.Ellipse(0.7f, 0.7f, 0.15f, 0.15f, kGreyDark);
    return Done(c, kTailRotor, 0);
}

SpritePtr PaintHeliRocket() {
    // Unlike the upright rounds, this rocket lies along x with its nose to the right, which is why
    // BuildHeliRocket gives it a wide, flat capsule and turns its smoke by 90 degrees.
    ArtCanvas c({1.3f, 0.3f}, ArtSeed(kHeliRocket));
    c.RoundRect(0.1f, 0.08f, 1.1f, 0.22f, 0.06f, kWhite);
    c.Polygon({{1.05f, 0.06f}, {1.3f, 0.15f}, {1.05f, 0.24f}}, kRed);
    c.Polygon({{0.0f, 0.0f}, {0.3f, 0.1f}, {0.3f, 0.2f}, {0.0f, 0.3f}}, kGreyDark);
    return Done(c, kHeliRocket, 0);
}

SpritePtr PaintCargo() {
    ArtCanvas c({16, 4.6f}, ArtSeed(kCargo));
    // Nose to the left, the way it crosses the view; the high tail on the right, a deep
    // fuselage, a shoulder wing with four engine pods.
    c.Polygon({{15.8f, 2.2f}, {14.8f, 4.5f}, {13.6f, 4.5f}, {13.4f, 2.4f}}, kGreyDark);
    c.Polygon({{15.7f, 2.0f}, {12.5f, 1.3f}, {2.5f, 1.1f}, {0.8f, 1.5f}, {0.1f, 2.2f}, {0.8f, 2.9f}, {3.0f, 3.1f}, {12.5f, 3.0f}},
              kSand);
    c.Polygon({{10.0f, 2.9f}, {4.5f, 2.9f}, {5.5f, 3.3f}, {9.5f, 3.3f}}, kSandDark);
    // The pods' front ends lie at x 7.7 and 5.1. BuildCargo places the propellers at 8 - 0.5 = 7.5
    // and 8 - 3.1 = 4.9, just ahead of them, so the two sets of numbers belong together.
    for (float x : {9.2f, 6.6f}) c.RoundRect(x - 1.5f, 2.2f, x, 2.75f, 0.25f, kSandDark);
    c.Polygon({{1.7f, 2.3f}, {0.8f, 2.25f}, {0.4f, 2.5f}, {1.4f, 2.75f}}, kGlass);
    c.Rect(3.0f, 1.25f, 12.5f, 1.4f, kSandDark);
    c.Rect(6.0f, 1.05f, 9.0f, 1.3f, kGreyDark);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.75f, 1.12f);
    return Done(c, kCargo);
}

SpritePtr PaintPropeller() {
    ArtCanvas c({0.3f, 2.2f}, ArtSeed(kPropeller));
    c.RoundRect(0.05f, 0, 0.25f, 2.2f, 0.1f, Color{0.12f, 0.12f, 0.12f, 0.8f});
    return Done(c, kPropeller, 0);
}

SpritePtr PaintCargoBomb() {
    // Nose to the left: an aimed bomb flies along its left axis, toward the target.
    ArtCanvas c({1.6f, 0.6f}, ArtSeed(kCargoBomb));
    c.Ellipse(0.7f, 0.3f, 0.65f, 0.26f, kOliveDark);
    c.Polygon({{1.6f, 0.02f}, {1.2f, 0.2f}, {1.2f, 0.4f}, {1.6f, 0.58f}}, kGreyDark);
    c.Rect(0.4f, 0.05f, 0.5f, 0.55f, kYellow);
    return Done(c, kCargoBomb);
}

SpritePtr PaintSaucer() {
    ArtCanvas c({11, 4.2f}, ArtSeed(kSaucer));
    c.Ellipse(5.5f, 2.7f, 2.3f, 1.5f, Color{0.6f, 0.95f, 0.7f, 0.85f});
    c.Ellipse(5.5f, 2.55f, 1.1f, 0.9f, Color{0.3f, 0.75f, 0.4f, 1});
    c.Ellipse(5.5f, 1.7f, 5.4f, 1.05f, kGreyLight);
    c.Ellipse(5.5f, 1.4f, 5.3f, 0.6f, kGrey);
    // Seven lights from x 1.6 to 1.6 + 6 * 1.3 = 9.4, even about the middle at 5.5; the odd ones
    // are yellow and the even ones green.
    for (int i = 0; i < 7; ++i) c.Ellipse(1.6f + i * 1.3f, 1.55f, 0.22f, 0.2f, i % 2 ? kYellow : Color{0.4f, 1, 0.5f, 1});
    // The emitter under the disc lies at height 0.7, which is 1.4 below the picture's middle at
    // 2.1: the very spot where BuildSaucer puts mainCannonPos.
    c.Ellipse(5.5f, 0.7f, 1.6f, 0.5f, kGreyDark);
    c.Ellipse(5.5f, 0.45f, 0.5f, 0.3f, Color{0.5f, 1, 0.6f, 1});
    return Done(c, kSaucer, 0.03f);
}

SpritePtr PaintTankHull() {
    // The wheels are left out of the picture because BuildTank adds them as separate sprites that
    // can spin over the dark track.
    ArtCanvas c({8, 2.4f}, ArtSeed(kTankHull));
    // Tracks with a skirt, a sloped glacis at the front (right).
    c.RoundRect(0.2f, 0.05f, 7.8f, 1.3f, 0.6f, kBlack);
    c.Polygon({{0.1f, 1.1f}, {7.2f, 1.1f}, {7.95f, 1.6f}, {6.8f, 2.35f}, {0.6f, 2.35f}, {0.1f, 1.9f}}, kOlive);
    c.Rect(0.4f, 1.1f, 7.4f, 1.35f, kOliveDark);
    c.Line({1.0f, 2.05f}, {6.4f, 2.05f}, 0.06f, kOliveDark);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.7f, 1.15f);
    return Done(c, kTankHull);
}

SpritePtr PaintTankTurret() {
    ArtCanvas c({4, 1.6f}, ArtSeed(kTankTurret));
    c.Polygon({{0.2f, 0.1f}, {3.3f, 0.1f}, {3.95f, 0.7f}, {3.3f, 1.3f}, {0.8f, 1.4f}, {0.2f, 1.0f}}, kOlive);
    c.Rect(1.0f, 1.3f, 1.8f, 1.6f, kOliveDark);
    c.VerticalShade(0, 0, c.w(), c.h(), 0.75f, 1.15f);
    return Done(c, kTankTurret);
}

SpritePtr PaintTankBarrel() {
    // The barrel is apart from the turret because Tank holds a pointer to the cannon alone and a
    // stored position for it.
    ArtCanvas c({4.2f, 0.42f}, ArtSeed(kTankBarrel));
    c.Rect(0, 0.1f, 4.0f, 0.32f, kOliveDark);
    c.Rect(3.6f, 0.02f, 4.2f, 0.4f, kOliveDark);
    c.Rect(1.6f, 0.05f, 2.2f, 0.37f, kOlive);
    return Done(c, kTankBarrel, 0.02f);
}

SpritePtr PaintWheel() {
    ArtCanvas c({1, 1}, ArtSeed(kWheel));
    c.Ellipse(0.5f, 0.5f, 0.48f, 0.48f, kTyre);
    c.Ellipse(0.5f, 0.5f, 0.26f, 0.26f, kHub);
    // The cross on the hub is what makes the spin visible; a plain disc would look the same at any
    // angle. The canvas is one unit wide, so the scale given to Wheels is close to the diameter.
    c.Line({0.5f, 0.25f}, {0.5f, 0.75f}, 0.08f, kGreyDark);
    c.Line({0.25f, 0.5f}, {0.75f, 0.5f}, 0.08f, kGreyDark);
    return Done(c, kWheel, 0);
}

SpritePtr PaintWreck() {
    // Has the same canvas size as the intact hull, and BuildWreck puts it at the same offset, so
    // the wreck lines up with the tank it stands for.
    ArtCanvas c({8, 2.4f}, ArtSeed(kWreck));
    const Color burnt{0.18f, 0.16f, 0.14f, 1}, soot{0.1f, 0.09f, 0.08f, 1};
    c.RoundRect(0.2f, 0.05f, 7.8f, 1.3f, 0.6f, soot);
    c.Polygon({{0.1f, 1.1f}, {7.2f, 1.1f}, {7.95f, 1.6f}, {6.8f, 2.35f}, {4.5f, 1.9f}, {3.0f, 2.3f}, {0.6f, 2.2f}}, burnt);
    c.Ellipse(5.0f, 1.7f, 0.5f, 0.3f, Color{0.8f, 0.35f, 0.1f, 1});
    c.Cracks(6, soot);
    return Done(c, kWreck, 0.08f);
}

SpritePtr PaintWreckTurret() {
    ArtCanvas c({4, 1.6f}, ArtSeed(kWreckTurret));
    c.Polygon({{0.2f, 0.1f}, {3.3f, 0.1f}, {3.95f, 0.7f}, {3.3f, 1.3f}, {0.8f, 1.4f}}, Color{0.2f, 0.18f, 0.15f, 1});
    return Done(c, kWreckTurret, 0.08f);
}

SpritePtr PaintShell() {
    // Upright like the other rounds, with the pale tip at the top as the front.
    ArtCanvas c({0.3f, 0.9f}, ArtSeed(kShell));
    c.RoundRect(0.05f, 0, 0.25f, 0.7f, 0.05f, Color{0.85f, 0.7f, 0.3f, 1});
    c.Ellipse(0.15f, 0.7f, 0.1f, 0.2f, Color{1, 0.95f, 0.6f, 1});
    return Done(c, kShell, 0);
}

SpritePtr PaintRound() {
    ArtCanvas c({0.16f, 0.6f}, ArtSeed(kRound));
    c.RoundRect(0.02f, 0, 0.14f, 0.6f, 0.05f, Color{1, 0.9f, 0.5f, 1});
    return Done(c, kRound, 0);
}

// A six-wheel truck cab on the right, a flat bed behind it.
void TruckBody(ArtCanvas& c, Color body, Color dark) {
    // The cab is measured back from the right edge and the bed takes what is left, so one routine
    // serves trucks 9, 12 and 13 units long.
    const float w = c.w();
    // A deep chassis with mudguards over the wheel line, so it reads as a heavy truck.
    c.Rect(0.2f, 0.55f, w - 2.2f, 1.3f, dark);
    // The mudguards stop short of the cab: at a width of 9 they begin at 0.6, 3.0 and 5.4, and at
    // 13 a fourth begins at 7.8.
    for (float x = 0.6f; x < w - 3.0f; x += 2.4f) c.Rect(x, 0.95f, x + 1.6f, 1.1f, body);
    c.Polygon({{w - 2.4f, 0.7f}, {w - 0.1f, 0.7f}, {w - 0.1f, 1.9f}, {w - 0.6f, 2.7f}, {w - 2.4f, 2.7f}}, body);
    c.Polygon({{w - 1.9f, 1.9f}, {w - 0.45f, 1.9f}, {w - 0.75f, 2.5f}, {w - 1.9f, 2.5f}}, kGlass);
    c.Rect(w - 0.25f, 0.8f, w - 0.05f, 1.1f, kYellow);
    c.Rect(0.1f, 1.2f, w - 2.3f, 1.45f, body);
    // Whatever a caller paints after this routine, such as the long rail of the ballistic truck,
    // stays unshaded.
    c.VerticalShade(0, 0, w, c.h(), 0.75f, 1.12f);
}

SpritePtr PaintArtTruck() {
    ArtCanvas c({9, 2.8f}, ArtSeed(kArtTruck));
    TruckBody(c, kOlive, kOliveDark);
    return Done(c, kArtTruck);
}

SpritePtr PaintArtLauncher() {
    ArtCanvas c({5, 1.5f}, ArtSeed(kArtLauncher));
    c.Rect(0, 0.1f, 4.8f, 1.4f, kOliveDark);
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) c.Ellipse(4.8f - 0.01f, 0.35f + k * 0.4f + r * 0.0f, 0.17f, 0.17f, kBlack);
    c.Rect(0.2f, 0.55f, 4.4f, 0.62f, kOlive);
    c.Rect(0.2f, 0.95f, 4.4f, 1.02f, kOlive);
    return Done(c, kArtLauncher);
}

SpritePtr PaintArtRocket() {
    // Drawn nose up, so a launch point has to be turned until its local up runs along the tubes,
    // as rocketSpawn is in BuildArtilleryTruck.
    ArtCanvas c({0.35f, 1.6f}, ArtSeed(kArtRocket));
    c.RoundRect(0.08f, 0.2f, 0.27f, 1.4f, 0.06f, kGreyLight);
    c.Polygon({{0.08f, 1.35f}, {0.27f, 1.35f}, {0.175f, 1.6f}}, kRed);
    c.Polygon({{0, 0}, {0.12f, 0.3f}, {0.23f, 0.3f}, {0.35f, 0}}, kGreyDark);
    return Done(c, kArtRocket, 0);
}

SpritePtr PaintBallTruck() {
    ArtCanvas c({13, 2.9f}, ArtSeed(kBallTruck));
    TruckBody(c, kOliveLight, kOliveDark);
    c.Rect(0.3f, 1.45f, 10.4f, 1.75f, kOliveDark);
    return Done(c, kBallTruck);
}

// The erector: a long frame that swings up about its left end.
SpritePtr PaintTower(const char* path, float len, Color body) {
    // The path is a parameter because it is also the seed and the sprite's name; the two erectors
    // differ in length and colour and need separate entries.
    ArtCanvas c({len, 0.5f}, ArtSeed(path));
    c.Rect(0, 0.05f, len, 0.45f, body);
    // Braces repeat every 0.9 units whatever the length: a 9 unit frame gets ten, the last from
    // 8.5 to 8.95.
    for (float x = 0.4f; x < len; x += 0.9f) c.Line({x, 0.08f}, {x + 0.45f, 0.42f}, 0.06f, kOliveDark);
    return Done(c, path);
}

SpritePtr PaintBallMissile() {
    // At 8 units long the tail is 4 below the middle, and BuildBallisticMissile sets its flame at
    // -4.2, just under it.
    ArtCanvas c({1.0f, 8.0f}, ArtSeed(kBallMissile));
    c.RoundRect(0.2f, 0.4f, 0.8f, 6.8f, 0.2f, kWhite);
    c.Polygon({{0.2f, 6.7f}, {0.8f, 6.7f}, {0.5f, 8.0f}}, kGreyDark);
    c.Polygon({{0.0f, 0.0f}, {0.2f, 1.2f}, {0.2f, 0.4f}}, kGreyDark);
    c.Polygon({{1.0f, 0.0f}, {0.8f, 1.2f}, {0.8f, 0.4f}}, kGreyDark);
    c.Rect(0.2f, 4.4f, 0.8f, 4.6f, kBlack);
    c.HorizontalShade(0.2f, 0, 0.8f, 8, 1.2f, 0.75f);
    return Done(c, kBallMissile, 0.02f);
}

SpritePtr PaintCoastTruck() {
    ArtCanvas c({12, 2.9f}, ArtSeed(kCoastTruck));
    TruckBody(c, Color{0.42f, 0.48f, 0.36f, 1}, kOliveDark);
    return Done(c, kCoastTruck);
}

SpritePtr PaintCruise() {
    ArtCanvas c({0.7f, 5.0f}, ArtSeed(kCruise));
    // The body ends without a nose, since the nose is the separate lid sprite. BuildCruiseMissile
    // puts that on top, and BuildLid makes a loose one with a body of its own.
    c.RoundRect(0.12f, 0.3f, 0.58f, 4.6f, 0.18f, kGreyLight);
    c.Polygon({{0.0f, 0.0f}, {0.12f, 0.9f}, {0.12f, 0.3f}}, kGreyDark);
    c.Polygon({{0.7f, 0.0f}, {0.58f, 0.9f}, {0.58f, 0.3f}}, kGreyDark);
    c.Rect(0.12f, 3.6f, 0.58f, 3.75f, kRed);
    return Done(c, kCruise, 0.02f);
}

SpritePtr PaintWings() {
    // The wings are separate from the body picture, which lets the missile's code treat them as a
    // part of their own.
    ArtCanvas c({1.8f, 0.8f}, ArtSeed(kWings));
    c.Polygon({{0.9f, 0.8f}, {0.0f, 0.1f}, {0.0f, 0.0f}, {1.8f, 0.0f}, {1.8f, 0.1f}}, kGreyDark);
    return Done(c, kWings, 0);
}

SpritePtr PaintLid() {
    ArtCanvas c({0.5f, 0.55f}, ArtSeed(kLid));
    c.Polygon({{0.03f, 0}, {0.47f, 0}, {0.25f, 0.55f}}, kGreyDark);
    return Done(c, kLid, 0);
}

SpritePtr PaintPiston() {
    ArtCanvas c({4, 0.22f}, ArtSeed(kPiston));
    c.Rect(0, 0.03f, 4, 0.19f, kGreyLight);
    return Done(c, kPiston, 0);
}

const std::map<std::string, std::function<SpritePtr()>>& Painters() {
    // Built on the first call and kept, so later calls share one map and no order of static
    // initialisation matters. A new sprite needs its entry here, or Register will not offer it and
    // Paint returns null for its path. The two towers go through lambdas because PaintTower takes
    // arguments.
    static const std::map<std::string, std::function<SpritePtr()>> m = {
        {kJet, PaintJet},           {kTracer, PaintTracer},
        {kHeli, PaintHeli},         {kRotor, PaintRotor},
        {kTailRotor, PaintTailRotor}, {kHeliRocket, PaintHeliRocket},
        {kCargo, PaintCargo},       {kPropeller, PaintPropeller},
        {kCargoBomb, PaintCargoBomb}, {kSaucer, PaintSaucer},
        {kTankHull, PaintTankHull}, {kTankTurret, PaintTankTurret},
        {kTankBarrel, PaintTankBarrel}, {kWheel, PaintWheel},
        {kWreck, PaintWreck},       {kWreckTurret, PaintWreckTurret},
        {kShell, PaintShell},       {kRound, PaintRound},
        {kArtTruck, PaintArtTruck}, {kArtLauncher, PaintArtLauncher},
        {kArtRocket, PaintArtRocket}, {kBallTruck, PaintBallTruck},
        {kBallTower, [] { return PaintTower(kBallTower, 9, kOliveLight); }},
        {kBallMissile, PaintBallMissile}, {kCoastTruck, PaintCoastTruck},
        {kCoastTower, [] { return PaintTower(kCoastTower, 8, Color{0.42f, 0.48f, 0.36f, 1}); }},
        {kCruise, PaintCruise},     {kWings, PaintWings},
        {kLid, PaintLid},           {kPiston, PaintPiston},
    };
    return m;
}

// ---- building blocks of the templates ----

int LayerOf(std::string_view name) { return Layers::NameToLayer(name); }

// The position and angle are relative to the parent. An angle of 0 leaves the rotation as it was
// created.
GameObject* Node(const char* name, Transform* parent, Vec2 at = {}, float angle = 0) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().setLocalPosition({at.x, at.y, 0});
    if (angle != 0) g->transform().setLocalRotation(Quat::Euler(0, 0, angle));
    return g;
}

// The path has to be registered by the time a builder runs. The order decides what covers what
// within a vehicle: on the tank the barrel is 0, the hull 1, the turret 2 and the wheels 3.
SpriteRenderer* Sprite(GameObject* g, const char* path, int order = 0) {
    auto* r = g->AddComponent<SpriteRenderer>();
    r->setSprite(Resources::LoadSprite(path));
    r->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    r->setSortingOrder(order);
    return r;
}

GameObject* SpriteNode(const char* name, Transform* parent, const char* path, Vec2 at = {}, int order = 0, float angle = 0) {
    GameObject* g = Node(name, parent, at, angle);
    Sprite(g, path, order);
    return g;
}

// Makes a single puff for each Play: the steady rate is zero and all particles come from one
// burst. It neither loops nor starts by itself, so the component that owns it has to play it.
ParticleSystem* Burst(GameObject* g, Color a, Color b, float size, float speed, int count, float life = 0.25f) {
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.6f, life);
    ps->main.startSpeed = MinMaxCurve(speed * 0.5f, speed);
    ps->main.startSize = MinMaxCurve(size * 0.6f, size);
    ps->main.startColor = MinMaxGradient(a, b);
    // Particles live in world space, so those already thrown out stay behind when the vehicle
    // moves on.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // Room for four puffs at once, so quick fire is not cut short: a count of 6 allows 24
    // particles.
    ps->main.maxParticles = count * 4;
    ps->emission.rateOverTime = MinMaxCurve(0);
    ParticleBurst burst;
    burst.count = MinMaxCurve(static_cast<float>(count));
    ps->emission.bursts.push_back(burst);
    // The cone blows along the node's local up. That is why muzzle nodes are turned by -90 to face
    // right and exhaust nodes by 180 to face down.
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 25;
    ps->shape.radius = 0.05f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{b.r, b.g, b.b, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, 0.4f);
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    ps->setSortingOrder(50);
    return ps;
}

// Makes a steady stream that loops but does not start by itself; a caller that wants it running
// from the start sets playOnAwake on the result, as BuildShell does.
ParticleSystem* Trail(GameObject* g, Color a, float size, float rate, float life, float speed = 0.5f) {
    auto* ps = g->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(life * 0.6f, life);
    ps->main.startSpeed = MinMaxCurve(0, speed);
    ps->main.startSize = MinMaxCurve(size * 0.6f, size);
    ps->main.startColor = MinMaxGradient(a, Color{a.r * 0.8f, a.g * 0.8f, a.b * 0.8f, a.a});
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    // At most rate times life particles are alive at once; the limit is double that plus 8. A rate
    // of 40 and a life of 0.5 give 20 alive and room for 48.
    ps->main.maxParticles = static_cast<int>(rate * life * 2) + 8;
    ps->emission.rateOverTime = MinMaxCurve(rate);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 10;
    ps->shape.radius = 0.05f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(a, Color{0.5f, 0.5f, 0.5f, 0});
    ps->sizeOverLifetime.enabled = true;
    // Particles grow while they fade to clear grey, the opposite of the flash in Burst, which
    // shrinks.
    ps->sizeOverLifetime.size = LinearCurve::Linear(0.6f, 1.6f);
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    return ps;
}

const Color kFlashA{1, 0.9f, 0.5f, 1}, kFlashB{1, 0.45f, 0.1f, 1};
const Color kSmoke{0.75f, 0.75f, 0.72f, 0.7f};

// Forces and gravity do not move a kinematic body, so the vehicle goes only where its own code
// puts it and still takes part in collisions.
Rigidbody2D* KinematicBody(GameObject& root) {
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setGravityScale(0);
    return rb;
}

// Sets the layer by which queries find a vehicle; the health itself is put on the component by
// AddVehicle.
void MarkVehicle(GameObject& root, float health) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    (void)health;
}

// Sets the maximum and the current health together, so a vehicle starts whole. Call it after the
// child nodes are made, as the component looks for them.
template <class V>
V* AddVehicle(GameObject& root, float health) {
    V* v = root.AddComponent<V>();
    v->maxHealth = health;
    v->setHealth(health);
    return v;
}

Rigidbody2D* DynamicBody(GameObject& root, float mass, float gravity) {
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setMass(mass);
    rb->setGravityScale(gravity);
    // Rockets and bombs arrive fast and blocks are thin: sweep so none is skipped.
    rb->setCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
    return rb;
}

// The tag and the layer are set together so that code may tell a bomb by either one.
void MarkBomb(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
}

// A round that flies by its own sweep: a weightless body and no collider.
void BuildRound(GameObject& root, const char* sprite) {
    // Adds no weapon component: the caller does so afterwards, when mainSprite and damePosition
    // are in place. Without a collider the round sets off no contacts of its own.
    root.setLayer(LayerOf(TagAndLayer::bulletLayerMask));
    KinematicBody(root);
    SpriteNode("mainSprite", root.transformPtr(), sprite, {}, 20);
    Node("damePosition", root.transformPtr(), {0, 0.3f});
}

// ---- templates ----

void BuildJet(GameObject& root) {
    MarkVehicle(root, 300);
    KinematicBody(root);
    // Smaller than the 9 by 3.2 picture, so shots passing the tail fin or the wing tip do not
    // count as hits.
    root.AddComponent<BoxCollider2D>()->setSize({8, 1.6f});
    SpriteNode("mainSprite", root.transformPtr(), kJet);
    // Just off the barrel drawn at the nose: the middle of the picture plus (4.6, -0.1) is canvas
    // point (9.1, 1.5), and the barrel ends at x 9.
    GameObject* muzzle = Node("bulletSpawn", root.transformPtr(), {4.6f, -0.1f});
    Burst(Node("A10Muzzle", muzzle->transformPtr(), {}, -90), kFlashA, kFlashB, 0.7f, 4, 6, 0.08f);
    AddVehicle<A10Warthog>(root, 300);
}

void BuildJetBullet(GameObject& root) {
    BuildRound(root, kTracer);
    root.AddComponent<a10WarthogBullet>();
}

void BuildHeli(GameObject& root) {
    MarkVehicle(root, 250);
    KinematicBody(root);
    root.AddComponent<BoxCollider2D>()->setSize({7, 2});
    GameObject* body = SpriteNode("mainSprite", root.transformPtr(), kHeli);
    // The rotors and the launch point hang under the body sprite and not the root, so they follow
    // when the body alone is tilted.
    SpriteNode("propeller", body->transformPtr(), kRotor, {0.2f, 1.45f}, 2);
    SpriteNode("tailPropeller", body->transformPtr(), kTailRotor, {-3.6f, 1.0f}, 2);
    GameObject* launch = Node("LaunchRocketPos", body->transformPtr(), {3.6f, -0.9f});
    Burst(Node("muzzleEffect", launch->transformPtr(), {}, -90), kFlashA, kFlashB, 0.8f, 3, 6, 0.12f);
    AddVehicle<AH64Apache>(root, 250);
}

void BuildHeliRocket(GameObject& root) {
    MarkBomb(root);
    // No gravity, so the rocket keeps the line it is fired on.
    DynamicBody(root, 0.5f, 0);
    root.AddComponent<CapsuleCollider2D>()->setSize({1.2f, 0.3f});
    SpriteNode("mainSprite", root.transformPtr(), kHeliRocket, {}, 10);
    // The smoke node sits at -0.7, just behind the tail of a rocket 1.3 long, and its turn of 90
    // degrees makes the cone blow to the left. It runs from the moment the rocket wakes.
    Trail(Node("tail", root.transformPtr(), {-0.7f, 0}, 90), kSmoke, 0.5f, 40, 0.5f)->main.playOnAwake = true;
    root.AddComponent<AH64ApacheMissile>();
}

void BuildCargo(GameObject& root) {
    MarkVehicle(root, 600);
    KinematicBody(root);
    root.AddComponent<BoxCollider2D>()->setSize({15, 2});
    SpriteNode("mainSprite", root.transformPtr(), kCargo);
    // The names matter as much as the places, since the component has only these to tell the two
    // propellers apart.
    SpriteNode("propeller", root.transformPtr(), kPropeller, {-0.5f, 0.2f}, 2);
    SpriteNode("propeller2", root.transformPtr(), kPropeller, {-3.1f, 0.2f}, 2);
    // Below the hull with room for the atom bomb, which goes off at its first contact.
    Node("bombingDropPos", root.transformPtr(), {-1.0f, -3.6f});
    AddVehicle<C130Hercules>(root, 600);
}

void BuildCargoBomb(GameObject& root) {
    MarkBomb(root);
    // Falls a fifth faster than a body with normal gravity; aiming code has to reckon with the
    // same 1.2.
    DynamicBody(root, 1, 1.2f);
    root.AddComponent<CapsuleCollider2D>()->setSize({1.5f, 0.55f});
    SpriteNode("mainSprite", root.transformPtr(), kCargoBomb, {}, 5);
    root.AddComponent<C130HerculesBomb>();
}

void BuildSaucer(GameObject& root) {
    // The saucer gets neither a body nor a collider, so contacts and overlap queries pass it by,
    // and its own tweens are what moves it.
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    // All visible parts and guns hang under axis. The bob moves axis while the flight moves the
    // root, so the two tweens never write to the same transform.
    GameObject* axis = Node("axis", root.transformPtr());
    SpriteNode("mainSpriteAnim", axis->transformPtr(), kSaucer);
    Node("mainCannonPos", axis->transformPtr(), {0, -1.4f});
    GameObject* beam = Node("LaserEffect", axis->transformPtr());
    auto* line = beam->AddComponent<LineRenderer>();
    // AUFO thins the beam through widthMultiplier and leaves these two widths alone, so they set
    // the look of the full beam.
    line->startWidth = line->endWidth = 2.4f;
    line->startColor = Color{0.6f, 1, 0.7f, 0.95f};
    line->endColor = Color{0.3f, 1, 0.5f, 0.8f};
    line->blend = BlendMode::Additive;
    line->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    Trail(Node("LaserEffectParticle", axis->transformPtr(), {0, -1.5f}, 180), Color{0.6f, 1, 0.6f, 1}, 0.5f, 60, 0.4f, 12)
        ->renderer.blend = BlendMode::Additive;
    Trail(Node("LaserEffectParticle2", axis->transformPtr(), {0, -1.5f}, 180), Color{1, 1, 0.7f, 1}, 0.3f, 40, 0.3f, 18)
        ->renderer.blend = BlendMode::Additive;
    GameObject* guns = Node("laserParent", axis->transformPtr());
    for (int i = 0; i < 6; ++i) {
        // Six guns evenly spaced from x -4 to -4 + 5 * 1.6 = 4. AUFO takes its gun count from the
        // children of laserParent, so this loop alone decides it.
        const float x = -4 + i * 1.6f;
        GameObject* gun = Node("gun", guns->transformPtr(), {x, -0.9f});
        // The line has to be the gun's first child, because AUFO::Awake reads the renderer from
        // child 0.
        GameObject* shot = Node("line", gun->transformPtr());
        auto* l = shot->AddComponent<LineRenderer>();
        l->startWidth = l->endWidth = 0.18f;
        l->startColor = i % 2 ? Color{1, 0.3f, 0.2f, 1} : Color{0.4f, 1, 0.4f, 1};
        l->endColor = l->startColor;
        l->blend = BlendMode::Additive;
        l->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    }
    root.AddComponent<AUFO>();
}

// Three or more wheels along the bottom under a "WheelParent".
void Wheels(Transform* root, std::initializer_list<float> xs, float y, float size) {
    // The holder's name is what lets the vehicle collect all its wheels at once. A wheel 0.48 in
    // radius at scale 1.05 and height 0.55 reaches down to about 0.05, so it rests almost on the
    // root's height.
    GameObject* holder = Node("WheelParent", root);
    for (float x : xs) {
        GameObject* w = SpriteNode("wheel", holder->transformPtr(), kWheel, {x, y}, 3);
        w->transform().setLocalScale({size, size, 1});
    }
}

void BuildTank(GameObject& root) {
    MarkVehicle(root, 900);
    KinematicBody(root);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->setSize({7.6f, 2.3f});
    // The offset lifts the box to between 0.05 and 2.35, which leaves the root at the foot of the
    // tracks, where a ground height can be used directly.
    box->setOffset({0, 1.2f});
    Transform* t = root.transformPtr();
    SpriteNode("mainSprite", t, kTankHull, {0, 1.2f}, 1);
    Wheels(t, {-2.9f, -1.75f, -0.6f, 0.6f, 1.75f, 2.9f}, 0.55f, 0.85f);
    // The turning point of the turret. The barrel and the turret are its children, so one rotation
    // aims both, and the turret's higher order hides the barrel's inner end.
    GameObject* tower = Node("towerAxis", t, {0.2f, 2.55f});
    GameObject* cannon = SpriteNode("cannon", tower->transformPtr(), kTankBarrel, {3.2f, 0.15f}, 0);
    SpriteNode("turret", tower->transformPtr(), kTankTurret, {0.3f, 0.2f}, 2);
    // A child of the barrel, so it follows both the aim and any shift of the barrel. The barrel
    // reaches 2.1 from its middle, and 2.4 puts the shell 0.3 clear of it.
    GameObject* muzzle = Node("cannonSpawnPos", cannon->transformPtr(), {2.4f, 0});
    Burst(Node("CannonFireEffect", muzzle->transformPtr(), {}, -90), kFlashA, kFlashB, 1.6f, 6, 14, 0.2f);
    GameObject* mg = Node("machineGunAxis", t, {-0.6f, 3.5f});
    // Uses the cannon picture again, shrunk to 4.2 * 0.35 = 1.47 units long. Placed at 0.6 it ends
    // near 1.34, and the muzzle node at 1.5 sits just beyond.
    SpriteNode("machineGun", mg->transformPtr(), kTankBarrel, {0.6f, 0}, 3)->transform().setLocalScale({0.35f, 0.5f, 1});
    GameObject* mgMuzzle = Node("machineGunSpawnPos", mg->transformPtr(), {1.5f, 0});
    Burst(Node("machineGunFireEffect", mgMuzzle->transformPtr(), {}, -90), kFlashA, kFlashB, 0.5f, 3, 4, 0.06f);
    AddVehicle<Tank>(root, 900);
}

void BuildWreck(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::vehicleLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    // No KinematicBody here: the wreck is thrown about by physics, and its mass of 8 sets how hard
    // it is to shift.
    rb->setMass(8);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->setSize({7.6f, 2.2f});
    box->setOffset({0, 1.2f});
    SpriteNode("mainSprite", root.transformPtr(), kWreck, {0, 1.2f}, 1);
    // Turned by 8 degrees so that the turret sits askew on the hull.
    SpriteNode("tower", root.transformPtr(), kWreckTurret, {0.4f, 2.7f}, 2, 8);
    AddVehicle<TankDeadBody>(root, 400);
}

void BuildShell(GameObject& root) {
    BuildRound(root, kShell);
    // Starts with the shell, which lives well under a second; the short particle life of at most
    // 0.15 seconds keeps the streak close behind it.
    Trail(Node("Trail", root.transformPtr(), {0, -0.3f}, 180), Color{1, 0.9f, 0.6f, 0.8f}, 0.25f, 80, 0.15f)->main.playOnAwake =
        true;
    root.AddComponent<TankBullet>();
}

void BuildRoundMg(GameObject& root) {
    BuildRound(root, kRound);
    root.AddComponent<tankMachineGunBullet>();
}

void BuildArtilleryTruck(GameObject& root) {
    MarkVehicle(root, 500);
    KinematicBody(root);
    auto* box = root.AddComponent<BoxCollider2D>();
    box->setSize({8.6f, 2.2f});
    box->setOffset({0, 1.5f});
    Transform* t = root.transformPtr();
    SpriteNode("mainSprite", t, kArtTruck, {0, 1.4f}, 1);
    Wheels(t, {-3.2f, -1.9f, 2.9f}, 0.55f, 1.05f);
    // Pivot near the rear of the bed. The launcher's middle is 2.3 ahead of it, so turning this
    // node raises the tubes about their back end.
    GameObject* tower = Node("towerAxis", t, {-3.4f, 2.9f});
    SpriteNode("launcher", tower->transformPtr(), kArtLauncher, {2.3f, 0}, 2);
    // The tubes end at 2.3 + 2.5 = 4.8 from the pivot, so rockets appear clear of them at 5.4. The
    // turn of -90 makes local up point out of the tubes, and the flash below it needs no turn of
    // its own.
    GameObject* spawn = Node("rocketSpawn", tower->transformPtr(), {5.4f, 0}, -90);
    Burst(Node("spawnEffect", spawn->transformPtr()), kFlashA, kFlashB, 1.0f, 4, 10, 0.2f);
    AddVehicle<RocketArtilleryTruck>(root, 500);
}

void BuildArtilleryRocket(GameObject& root) {
    MarkBomb(root);
    // The gravity scale has to stay 1: Ballistic::LaunchVelocity reckons with plain gravity, and
    // with any other scale its launch would miss the target.
    DynamicBody(root, 0.6f, 1);
    root.AddComponent<CapsuleCollider2D>()->setSize({0.3f, 1.4f});
    SpriteNode("mainSprite", root.transformPtr(), kArtRocket, {}, 10);
    // Left off at the start, unlike the helicopter rocket's smoke, so it shows only once it is
    // played.
    Trail(Node("tailSmoke", root.transformPtr(), {0, -0.8f}, 180), kSmoke, 0.6f, 50, 0.8f);
    root.AddComponent<ArtilleryRocket>();
}

// The erector lies along the bed and swings up about its rear end.
void LauncherTruckBody(GameObject& root, const char* truck, const char* tower, const char* missile, float towerLen,
                       float missileScale) {
    MarkVehicle(root, 700);
    KinematicBody(root);
    auto* box = root.AddComponent<BoxCollider2D>();
    // Sizes and places follow from the erector's length, so the two launchers share one layout: a
    // length of 9 gives a box 12 wide, and 8 gives 11.
    box->setSize({towerLen + 3, 2.2f});
    box->setOffset({0, 1.5f});
    Transform* t = root.transformPtr();
    SpriteNode("mainSprite", t, truck, {0, 1.45f}, 1);
    // About half the truck's length, used to count positions in from both ends. For a length of 9
    // it is 6.25, which puts the wheels at -5.05, -3.85, -2.65, 3.25 and 4.55 and the pivot at
    // -5.45.
    const float half = (towerLen + 3.5f) / 2;
    Wheels(t, {-half + 1.2f, -half + 2.4f, -half + 3.6f, half - 3.0f, half - 1.7f}, 0.55f, 1.05f);
    GameObject* axis = Node("towerAxis", t, {-half + 0.8f, 3.0f});
    // The erector lies toward the cab; turned by 90 degrees about its pivot it stands up.
    SpriteNode("tower", axis->transformPtr(), tower, {towerLen / 2, 0}, 2);
    SpriteNode("towerPiston", axis->transformPtr(), kPiston, {2.0f, -0.3f}, 0);
    // Only a picture that lies on the erector, turned so that its nose points to the cab. The
    // missile that flies is a prefab of its own.
    GameObject* fake = SpriteNode("missileFake", axis->transformPtr(), missile, {towerLen / 2, 0.6f}, 3, -90);
    fake->transform().setLocalScale({missileScale, missileScale, 1});
    // Hangs under the root, so it does not turn with the erector. For a length of 9 it is at
    // height 3 + 4.5 = 7.5, the height the middle of the mock missile reaches when the erector
    // stands upright.
    Node("MissilePos", t, {-half + 1.4f, 3.0f + towerLen / 2});
    Burst(Node("LaunchEffect", t, {-half + 0.8f, 2.5f}), Color{1, 0.85f, 0.5f, 1}, Color{0.6f, 0.6f, 0.6f, 1}, 3, 8, 30, 0.8f);
}

void BuildBallisticTruck(GameObject& root) {
    // The 9 has to match the length PaintTower is given for this path; otherwise the erector's
    // picture and its pivot drift apart. The coastal truck uses 8 in both places.
    LauncherTruckBody(root, kBallTruck, kBallTower, kBallMissile, 9, 1);
    AddVehicle<Hwasong12>(root, 700);
}

void BuildCoastalTruck(GameObject& root) {
    LauncherTruckBody(root, kCoastTruck, kCoastTower, kCruise, 8, 1);
    AddVehicle<K300PBastion>(root, 700);
}

void BuildBallisticMissile(GameObject& root) {
    MarkBomb(root);
    // A mass of 60 against 6 for the cruise missile: the same force changes its speed a tenth as
    // much. Gravity pulls both at twice the normal rate.
    DynamicBody(root, 60, 2);
    root.AddComponent<CapsuleCollider2D>()->setSize({0.8f, 7.6f});
    SpriteNode("mainSprite", root.transformPtr(), kBallMissile, {}, 10);
    auto* fx = Trail(Node("launchEffect", root.transformPtr(), {0, -4.2f}, 180), Color{1, 0.8f, 0.4f, 1}, 1.6f, 80, 0.7f, 6);
    // Replaces the start colours Trail derived from a single tint, so the flame mixes yellow with
    // pale grey smoke.
    fx->main.startColor = MinMaxGradient(Color{1, 0.9f, 0.5f, 1}, Color{0.8f, 0.8f, 0.8f, 0.8f});
    root.AddComponent<Hwasong12Missile>();
}

void BuildCruiseMissile(GameObject& root) {
    MarkBomb(root);
    DynamicBody(root, 6, 2);
    root.AddComponent<CapsuleCollider2D>()->setSize({0.55f, 4.8f});
    Transform* t = root.transformPtr();
    SpriteNode("mainSprite", t, kCruise, {}, 10);
    // Wings, lid and body are separate sprites so that each can be shown, hidden or moved alone;
    // order 11 keeps the first two above the body's 10.
    SpriteNode("wings", t, kWings, {0, 0.3f}, 11);
    SpriteNode("lid", t, kLid, {0, 2.7f}, 11);
    Trail(Node("launchEffect", t, {0, -2.6f}, 180), Color{1, 0.85f, 0.5f, 1}, 1.0f, 70, 0.5f, 5);
    Trail(Node("launchEffect2", t, {0, -2.6f}, 180), Color{1, 0.7f, 0.3f, 1}, 0.7f, 90, 0.35f, 8);
    // The two puffs sit on opposite sides and blow outward, 90 to the left and -90 to the right.
    // Alpha blending replaces the additive blend Burst sets, because grey smoke would otherwise
    // glow.
    Burst(Node("balanceEffect1", t, {-0.35f, 1.8f}, 90), kSmoke, kSmoke, 0.6f, 3, 6, 0.4f)->renderer.blend = BlendMode::Alpha;
    Burst(Node("balanceEffect2", t, {0.35f, 1.8f}, -90), kSmoke, kSmoke, 0.6f, 3, 6, 0.4f)->renderer.blend = BlendMode::Alpha;
    root.AddComponent<K300PBastionMissile>();
}

void BuildLid(GameObject& root) {
    root.setLayer(LayerOf(TagAndLayer::shardsLayerMask));
    auto* rb = root.AddComponent<Rigidbody2D>();
    rb->setMass(0.2f);
    // Spins from the first moment, so the lid tumbles without needing a push.
    rb->setAngularVelocity(400);
    root.AddComponent<CircleCollider2D>()->setRadius(0.22f);
    SpriteNode("mainSprite", root.transformPtr(), kLid, {}, 11);
    root.AddComponent<K300PBastionLid>();
}

}  // namespace

// Paints straight from the map without going through Resources, so each call makes the picture
// afresh. A path without a painter gives null, which the caller has to allow for.
SpritePtr VehicleTemplates::Paint(const char* path) {
    auto it = Painters().find(path);
    return it == Painters().end() ? nullptr : it->second();
}

// Has to run before any of these prefabs is created. Sprites are registered ahead of the prefabs,
// so a builder finds its pictures whenever it is first run.
void VehicleTemplates::Register() {
    for (const auto& [path, painter] : Painters()) Resources::RegisterSprite(path, painter);
    struct Row {
        PrefabsSkillName id;
        // A plain function pointer is enough, as the builders take all they need from the root
        // they are handed.
        void (*build)(GameObject&);
    };
    const Row rows[] = {
        {PrefabsSkillName::a10Warthog, &BuildJet},
        {PrefabsSkillName::a10WarthogBullet, &BuildJetBullet},
        {PrefabsSkillName::AH64Apache, &BuildHeli},
        {PrefabsSkillName::AH64ApacheMissile, &BuildHeliRocket},
        {PrefabsSkillName::C130Hercules, &BuildCargo},
        {PrefabsSkillName::C130HerculesBomb, &BuildCargoBomb},
        {PrefabsSkillName::UFO, &BuildSaucer},
        {PrefabsSkillName::Tank, &BuildTank},
        {PrefabsSkillName::TankDeadBody, &BuildWreck},
        {PrefabsSkillName::TankBullet, &BuildShell},
        {PrefabsSkillName::tankMachineGunBullet, &BuildRoundMg},
        {PrefabsSkillName::ArtilleryTruck, &BuildArtilleryTruck},
        {PrefabsSkillName::ArtilleryRocket, &BuildArtilleryRocket},
        {PrefabsSkillName::Hwasong12, &BuildBallisticTruck},
        {PrefabsSkillName::Hwasong12Missile, &BuildBallisticMissile},
        {PrefabsSkillName::K300PBastionTruck, &BuildCoastalTruck},
        {PrefabsSkillName::K300PBastionMissile, &BuildCruiseMissile},
        {PrefabsSkillName::K300PBastionLid, &BuildLid},
    };
    // The pool path comes from the id through PoolIdPath, so spawning by the same id finds this
    // builder. A prefab without a row in the table is not registered here.
    for (const Row& r : rows) Resources::RegisterPrefab(std::string(PoolIdPath(r.id)), r.build);
}
