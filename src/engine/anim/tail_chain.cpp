#include "engine/anim/tail_chain.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"

namespace eng {

namespace {
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
}  // namespace

void TailChain::SetChain(Transform* leaderNode, std::vector<Transform*> chain) {
    leader = Handle<Transform>(leaderNode);
    segments.clear();
    for (Transform* t : chain) segments.emplace_back(t);
}

void TailChain::LayOut(Vec2 back) {
    if (!leader) return;
    Vec2 at = Pos2(leader.get());
    const float angle = std::atan2(-back.y, -back.x) * kRad2Deg + facingOffset;
    bool first = true;
    for (auto& s : segments) {
        if (!s) continue;
        at = at + back * (first && leadGap >= 0 ? leadGap : spacing);
        first = false;
        const float z = s->position().z;
        s->setPosition({at.x, at.y, z});
        s->setRotation(Quat::Euler(0, 0, angle));
    }
}

void TailChain::LateUpdate() {
    if (!leader || segments.empty()) return;
    if (detach && !detached_) {
        detached_ = true;
        for (auto& s : segments)
            if (s) s->SetParent(nullptr, true);
    }
    const size_t n = segments.size();
    std::vector<Vec2> cur(n), want(n);
    for (size_t i = 0; i < n; ++i) cur[i] = segments[i] ? Pos2(segments[i].get()) : Pos2(leader.get());
    // Follow the leader: each place is `spacing` from the one before, along the line to where
    // the segment is now (so the body keeps the bend the head's path gave it).
    Vec2 prev = Pos2(leader.get());
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = cur[i] - prev;
        const float len = d.magnitude();
        d = len > 1e-5f ? d / len : Vec2{0, -1};
        want[i] = prev + d * (i == 0 && leadGap >= 0 ? leadGap : spacing);
        prev = want[i];
    }
    // With an anchor, pull back from the far end and forward again: the chain spans both.
    if (anchor) {
        Vec2 next = Pos2(anchor.get());
        for (size_t k = n; k-- > 0;) {
            Vec2 d = want[k] - next;
            const float len = d.magnitude();
            d = len > 1e-5f ? d / len : Vec2{0, 1};
            want[k] = k + 1 == n ? next : next + d * spacing;
            next = want[k];
        }
        prev = Pos2(leader.get());
        for (size_t i = 0; i < n; ++i) {
            Vec2 d = want[i] - prev;
            const float len = d.magnitude();
            d = len > 1e-5f ? d / len : Vec2{0, -1};
            want[i] = prev + d * (i == 0 && leadGap >= 0 ? leadGap : spacing);
            prev = want[i];
        }
    }
    const float k = std::clamp(followRate * Time::deltaTime(), 0.0f, 1.0f);
    prev = Pos2(leader.get());
    for (size_t i = 0; i < n; ++i) {
        Transform* s = segments[i].get();
        if (!s) continue;
        const Vec2 p = Vec2::LerpUnclamped(cur[i], want[i], k);
        Vec2 toward = prev - p;
        // A segment sitting on the leader faces the way the next one looks.
        if (toward.sqrMagnitude() < 1e-8f && i + 1 < n) toward = p - want[i + 1];
        const float angle = std::atan2(toward.y, toward.x) * kRad2Deg + facingOffset;
        s->setPosition({p.x, p.y, s->position().z});
        s->setRotation(Quat::Euler(0, 0, angle));
        prev = p;
    }
}

void TailChain::OnDestroy() {
    // Detached segments are no longer under this object: they go with it all the same.
    if (!detached_) return;
    for (auto& s : segments)
        if (s) Destroy(s->gameObject());
}

}  // namespace eng
