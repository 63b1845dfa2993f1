#pragma once
// The blast records of the explosive base: what a bomb carries about itself (BombInfo) and the
// numbers of its blast (ExplodeInfo), with the push a blast gives. On the world's floor: the
// world's canisters and fuel tanks blow up with the same numbers and push as the weapons.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "frame/pool_ids.hpp"

struct BombInfo {
    bool isExplode = false;
    int explodeToLayer = 0;
    eng::Handle<eng::Transform> explodePhysicsPos;  // centre of the blast query
    eng::Handle<eng::Rigidbody2D> rb2;
    eng::Handle<eng::Collider2D> cl2;
    eng::Handle<eng::SpriteRenderer> mainSprite;

    BombInfo() = default;
    BombInfo(int explodeToLayer, eng::Transform* explodePhysicsPos, eng::Rigidbody2D* rb2, eng::Collider2D* cl2,
             eng::SpriteRenderer* mainSprite)
        : explodeToLayer(explodeToLayer), explodePhysicsPos(explodePhysicsPos), rb2(rb2), cl2(cl2), mainSprite(mainSprite) {}
};

struct ExplodeInfo {
    // Pushes shorter than this have no direction: an object at the centre is stopped, not flung.
    static constexpr float kMinPushDistance = 0.00001f;

    eng::Handle<eng::Transform> effectPos;
    float radius = 0;
    float force = 0;
    int maxBlocksGetDame = 0;  // 0: the blast only pushes
    eng::Vec2 dameRandom{};    // (min, max)
    PrefabsEffectName effectName = PrefabsEffectName::randomExplode;
    eng::Vec3 effectScale{1, 1, 1};

    ExplodeInfo() = default;
    ExplodeInfo(eng::Transform* effectPos, float radius, float force, int maxBlocksGetDame, eng::Vec2 dameRandom,
                PrefabsEffectName effectName, eng::Vec3 effectScale)
        : effectPos(effectPos),
          radius(radius),
          force(force),
          maxBlocksGetDame(maxBlocksGetDame),
          dameRandom(dameRandom),
          effectName(effectName),
          effectScale(effectScale) {}

    // The push a blast gives: unit direction from origin to the object times force.
    static eng::Vec2 PushVelocity(eng::Vec2 origin, eng::Vec2 objectPos, float force);
};
