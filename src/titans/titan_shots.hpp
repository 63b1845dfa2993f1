#pragma once
// What every titan weapon shares about its projectiles: they never touch a titan part (the
// parts and the shots share one collision group, so neither contacts nor a shell's fuse see
// the titan), they are counted in the run report, and a map clear (reset, home, another map)
// returns the ones still flying to their pools.
#include <vector>

#include "engine/core/game_object.hpp"
#include "weapons/bomb_base.hpp"

class TitanShots {
public:
    // The collision group of every titan collider and every titan projectile.
    static constexpr int kCollisionGroup = 0x7e7a;

    // Puts every collider of the object (and its children) in the titans' group.
    static void JoinTitanGroup(eng::GameObject* go);
    // Called by a titan weapon on each projectile it has just taken from its pool.
    static void Fired(eng::GameObject* shot);
    // True for an object that belongs to a titan (tagged "titan").
    static bool IsTitanPart(const eng::GameObject* go);
    // Every fired projectile still out goes back to its pool.
    static void ReturnAll();
    // Projectiles fired and still active.
    static int activeCount();

private:
    static void ListenForMapClear();
    static inline std::vector<eng::Handle<eng::GameObject>> out_;
    static inline eng::Handle<eng::Component> listeningOn_;
};

// The blast of a titan's explosive: the base blast, except that titan parts are neither
// damaged nor pushed nor counted. Titans' shells and bullets derive from it.
class TitanBombBase : public BombBase {
public:
    // The damage budget is spent before the test: with a budget of 10, nine objects are hurt.
    bool budgetSpentBeforeDamage = false;

    void IExplodePhysics() override;
};
