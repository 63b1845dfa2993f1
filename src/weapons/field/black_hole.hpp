#pragma once
// The black hole: for ten seconds it pulls the bodies of its layer set toward itself; what
// reaches its core is swallowed (most of it for good, some held inside), and when the time is
// up it collapses, throwing the held bodies out in all directions.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class BlackHoleSuck : public eng::Component {
public:
    static constexpr float kEatingEffectInterval = 0.1f;
    static constexpr float kThrowSpread = 5.0f;
    static constexpr float kRadialSpeedMin = -0.5f;
    static constexpr float kRadialSpeedMax = 50.0f;
    static constexpr float kDirectedSpeedMin = 10.0f;
    static constexpr float kDirectedSpeedMax = 300.0f;
    static constexpr float kDirectedSpreadDegrees = 22.5f;
    static constexpr int kSpinMin = -150;
    static constexpr int kSpinMaxExclusive = 150;

    // Swallowed objects hidden inside the core, with the body each entered by.
    struct Kept {
        eng::Handle<eng::GameObject> object;
        eng::Handle<eng::Rigidbody2D> body;
    };
    std::vector<Kept> holdBackAfewItem;
    float lastTimeCreateEatingEffect = 0;

    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // Throws every held body out from the core, radially.
    void Explode();
    // Throws every held body out along one direction (a zero vector gives no direction).
    void Explode(eng::Vec2 direction);
    void CreateEatingEffect(eng::Vec2 point);
    // Gives every held object back to its pool (or destroys it) and forgets it: a hole that
    // goes back without collapsing must not keep bodies of a map that is gone.
    void ReturnKept();

private:
    template <class Velocity>
    void ThrowOut(Velocity velocityFor);
};

class BlackHole : public eng::Component {
public:
    static constexpr float lifeTime = 10.0f;
    static constexpr const char* kSuckChild = "blackHoleSuck";

    eng::Handle<BlackHoleSuck> blackHoleSuck;
    float remainMainTime = 0;
    bool isExploded = false;

    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void StartBlackHole();
    void CreateExplodeEffect(eng::Vec2 at);
};
