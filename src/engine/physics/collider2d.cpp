/*
 * Ties a collider component to Box2D: its fixtures go on the body of a rigidbody found through
 * GetComponentInParent, or on a static body of its own when there is none. Enabling runs Reattach,
 * which picks the body, computes the local-to-body matrix xf_ and has the subclass's BuildShapes
 * add pieces through AddPolygon, AddCircle and AddEdge. Shape changes go through ShapeChanged,
 * which rebuilds the fixtures, and Detach takes everything down. fixtures_ must hold only live
 * fixtures of body_, because queries and setters walk it directly.
 */
#include "engine/physics/collider2d.hpp"

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

namespace {
std::atomic<uint64_t> g_nextColliderId{1};

// Takes position and rotation only; a Box2D pose has no scale, so xf_ carries that instead. A turn
// about z stores half its angle in the quaternion, hence the doubling.
b2Transform PoseOf(const Transform* t) {
    Vec3 p = t->position();
    Quat q = t->rotation();
    return b2Transform(b2Vec2(p.x, p.y), b2Rot(2.0f * std::atan2(q.z, q.w)));
}

// Shoelace area, positive for counter-clockwise.
float Area(const b2Vec2* v, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& p = v[i];
        const b2Vec2& q = v[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return 0.5f * a;
}

constexpr float kMinPieceArea = 1e-6f;
}  // namespace

Collider2D::Collider2D() : creationId_(g_nextColliderId++) {}

// Copies the settings but neither world, body nor fixtures, and takes a fresh creation id, so a
// copy builds its own physics state when enabled.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      MoveWatcher(),  // a copy watches nothing until it is placed
      isTrigger_(o.isTrigger_),
      usedByEffector_(o.usedByEffector_),
      collisionGroup_(o.collisionGroup_),
      offset_(o.offset_),
      density_(o.density_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      creationId_(g_nextColliderId++) {}

void Collider2D::setCollisionGroup(int g) {
    if (g == collisionGroup_) return;
    collisionGroup_ = g;
    if (world_) world_->Refilter(this);
}

Collider2D::~Collider2D() {
    // Passes false so that no flush runs from a destructor, when the derived part is already gone.
    if (world_ && (body_ || ownBody_)) Detach(false);
}

bool Collider2D::Xf::NearlyEquals(const Xf& o) const {
    constexpr float e = 1e-4f;
    return std::fabs(a - o.a) < e && std::fabs(b - o.b) < e && std::fabs(c - o.c) < e &&
           std::fabs(d - o.d) < e && std::fabs(tx - o.tx) < e && std::fabs(ty - o.ty) < e;
}

// Maps this collider's local space to the body's. Scale stays in the matrix because the pose has
// none: with the body at x = 10 and the collider at x = 12 with scale 2, both unrotated, a is 2
// and tx is 2, so local x = 1 becomes 4.
Collider2D::Xf Collider2D::ComputeXf() const {
    const Transform* carrier = rb_ ? rb_->transform() : tr_;
    const b2Transform pose = PoseOf(carrier);
    const Affine& m = tr_->localToWorld();
    // body <- world is the inverse pose; world <- local is the transform's matrix.
    const float cs = pose.q.c, sn = pose.q.s;
    Xf x;
    x.a = cs * m.m[0][0] + sn * m.m[1][0];
    x.b = cs * m.m[0][1] + sn * m.m[1][1];
    x.c = -sn * m.m[0][0] + cs * m.m[1][0];
    x.d = -sn * m.m[0][1] + cs * m.m[1][1];
    const float dx = m.m[0][3] - pose.p.x, dy = m.m[1][3] - pose.p.y;
    x.tx = cs * dx + sn * dy;
    x.ty = -sn * dx + cs * dy;
    return x;
}

// A Box2D circle cannot become an ellipse, so the longer of the two matrix columns decides: scale
// (2, 3) gives 3.
float Collider2D::RadiusScale() const {
    const float sx = std::sqrt(xf_.a * xf_.a + xf_.c * xf_.c);
    const float sy = std::sqrt(xf_.b * xf_.b + xf_.d * xf_.d);
    return std::max(sx, sy);
}

bool Collider2D::ComputeWantsStay() const {
    auto any = [](const GameObject* go) {
        for (auto& c : go->components())
            if ((c->contactCallbacks() & Component::kStayWish) && c->wantsStayCallbacks()) return true;
        return false;
    };
    if (any(gameObject())) return true;
    return rb_ && rb_->gameObject() != gameObject() && any(rb_->gameObject());
}

// ---------------- lifetime ----------------

void Collider2D::OnWatchedMove() {
    // Moves made while the world is writing back this collider's own rigidbody are not queued.
    if (world_ && worldIndex_ >= 0 && !(rb_ && world_->writingBack() == rb_)) world_->QueueMoved(this);
}

void Collider2D::OnEnable() { Reattach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

void Collider2D::Reattach() {
    if (!isActiveAndEnabled()) return;
    world_ = &PhysicsWorld::For(this);
    tr_ = transform();
    // Must come before body_ changes below: fixtures have to be destroyed through the body that
    // owns them.
    DestroyFixtures();
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>();
    // A rigidbody that cannot supply a body counts as none, and the collider goes on a static
    // body.
    if (rb && !rb->EnsureBody()) rb = nullptr;
    if (rb != rb_) {
        if (rb_) {
            rb_->DetachCollider(this);
            rb_->RefreshMass();
        }
        rb_ = rb;
        if (rb_) rb_->AttachCollider(this);
    }
    if (rb_) {
        if (ownBody_) {
            world_->world().DestroyBody(ownBody_);
            ownBody_ = nullptr;
        }
        body_ = rb_->body();
    } else {
        if (!ownBody_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            const b2Transform pose = PoseOf(tr_);
            def.position = pose.p;
            def.angle = pose.q.GetAngle();
            ownBody_ = world_->world().CreateBody(&def);
        }
        body_ = ownBody_;
    }
    world_->Add(this);
    // Needs rb_ settled, because the matrix is relative to the rigidbody's transform, and must
    // precede CreateFixtures, which relies on xf_.
    xf_ = ComputeXf();
    seenVersion_ = tr_->worldVersion();
    seenLayer_ = gameObject()->layerVersion();
    CreateFixtures();
    if (rb_) rb_->RefreshMass();
    const bool stay = ComputeWantsStay();
    // Only changes are reported, so the +1 and -1 calls stay paired, here and in Detach.
    if (stay != wantsStay_) {
        wantsStay_ = stay;
        world_->StayListenerChanged(stay ? 1 : -1);
    }
    world_->FlushIfIdle();
}

void Collider2D::Detach(bool flush) {
    if (!world_) return;
    // Fixtures go before the own body, since DestroyBody frees a body's fixtures and would leave
    // dangling pointers in fixtures_.
    DestroyFixtures();
    if (ownBody_) {
        world_->world().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (rb_) {
        rb_->DetachCollider(this);
        rb_->RefreshMass();
        rb_ = nullptr;
    }
    body_ = nullptr;
    if (wantsStay_) {
        wantsStay_ = false;
        world_->StayListenerChanged(-1);
    }
    world_->Remove(this);
    if (flush) world_->FlushIfIdle();
}

void Collider2D::CreateFixtures() {
    if (!body_) return;
    // The Add functions for shapes do nothing unless this is set, so pieces can only be added from
    // inside BuildShapes.
    building_ = true;
    BuildShapes();
    building_ = false;
}

void Collider2D::DestroyFixtures() {
    if (!body_) {
        fixtures_.clear();
        return;
    }
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
    fixtures_.clear();
}

void Collider2D::ShapeChanged() {
    // While detached there is nothing to rebuild; the next Reattach uses the changed settings.
    if (!body_ || !isActiveAndEnabled()) return;
    DestroyFixtures();
    xf_ = ComputeXf();
    CreateFixtures();
    if (rb_) rb_->RefreshMass();
    world_->FlushIfIdle();
}

// ---------------- shapes ----------------

b2Fixture* Collider2D::AddFixture(const b2Shape& s) {
    b2FixtureDef def;
    // CreateFixture clones the shape, so the caller's local one may go out of scope.
    def.shape = &s;
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    b2Fixture* f = body_->CreateFixture(&def);
    fixtures_.push_back(f);
    return f;
}

void Collider2D::AddPolygon(const Vec2* pts, int count, float radius) {
    if (!building_ || count < 3) return;
    if (count > b2_maxPolygonVertices) {
        Log::Warning(Log::Format("Collider2D on '{0}': a piece with {1} corners was cut to {2}", name(), count,
                                 b2_maxPolygonVertices));
        count = b2_maxPolygonVertices;
    }
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    // Corners closer than this to the last kept one are merged; the test after the loop does the
    // same for the last corner against the first.
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < count; ++i) {
        b2Vec2 p = xf_.Apply(pts[i]);
        if (n > 0 && b2DistanceSquared(p, v[n - 1]) < weld * weld) continue;
        v[n++] = p;
    }
    if (n > 2 && b2DistanceSquared(v[0], v[n - 1]) < weld * weld) --n;
    // Box2D would swap a degenerate piece for a unit box: leave it out instead.
    if (n < 3 || std::fabs(Area(v, n)) < kMinPieceArea) {
        Log::Debug("Collider2D on '" + name() + "': a piece too thin for the physics was left out");
        return;
    }
    b2PolygonShape s;
    s.Set(v, n);  // makes the hull counter-clockwise, so mirrored outlines need no care here
    // The radius grows the polygon outward and is kept from falling below Box2D's own skin.
    s.m_radius = std::max(b2_polygonRadius, radius * RadiusScale());
    AddFixture(s);
}

void Collider2D::AddCircle(Vec2 centre, float radius) {
    if (!building_) return;
    const float r = radius * RadiusScale();
    if (!(r > 0)) return;
    b2CircleShape s;
    s.m_p = xf_.Apply(centre);
    s.m_radius = r;
    AddFixture(s);
}

void Collider2D::AddEdge(Vec2 a, Vec2 b) {
    if (!building_) return;
    b2Vec2 p = xf_.Apply(a), q = xf_.Apply(b);
    if (b2DistanceSquared(p, q) < b2_linearSlop * b2_linearSlop) return;
    b2EdgeShape s;
    s.SetTwoSided(p, q);
    AddFixture(s);
}

// ---------------- settings ----------------

void Collider2D::setIsTrigger(bool t) {
    if (isTrigger_ == t) return;
    isTrigger_ = t;
    ShapeChanged();
}
void Collider2D::setOffset(Vec2 o) {
    if (offset_ == o) return;
    offset_ = o;
    ShapeChanged();
}
void Collider2D::setDensity(float d) {
    density_ = d < 0 ? 0 : d;
    // SetDensity does not update a body's mass, so RefreshMass must follow.
    for (b2Fixture* f : fixtures_) f->SetDensity(density_);
    if (rb_) rb_->RefreshMass();
}
void Collider2D::setFriction(float f) {
    friction_ = f;
    for (b2Fixture* x : fixtures_) x->SetFriction(f);
}
void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    for (b2Fixture* x : fixtures_) x->SetRestitution(b);
}

// ---------------- geometry ----------------

Bounds Collider2D::bounds() const {
    if (fixtures_.empty()) return Bounds(tr_ ? tr_->position() : Vec3{}, Vec3{});
    b2AABB box;
    // Starts inside out, so the first Combine takes on that fixture's box.
    box.lowerBound.Set(FLT_MAX, FLT_MAX);
    box.upperBound.Set(-FLT_MAX, -FLT_MAX);
    for (b2Fixture* f : fixtures_) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
            box.Combine(a);
        }
    }
    return Bounds::FromMinMax(Vec3(box.lowerBound.x, box.lowerBound.y, 0), Vec3(box.upperBound.x, box.upperBound.y, 0));
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    for (b2Fixture* f : fixtures_)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

// Returns 0 for a point inside and infinity when there are no fixtures, with closest set to p in
// both cases; otherwise the nearest fixture wins.
float Collider2D::DistanceToPoint(Vec2 p, Vec2* closest) const {
    if (OverlapPoint(p)) {
        if (closest) *closest = p;
        return 0;
    }
    float best = Mathf::Infinity;
    Vec2 bestPoint = p;
    b2Vec2 point(p.x, p.y);
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            b2DistanceInput in;
            in.proxyA.Set(&point, 1, 0.0f);
            in.proxyB.Set(s, i);
            in.transformA.SetIdentity();
            in.transformB = f->GetBody()->GetTransform();
            // Counts circle radii and rounded corners; without it distances would run to the
            // centre or the bare polygon.
            in.useRadii = true;
            b2SimplexCache cache;
            // b2Distance reads the count on entry, and zero means a start without earlier results.
            cache.count = 0;
            b2DistanceOutput out;
            b2Distance(&out, &cache, &in);
            if (out.distance < best) {
                best = out.distance;
                bestPoint = {out.pointB.x, out.pointB.y};
            }
        }
    }
    if (closest) *closest = bestPoint;
    return best;
}

Vec2 Collider2D::ClosestPoint(Vec2 p) const {
    Vec2 c = p;
    if (!fixtures_.empty()) DistanceToPoint(p, &c);
    return c;
}

}  // namespace eng
