/*
 * Paints the creatures' body-part sprites in code and offers them to Resources by path. Each
 * painter layers shapes on an ArtCanvas, later ones covering earlier ones, and ends in Done, which
 * halves the resolution and builds the sprite. The kPainters table joins paths to painters;
 * Register and SpritePaths both walk it, so the registered set and the listed set are the same.
 */
#include "creatures/brainrot_creature_art.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/resources/resources.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {
using A = BrainrotCreatureArt;

Color C(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }

// Painted in the small units the painters read well in, shown kDrawScale times larger, and kept
// at half the canvas's density (still finer than the screen shows it): every life copies each
// of these pictures and the copies are uploaded again, so their size is paid on every spawn.
SpritePtr Done(ArtCanvas& c, const char* path) {
    const TexturePtr& full = c.texture();
    // Halving rounds down, so a canvas 5 pixels wide gives 2 and its last column is dropped. The
    // minimum of 1 keeps a tiny canvas from yielding an empty texture.
    const int w = std::max(1, full->width() / 2), h = std::max(1, full->height() / 2);
    std::vector<Color32> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Colour weighted by alpha, so a half-covered edge pixel keeps the body's colour.
            float r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamps matter only for a canvas one pixel wide or high, where the same
                    // pixel is read twice instead of reading past the edge.
                    const Color32 q = full->GetPixel32(std::min(2 * x + dx, full->width() - 1), std::min(2 * y + dy, full->height() - 1));
                    r += q.r * q.a, g += q.g * q.a, b += q.b * q.a, a += q.a;
                }
            Color32& o = px[static_cast<size_t>(y) * w + x];
            // One opaque pixel with red 200 beside three clear ones keeps red 200 and gets alpha
            // 63, since colour is divided by the alpha sum but alpha by the four pixels. A fully
            // clear block is skipped, which also avoids dividing by zero.
            if (a > 0) o = {static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a), static_cast<uint8_t>(a / 4)};
        }
    auto tex = std::make_shared<Texture>(w, h, std::move(px), path);
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    // Halving the pixels per unit makes up for the halved texture, and dividing by kDrawScale
    // enlarges the result: at 100 per unit and a scale of 2, a 4 unit canvas becomes 200 pixels at
    // 25 per unit, or 8 units. The pivot is the canvas centre, so changing a canvas size shifts
    // the picture relative to its node.
    return Sprite::Create(tex, Rect(0, 0, float(w), float(h)), {0.5f, 0.5f}, c.ppu() / 2 / A::kDrawScale, path);
}

// ---- the camel ----
SpritePtr CamelBody() {
    // Coordinates are canvas units with y growing upwards. The seed comes from the sprite's path,
    // which ties the random texture to the picture and not to the order of painting.
    ArtCanvas c({5.2f, 4.4f}, ArtSeed(A::kCamelBody));
    const Color fur = C(196, 150, 88), dark = C(150, 105, 55), muzzle = C(222, 190, 140);
    c.Ellipse(2.2f, 1.5f, 1.95f, 0.85f, fur);                 // belly and back
    // The humps start at y 1.5, well below the belly's top at 2.35, so the same-coloured ellipses
    // merge into one outline without a gap.
    c.Ellipse(1.55f, 2.15f, 0.7f, 0.65f, fur);                // the two humps
    c.Ellipse(2.75f, 2.1f, 0.6f, 0.55f, fur);
    c.Polygon({{3.5f, 1.7f}, {4.05f, 1.9f}, {4.45f, 3.4f}, {4.0f, 3.55f}}, fur);  // neck
    c.Ellipse(4.45f, 3.65f, 0.55f, 0.38f, fur);               // head
    c.Ellipse(4.9f, 3.5f, 0.3f, 0.24f, muzzle);               // snout
    c.Ellipse(4.25f, 4.05f, 0.12f, 0.2f, dark);               // ear
    c.Ellipse(5.02f, 3.55f, 0.05f, 0.04f, C(40, 25, 15));     // nostril
    c.Line({4.75f, 3.35f}, {5.05f, 3.38f}, 0.04f, C(90, 50, 30));
    c.Polygon({{0.35f, 1.7f}, {0.05f, 1.1f}, {0.2f, 1.05f}, {0.45f, 1.5f}}, dark);  // tail
    c.Ellipse(0.08f, 1.05f, 0.1f, 0.14f, C(80, 55, 30));
    // A saddle blanket between the humps, where the fountain comes out.
    c.RoundRect(1.75f, 1.85f, 2.6f, 2.45f, 0.12f, C(170, 40, 60));
    // The stripes are inset by 0.05 on each side, which leaves a plain red border from the
    // rectangle beneath.
    c.Stripes(1.8f, 1.9f, 2.55f, 2.4f, 0.18f, C(170, 40, 60), C(235, 200, 70));
    // Shading and grain come after the shapes so that they run across all of them; a shape added
    // below these calls would look flat.
    c.VerticalShade(0, 0.6f, 5.2f, 4.4f, 0.75f, 1.15f);
    c.Noise(6, 0.06f);
    c.Speckle(0.04f, 0.08f);
    return Done(c, A::kCamelBody);
}

SpritePtr CamelLeg() {
    ArtCanvas c({0.5f, 1.5f}, ArtSeed(A::kCamelLeg));
    // The limb fills the canvas from bottom to top, leaving no clear strip at its ends. With the
    // centred pivot, its upper end lies 0.75 units above the pivot before scaling.
    c.RoundRect(0.06f, 0.0f, 0.44f, 1.5f, 0.17f, C(190, 144, 84));
    c.Ellipse(0.25f, 0.12f, 0.2f, 0.14f, C(160, 115, 62));  // knee
    c.HorizontalShade(0, 0, 0.5f, 1.5f, 0.8f, 1.15f);
    c.Noise(5, 0.05f);
    return Done(c, A::kCamelLeg);
}

SpritePtr CamelShin() {
    ArtCanvas c({0.46f, 1.4f}, ArtSeed(A::kCamelShin));
    c.RoundRect(0.1f, 0.2f, 0.36f, 1.4f, 0.12f, C(180, 134, 76));
    // The hoof rises to 0.26 while the shin starts at 0.2, and this overlap hides the seam.
    c.RoundRect(0.0f, 0.0f, 0.46f, 0.26f, 0.08f, C(70, 50, 35));  // hoof
    c.HorizontalShade(0, 0, 0.46f, 1.4f, 0.8f, 1.15f);
    return Done(c, A::kCamelShin);
}

SpritePtr CamelEye() {
    ArtCanvas c({0.3f, 0.3f}, ArtSeed(A::kCamelEye));
    c.Ellipse(0.15f, 0.15f, 0.13f, 0.13f, Color::white());
    // The pupil sits right of centre, towards the side where the body's snout is, so the eye looks
    // ahead. The small white glint goes last or the pupil would cover it.
    c.Ellipse(0.19f, 0.14f, 0.07f, 0.08f, C(30, 20, 10));
    c.Ellipse(0.21f, 0.18f, 0.02f, 0.02f, Color::white());
    return Done(c, A::kCamelEye);
}

// ---- the stained-glass shark ----
SpritePtr SharkBody() {
    ArtCanvas c({5.8f, 3.0f}, ArtSeed(A::kSharkBody));
    const Color lead = C(30, 35, 45);
    // The outline runs from the tail along the belly to the snout and back over the top; keep the
    // points in that order or the edges will cross.
    const std::vector<Vec2> hull{{0.2f, 1.5f},  {0.9f, 1.1f}, {2.0f, 0.7f}, {3.6f, 0.65f}, {4.9f, 0.95f},
                                 {5.7f, 1.35f}, {5.4f, 1.75f}, {4.6f, 2.05f}, {3.0f, 2.15f}, {1.5f, 1.95f}};
    // Tail and fin are each painted in lead and then again smaller in glass colour, which leaves a
    // dark rim. The hull comes after them and hides their roots.
    c.Polygon({{0.9f, 1.5f}, {0.05f, 2.55f}, {0.35f, 1.5f}, {0.05f, 0.55f}}, lead);  // tail
    c.Polygon({{0.85f, 1.5f}, {0.2f, 2.4f}, {0.45f, 1.5f}, {0.2f, 0.7f}}, C(40, 120, 200));
    c.Polygon({{2.6f, 2.05f}, {3.1f, 2.95f}, {3.6f, 2.1f}}, lead);  // dorsal fin
    c.Polygon({{2.75f, 2.1f}, {3.1f, 2.75f}, {3.45f, 2.12f}}, C(60, 90, 210));
    c.Polygon(hull, lead);
    // Panes of coloured glass inside the lead lines.
    const Color panes[] = {C(40, 120, 200), C(70, 170, 230), C(200, 60, 80), C(240, 190, 60), C(90, 190, 120), C(120, 80, 200)};
    int k = 0;
    // The grid has seven columns and three rows. Panes are 0.52 by 0.38 on a pitch of 0.62 by
    // 0.45, so roughly 0.1 of lead shows between columns and 0.07 between rows.
    for (float x = 0.9f; x < 5.2f; x += 0.62f)
        for (float y = 0.85f; y < 2.0f; y += 0.45f) {
            const float w = 0.26f, h = 0.19f;
            // Seven leaves a remainder of 1 by six, so the colour advances one step per pane plus
            // an offset for the row. The first pane gives 0 + 8, which is index 2, red; the pane
            // beside it has k = 3 and gives 21 + 8, which is index 5, violet.
            c.Polygon({{x - w + 0.05f, y - h}, {x + w, y - h + 0.04f}, {x + w - 0.04f, y + h}, {x - w, y + h - 0.03f}},
                      panes[(k++ * 7 + static_cast<int>(y * 10)) % 6]);
        }
    // Belly, snout and face are laid over the panes and hide the parts of the grid that would run
    // through them.
    c.Polygon({{1.8f, 0.95f}, {3.9f, 0.8f}, {4.9f, 1.05f}, {4.0f, 1.05f}}, C(225, 235, 245));  // white belly
    c.Polygon({{4.55f, 1.15f}, {5.62f, 1.33f}, {5.3f, 1.55f}}, C(70, 170, 230));                  // snout
    c.Ellipse(4.7f, 1.62f, 0.13f, 0.13f, Color::white());
    c.Ellipse(4.74f, 1.62f, 0.07f, 0.08f, Color::black());
    c.Line({4.7f, 1.12f}, {5.4f, 1.25f}, 0.05f, lead);  // the mouth line
    // Five teeth fit from 4.85 to 5.33, each with its tip down at y 1.1.
    for (float x = 4.85f; x < 5.35f; x += 0.12f) c.Polygon({{x, 1.2f}, {x + 0.06f, 1.21f}, {x + 0.03f, 1.1f}}, Color::white());
    for (float x : {3.9f, 4.05f, 4.2f}) c.Line({x, 1.4f}, {x - 0.06f, 1.75f}, 0.035f, lead);  // gills
    c.Noise(5, 0.05f);
    return Done(c, A::kSharkBody);
}

SpritePtr SharkLeg() {
    ArtCanvas c({0.4f, 1.3f}, ArtSeed(A::kSharkLeg));
    c.RoundRect(0.08f, 0, 0.32f, 1.3f, 0.1f, C(70, 160, 225));
    // The dark band has the same colour as the body's lead lines, so the leg reads as glass too.
    c.Rect(0.08f, 0.55f, 0.32f, 0.62f, C(30, 35, 45));
    c.HorizontalShade(0, 0, 0.4f, 1.3f, 0.8f, 1.15f);
    return Done(c, A::kSharkLeg);
}

SpritePtr SharkShoe() {
    ArtCanvas c({0.9f, 0.8f}, ArtSeed(A::kSharkShoe));
    c.RoundRect(0.28f, 0.25f, 0.52f, 0.8f, 0.08f, C(70, 160, 225));       // ankle
    // The sneaker covers the ankle's lower end, and the sole then covers the sneaker's bottom
    // edge; the shapes overlap so that no gap shows.
    c.RoundRect(0.05f, 0.1f, 0.88f, 0.42f, 0.15f, C(35, 80, 200));        // a blue sneaker
    c.Rect(0.05f, 0.0f, 0.88f, 0.12f, Color::white());                      // its sole
    c.Line({0.4f, 0.35f}, {0.7f, 0.28f}, 0.04f, Color::white());            // laces
    return Done(c, A::kSharkShoe);
}

// ---- the tank boss ----
SpritePtr TankBody() {
    ArtCanvas c({7.0f, 2.6f}, ArtSeed(A::kTankBody));
    const Color olive = C(92, 110, 60), dark = C(55, 65, 38), tread = C(40, 40, 42);
    c.RoundRect(0.1f, 0.0f, 6.9f, 0.95f, 0.45f, tread);  // the tread
    // Eight wheels fit, centred from 0.55 to 6.5. With a radius of 0.33 the last one ends at 6.83,
    // just inside the tread's edge at 6.9, so a wider step or a larger wheel needs the limits
    // checked again.
    for (float x = 0.55f; x < 6.6f; x += 0.85f) {
        c.Ellipse(x, 0.47f, 0.33f, 0.33f, C(90, 90, 95));
        c.Ellipse(x, 0.47f, 0.12f, 0.12f, C(50, 50, 55));
    }
    for (float x = 0.25f; x < 6.8f; x += 0.28f) c.Rect(x, 0.86f, x + 0.12f, 0.95f, C(70, 70, 72));
    c.Polygon({{0.0f, 1.0f}, {7.0f, 1.0f}, {6.5f, 1.9f}, {0.4f, 1.9f}}, olive);  // hull
    c.Rect(0.4f, 1.8f, 6.5f, 1.9f, dark);
    for (float x = 0.9f; x < 6.3f; x += 1.1f) c.Ellipse(x, 1.45f, 0.06f, 0.06f, dark);  // rivets
    c.RoundRect(5.6f, 1.9f, 6.6f, 2.3f, 0.08f, dark);  // hatch
    c.Stripes(0.6f, 1.1f, 2.0f, 1.35f, 0.25f, C(230, 190, 40), C(30, 30, 30));
    c.VerticalShade(0, 0, 7, 2.6f, 0.8f, 1.15f);
    c.Noise(4, 0.06f);
    return Done(c, A::kTankBody);
}

SpritePtr TankHead() {
    // The turret is a grey tabby's head with a gun barrel for a nose.
    ArtCanvas c({3.2f, 2.4f}, ArtSeed(A::kTankHead));
    const Color fur = C(150, 150, 160), stripe = C(90, 90, 100);
    // The ears and their pink insides come before the head ellipse, which covers their bases.
    c.Polygon({{0.7f, 1.6f}, {0.9f, 2.35f}, {1.3f, 1.8f}}, fur);  // ears
    c.Polygon({{1.8f, 1.8f}, {2.2f, 2.35f}, {2.35f, 1.6f}}, fur);
    c.Polygon({{0.86f, 1.7f}, {0.95f, 2.15f}, {1.18f, 1.82f}}, C(230, 160, 170));
    c.Polygon({{1.92f, 1.82f}, {2.15f, 2.15f}, {2.22f, 1.7f}}, C(230, 160, 170));
    c.Ellipse(1.55f, 1.15f, 1.15f, 0.82f, fur);
    for (float x : {1.2f, 1.55f, 1.9f}) c.Line({x, 1.95f}, {x, 1.6f}, 0.08f, stripe);
    c.Rect(2.3f, 0.82f, 3.2f, 1.08f, C(70, 80, 50));  // the barrel
    c.Rect(3.0f, 0.78f, 3.2f, 1.12f, C(50, 55, 35));
    c.Ellipse(1.9f, 0.75f, 0.22f, 0.16f, C(230, 160, 170));  // nose
    // The doubled offset at the far end makes the whiskers fan out: the pair starts 0.13 apart and
    // ends 0.26 apart.
    for (float dy : {-0.08f, 0.05f}) {
        c.Line({2.1f, 0.75f + dy}, {2.6f, 0.7f + dy * 2}, 0.025f, C(40, 40, 40));  // whiskers
        c.Line({0.9f, 0.75f + dy}, {0.4f, 0.7f + dy * 2}, 0.025f, C(40, 40, 40));
    }
    c.RoundRect(0.25f, 0.0f, 2.85f, 0.35f, 0.1f, C(92, 110, 60));  // the turret ring
    c.Noise(5, 0.05f);
    return Done(c, A::kTankHead);
}

SpritePtr TankEye() {
    ArtCanvas c({0.5f, 0.5f}, ArtSeed(A::kTankEye));
    c.Ellipse(0.25f, 0.25f, 0.22f, 0.2f, C(250, 220, 60));
    // A pupil much taller than it is wide gives the slit of a cat's eye, matching the turret's
    // face.
    c.Ellipse(0.27f, 0.25f, 0.06f, 0.17f, Color::black());
    return Done(c, A::kTankEye);
}

SpritePtr TankLaserEye() {
    ArtCanvas c({0.7f, 0.7f}, ArtSeed(A::kTankLaserEye));
    // The layers go from the wide, most transparent one to the small opaque core, so the glow
    // grows denser inwards. In the reverse order the red would tint the white centre.
    c.Ellipse(0.35f, 0.35f, 0.34f, 0.34f, C(255, 40, 30, 120));
    c.Ellipse(0.35f, 0.35f, 0.2f, 0.2f, C(255, 120, 90, 220));
    c.Ellipse(0.35f, 0.35f, 0.09f, 0.09f, Color::white());
    return Done(c, A::kTankLaserEye);
}

SpritePtr TankLeg() {
    ArtCanvas c({0.6f, 1.6f}, ArtSeed(A::kTankLeg));
    c.RoundRect(0.1f, 0, 0.5f, 1.6f, 0.12f, C(110, 115, 120));
    c.Rect(0.2f, 0.2f, 0.4f, 1.4f, C(70, 72, 78));  // a piston
    c.Ellipse(0.3f, 1.45f, 0.18f, 0.13f, C(60, 62, 66));
    return Done(c, A::kTankLeg);
}

SpritePtr TankFoot() {
    ArtCanvas c({0.8f, 1.3f}, ArtSeed(A::kTankFoot));
    c.RoundRect(0.22f, 0.3f, 0.58f, 1.3f, 0.1f, C(100, 104, 110));
    // The claw reaches up to 0.38, over the shank's lower end at 0.3, so the two join without a
    // gap.
    c.Polygon({{0.0f, 0.0f}, {0.8f, 0.0f}, {0.65f, 0.38f}, {0.15f, 0.38f}}, C(60, 62, 66));  // a claw foot
    return Done(c, A::kTankFoot);
}

// ---- the wooden drummer ----
SpritePtr LogBody() {
    ArtCanvas c({2.6f, 4.6f}, ArtSeed(A::kLogBody));
    const Color wood = C(176, 124, 72), grain = C(130, 85, 45);
    // The trunk is centred on x 1.1 while the canvas centre, and so the pivot, is at 1.3. The
    // space on the right is for the bat, which reaches 2.55.
    c.RoundRect(0.3f, 0.1f, 1.9f, 4.4f, 0.55f, wood);
    // The grain is drawn before the face, so the eyes and mouth cover the lines instead of being
    // crossed by them.
    for (float x = 0.55f; x < 1.8f; x += 0.28f) c.Line({x, 0.4f}, {x + 0.05f, 4.1f}, 0.03f, grain);
    c.Ellipse(1.1f, 4.3f, 0.75f, 0.16f, C(200, 160, 110));  // the cut top
    c.Ring(1.1f, 4.3f, 0.45f, 0.04f, grain);
    c.Ellipse(0.8f, 3.3f, 0.22f, 0.26f, Color::white());  // wide eyes
    c.Ellipse(1.45f, 3.3f, 0.22f, 0.26f, Color::white());
    c.Ellipse(0.86f, 3.28f, 0.1f, 0.12f, Color::black());
    c.Ellipse(1.51f, 3.28f, 0.1f, 0.12f, Color::black());
    c.Line({0.55f, 3.7f}, {1.0f, 3.62f}, 0.06f, C(60, 35, 20));  // brows
    c.Line({1.25f, 3.62f}, {1.7f, 3.7f}, 0.06f, C(60, 35, 20));
    c.Ellipse(1.12f, 2.6f, 0.32f, 0.14f, C(90, 30, 25));  // open mouth
    // The bat held across the front, handle down.
    c.Polygon({{1.7f, 0.7f}, {1.85f, 0.62f}, {2.55f, 2.9f}, {2.2f, 3.05f}}, C(215, 170, 110));
    // Painted over the bat so that the hand seems to close round it.
    c.Ellipse(1.75f, 1.35f, 0.18f, 0.2f, C(150, 100, 55));  // the hand
    c.Noise(5, 0.07f);
    return Done(c, A::kLogBody);
}

SpritePtr LogLeg() {
    ArtCanvas c({0.45f, 1.3f}, ArtSeed(A::kLogLeg));
    c.RoundRect(0.07f, 0, 0.38f, 1.3f, 0.1f, C(160, 110, 62));
    c.Line({0.2f, 0.1f}, {0.22f, 1.2f}, 0.03f, C(120, 80, 40));
    return Done(c, A::kLogLeg);
}

SpritePtr LogFoot() {
    ArtCanvas c({0.8f, 0.9f}, ArtSeed(A::kLogFoot));
    c.RoundRect(0.25f, 0.2f, 0.55f, 0.9f, 0.08f, C(160, 110, 62));
    c.RoundRect(0.05f, 0.0f, 0.8f, 0.3f, 0.12f, C(110, 70, 40));
    return Done(c, A::kLogFoot);
}

SpritePtr Glitch() {
    ArtCanvas c({2.0f, 2.0f}, ArtSeed(A::kGlitch));
    c.Ring(1, 1, 0.9f, 0.08f, C(200, 90, 255, 200));
    c.Ring(1, 1, 0.75f, 0.04f, C(90, 240, 255, 160));
    for (int i = 0; i < 10; ++i) {
        // 0.628 is about a tenth of a full turn in radians, so the ten ticks are evenly spread
        // round the ring. The first spans x 1.77 to 1.90 at mid-height; the ticks are not rotated
        // and stay level all the way round.
        const float a = i * 0.628f;
        c.Rect(1 + 0.82f * std::cos(a) - 0.05f, 1 + 0.82f * std::sin(a) - 0.03f, 1 + 0.82f * std::cos(a) + 0.08f,
               1 + 0.82f * std::sin(a) + 0.03f, C(255, 255, 255, 200));
    }
    return Done(c, A::kGlitch);
}

// ---- the propeller dinosaur ----
SpritePtr DinoBody() {
    ArtCanvas c({4.8f, 3.2f}, ArtSeed(A::kDinoBody));
    const Color skin = C(90, 170, 80), belly = C(210, 220, 140), dark = C(50, 110, 50);
    // The tail runs in to x 1.4, past the body's left edge at 0.75, so the body ellipse hides the
    // joint.
    c.Polygon({{0.0f, 1.55f}, {1.2f, 1.2f}, {1.4f, 1.95f}}, skin);   // tail
    c.Ellipse(2.0f, 1.45f, 1.25f, 0.85f, skin);                       // body
    c.Ellipse(2.2f, 1.15f, 0.8f, 0.45f, belly);
    c.Polygon({{2.8f, 1.6f}, {3.35f, 1.6f}, {3.75f, 2.4f}, {3.2f, 2.5f}}, skin);  // neck
    c.RoundRect(3.05f, 2.1f, 4.75f, 2.95f, 0.35f, skin);             // long head
    c.Rect(3.9f, 2.1f, 4.7f, 2.28f, C(120, 40, 40));                 // open jaw
    // The teeth hang from the top edge of the red jaw at 2.28 and must follow it in drawing order
    // to be seen.
    for (float x = 3.95f; x < 4.65f; x += 0.14f) c.Polygon({{x, 2.28f}, {x + 0.07f, 2.28f}, {x + 0.035f, 2.2f}}, Color::white());
    c.Ellipse(3.7f, 2.7f, 0.14f, 0.14f, Color::white());
    c.Ellipse(3.74f, 2.7f, 0.07f, 0.08f, Color::black());
    // Each plate is 0.4 wide, the same as the step, so neighbours meet at the base without a gap;
    // change the two together.
    for (float x = 0.9f; x < 2.9f; x += 0.4f) c.Polygon({{x, 2.12f}, {x + 0.2f, 2.5f}, {x + 0.4f, 2.1f}}, dark);  // back plates
    c.Ellipse(2.9f, 1.25f, 0.18f, 0.3f, dark);  // a little arm
    // The engine on its back that turns the propeller.
    c.RoundRect(0.9f, 2.05f, 1.5f, 2.45f, 0.08f, C(120, 120, 130));
    c.Speckle(0.05f, 0.1f);
    c.Noise(5, 0.05f);
    return Done(c, A::kDinoBody);
}

SpritePtr DinoProp() {
    ArtCanvas c({0.5f, 2.4f}, ArtSeed(A::kDinoProp));
    c.RoundRect(0.15f, 0.0f, 0.35f, 2.4f, 0.1f, C(200, 60, 40));
    // The hub lies exactly at the canvas centre, which is also the pivot, so turning the sprite
    // spins the blade about its hub.
    c.Ellipse(0.25f, 1.2f, 0.2f, 0.2f, C(70, 70, 80));
    return Done(c, A::kDinoProp);
}

SpritePtr DinoLeg() {
    ArtCanvas c({0.6f, 1.0f}, ArtSeed(A::kDinoLeg));
    c.RoundRect(0.15f, 0.15f, 0.45f, 1.0f, 0.12f, C(80, 155, 72));
    c.Polygon({{0.05f, 0.0f}, {0.6f, 0.0f}, {0.5f, 0.22f}, {0.12f, 0.22f}}, C(50, 110, 50));
    return Done(c, A::kDinoLeg);
}

// ---- the cactus elephant on sandals ----
SpritePtr ElephantBody() {
    ArtCanvas c({4.6f, 3.4f}, ArtSeed(A::kElephantBody));
    const Color cactus = C(70, 150, 70), dark = C(40, 100, 45), spine = C(250, 245, 210);
    c.Ellipse(1.9f, 1.5f, 1.55f, 1.15f, cactus);                       // body
    c.Ellipse(3.3f, 2.2f, 0.85f, 0.8f, cactus);                        // head
    c.Polygon({{3.8f, 2.0f}, {4.3f, 1.3f}, {4.45f, 0.5f}, {4.2f, 0.45f}, {4.0f, 1.2f}, {3.5f, 1.75f}}, cactus);  // trunk
    c.Ellipse(2.85f, 2.35f, 0.5f, 0.65f, dark);                        // ear
    c.Polygon({{3.75f, 1.75f}, {4.2f, 1.55f}, {3.85f, 1.5f}}, Color::white());  // tusk
    c.Ellipse(3.55f, 2.45f, 0.11f, 0.12f, Color::black());
    for (float x = 0.6f; x < 3.3f; x += 0.45f) c.Line({x, 0.6f}, {x + 0.1f, 2.5f}, 0.05f, dark);  // ribs of a cactus
    // Spines in little tufts all over.
    for (int i = 0; i < 40; ++i) {
        // Forty positions are tried and those outside the body and head are dropped, so the number
        // of tufts is lower than forty unless all of them land inside.
        const float x = c.Rand(0.5f, 3.9f), y = c.Rand(0.5f, 2.9f);
        // The divisors are about the squares of the body's radii, 1.55 and 1.15, so a value below
        // 1 means inside. The point {0.5, 0.5} gives about 0.82 + 0.76 and is rejected. If the
        // body ellipse changes, these numbers must change with it.
        const bool onBody = (x - 1.9f) * (x - 1.9f) / 2.4f + (y - 1.5f) * (y - 1.5f) / 1.32f < 1;
        // A circle of radius about 0.74, a little smaller than the head, keeps each tuft's root
        // within it.
        const bool onHead = (x - 3.3f) * (x - 3.3f) + (y - 2.2f) * (y - 2.2f) < 0.55f;
        if (!onBody && !onHead) continue;
        c.Line({x, y}, {x + 0.1f, y + 0.12f}, 0.025f, spine);
        c.Line({x, y}, {x - 0.1f, y + 0.1f}, 0.025f, spine);
    }
    c.Ellipse(1.8f, 3.05f, 0.2f, 0.2f, C(240, 80, 140));  // a cactus flower on top
    c.Ellipse(1.8f, 3.05f, 0.08f, 0.08f, C(255, 220, 80));
    c.Noise(5, 0.05f);
    return Done(c, A::kElephantBody);
}

SpritePtr ElephantLeg() {
    ArtCanvas c({0.9f, 1.7f}, ArtSeed(A::kElephantLeg));
    c.RoundRect(0.15f, 0.22f, 0.75f, 1.7f, 0.2f, C(65, 140, 65));
    c.Line({0.45f, 0.35f}, {0.45f, 1.6f}, 0.04f, C(40, 100, 45));
    c.RoundRect(0.0f, 0.0f, 0.9f, 0.16f, 0.06f, C(140, 90, 50));  // the sandal's sole
    // The two straps meet at {0.45, 0.45} and are drawn last so that they lie over the leg.
    c.Line({0.15f, 0.15f}, {0.45f, 0.45f}, 0.06f, C(110, 65, 35));  // its straps
    c.Line({0.75f, 0.15f}, {0.45f, 0.45f}, 0.06f, C(110, 65, 35));
    return Done(c, A::kElephantLeg);
}

struct Painter {
    const char* path;
    SpritePtr (*paint)();
};
// A new picture needs an entry here as well as its function; without one it is neither registered
// nor listed. The order of the entries is the order SpritePaths returns.
const Painter kPainters[] = {
    {A::kCamelBody, &CamelBody},       {A::kCamelLeg, &CamelLeg},         {A::kCamelShin, &CamelShin},
    {A::kCamelEye, &CamelEye},         {A::kSharkBody, &SharkBody},       {A::kSharkLeg, &SharkLeg},
    {A::kSharkShoe, &SharkShoe},       {A::kTankBody, &TankBody},         {A::kTankHead, &TankHead},
    {A::kTankEye, &TankEye},           {A::kTankLaserEye, &TankLaserEye}, {A::kTankLeg, &TankLeg},
    {A::kTankFoot, &TankFoot},         {A::kLogBody, &LogBody},           {A::kLogLeg, &LogLeg},
    {A::kLogFoot, &LogFoot},           {A::kGlitch, &Glitch},             {A::kDinoBody, &DinoBody},
    {A::kDinoProp, &DinoProp},         {A::kDinoLeg, &DinoLeg},           {A::kElephantBody, &ElephantBody},
    {A::kElephantLeg, &ElephantLeg},
};
}  // namespace

void BrainrotCreatureArt::Register() {
    // Passes on the function itself and not a finished sprite, so this loop paints nothing.
    for (const Painter& p : kPainters) Resources::RegisterSprite(p.path, p.paint);
}

std::vector<std::string> BrainrotCreatureArt::SpritePaths() {
    std::vector<std::string> out;
    // The paths are copied into strings, so the caller's list does not depend on the table.
    for (const Painter& p : kPainters) out.emplace_back(p.path);
    return out;
}
