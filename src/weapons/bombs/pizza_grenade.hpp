#pragma once
// The larger pizza grenade: a damageable pizza that hops about, blinks faster and faster,
// shows its aiming lines and then fires cutting lasers from its emitters, each cutting through
// everything in its line. Nothing in the palette launches it; SetStart does.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"
#include "world/interfaces/i_explode_obj.hpp"
#include "world/obj_base.hpp"

class PizzaGrenade : public ObjBase, public IExplodeObj, public IClickableToMoveBlock {
public:
    static inline int laserHitLayer = -1;
    static inline float laserWidth = -1;
    static constexpr float maxDistanceSlice = 40;
    static constexpr eng::Vec2 dameToBlock{40, 80};
    static inline int explodeLayer = -1;
    static constexpr float explodeForce = 500;
    static inline eng::Color colorBeforeSelecting = eng::Color::white();
    static constexpr float kFuse = 5;
    static constexpr float kAiming = 1;
    static constexpr float kFirstBlink = 0.69f;
    static constexpr float kBlinkSpeedUp = 0.88f;
    static constexpr float kAimLengthFactor = 1.4f;
    static constexpr float kLaserHold = 0.4f;
    static constexpr float kLaserShrink = 0.5f;
    static constexpr float kHopAfter = 0.02f;
    static constexpr float kHopBelowSpeed = 5;

    std::vector<eng::Handle<eng::Transform>> spawnLaser;
    std::vector<eng::Handle<eng::LineRenderer>> laserLine, prelaser;
    eng::Handle<eng::Transform> center, flickerSprite;
    eng::Handle<eng::ParticleSystem> distortionVfx;
    float lastTimeCollisionEnter = -3.4e38f;

    void InitInAwake() override;
    void Dead() override;
    void OnDisable() override;

    void SetStart();
    void Explode();
    // Cuts along every emitter's line; the grenade's own colliders are never hit. Returns the
    // objects cut.
    int SliceLaserPhysic();
    void IExplodePhysics() override { SliceLaserPhysic(); }
    void IExplodeEffect() override;

    void IOnSelecting() override;
    void IOnDraging(eng::Vec2 delta) override;
    void IOnEndSelecting() override;

    void OnCollisionEnter2D(const eng::Collision2D& c) override;
    bool exploded() const { return exploded_; }

    // The hop of a slow pizza on contact: (±30..32, ±42..45) by the signs of its velocity.
    static eng::Vec2 HopVelocity(eng::Vec2 current);

private:
    eng::Routine RefreshJellyMesh();
    eng::Routine ExplodeAuto();
    eng::Routine FlickerAuto(float duration);
    eng::Routine ShowPrelaserAuto(float duration);
    eng::Routine ShowLaserLineRender();
    void HideLines();
    bool IsOwn(const eng::Collider2D* c) const;
    bool exploded_ = false;
};
