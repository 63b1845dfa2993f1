#pragma once
// Benchmarks compare our physics layer against the same world stepped on Box2D alone: this
// copies the enabled bodies, their fixtures and the welds of a world into a new one.
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>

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
