/*
 * Assembles a car under a given root and paints the tank and lamp pictures it uses. Build measures
 * from the lower left corner of the car's picture: the body comes first, the wheels and the tank
 * are then jointed to the body's rigidbody, and VehicleControl goes on the root last. RegisterArt
 * has to run before Build, which loads those pictures by the same names. Build does not check the
 * kind: one that is no truck gets the sedan proportions.
 */
#include "world/vehicle/car_templates.hpp"

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/tag_and_layer.hpp"
#include "world/art/art_canvas.hpp"
#include "world/rubblon_data.hpp"
#include "world/vehicle/car_part.hpp"
#include "world/vehicle/police_light.hpp"
#include "world/vehicle/vehicle_control.hpp"

using namespace eng;
using N = NodeID;

namespace {
constexpr const char* kTankSprite = "SingleResource/CarParts,GasTank";
constexpr const char* kRedLamp = "SingleResource/CarParts,PoliceLampRed";
constexpr const char* kBlueLamp = "SingleResource/CarParts,PoliceLampBlue";
constexpr const char* kTireSprite = "SingleResource/Sedan,Tire";
// The tyre picture's wheel radius at scale 1 (it fills the shorter side of its sprite).
constexpr float kTirePictureRadius = 0.78f;
constexpr float kPartDensity = 0.8f;
constexpr float kWheelFriction = 0.9f;
constexpr float kCarHealth = 200.0f;
constexpr float kTankHealth = 60.0f;

// The pickup kinds are not trucks here: Build gives them two wheels and the sedan proportions.
bool IsTruck(NodeID k) { return k == N::TurquoiseTruck || k == N::GreenTruck || k == N::RedTruck; }

GameObject* Node(const char* name, Transform* parent, Vec2 local, int layer) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().setLocalPosition(Vec3(local));
    go->setLayer(layer);
    return go;
}

// The sprite sits on a child, so scale changes the picture alone and leaves the owner's collider
// at its size.
SpriteRenderer* Picture(GameObject* owner, SpritePtr s, int order, float scale = 1.0f) {
    GameObject* sp = Node("mainSprite", owner->transformPtr(), {}, owner->layer());
    sp->transform().setLocalScale({scale, scale, 1});
    auto* sr = sp->AddComponent<SpriteRenderer>();
    sr->setSprite(std::move(s));
    sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
    sr->setSortingOrder(order);
    return sr;
}

// The children a block part looks for, so it burns, corrodes and freezes like a block.
void BlockChildren(GameObject* part) {
    for (const char* n : {"burnEffectPos", "acidHolderPos", "vinesHolderPos", "frozenHolder", "breakHolderPos"})
        Node(n, part->transformPtr(), {}, part->layer());
}

// Mass comes from collider area times density, so the collider's density matters: the tank weighs
// 1.1 * 0.5 * 0.8 = 0.44. Starting asleep keeps a parked car out of the simulation until something
// wakes it.
Rigidbody2D* Body(GameObject* go) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setSleepMode(RigidbodySleepMode2D::StartAsleep);
    rb->setUseAutoMass(true);
    return rb;
}

template <class Part> Part* AddPart(GameObject* go, NodeID kind, float health) {
    auto* p = go->AddComponent<Part>();
    p->ID = kind;
    p->maxHealth = health;
    return p;
}

SpritePtr PaintTank() {
    // The canvas has the size of the tank's collider in Build; change both together.
    ArtCanvas c({1.1f, 0.5f}, ArtSeed(kTankSprite));
    c.RoundRect(0, 0, 1.1f, 0.5f, 0.18f, Color(0.75f, 0.12f, 0.1f, 1));
    c.Rect(0.15f, 0.2f, 0.95f, 0.28f, Color(0.95f, 0.8f, 0.1f, 1));
    c.Rect(0.9f, 0.35f, 1.05f, 0.5f, Color(0.3f, 0.3f, 0.32f, 1));
    c.VerticalShade(0, 0, 1.1f, 0.5f, 0.75f, 1.15f);
    return c.ToSprite("GasTank", FilterMode::Bilinear);
}

SpritePtr PaintLamp(Color core, const char* name) {
    ArtCanvas c({0.9f, 0.6f}, ArtSeed(name));
    // Three ellipses shrink as their alpha rises (0.35, 0.7, 0.95), which gives a soft halo round
    // a nearly white centre. The alpha of core itself is not used.
    c.Ellipse(0.45f, 0.3f, 0.45f, 0.3f, Color(core.r, core.g, core.b, 0.35f));
    c.Ellipse(0.45f, 0.3f, 0.3f, 0.2f, Color(core.r, core.g, core.b, 0.7f));
    c.Ellipse(0.45f, 0.3f, 0.16f, 0.12f, Color(1, 1, 1, 0.95f));
    return c.ToSprite(name, FilterMode::Bilinear);
}
}  // namespace

bool CarTemplates::IsCar(NodeID k) {
    switch (k) {
        case N::Sedan: case N::TurquoiseSedan: case N::YellowSedan: case N::RedPickupTruck: case N::GreenPickupTruck:
        case N::YellowPickupTruck: case N::PoliceCar: case N::TurquoiseTruck: case N::GreenTruck: case N::RedTruck:
            return true;
        default: return false;
    }
}

bool CarTemplates::IsLoosePart(NodeID k) {
    switch (k) {
        case N::SedanTire: case N::YellowSedanFront: case N::YellowSedanBack: case N::YellowSedanFrontDoor:
        case N::YellowSedanBackDoor: case N::YellowSedanFrame: case N::TruckEngine: return true;
        default: return false;
    }
}

void CarTemplates::RegisterArt() {
    Resources::RegisterSprite(kTankSprite, [] { return PaintTank(); });
    Resources::RegisterSprite(kRedLamp, [] { return PaintLamp(Color(1, 0.1f, 0.1f, 1), "PoliceLampRed"); });
    Resources::RegisterSprite(kBlueLamp, [] { return PaintLamp(Color(0.15f, 0.35f, 1, 1), "PoliceLampBlue"); });
}

void CarTemplates::Build(NodeID kind, GameObject& root) {
    const int layer = Layers::NameToLayer(TagAndLayer::vehicleLayerMask);
    const Vec2 size = RubblonData::BlockSize(kind);
    const float w = size.x, h = size.y;
    root.setName(std::string(NodeIDName(kind)));
    root.setTag(std::string(TagAndLayer::nodeTag));
    root.setLayer(layer);
    // The wheels and the shape of the body follow the painted picture.
    const bool truck = IsTruck(kind);
    // For a 6 by 2 sedan picture r is 0.4 and the wheels stand at x 1.2 and 4.8; shifted by
    // origin, their centres are (-1.8, -0.6) and (1.8, -0.6). Truck wheels keep fixed distances
    // from the two ends, so a longer picture only widens the gap between the pairs: at w = 14 the
    // right pair is at 7.8 and 12.2.
    const float r = truck ? 0.6f : h * 0.2f;
    std::vector<float> wheelX = truck ? std::vector<float>{1.3f, 2.8f, w - 4.2f - 2.0f, w - 1.8f}
                                      : std::vector<float>{w * 0.2f, w * 0.8f};
    const Vec2 origin{-w / 2, -h / 2};  // picture corner in the root's space

    // Made ahead of Body, so that VehicleControl's search for vinesHolderPos by name meets the
    // car's own holder before those of the parts.
    Node("acidHolderPos", root.transformPtr(), {}, layer);
    Node("vinesHolderPos", root.transformPtr(), {}, layer);

    // Body must stay the first part under the root, since VehicleControl lays the car's overlays
    // through its first part.
    GameObject* body = Node("Body", root.transformPtr(), {}, layer);
    Body(body);
    auto* box = body->AddComponent<BoxCollider2D>();
    // The box starts a little below the wheel centres, so the wheels reach 0.8 r further down and
    // carry the car. With h = 2 a sedan has bottom 0.32, top 1.9 and an offset of -1 + 1.11 =
    // 0.11.
    const float bottom = r * 0.8f, top = h * (truck ? 1.0f : 0.95f);
    box->setSize({w * 0.98f, top - bottom});
    box->setOffset({0, origin.y + (top + bottom) / 2});
    box->setDensity(kPartDensity);
    Picture(body, Resources::LoadSprite(RubblonData::IconPath(kind)), 5);
    BlockChildren(body);
    AddPart<CarPart>(body, kind, kCarHealth);
    auto* bodyRb = body->GetComponent<Rigidbody2D>();

    for (size_t i = 0; i < wheelX.size(); ++i) {
        const Vec2 at = origin + Vec2{wheelX[i], r};
        GameObject* wheel = Node(("Wheel" + std::to_string(i + 1)).c_str(), root.transformPtr(), at, layer);
        Body(wheel);
        auto* circle = wheel->AddComponent<CircleCollider2D>();
        circle->setRadius(r);
        circle->setDensity(kPartDensity);
        circle->setFriction(kWheelFriction);
        // Scales the tyre picture to its collider: a truck's r of 0.6 gives 0.6 / 0.78, about
        // 0.77.
        Picture(wheel, Resources::LoadSprite(kTireSprite), 6, r / kTirePictureRadius);
        BlockChildren(wheel);
        AddPart<Wheel>(wheel, kind, kCarHealth);
        auto* hinge = wheel->AddComponent<HingeJoint2D>();
        hinge->setConnectedBody(bodyRb);
    }

    // Under the car, clear of the wheels: a part touching another that it is not jointed to
    // would never let the car sleep.
    const Vec2 tankAt = origin + Vec2{truck ? w * 0.45f : w * 0.42f, r * 1.3f};
    GameObject* tank = Node("GasTank", root.transformPtr(), tankAt, layer);
    Body(tank);
    auto* tankBox = tank->AddComponent<BoxCollider2D>();
    tankBox->setSize({1.1f, 0.5f});
    tankBox->setDensity(kPartDensity);
    Picture(tank, Resources::LoadSprite(kTankSprite), 6);
    BlockChildren(tank);
    AddPart<GasTank>(tank, kind, kTankHealth);
    auto* weld = tank->AddComponent<FixedJoint2D>();
    weld->setConnectedBody(bodyRb);

    if (kind == N::PoliceCar) {
        // Hung under the body, because PoliceLight takes the CarPart on its parent as the part
        // whose death puts the lamps out.
        GameObject* lights = Node("PoliceLight", body->transformPtr(), origin + Vec2{w * 0.5f, h * 0.97f}, layer);
        const char* lamps[] = {kRedLamp, kBlueLamp};
        for (int i = 0; i < 2; ++i) {
            GameObject* lamp = Node(i == 0 ? "LampRed" : "LampBlue", lights->transformPtr(), {i == 0 ? -0.35f : 0.35f, 0}, layer);
            auto* sr = lamp->AddComponent<SpriteRenderer>();
            sr->setSprite(Resources::LoadSprite(lamps[i]));
            sr->setSortingLayerName(TagAndLayer::BuildingSortingLayer);
            sr->setSortingOrder(7);
        }
        lights->AddComponent<PoliceLight>();
    }

    // Comes last: its awake step gathers the parts and bodies below the root and sets each part's
    // vehicle.
    auto* control = root.AddComponent<VehicleControl>();
    control->ID = kind;
    control->maxHealth = kCarHealth;
}
