/*
 * Supplies what sets a device apart from a plain block: its class, its child objects and the small
 * pictures those children show. RegisterArt registers one painter per entry of kParts, and Picture
 * later loads the sprites by the same path. AddChildren places the children as fractions of the
 * block's size, and their names matter because device classes look children up by name. The kind
 * lists in IsDevice and AddClass have to be kept in step.
 */
#include "world/devices/device_templates.hpp"

#include <string>

#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/effects/effect_layer.hpp"
#include "frame/effects/effect_sprites.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/art/art_canvas.hpp"
#include "world/devices/activation_switch_node.hpp"
#include "world/devices/engine_nodes.hpp"
#include "world/devices/light_nodes.hpp"
#include "world/devices/screen_nodes.hpp"
#include "world/explosive/industrial_gas_cylinders_node.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;
using N = NodeID;

namespace {
constexpr std::string_view kSheet = "Texture/Machenic/Parts,";

// RegisterArt and Picture both build their path here, which is what makes the registered and the
// loaded name agree.
std::string PartPath(std::string_view name) { return std::string(kSheet) + std::string(name); }

// The size is that of the canvas before Picture scales it. The painter is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct PartArt {
    const char* name;
    Vec2 size;
    void (*paint)(ArtCanvas&);
};

// Colour channels run from 0 to 255, but alpha runs from 0 to 1.
Color C(int r, int g, int b, float a = 1) { return Color(r / 255.f, g / 255.f, b / 255.f, a); }

// Three ellipses from wide and faint to small and nearly white; the order matters, as each is
// painted over the one before. Radii follow the canvas, so a canvas that is not square gives an
// oval.
void Glow(ArtCanvas& c, Color k) {
    const float w = c.w(), h = c.h();
    c.Ellipse(w / 2, h / 2, w / 2, h / 2, Color(k.r, k.g, k.b, 0.3f));
    c.Ellipse(w / 2, h / 2, w * 0.34f, h * 0.34f, Color(k.r, k.g, k.b, 0.75f));
    c.Ellipse(w / 2, h / 2, w * 0.16f, h * 0.16f, Color(1, 1, 1, 0.95f));
}

const PartArt kParts[] = {
    {"TextLine", {1.0f, 0.12f}, [](ArtCanvas& c) {
         // Each round moves x by the word's length in the body and by a gap here, 0.15 to 0.38
         // together, so a line of width 1 holds three to seven words.
         for (float x = 0; x < c.w() - 0.05f; x += c.Rand(0.1f, 0.22f)) {
             const float len = c.Rand(0.05f, 0.16f);
             // The last word is cut at the right edge instead of running off the canvas.
             c.Rect(x, 0.02f, std::min(c.w(), x + len), 0.1f, C(120, 255, 150));
             x += len;
         }
     }},
    {"Lamp", {0.6f, 0.6f}, [](ArtCanvas& c) { Glow(c, C(255, 220, 90)); }},
    {"RedLight", {0.4f, 0.4f}, [](ArtCanvas& c) { Glow(c, C(255, 40, 30)); }},
    {"GreenLight", {0.4f, 0.4f}, [](ArtCanvas& c) { Glow(c, C(60, 255, 80)); }},
    {"Button", {0.28f, 0.2f}, [](ArtCanvas& c) { c.RoundRect(0, 0, c.w(), c.h(), 0.04f, C(80, 220, 255)); }},
    {"Bar", {0.8f, 0.25f}, [](ArtCanvas& c) {
         c.RoundRect(0, 0, c.w(), c.h(), 0.06f, C(255, 150, 30));
         c.HorizontalShade(0, 0, c.w(), c.h(), 0.8f, 1.2f);
     }},
    {"UpBar", {0.3f, 1.2f}, [](ArtCanvas& c) {
         c.RoundRect(0, 0, c.w(), c.h(), 0.06f, C(90, 200, 255));
         c.VerticalShade(0, 0, c.w(), c.h(), 0.7f, 1.2f);
     }},
    {"Glow", {1.4f, 1.0f}, [](ArtCanvas& c) { Glow(c, C(90, 170, 255)); }},
    {"Laser", {0.2f, 3.0f}, [](ArtCanvas& c) {
         c.Rect(0, 0, c.w(), c.h(), C(255, 60, 60, 0.45f));
         // The bright core covers the middle 30 percent, 0.06 of the 0.2 width, and is painted
         // after the red so that it shows on top.
         c.Rect(c.w() * 0.35f, 0, c.w() * 0.65f, c.h(), C(255, 230, 230, 0.95f));
     }},
    {"Cover", {1.2f, 0.5f}, [](ArtCanvas& c) {
         c.RoundRect(0, 0, c.w(), c.h(), 0.05f, C(45, 50, 58));
         c.Outline(0, 0, c.w(), c.h(), 0.03f, C(120, 125, 135));
     }},
    {"ConveyorWheel", {0.6f, 0.6f}, [](ArtCanvas& c) {
         // These numbers are tied to the 0.6 by 0.6 size in the table; unlike the parts that use w
         // and h, the wheel does not follow a change of that size.
         c.Ellipse(0.3f, 0.3f, 0.3f, 0.3f, C(40, 40, 44));
         c.Ellipse(0.3f, 0.3f, 0.12f, 0.12f, C(170, 170, 175));
     }},
};

GameObject* Child(Transform* parent, const char* name, Vec2 local) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(Vec3(local));
    // Copied once, so the parent must already be on its final layer when the child is made.
    go->setLayer(parent->gameObject()->layer());
    return go;
}

GameObject* Picture(Transform* parent, const char* name, const char* art, Vec2 local, Vec2 scale = {1, 1}, int order = 3) {
    GameObject* go = Child(parent, name, local);
    go->transform().setLocalScale({scale.x, scale.y, 1});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(Resources::LoadSprite(PartPath(art)));
    sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
    sr->setSortingOrder(order);
    return go;
}

// A single burst of 14 sparks that waits for a Play call, such as the one ActivationSwitchNode
// makes on a tap.
ParticleSystem* Sparks(Transform* parent, const char* name, Vec2 local, Color c) {
    EffectLayer l;
    l.name = name;
    l.sprite = EffectSprites::Spark();
    l.burst = 14;
    l.duration = 0.2f;
    l.lifetime = MinMaxCurve(0.25f, 0.5f);
    l.speed = MinMaxCurve(2.0f, 5.0f);
    l.size = MinMaxCurve(0.08f, 0.18f);
    l.gravity = 0.5f;
    l.colorA = Color::white();
    l.colorB = c;
    l.order = 6;
    ParticleSystem* ps = l.AttachChild(*parent);
    // The child exists only once AttachChild has made it, so its place and start setting are
    // changed afterwards.
    ps->transform()->setLocalPosition(Vec3(local));
    ps->main.playOnAwake = false;
    return ps;
}

// With loop it is a steady stream of 40 particles a second, without it one burst of 20. Size
// scales speed, particle size and the mouth together: 0.5 gives speeds of 1 to 2.5. Neither form
// starts by itself unless the caller changes that.
ParticleSystem* Flame(Transform* parent, const char* name, Vec2 local, float size, bool loop) {
    EffectLayer l;
    l.name = name;
    l.sprite = EffectSprites::Puff();
    l.rate = loop ? 40.0f : 0.0f;
    l.burst = loop ? 0 : 20;
    l.loop = loop;
    l.duration = loop ? 1.0f : 0.3f;
    l.lifetime = MinMaxCurve(0.3f, 0.6f);
    l.speed = MinMaxCurve(2.0f * size, 5.0f * size);
    l.size = MinMaxCurve(0.4f * size, 0.9f * size);
    l.shape = ParticleSystemShapeType::Cone;
    l.angle = 12;
    l.radius = 0.3f * size;
    l.colorA = Color(1, 0.85f, 0.3f, 1);
    l.colorB = Color(1, 0.35f, 0.05f, 1);
    l.order = 5;
    ParticleSystem* ps = l.AttachChild(*parent);
    ps->transform()->setLocalPosition(Vec3(local));
    ps->main.playOnAwake = false;
    return ps;
}

// The machines that shake move their picture, not their body.
void PictureOnVibrateAxis(GameObject& root) {
    Transform* axis = Child(root.transformPtr(), "vibrateAxis", {})->transformPtr();
    // The axis sits at the root's origin unscaled and the picture keeps its local placement, so it
    // does not shift when moved under it. The root must already have its "mainSprite" child, or
    // the axis stays empty.
    if (Transform* ms = TolveFunction::FindFirstChildWithName(root.transformPtr(), "mainSprite")) ms->SetParent(axis, false);
}
}  // namespace

// A kind added here needs its case in AddClass too, or it counts as a device while AddClass
// returns null for it.
bool DeviceTemplates::IsDevice(NodeID k) {
    switch (k) {
        case N::ActivationSwitch: case N::AirConditioner: case N::BlackBox: case N::CentrifugalFurnace:
        case N::ComputerTree: case N::Conveyor: case N::ElectricChargeRemover: case N::ElectrictTower:
        case N::ElevatorMotor: case N::FusionReactor: case N::IndustrialGasCylinders: case N::LEDLight: case N::Light:
        case N::MiniEngine: case N::RocketEngine: case N::TechnocomCompute: case N::Teleprompter:
        case N::TelevisionWall: case N::TeslaEmit: case N::VilaEngine: case N::WallDashboard: return true;
        default: return false;
    }
}

// Returns the added component as its block base, or null, with nothing added, for a kind that is
// not a device.
BlockBase* DeviceTemplates::AddClass(NodeID k, GameObject& root) {
    switch (k) {
        case N::ActivationSwitch: return root.AddComponent<ActivationSwitchNode>();
        case N::AirConditioner: return root.AddComponent<AirConditionerNode>();
        case N::BlackBox: return root.AddComponent<BlackBoxNode>();
        case N::CentrifugalFurnace: return root.AddComponent<CentrifugalFurnaceNode>();
        case N::ComputerTree: return root.AddComponent<ComputerTreeNode>();
        case N::Conveyor: return root.AddComponent<ConveyorNode>();
        case N::ElectricChargeRemover: return root.AddComponent<ElectricChargeRemoverNode>();
        case N::ElectrictTower: return root.AddComponent<ElectrictTowerNode>();
        case N::ElevatorMotor: return root.AddComponent<ElevatorMotor>();
        case N::FusionReactor: return root.AddComponent<FusionReactorNode>();
        case N::IndustrialGasCylinders: return root.AddComponent<IndustrialGasCylindersNode>();
        case N::LEDLight: return root.AddComponent<LEDLightNode>();
        case N::Light: return root.AddComponent<LightNode>();
        case N::MiniEngine: return root.AddComponent<MiniEngineNode>();
        case N::RocketEngine: return root.AddComponent<RocketEngineNode>();
        case N::TechnocomCompute: return root.AddComponent<TechnocomComputeNode>();
        case N::Teleprompter: return root.AddComponent<TeleprompterNode>();
        case N::TelevisionWall: return root.AddComponent<TelevisionWallNode>();
        case N::TeslaEmit: return root.AddComponent<TeslaEmitNode>();
        case N::VilaEngine: return root.AddComponent<VilaEngineNode>();
        case N::WallDashboard: return root.AddComponent<WallDashboardNode>();
        default: return nullptr;
    }
}

void DeviceTemplates::AddChildren(NodeID k, GameObject& root) {
    const Vec2 s = RubblonData::BlockSize(k);
    const float w = s.x, h = s.y;
    Transform* r = root.transformPtr();
    switch (k) {
        case N::TechnocomCompute: case N::Teleprompter: case N::TelevisionWall: {
            Transform* screen = Child(r, "textOnScreenParent", {0, h * 0.12f})->transformPtr();
            const int lines = k == N::Teleprompter ? 7 : 4;
            // Measured from the screen parent, which is itself 0.12 h above the centre, so the
            // teleprompter's first line sits at 0.37 h. Its seven lines, 0.16 apart, reach 0.96
            // further down.
            const float top = (k == N::Teleprompter ? h * 0.25f : h * 0.2f);
            for (int i = 0; i < lines; ++i)
                Picture(screen, "line", "TextLine", {-w * 0.02f, top - i * 0.16f}, {w * 0.55f, 1}, 4);
            Sparks(r, "electricEffect", {0, 0}, Color(0.4f, 0.8f, 1, 1));
            break;
        }
        case N::AirConditioner: {
            Transform* canvas = Child(r, "temperatureCanvas", {-w * 0.18f, h * 0.1f})->transformPtr();
            GameObject* text = Child(canvas, "temperatureText", {});
            // Gets no sprite here, so it shows nothing until one is set.
            auto* sr = text->AddComponent<SpriteRenderer>();
            sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
            sr->setSortingOrder(4);
            // Drawn at order 5, above the text at 4, so it hides the reading once activated; it
            // starts inactive.
            Picture(canvas, "coverScreen", "Cover", {}, {0.9f, 0.9f}, 5)->SetActive(false);
            break;
        }
        case N::ComputerTree: {
            Transform* panel = Child(r, "buttonParent", {-w * 0.22f, 0})->transformPtr();
            // Buttons are 0.2 high and 0.3 apart, which leaves gaps of 0.1. The step is fixed, so
            // the column is 1.5 from first to last whatever the block's height.
            for (int i = 0; i < 6; ++i) Picture(panel, "button", "Button", {0, h * 0.3f - i * 0.3f}, {1, 1}, 4);
            Picture(r, "engineBar", "UpBar", {w * 0.2f, -0.5f}, {1, 1}, 4);
            Sparks(r, "electricEffect", {0, h * 0.3f}, Color(0.4f, 0.8f, 1, 1));
            break;
        }
        case N::ElectrictTower: {
            Transform* chain = Child(r, "lightParent", {0, 0})->transformPtr();
            // Puts the lamps at -0.35, -0.12, 0.11 and 0.34 of the height, nearly even about the
            // centre.
            for (int i = 0; i < 4; ++i) Picture(chain, "light", "Lamp", {0, -h * 0.35f + i * h * 0.23f}, {0.7f, 0.7f}, 4);
            break;
        }
        case N::ElectricChargeRemover:
            Picture(r, "lightT", "GreenLight", {0, h * 0.3f}, {1.2f, 1.2f}, 4);
            break;
        case N::LEDLight: case N::Light:
            // The lamp picture is 0.6 wide, so this scale makes it 0.54 of the block's width and
            // 0.72 high.
            Picture(r, "light", "Lamp", {0, -h * 0.45f}, {w * 0.9f, 1.2f}, 4);
            break;
        case N::WallDashboard:
            Picture(r, "redLight", "RedLight", {-w * 0.2f, h * 0.15f}, {1, 1}, 4);
            Picture(r, "greenLight", "GreenLight", {w * 0.2f, h * 0.15f}, {1, 1}, 4);
            break;
        case N::FusionReactor:
            // The picture is 1.4 wide, so dividing by 1.4 makes the glow exactly as wide as the
            // block.
            Picture(r, "glow", "Glow", {0, 0}, {w / 1.4f, 1}, 4);
            // The beam is 3 long; raising its centre by half of that above the top edge makes it
            // start at the edge.
            Picture(r, "LaserEffect", "Laser", {0, h / 2 + 1.5f}, {1, 1}, 4);
            break;
        case N::TeslaEmit:
            Sparks(r, "electricEffect", {0, h * 0.45f}, Color(0.6f, 0.7f, 1, 1));
            break;
        case N::MiniEngine:
            Flame(r, "engineEffect", {w * 0.5f, 0}, 0.5f, false);
            break;
        case N::RocketEngine: {
            Sparks(r, "electricEffect", {0, 0}, Color(0.5f, 0.8f, 1, 1));
            ParticleSystem* flame = Flame(r, "launchEffect", {0, -h * 0.5f}, 1.5f, true);
            // Reverses the cone's direction for the flame at the block's bottom edge.
            flame->transform()->setLocalEulerAngles({0, 0, 180});
            // Undoes the setting from Flame, so this one burns without waiting for a Play call.
            flame->main.playOnAwake = true;
            break;
        }
        case N::CentrifugalFurnace: case N::ElevatorMotor:
            PictureOnVibrateAxis(root);
            break;
        case N::VilaEngine:
            PictureOnVibrateAxis(root);
            // The bars hang on the root, not on the axis, so they stay still while the picture
            // shakes.
            Picture(r, "powerBar1", "Bar", {-w * 0.25f, h * 0.15f}, {1, 1}, 4);
            Picture(r, "powerBar2", "Bar", {-w * 0.25f, -h * 0.1f}, {1, 1}, 4);
            break;
        case N::ActivationSwitch:
            // ActivationSwitchNode finds this by name; if the names differ, taps still pass on but
            // show no sparks.
            Sparks(r, "clickEffect", {0, 0}, Color(1, 0.9f, 0.3f, 1));
            break;
        case N::Conveyor: {
            Transform* wheels = Child(r, "wheelParent", {0, -h * 0.2f})->transformPtr();
            // Wheels stand at -0.36, -0.12, 0.12 and 0.36 of the width, evenly about the centre.
            for (int i = 0; i < 4; ++i) Picture(wheels, "wheel", "ConveyorWheel", {-w * 0.36f + i * w * 0.24f, 0}, {1, 1}, 4);
            break;
        }
        // Devices without a case, such as BlackBox and IndustrialGasCylinders, get no extra
        // children here.
        default: break;
    }
}

void DeviceTemplates::RegisterArt() {
    for (const PartArt& a : kParts) {
        const std::string path = PartPath(a.name);
        // The pointer stays valid because kParts lives as long as the program; the path is a local
        // and is therefore copied into the lambda. Seeding from the path gives each part its own
        // random sequence.
        const PartArt* art = &a;
        Resources::RegisterSprite(path, [art, path] {
            ArtCanvas c(art->size, ArtSeed(path));
            art->paint(c);
            return c.ToSprite(art->name, FilterMode::Bilinear);
        });
    }
}
