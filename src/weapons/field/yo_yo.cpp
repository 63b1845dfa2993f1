/*
 * Swings a ball on a string from an anchor and destroys the whole object after a set time. Awake
 * finds the ball and the string; SetStart then hangs the ball and starts two routines, one for the
 * jerks and one for the end. Jerk and Leash both overwrite the ball's velocity, so the later call
 * wins.
 */
#include "weapons/field/yo_yo.hpp"

#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void Yo_Yo::Awake() {
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "yoyoBall")) {
        yoyoBallRb2 = t->gameObject()->GetComponent<Rigidbody2D>();
        ballHome_ = t->localPosition();
    }
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "string"))
        stringLine = t->gameObject()->GetComponent<LineRenderer>();
}

void Yo_Yo::OnEnable() {
    // Clearing the flag lets SetStart run again after OnDisable has stopped both routines.
    started = false;
    jerks = 0;
}

void Yo_Yo::Start() { SetStart(); }

void Yo_Yo::OnDisable() { StopAllRoutines(); }

void Yo_Yo::SetStart() {
    if (started) return;
    started = true;
    // The ball hangs below its anchor again, at rest, wherever the anchor was put.
    if (Rigidbody2D* rb = yoyoBallRb2.get()) {
        Transform* ball = rb->transform();
        ball->setLocalPosition(ballHome_);
        const Vec3 p = ball->position();
        // The body gets the same world point as the transform, so the two agree before physics
        // moves the ball.
        rb->setPosition({p.x, p.y});
        rb->setVelocity({});
        rb->setAngularVelocity(0);
        rb->WakeUp();
    }
    StartRoutine(RetrieveStringAuto());
    StartRoutine(DestroyAfter10s());
}

void Yo_Yo::Jerk() {
    Rigidbody2D* rb = yoyoBallRb2.get();
    if (!rb) return;
    ++jerks;
    const Vec3 a = transform()->position();
    const Vec2 b = rb->position();
    Vec2 d = Vec2{a.x, a.y} - b;
    // A ball right on its anchor has no direction; the zero vector then makes the jerk stop it.
    d = d.magnitude() > 1e-5f ? d.normalized() : Vec2{};
    const float ang = Random::Range(-kJerkSpreadDegrees, kJerkSpreadDegrees) * kDeg2Rad;
    Vec2 turned{d.x * std::cos(ang) - d.y * std::sin(ang), d.x * std::sin(ang) + d.y * std::cos(ang)};
    if (turned.magnitude() > 1e-5f) turned = turned.normalized();
    rb->setVelocity(turned * retrieveStringForce);
}

Routine Yo_Yo::RetrieveStringAuto() {
    for (;;) {
        // With the default 1.1 the wait lasts 1.98 to 2.42 s, so a 15 s life holds about six or
        // seven jerks.
        co_await Wait(retrieveStringCountDown * Random::Range(kJerkTimeMin, kJerkTimeMax));
        Jerk();
    }
}

Routine Yo_Yo::DestroyAfter10s() {
    co_await Wait(kLifeSeconds);
    Destroy(gameObject());
}

bool Yo_Yo::Leash() {
    Rigidbody2D* rb = yoyoBallRb2.get();
    if (!rb) return false;
    const Vec3 a3 = transform()->position();
    const Vec2 a{a3.x, a3.y};
    const Vec2 b = rb->position();
    if (Vec2::Distance(a, b) <= maxDistance) return false;
    // The position is not clamped: past 50 units the ball is sent back at speed 10, again on each
    // fixed step until it is within reach.
    rb->setVelocity((a - b).normalized() * kLeashSpeed);
    return true;
}

void Yo_Yo::FixedUpdate() { Leash(); }

void Yo_Yo::LateUpdate() {
    LineRenderer* l = stringLine.get();
    Rigidbody2D* rb = yoyoBallRb2.get();
    if (!l || !rb) return;
    const Vec3 a = transform()->position();
    const Vec3 b = rb->transform()->position();
    l->setPositionCount(2);
    l->SetPosition(0, a);
    l->SetPosition(1, b);
}
