/*
 * Moves a legged creature by rewriting leg and foot torques at timed steps while a sideways force
 * carries the body. InitCreature gathers the joints, SetStart readies a life, and a cycle then
 * loops with no end of its own. Hinge limits have to match the facing, so each turn mirrors them.
 */
#include "creatures/brainrot_legged_gait.hpp"

#include "frame/camera_shake.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void BrainrotLeggedGait::InitCreature() {
    mainCf2 = GetComponent<ConstantForce2D>();
    legCf2 = TolveFunction::FindAllChildrenWithName<ConstantForce2D>(transform(), "legAxis");
    legHj2 = TolveFunction::FindAllChildrenWithName<HingeJoint2D>(transform(), "legAxis");
    footCf2 = TolveFunction::FindAllChildrenWithName<ConstantForce2D>(transform(), "footAxis");
    footHj2 = TolveFunction::FindAllChildrenWithName<HingeJoint2D>(transform(), "footAxis");
    InitWalker();
}

void BrainrotLeggedGait::ForgetLostParts() {
    for (auto* list : {&legCf2, &footCf2})
        for (ConstantForce2D*& c : *list)
            if (IsLost(c)) c = nullptr;
    for (auto* list : {&legHj2, &footHj2})
        for (HingeJoint2D*& h : *list)
            if (IsLost(h)) h = nullptr;
}

void BrainrotLeggedGait::SetStart() {
    // The joints still hold the last life's facing; the spawner may have turned the creature.
    const float sx = transform()->localScale().x;
    if ((sx < 0 && direction > 0) || (sx > 0 && direction < 0)) FlipHingeJoint();
    BrainrotCreatureControllerBase::SetStart();
    heal = LifeHealth();
    // Clears the last life's push until a cycle calls SetForward; in FourLegCycle that comes after
    // startWait and two steps, 2.55 + 1.1 + 1.1 = 4.75 seconds with the camel's numbers.
    if (mainCf2) mainCf2->force.x = 0;
    StartWalker();
}

// Limits of -10 to 40 become -40 to 10, and a second call restores them, so a turn needs exactly
// one call.
void BrainrotLeggedGait::FlipHingeJoint() {
    for (auto* list : {&legHj2, &footHj2})
        for (HingeJoint2D* h : *list)
            if (h) h->setLimits(MirroredLimits(h->limits()));
}

void BrainrotLeggedGait::Flip() {
    direction = -direction;
    Vec3 s = transform()->localScale();
    s.x = -s.x;
    transform()->setLocalScale(s);
    // Drops the sideways speed so the creature does not slide on past the edge, but keeps its
    // vertical speed.
    if (mainRb2) mainRb2->setVelocity({0, mainRb2->velocity().y});
    FlipHingeJoint();
}

void BrainrotLeggedGait::CheckMoveToLimit() {
    CameraShake* cam = CameraShake::instance();
    if (!cam) return;
    const float x = transform()->position().x;
    const float sx = transform()->localScale().x;
    // The facing is tested too, so a creature still beyond the line after turning is not turned
    // back: with the right edge at 100 it turns past 75, once.
    if (sx > 0 && x > cam->GetRightPosButOriginalSize().x - kTurnMargin) {
        Flip();
        return;
    }
    if (sx < 0 && x < cam->GetLeftPosButOriginalSize().x + kTurnMargin) Flip();
}

void BrainrotLeggedGait::PushUp() {
    const float up = Numbers().pushUp;
    if (mainRb2 && up > 0) mainRb2->AddForce({0, up});
}

void BrainrotLeggedGait::SetForward() {
    if (mainCf2) mainCf2->force.x = static_cast<float>(direction) * Numbers().forwardForce;
}

void BrainrotLeggedGait::SetTorque(const std::vector<ConstantForce2D*>& list, size_t i, float torque) {
    // A missing or lost leg is skipped and the others keep stepping.
    if (i < list.size() && list[i]) list[i]->torque = torque;
}

void BrainrotLeggedGait::FourLegStride(bool first) {
    const GaitNumbers n = Numbers();
    const float d = static_cast<float>(direction) * (first ? 1.0f : -1.0f);
    PushUp();
    for (size_t i = 0; i < 4; ++i) {
        // Neighbouring legs get opposite torques and each foot counters its leg: with d at 1, legs
        // get +, -, +, - and feet -, +, -, +. The next stride reverses them all.
        const float side = (i % 2 == 0) ? 1.0f : -1.0f;
        SetTorque(legCf2, i, side * d * n.legTorque);
        SetTorque(footCf2, i, -side * d * n.footTorque);
    }
}

Routine BrainrotLeggedGait::FourLegCycle() {
    const GaitNumbers n = Numbers();
    co_await Wait(n.startWait);
    FourLegStride(true);
    co_await Wait(n.step);
    for (;;) {
        FourLegStride(false);
        co_await Wait(n.step);
        // Turning comes before SetForward and the next stride, so both use the new direction.
        CheckMoveToLimit();
        SetForward();
        FourLegStride(true);
        co_await Wait(n.step);
    }
}

void BrainrotLeggedGait::ThreeLegBody() {
    const GaitNumbers n = Numbers();
    const float d = static_cast<float>(direction);
    PushUp();
    SetTorque(legCf2, 0, d * n.legTorque);
    SetTorque(legCf2, 1, -d * n.legTorque);
    SetTorque(footCf2, 0, -d * n.footTorque);
    SetTorque(footCf2, 1, d * n.footTorque);
}

Routine BrainrotLeggedGait::ThreeLegCycle() {
    const GaitNumbers n = Numbers();
    co_await Wait(n.startWait);
    ThreeLegBody();
    co_await Wait(n.step);
    for (;;) {
        const float d = static_cast<float>(direction);
        // Leg 2 and its foot share a sign, unlike legs 0 and 1, and reverse two steps later.
        SetTorque(legCf2, 2, d * n.legTorque);
        SetTorque(footCf2, 2, d * n.footTorque);
        co_await Wait(n.step);
        ThreeLegBody();
        co_await Wait(n.step);
        const float d2 = static_cast<float>(direction);
        SetTorque(legCf2, 2, -d2 * n.legTorque);
        SetTorque(footCf2, 2, -d2 * n.footTorque);
        co_await Wait(n.step);
        CheckMoveToLimit();
        SetForward();
        ThreeLegBody();
        co_await Wait(n.step);
    }
}

// Writes no torques: the forward force alone moves the body.
Routine BrainrotLeggedGait::PushOnlyCycle() {
    const GaitNumbers n = Numbers();
    co_await Wait(n.startWait);
    co_await Wait(n.step);
    for (;;) {
        CheckMoveToLimit();
        SetForward();
        co_await Wait(n.step);
    }
}
