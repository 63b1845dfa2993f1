#pragma once
// The base of everything in the world that can be damaged, set on fire, melted, corroded,
// eaten by the biology weapon, pushed or recoloured. Weapons never look at concrete classes:
// they query colliders, take the ObjBase (or one of its interfaces) and call these.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "world/interfaces/i_burnable.hpp"
#include "world/interfaces/i_changer_color.hpp"
#include "world/interfaces/i_damagerable.hpp"
#include "world/interfaces/i_erosive_by_acid.hpp"
#include "world/interfaces/i_fire_loop.hpp"
#include "world/interfaces/i_have_mass.hpp"
#include "world/interfaces/i_meltable.hpp"
#include "world/interfaces/i_meltable_by_biology_weapon.hpp"
#include "world/node_id.hpp"

class ObjBase : public eng::Component,
                public IBurnable,
                public IErosiveByAcid,
                public IHaveMass,
                public IMeltable,
                public IMeltableByBiologyWeapon,
                public IChangerColor,
                public IDamagerable {
public:
    static constexpr float burnToBlackTime = 7.5f;
    static constexpr float kFireSpreadRadius = 3.0f;
    static constexpr int kInitialRemainSpear = 2;
    // Fire particles drawn without a main sprite to follow.
    static constexpr int kLooseFireSortingOrder = 10;

    // Template data.
    NodeID ID = NodeID::None;
    float maxHealth = 100;

    eng::SpriteRenderer* mainSprite = nullptr;
    eng::Rigidbody2D* rb2 = nullptr;
    eng::Collider2D* cl2 = nullptr;
    bool isBurning = false;
    bool isMelting = false;
    // Invoked when the burn tint reaches its end colour.
    std::vector<std::function<void()>> onActionBlackByBurn;

    // Class-wide layer masks of the spread queries; -1 until the first creation step.
    static inline int spearAcidLayer = -1;
    static inline int spearFireLayer = -1;
    // Running count of created objects; vehicles and creatures draw in this order.
    static inline int objectIndex = 0;

    // The fire loop that lists burning objects (null when there is none).
    static void SetFireLoop(eng::Component* loop);
    static IFireLoop* FireLoop();

    float health() const { return health_; }
    void setHealth(float h) { health_ = h < 0 ? 0 : h; }
    bool burnable() const { return burnable_; }
    bool isDead() const { return isDead_; }
    bool IsDead() const { return isDead_; }
    NodeID GetID() const { return ID; }
    bool IsErosive() const { return isErosive_; }
    bool isHitBiologyMelt() const { return isHitBiologyMelt_; }
    bool isBurnToBlack() const { return isBurnToBlack_; }
    bool canSpearFire() const { return canSpearFire_; }
    bool isSpeared() const { return isSpeared_; }
    int remainSpear() const { return remainSpear_; }
    eng::ParticleSystem* burnEffect() const { return burnEffect_.get(); }

    // ---- engine steps ----
    void Awake() override;
    void Start() override {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {}

    // ---- the damage contract ----
    // Called by every weapon: subtracts while health is above 0; at 0 calls Dead once.
    void IDamage(float damage, eng::Vec2 hitPoint) override;
    // Called by the fire loop: the same health rule without hit effects.
    void IDamageByFire(float damage) override;
    // Called when fire reaches this object.
    void IStartBurn() override;
    // Called once per life when burning starts: tints the main sprite toward the burn colour.
    void IBurnBlackSprite(float seconds) override;
    void IStartBurnEffect() final;
    bool ICheckFireSpearable() final;
    // Called by the fire loop about every 0.1 s: ignites at most one neighbour.
    int ITryFireSpear() final;
    void ISlowDownTheSpreadOfFire() final {}
    void IStopBurning() final;
    // Called when something melts this object away (fade, then back to the pool).
    void IStartMelt(float duration, float delay) override;
    void IStopMelt() final;
    // Called when acid reaches this object; the base only puts fire out.
    void IStartErosive(bool spreadAround) override;
    void IStopErosive() final { isErosive_ = false; }
    void IAcidSpearAround() override {}
    // Called when the biology weapon hits: destroyed instead of pooled at its next disable.
    void HitBiologyMelt(eng::Vec2 point, float radius) override;
    void ChangerColor(eng::Color color) override { (void)color; }
    void IAddVelocityForce(eng::Vec2 force) override;
    void ISetVelocity(eng::Vec2 velocity) override;
    void ISetAngularForce(float angularVelocity) override;

    // ---- hooks of subclasses ----
    virtual void RefreshData();
    virtual void ResetColor();
    // Called to free this object from what it is welded to; nothing in the base.
    virtual void BreakThisFixedJoint() {}
    // Called at the creation step to find the parts by child name.
    virtual void InitInAwake();
    virtual void InitIndex() { ++objectIndex; }
    virtual eng::SpritePtr GetAvatarSprite();
    // Called once when health reaches 0.
    virtual void Dead() { isDead_ = true; }
    virtual void SetVelocityToDynamic();
    virtual bool CheckCanAffectByAcid() { return true; }

    void InsertBurnEffectToObjectSortingLayer();

protected:
    // Health rule shared by IDamage and IDamageByFire; true when this call killed.
    bool ApplyHealthLoss(float damage);
    // Returns this object to its pool (or destroys it when no pool made it).
    void ReturnToPool();

    eng::Transform* burnEffectPos = nullptr;
    eng::Transform* acidHolderPos = nullptr;
    float health_ = 100;
    bool isBurnToBlack_ = false;
    bool burnable_ = false;
    bool canSpearFire_ = false;
    bool isSpeared_ = false;
    bool isDead_ = false;
    bool isHitBiologyMelt_ = false;
    bool isErosive_ = false;
    // Not restored on re-use: a reused object spreads fire at most once per life after its first.
    int remainSpear_ = kInitialRemainSpear;
    eng::Handle<eng::ParticleSystem> burnEffect_;

private:
    static inline eng::Handle<eng::Component> fireLoop_;

private:
    // The main sprite found at creation can belong to a part that is destroyed on its own (a
    // car's melted part): this tells the pointer above from a dangling one.
    eng::Handle<eng::SpriteRenderer> mainSpriteFound_;
    void ForgetDeadMainSprite();
};
