#pragma once
// Benchmarks compare our physics layer against the same world stepped on Box2D alone: this
// copies the enabled bodies, their fixtures and the welds of a world into a new one.
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// The same bodies, fixtures and welds in a world of their own; `bodies` (when given) learns
// which copy each original body got.
inline std::unique_ptr<b2World> CopyOf(b2World& src, std::unordered_map<const b2Body*, b2Body*>* bodies = nullptr) {
    auto dst = std::make_unique<b2World>(src.GetGravity());
    std::unordered_map<const b2Body*, b2Body*> map;
    for (b2Body* b = src.GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        b2BodyDef d;
        d.type = b->GetType();
        d.position = b->GetPosition();
        d.angle = b->GetAngle();
        d.linearVelocity = b->GetLinearVelocity();
        d.angularVelocity = b->GetAngularVelocity();
        d.awake = b->IsAwake();
        d.bullet = b->IsBullet();
        d.fixedRotation = b->IsFixedRotation();
        d.gravityScale = b->GetGravityScale();
        d.linearDamping = b->GetLinearDamping();
        d.angularDamping = b->GetAngularDamping();
        b2Body* c = dst->CreateBody(&d);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            c->CreateFixture(&fd);
        }
        map[b] = c;
    }
    for (b2Joint* j = src.GetJointList(); j; j = j->GetNext()) {
        if (j->GetType() != e_weldJoint) continue;
        auto a = map.find(j->GetBodyA()), b = map.find(j->GetBodyB());
        if (a == map.end() || b == map.end()) continue;
        auto* w = static_cast<b2WeldJoint*>(j);
        b2WeldJointDef d;
        d.bodyA = a->second;
        d.bodyB = b->second;
        d.localAnchorA = w->GetLocalAnchorA();
        d.localAnchorB = w->GetLocalAnchorB();
        d.referenceAngle = w->GetReferenceAngle();
        d.stiffness = w->GetStiffness();
        d.damping = w->GetDamping();
        dst->CreateJoint(&d);
    }
    if (bodies) *bodies = std::move(map);
    return dst;
}

// Two bare copies of the game's world taken at one moment, which follow the game frame by frame:
// after each frame both lose the welds the game broke and the bodies it took out in that frame
// (pieces the game adds, such as debris, are not in the copies). One copy steps right after each
// game frame, as often as the game's fixed steps did: its data is as far out of the caches as the
// game's is when its own step comes, after a frame of logic and drawing. The other steps all its
// frames back to back at the end, with its data hot in the caches: Box2D at its best, which no
// game frame gets.
class BareFollower {
public:
    BareFollower(b2World& game, float step, int velocityIterations, int positionIterations)
        : game_(game), step_(step), vel_(velocityIterations), pos_(positionIterations) {
        between_ = CopyOf(game, &betweenOf_);
        backToBack_ = CopyOf(game, &backToBackOf_);
        welds_ = Welds(game);
        bodies_ = EnabledBodies(game);
    }

    // Right after a game frame of `dt` seconds: the copy that follows in step steps as the game
    // did, then both copies lose what the game lost in that frame. Returns the stepping's ms.
    double AfterFrame(float dt) {
        const Losses lost = LostSinceLastFrame();
        due_ += dt;
        int steps = 0;
        for (; due_ + 1e-7 >= step_; due_ -= step_) ++steps;
        stepsPerFrame_.push_back(steps);
        const auto t0 = std::chrono::steady_clock::now();
        for (int s = 0; s < steps; ++s) between_->Step(step_, vel_, pos_);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        Apply(*between_, betweenOf_, lost, betweenGone_, &broken_, &removed_);
        log_.push_back(lost);
        betweenMs_ += ms;
        return ms;
    }

    // The back-to-back copy steps through every frame followed so far; returns its ms in all.
    double StepBackToBack() {
        double ms = 0;
        for (size_t f = 0; f < log_.size(); ++f) {
            const auto t0 = std::chrono::steady_clock::now();
            for (int s = 0; s < stepsPerFrame_[f]; ++s) backToBack_->Step(step_, vel_, pos_);
            ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            Apply(*backToBack_, backToBackOf_, log_[f], backToBackGone_, nullptr, nullptr);
        }
        return ms;
    }

    double betweenMs() const { return betweenMs_; }
    int frames() const { return static_cast<int>(log_.size()); }
    int broken() const { return broken_; }
    int removed() const { return removed_; }

private:
    using PairKey = std::pair<const b2Body*, const b2Body*>;
    struct PairHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<const void*>()(k.first) * 31 ^ std::hash<const void*>()(k.second);
        }
    };
    // What the game took out of the city in one frame, by its own bodies.
    struct Losses {
        std::vector<PairKey> welds;
        std::vector<const b2Body*> bodies;
    };
    using BodyMap = std::unordered_map<const b2Body*, b2Body*>;

    static std::unordered_set<PairKey, PairHash> Welds(b2World& w) {
        std::unordered_set<PairKey, PairHash> out;
        for (b2Joint* j = w.GetJointList(); j; j = j->GetNext())
            if (j->GetType() == e_weldJoint) out.insert({j->GetBodyA(), j->GetBodyB()});
        return out;
    }
    static std::unordered_set<const b2Body*> EnabledBodies(b2World& w) {
        std::unordered_set<const b2Body*> out;
        for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
            if (b->IsEnabled()) out.insert(b);
        return out;
    }

    Losses LostSinceLastFrame() {
        Losses out;
        auto weldsNow = Welds(game_);
        auto bodiesNow = EnabledBodies(game_);
        for (const PairKey& k : welds_)
            if (!weldsNow.count(k)) out.welds.push_back(k);
        for (const b2Body* b : bodies_)
            if (!bodiesNow.count(b)) out.bodies.push_back(b);
        welds_ = std::move(weldsNow);
        bodies_ = std::move(bodiesNow);
        return out;
    }

    static void Apply(b2World& w, const BodyMap& of, const Losses& lost, std::unordered_set<b2Body*>& gone, int* broken,
                      int* removed) {
        for (const PairKey& k : lost.welds) {
            auto a = of.find(k.first), b = of.find(k.second);
            if (a == of.end() || b == of.end() || gone.count(a->second) || gone.count(b->second)) continue;
            for (b2JointEdge* e = a->second->GetJointList(); e; e = e->next)
                if (e->other == b->second && e->joint->GetType() == e_weldJoint && e->joint->GetBodyA() == a->second) {
                    w.DestroyJoint(e->joint);
                    if (broken) ++*broken;
                    break;
                }
        }
        for (const b2Body* b : lost.bodies) {
            auto c = of.find(b);
            if (c == of.end() || !gone.insert(c->second).second) continue;
            w.DestroyBody(c->second);
            if (removed) ++*removed;
        }
    }

    b2World& game_;
    float step_;
    int vel_, pos_;
    double due_ = 0, betweenMs_ = 0;
    int broken_ = 0, removed_ = 0;
    std::unique_ptr<b2World> between_, backToBack_;
    BodyMap betweenOf_, backToBackOf_;
    std::unordered_set<b2Body*> betweenGone_, backToBackGone_;
    std::unordered_set<PairKey, PairHash> welds_;
    std::unordered_set<const b2Body*> bodies_;
    std::vector<Losses> log_;
    std::vector<int> stepsPerFrame_;
};
