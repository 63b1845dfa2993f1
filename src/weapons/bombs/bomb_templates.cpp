/*
 * Gives the four falling bombs their objects and pictures. Register first fixes which layers may
 * touch, then ties each sprite path to a painter and each pool path to a builder, and finally
 * hands on to the blast effects and the charges. A builder tags the root, adds body, colliders and
 * sprite, and puts the bomb's behaviour on last, when those parts are there. The painters draw
 * from back to front with y upward, in sizes that match the colliders, so a change to one usually
 * calls for a change to the other.
 */
#include "weapons/bombs/bomb_templates.hpp"

#include <cmath>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/template_parts.hpp"
#include "weapons/bombs/atom_bomb.hpp"
#include "weapons/bombs/bomb_effects.hpp"
#include "weapons/bombs/charge_templates.hpp"
#include "weapons/bombs/cluster_bomb.hpp"
#include "weapons/bombs/cluster_mini_bombs.hpp"
#include "weapons/bombs/gbu_57_bomb.hpp"
#include "world/art/art_canvas.hpp"

using namespace eng;

namespace {

// A name without a layer comes back negative, which SetCollisionRows tests for; the builders hand
// the number straight to setLayer, so the layers have to be named first.
int LayerOf(std::string_view name) { return Layers::NameToLayer(name); }

// Every bomb points its nose down (local -y) and carries its fins at the top.
GameObject* AddSprite(GameObject& root, const char* spritePath, int order = 0) {
    GameObject* s = GameObject::Create("mainSprite", root.transformPtr());
    weapon_parts::AddSpriteRenderer(*s, spritePath, order);
    return s;
}

Rigidbody2D* AddFallingBody(GameObject& root, float mass, float gravity) {
    return weapon_parts::AddDropBody(root, mass, gravity);
}

// This layer is the one SetCollisionRows keeps from meeting itself. Only the root is given it
// here, so a child with its own collider has to choose a layer, as groundCollider does.
void MarkBomb(GameObject& root) {
    root.setTag(std::string(TagAndLayer::bombTag));
    root.setLayer(LayerOf(TagAndLayer::bombLayerMask));
}

void BuildGbu(GameObject& root) {
    MarkBomb(root);
    AddFallingBody(root, 4, 1.6f);
    // The trigger is 4.2 tall and the solid box below 4.0, both on the same centre, so the trigger
    // reaches 2.1 down against 2.0 and meets a surface 0.1 before the bomb rests on it. throughPos
    // at -1.9 lies just inside the solid box's lower end.
    auto* trigger = root.AddComponent<BoxCollider2D>();
    trigger->setSize({0.8f, 4.2f});
    trigger->setIsTrigger(true);
    AddSprite(root, BombTemplates::kGbuSprite);
    GameObject::Create("throughPos", root.transformPtr())->transform().setLocalPosition({0, -1.9f, 0});
    // Only this one meets the ground: the blocks are left to the trigger.
    GameObject* solid = GameObject::Create("groundCollider", root.transformPtr());
    solid->setLayer(LayerOf(TagAndLayer::contactWithGroundLayerMask));
    solid->AddComponent<BoxCollider2D>()->setSize({0.6f, 4.0f});
    root.AddComponent<GBU_57Bomb>();
}

void BuildAtom(GameObject& root) {
    MarkBomb(root);
    AddFallingBody(root, 6, 1.3f);
    // Solid and not a trigger, because AtomBomb goes off from OnCollisionEnter2D.
    auto* body = root.AddComponent<CapsuleCollider2D>();
    body->setSize({2.0f, 4.0f});
    AddSprite(root, BombTemplates::kAtomSprite);
    root.AddComponent<AtomBomb>();
}

void BuildCluster(GameObject& root) {
    MarkBomb(root);
    AddFallingBody(root, 3, 1.2f);
    auto* body = root.AddComponent<CapsuleCollider2D>();
    body->setSize({1.1f, 3.3f});
    AddSprite(root, BombTemplates::kClusterSprite);
    root.AddComponent<ClusterBomb>();
}

void BuildMini(GameObject& root) {
    MarkBomb(root);
    AddFallingBody(root, 0.4f, 1.0f);
    root.AddComponent<CircleCollider2D>()->setRadius(0.17f);
    AddSprite(root, BombTemplates::kMiniSprite, 1);
    GameObject* tail = GameObject::Create("fireTail", root.transformPtr());
    tail->transform().setLocalPosition({0, 0.4f, 0});
    auto* ps = tail->AddComponent<ParticleSystem>();
    ps->main.loop = true;
    ps->main.duration = 1;
    ps->main.playOnAwake = false;
    ps->main.startLifetime = MinMaxCurve(0.15f, 0.3f);
    ps->main.startSpeed = MinMaxCurve(1, 3);
    ps->main.startSize = MinMaxCurve(0.25f, 0.45f);
    ps->main.startColor = MinMaxGradient(Color{1, 0.9f, 0.4f, 1}, Color{1, 0.45f, 0.1f, 1});
    // World space leaves each spark where it was born, so the falling bomblet draws a streak; in
    // local space the sparks would travel along with it.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->main.maxParticles = 60;
    // 80 a second, each alive for 0.3 s at most, makes about 24 at a time, well under the cap of
    // 60.
    ps->emission.rateOverTime = MinMaxCurve(80);
    ps->shape.shapeType = ParticleSystemShapeType::Cone;
    ps->shape.angle = 12;
    ps->shape.radius = 0.05f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient::FromTo(Color{1, 0.8f, 0.3f, 1}, Color{0.5f, 0.1f, 0.05f, 0});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = LinearCurve::Linear(1, 0.3f);
    ps->renderer.blend = BlendMode::Additive;
    ps->setSortingLayerName(TagAndLayer::WeapondSortingLayer);
    root.AddComponent<ClusterMiniBombs>();
}

// Tail fins in a darker shade, either side of the body's top.
void Fins(ArtCanvas& c, float cx, float bodyHalf, float top, float span, float height, Color col) {
    // With the GBU's numbers (cx 0.7, bodyHalf 0.28, span 0.38, top 4.55, height 0.9) the left
    // fin's lower edge climbs from y 3.65 at the body to 4.325 at the tip. Its outer edge lies at
    // x 0.04, just inside the canvas, so a wider span would be cut off.
    c.Polygon({{cx - bodyHalf, top - height}, {cx - bodyHalf - span, top - height * 0.25f}, {cx - bodyHalf - span, top},
               {cx - bodyHalf, top - height * 0.35f}},
              col);
    c.Polygon({{cx + bodyHalf, top - height}, {cx + bodyHalf + span, top - height * 0.25f}, {cx + bodyHalf + span, top},
               {cx + bodyHalf, top - height * 0.35f}},
              col);
}

}  // namespace

SpritePtr BombTemplates::PaintGbu() {
    ArtCanvas c({1.4f, 4.6f}, ArtSeed(kGbuSprite));
    const float cx = c.w() / 2;
    const Color steel{0.2f, 0.22f, 0.24f, 1}, dark{0.1f, 0.11f, 0.12f, 1}, band{0.75f, 0.62f, 0.15f, 1};
    // Fins go first so the body covers their roots: they start 0.28 from the middle and the body
    // reaches 0.3, which leaves no gap.
    Fins(c, cx, 0.28f, c.h() - 0.05f, 0.38f, 0.9f, dark);
    c.RoundRect(cx - 0.3f, 0.9f, cx + 0.3f, c.h() - 0.1f, 0.12f, steel);
    // A long hardened nose cone.
    c.Polygon({{cx - 0.3f, 0.95f}, {cx + 0.3f, 0.95f}, {cx + 0.08f, 0.08f}, {cx - 0.08f, 0.08f}}, dark);
    c.Rect(cx - 0.3f, 3.2f, cx + 0.3f, 3.3f, band);
    c.Rect(cx - 0.3f, 1.35f, cx + 0.3f, 1.42f, band);
    c.HorizontalShade(cx - 0.3f, 0.08f, cx + 0.3f, c.h(), 1.25f, 0.7f);
    c.Noise(3, 0.05f);
    return c.ToSprite(kGbuSprite, FilterMode::Bilinear);
}

SpritePtr BombTemplates::PaintAtom() {
    ArtCanvas c({2.6f, 4.4f}, ArtSeed(kAtomSprite));
    const float cx = c.w() / 2;
    const Color olive{0.42f, 0.45f, 0.28f, 1}, dark{0.22f, 0.24f, 0.15f, 1};
    const Color hazard{0.98f, 0.82f, 0.12f, 1}, black{0.05f, 0.05f, 0.05f, 1};
    // Box fins around a short tail.
    c.Rect(cx - 0.25f, 3.2f, cx + 0.25f, 4.3f, dark);
    c.Outline(cx - 0.9f, 3.5f, cx + 0.9f, 4.35f, 0.12f, dark);
    c.Ellipse(cx, 1.95f, 1.05f, 1.75f, olive);
    c.HorizontalShade(cx - 1.05f, 0.2f, cx + 1.05f, 3.7f, 1.25f, 0.7f);
    // The trefoil on a yellow disc.
    const float ty = 1.85f;
    c.Ellipse(cx, ty, 0.62f, 0.62f, hazard);
    for (int i = 0; i < 3; ++i) {
        // The blades are centred on 90, 210 and 330 degrees and are 60 wide, so the first runs
        // from 60 to 120. Nine rim points at steps of 7.5 degrees round off the outer edge, and
        // the centre point makes it a wedge.
        const float a0 = (90.0f + 120.0f * i - 30.0f) * kDeg2Rad, a1 = (90.0f + 120.0f * i + 30.0f) * kDeg2Rad;
        std::vector<Vec2> blade{{cx, ty}};
        for (int s = 0; s <= 8; ++s) {
            const float a = a0 + (a1 - a0) * s / 8.0f;
            blade.push_back({cx + 0.54f * std::cos(a), ty + 0.54f * std::sin(a)});
        }
        c.Polygon(blade, black);
    }
    c.Ellipse(cx, ty, 0.16f, 0.16f, hazard);
    c.Ellipse(cx, ty, 0.1f, 0.1f, black);
    c.Noise(4, 0.04f);
    return c.ToSprite(kAtomSprite, FilterMode::Bilinear);
}

SpritePtr BombTemplates::PaintCluster() {
    ArtCanvas c({1.8f, 3.6f}, ArtSeed(kClusterSprite));
    const float cx = c.w() / 2;
    const Color grey{0.55f, 0.57f, 0.55f, 1}, dark{0.3f, 0.32f, 0.3f, 1}, seam{0.2f, 0.2f, 0.2f, 1};
    const Color red{0.8f, 0.18f, 0.12f, 1};
    Fins(c, cx, 0.5f, c.h() - 0.05f, 0.3f, 0.8f, dark);
    c.RoundRect(cx - 0.52f, 0.45f, cx + 0.52f, c.h() - 0.15f, 0.2f, grey);
    c.Ellipse(cx, 0.5f, 0.52f, 0.42f, grey);
    // The casing's split lines and the bomblets showing through its window.
    c.Line({cx, 0.3f}, {cx, c.h() - 0.2f}, 0.05f, seam);
    c.Rect(cx - 0.4f, 1.2f, cx + 0.4f, 2.5f, seam);
    // Rows at 1.42, 1.84 and 2.26 with a half height of 0.17 fill 1.25 to 2.43, inside the
    // window's 1.2 to 2.5. A fourth row would fall outside it.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 2; ++col)
            c.Ellipse(cx - 0.18f + 0.36f * col, 1.42f + 0.42f * row, 0.14f, 0.17f, Color{0.78f, 0.68f, 0.2f, 1});
    c.Rect(cx - 0.52f, 2.75f, cx + 0.52f, 2.85f, red);
    c.HorizontalShade(cx - 0.52f, 0.1f, cx + 0.52f, c.h(), 1.2f, 0.75f);
    return c.ToSprite(kClusterSprite, FilterMode::Bilinear);
}

SpritePtr BombTemplates::PaintMini() {
    ArtCanvas c({0.5f, 0.9f}, ArtSeed(kMiniSprite));
    const float cx = c.w() / 2;
    const Color yellow{0.85f, 0.72f, 0.18f, 1}, dark{0.25f, 0.25f, 0.22f, 1};
    c.Rect(cx - 0.2f, 0.7f, cx + 0.2f, 0.88f, dark);
    c.Ellipse(cx, 0.38f, 0.17f, 0.32f, yellow);
    c.Rect(cx - 0.17f, 0.5f, cx + 0.17f, 0.55f, dark);
    return c.ToSprite(kMiniSprite, FilterMode::Bilinear);
}

// Writes the same values on every run, so it can be called again.
void BombTemplates::SetCollisionRows() {
    const int bomb = LayerOf(TagAndLayer::bombLayerMask);
    const int groundContact = LayerOf(TagAndLayer::contactWithGroundLayerMask);
    const int ground = LayerOf(TagAndLayer::groundLayerMask);
    if (bomb >= 0) Physics2D::IgnoreLayerCollision(bomb, bomb, true);
    // True means ignore, so the loop writes the whole row: with ground on layer 8, say, layers 0
    // to 7 and 9 to 31 are ignored and 8 gets false, which turns that contact on even if it was
    // off before.
    if (groundContact >= 0 && ground >= 0)
        for (int l = 0; l < 32; ++l) Physics2D::IgnoreLayerCollision(groundContact, l, l != ground);
}

// The shared effect templates must be registered before this runs, since BombEffects puts its own
// builders over two of them.
void BombTemplates::Register() {
    SetCollisionRows();
    Resources::RegisterSprite(kGbuSprite, &PaintGbu);
    Resources::RegisterSprite(kAtomSprite, &PaintAtom);
    Resources::RegisterSprite(kClusterSprite, &PaintCluster);
    Resources::RegisterSprite(kMiniSprite, &PaintMini);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::GBU_57Bomb)), &BuildGbu);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::AtomBomb)), &BuildAtom);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::ClusterBomb)), &BuildCluster);
    Resources::RegisterPrefab(std::string(PoolIdPath(PrefabsSkillName::ClusterMiniBombs)), &BuildMini);
    BombEffects::Register();
    ChargeTemplates::Register();
}
