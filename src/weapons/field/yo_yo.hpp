#pragma once
// A giant yo-yo hung from a point: a heavy ball on a string that swings through the city.
// Every two-odd seconds the string jerks the ball back toward its anchor in a slightly random
// direction; the ball never strays more than maxDistance from the anchor. It is gone 15 s after
// it starts. It starts once per activation, however many callers ask.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/line_renderer.hpp"

class Yo_Yo : public eng::Component {
public:
    static constexpr float maxDistance = 50.0f;
    static constexpr float kLeashSpeed = 10.0f;
    static constexpr float kLifeSeconds = 15.0f;
    static constexpr float kJerkSpreadDegrees = 70.0f;
    static constexpr float kJerkTimeMin = 1.8f;
    static constexpr float kJerkTimeMax = 2.2f;

    eng::Handle<eng::Rigidbody2D> yoyoBallRb2;
    eng::Handle<eng::LineRenderer> stringLine;
    // Template values.
    float retrieveStringCountDown = 1.1f;
    float retrieveStringForce = 34.0f;

    // Per life.
    bool started = false;
    int jerks = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void SetStart();
    // Draws the ball back when it is beyond reach; true when it did.
    bool Leash();
    void Jerk();

private:
    eng::Routine RetrieveStringAuto();
    eng::Routine DestroyAfter10s();
    eng::Vec3 ballHome_{};
};
