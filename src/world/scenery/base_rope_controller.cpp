/*
 * Draws a rope between two points, the second of them on another transform or fixed in the world.
 * MakeConnection stores the ends and the rest length and starts a routine, which recomputes the
 * end points each fixed step and hands them to Draw. Draw compares their distance with
 * defLengthRope to choose a sagging curve or a straight line. Disabling the component ends the
 * connection and destroys the joint, so a new MakeConnection is needed afterwards.
 */
#include "world/scenery/base_rope_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/distance_joint2d.hpp"

using namespace eng;

namespace {
Vec2 World(Transform* t, Vec2 local) {
    const Vec3 p = t->TransformPoint(Vec3(local));
    return {p.x, p.y};
}
std::string PathOf(Transform* t) {
    if (!t) return "";
    if (Transform* p = t->parent()) return p->gameObject()->name() + "/" + t->gameObject()->name();
    return t->gameObject()->name();
}
}  // namespace

void BaseRopeController::Awake() {
    ropeLine = GetComponent<LineRenderer>();
    if (ropeLine) ropeLine->setSortingOrder(kSortingOrder);
}

void BaseRopeController::MakeConnection(Joint2D* joint, Transform* end1, Transform* end2, Vec2 anchor1, Vec2 anchor2) {
    jointConnect = joint;
    trPoint1 = end1;
    trPoint2 = end2;
    anchorPosCache = anchor1;
    connectAnchorPosCache = anchor2;
    // The rest length is the distance between the world anchors at this moment, so place both ends
    // first. A missing end gives 0, which Draw treats as taut.
    defLengthRope = (end1 && end2) ? (World(end1, anchor1) - World(end2, anchor2)).magnitude() : 0;
    // The earlier loop is stopped first, or two routines would draw the same line with different
    // settings.
    StopRoutine(corouUpdateRope);
    corouUpdateRope = StartRoutine(UpdateRope(false));
}

void BaseRopeController::MakeConnection(Joint2D* joint, Transform* end1, Vec2 fixedWorldPoint, Vec2 anchor1) {
    jointConnect = joint;
    trPoint1 = end1;
    // Clears an end left by an earlier two-body connection; the true passed to UpdateRope lets the
    // loop run without it.
    trPoint2.Reset(nullptr);
    anchorPosCache = anchor1;
    fixedPosConnect = fixedWorldPoint;
    defLengthRope = end1 ? (World(end1, anchor1) - fixedWorldPoint).magnitude() : 0;
    StopRoutine(corouUpdateRope);
    corouUpdateRope = StartRoutine(UpdateRope(true));
}

Routine BaseRopeController::UpdateRope(bool oneBody) {
    co_await Wait(kStartDelay);
    // The handles are tested again each step, so the loop ends by itself once an end or the joint
    // is gone.
    while (trPoint1 && jointConnect && (oneBody || trPoint2)) {
        const Vec2 p1 = World(trPoint1.get(), anchorPosCache);
        const Vec2 p2 = oneBody ? fixedPosConnect : World(trPoint2.get(), connectAnchorPosCache);
        Draw(p1, p2, oneBody);
        co_await NextFixedStep();
    }
}

void BaseRopeController::Draw(Vec2 p1, Vec2 p2, bool oneBody) {
    const float d = (p2 - p1).magnitude();
    const float L = defLengthRope;
    if (!ropeLine) {
        Log::Debug("rope line null");
        return;
    }
    std::vector<Vec3> pts;
    if (L >= d && L > 0) {
        InsideInitDistance();
        // Slack as a share of the rest length: with L = 4, d = 3 and the default curve, s is 0.25
        // and drop is 0.75 * 4 * 0.25 = 0.75. The middle of the curve hangs three quarters of
        // that, about 0.56, below the chord.
        const float s = curveDeltaLength((L - d) / L);
        const Vec2 drop{0, kSagOfLength * L * s};
        // A cubic curve whose two handles sit a quarter and three quarters along the chord,
        // lowered by the sag.
        const Vec2 c1 = p1 + (p2 - p1) * 0.25f - drop, c2 = p1 + (p2 - p1) * 0.75f - drop;
        for (int i = 0; i <= kCurvePoints; ++i) {
            const float t = static_cast<float>(i) / kCurvePoints, u = 1 - t;
            const Vec2 q = p1 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p2 * (t * t * t);
            pts.emplace_back(q.x, q.y, 0);
        }
        ropeLine->startWidth = ropeLine->endWidth = oneBody ? kOneBodySlackWidth : ropeWidth;
    } else {
        OutOfInitDistance();
        pts = {Vec3(p1), Vec3(p2)};
        ropeLine->startWidth = ropeLine->endWidth = ropeWidth;
    }
    ropeLine->SetPositions(pts);
}

std::vector<std::string> BaseRopeController::GetParasObject() const {
    auto f = [](float v) { return std::to_string(v); };
    return {PathOf(trPoint1.get()),       PathOf(trPoint2.get()),       f(anchorPosCache.x), f(anchorPosCache.y),
            f(connectAnchorPosCache.x), f(connectAnchorPosCache.y), f(fixedPosConnect.x), f(fixedPosConnect.y),
            f(defLengthRope)};
}

// Takes back only the rest length, the ninth value of GetParasObject; the ends and anchors stay as
// they are. A short list, or a length that is not a finite number, changes nothing.
void BaseRopeController::SetParasObject(const std::vector<std::string>& values) {
    if (values.size() < 9) return;
    char* end = nullptr;
    const float len = std::strtof(values[8].c_str(), &end);
    if (end == values[8].c_str() || !std::isfinite(len)) return;
    defLengthRope = len;
    if (auto* dj = dynamic_cast<DistanceJoint2D*>(jointConnect.get())) {
        dj->setAutoConfigureDistance(false);
        dj->setDistance(len);
    }
}

void BaseRopeController::OnDisable() {
    StopAllRoutines();
    if (Joint2D* j = jointConnect.get()) Scene::Current().Destroy(j);
    jointConnect.Reset(nullptr);
    trPoint1.Reset(nullptr);
    trPoint2.Reset(nullptr);
}
