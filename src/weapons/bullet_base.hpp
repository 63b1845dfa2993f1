#pragma once
// The base of pooled bullets that fly straight along their local up axis, end at their first
// trigger contact or when their life runs out, and go back to their pool. Subclasses copy
// their damage and speed from DataBullet in InitData and deal their hit in OnHit.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"

class BulletBase : public eng::Component, public IClickableToMoveBlock {
public:
    static constexpr float kDefaultLifeTime = 2.0f;
    // Every shot leaves the barrel turned by up to this many degrees either way.
    static constexpr float kSpreadDegrees = 1.7f;

    float dame = 0;
    float speed = 0;
    eng::Rigidbody2D* rb2 = nullptr;
    bool isHit = false;
    float lifeTime = kDefaultLifeTime;  // template data
    float remainLifeTime = 0;
    eng::SpriteRenderer* mainSprite = nullptr;
    // One saved colour for every bullet: ending a drag restores the last one saved by any.
    static inline eng::Color colorBeforeSelecting = eng::Color::white();

    // ---- drag by the block placing mode ----
    void IOnSelecting() final;
    void IOnDraging(eng::Vec2 deltaPos) final;
    void IOnEndSelecting() override;

    void Awake() override;
    void Update() override;
    // Called at creation to find the body and the "mainSprite" child.
    virtual void InitComponents();
    // Called at creation before InitComponents: subclasses copy their DataBullet pair here.
    virtual void InitData() {}
    // Launches from spawnPos along direction (its length is kept, so it scales the speed).
    virtual void SetStart(eng::Vec2 spawnPos, eng::Vec2 direction, float multiplySpeed);
    // Called at the first trigger contact of a flight.
    virtual void OnHit(eng::Collider2D* col);
    virtual void DisableBullet();
    void OnDisable() override {}
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    // Fast bullets cross a block within one frame, and a trigger contact only sees where the
    // body is at each step. A bullet with a sweep layer also tests the whole path flown since
    // the last frame and hits everything on it in order; each collider counts once a flight.
    int sweepLayer = 0;  // 0: trigger contacts only
    void SweepHits();

protected:
    // Hits each collider once a flight, from the sweep or the trigger, whichever sees it first.
    void HitOnce(eng::Collider2D* col);
    eng::Vec2 lastSweepPos{};
    std::vector<eng::Handle<eng::Collider2D>> touched;
};
