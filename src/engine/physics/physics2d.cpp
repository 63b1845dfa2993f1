/*
 * Answers overlap, ray and distance queries against the Box2D world and holds the layer collision
 * matrix. Overlap queries collect candidate fixtures by bounding box, filter them through Accept,
 * test the exact shapes, then remove duplicates and sort. Rays go through Cast, which adds
 * colliders containing the origin and keeps one hit per collider. The single-result forms take the
 * first element of the matching list, so both agree on order. Matrix edits are made on both
 * layers' rows, and the world is asked to refilter its pairs when a scene is current.
 */
#include "engine/physics/physics2d.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace eng {

namespace {

// The one filter shared by all the queries here that take a mask. A layer matches when its bit is
// set: layer 3 needs mask bit 8. The null check also covers fixtures that carry no collider.
bool Accept(const Collider2D* c, int layerMask, QueryTriggerInteraction t) {
    if (!c || !c->inWorld()) return false;
    if (!((static_cast<uint32_t>(layerMask) >> c->gameObject()->layer()) & 1u)) return false;
    if (c->isTrigger()) {
        const bool hit = t == QueryTriggerInteraction::UseGlobal ? Physics2D::queriesHitTriggers
                                                                 : t == QueryTriggerInteraction::Collide;
        if (!hit) return false;
    }
    return true;
}

// Relies on a fixture's user data being either 0 or a Collider2D pointer; anything else would be
// misread here.
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Every fixture whose box touches the query box.
class BoxGather final : public b2QueryCallback {
public:
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
        // A chain has one broad-phase entry per edge, so the same fixture can be reported several
        // times; callers remove the duplicates.
        fixtures.push_back(f);
        return true;
    }
};

// Holds the distance beside the collider so that it is computed once each, not at every comparison
// of the sort.
struct Ranked {
    Collider2D* c;
    float d;
};

// Sorting by address only brings duplicates together for unique; the second sort sets the real
// order. Distances 0, 0 and 1.5 with creation ids 7, 3 and 1 come out as ids 3, 7, 1. The id
// tie-break keeps results independent of memory addresses. The caller's vector is reordered in the
// process.
std::vector<Collider2D*> Order(std::vector<Collider2D*>& found, Vec2 centre) {
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Ranked> r;
    r.reserve(found.size());
    for (Collider2D* c : found) r.push_back({c, c->DistanceToPoint(centre)});
    std::sort(r.begin(), r.end(), [](const Ranked& a, const Ranked& b) {
        if (a.d != b.d) return a.d < b.d;
        return a.c->creationId() < b.c->creationId();
    });
    std::vector<Collider2D*> out;
    out.reserve(r.size());
    for (auto& x : r) out.push_back(x.c);
    return out;
}

// Colliders whose shapes overlap `shape` placed at `xf`.
std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf, Vec2 centre, int mask,
                                      QueryTriggerInteraction t, const Collider2D* exclude = nullptr) {
    // Only child 0 of the query shape is used, both for the box and for the exact test, so a chain
    // has to be passed in edge by edge.
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    BoxGather g;
    PhysicsWorld::Get().world().QueryAABB(&g, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* f : g.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (!Accept(c, mask, t) || c == exclude) continue;
        // Skips siblings on the same body. The null check matters: two colliders without a
        // rigidbody both return null and would otherwise count as sharing one.
        if (exclude && exclude->attachedRigidbody() && c->attachedRigidbody() == exclude->attachedRigidbody()) continue;
        const b2Shape* s = f->GetShape();
        bool hit = false;
        // Chains have one child per edge; the loop stops at the first that overlaps.
        for (int i = 0; i < s->GetChildCount() && !hit; ++i)
            hit = b2TestOverlap(&shape, 0, s, i, xf, f->GetBody()->GetTransform());
        if (hit) found.push_back(c);
    }
    return Order(found, centre);
}

std::vector<Collider2D*> PointAll(Vec2 p, int mask, QueryTriggerInteraction t) {
    b2AABB box;
    // The box is a sliver around the point just to find candidates; TestPoint decides. Edge and
    // chain shapes have no inside and are not found this way.
    box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
    BoxGather g;
    PhysicsWorld::Get().world().QueryAABB(&g, box);
    std::vector<Collider2D*> found;
    for (b2Fixture* f : g.fixtures) {
        Collider2D* c = ColliderOf(f);
        if (Accept(c, mask, t) && f->TestPoint({p.x, p.y})) found.push_back(c);
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    // The point lies inside each of these, so their distances are all 0 and creation order alone
    // ranks them.
    std::sort(found.begin(), found.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->creationId() < b->creationId(); });
    return found;
}

b2PolygonShape BoxShape(Vec2 size, float angleDeg, b2Transform& xf, Vec2 centre) {
    b2PolygonShape s;
    // Box2D takes half sizes, and a flat box would be a degenerate polygon. Size (4, 0) becomes
    // half sizes 2 and 0.0001; a negative size counts as its absolute value.
    s.SetAsBox(std::max(std::fabs(size.x) * 0.5f, 1e-4f), std::max(std::fabs(size.y) * 0.5f, 1e-4f));
    // Drops the thin skin Box2D gives polygons, which would make the box reach past its stated
    // size.
    s.m_radius = 0;
    xf.Set({centre.x, centre.y}, angleDeg * kDeg2Rad);
    return s;
}

class RayGather final : public b2RayCastCallback {
public:
    RayGather(int mask, QueryTriggerInteraction t, bool all) : mask_(mask), t_(t), all_(all) {}
    std::vector<RaycastHit2D> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        Collider2D* c = ColliderOf(f);
        if (!Accept(c, mask_, t_)) return -1;  // ignore and go on
        RaycastHit2D h;
        h.point = h.centroid = {p.x, p.y};
        h.normal = {n.x, n.y};
        h.fraction = fraction;
        h.collider = c;
        hits.push_back(h);
        // The return value tells Box2D how far to go on: 1 keeps the full ray, while the fraction
        // cuts it at this hit so that only nearer fixtures follow. Reports come in no set order,
        // so even a single-hit ray may collect several hits, and Cast must sort them.
        return all_ ? 1.0f : fraction;
    }

private:
    int mask_;
    QueryTriggerInteraction t_;
    bool all_;
};

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 dir, float distance, int mask, QueryTriggerInteraction t, bool all) {
    std::vector<RaycastHit2D> hits;
    const Vec2 d = dir.normalized();
    // Written as !(distance > 0) so that NaN is refused as well. A line whose ends coincide has
    // length 0 and therefore returns no hits, even inside a collider.
    if (d.sqrMagnitude() == 0 || !(distance > 0) || !Mathf::IsFinite(origin)) return hits;
    const float len = std::min(distance, Physics2D::kMaxCastDistance);
    const Vec2 end = origin + d * len;
    RayGather g(mask, t, all);
    PhysicsWorld::Get().world().RayCast(&g, {origin.x, origin.y}, {end.x, end.y});
    hits = std::move(g.hits);
    // Box2D's ray test skips circles and polygons that contain the origin, so they are looked up
    // by point and added at fraction 0.
    if (Physics2D::queriesStartInColliders) {
        for (Collider2D* c : PointAll(origin, mask, t)) {
            RaycastHit2D h;
            h.point = h.centroid = origin;
            h.normal = -d;
            h.fraction = 0;
            h.collider = c;
            hits.push_back(h);
        }
    }
    for (auto& h : hits) {
        h.distance = h.fraction * len;
        // Box2D's fraction is relative to the capped length, so it is rescaled to the requested
        // one. With distance 200000 the ray is cut to 100000; a hit at 0.5 lies at 50000 and gets
        // fraction 0.25. An infinite distance keeps the fraction of the capped ray.
        h.fraction = distance > 0 && std::isfinite(distance) ? h.distance / distance : h.fraction;
        h.rigidbody = h.collider->attachedRigidbody();
        h.transform = h.collider->transform();
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->creationId() < b.collider->creationId();
    });
    // One hit per collider: its nearest.
    std::vector<RaycastHit2D> out;
    out.reserve(hits.size());
    // The hits are sorted by now, so the first one seen for a collider is its nearest; this must
    // stay after the sort.
    for (auto& h : hits) {
        bool dup = false;
        for (auto& o : out) dup = dup || o.collider == h.collider;
        if (!dup) out.push_back(h);
        if (!all && !out.empty()) break;
    }
    return out;
}

}  // namespace

// ---------------- settings ----------------

Vec2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld::Get().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::setGravity(Vec2 g) {
    // A NaN or infinite vector is ignored and the old gravity stays.
    if (!Mathf::IsFinite(g)) return;
    PhysicsWorld::Get().world().SetGravity({g.x, g.y});
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // Refiltering makes the next step look again at every pair of the world: thousands of map
    // blocks' worth when every person and cage states the same rule on its start.
    if (LayersCollide(a, b) == !ignore && LayersCollide(b, a) == !ignore) return;
    // Both rows are edited to keep the matrix symmetric: for layers 3 and 5, bit 5 of row 3 and
    // bit 3 of row 5. Otherwise the answer would depend on the order in which a pair is asked
    // about.
    if (ignore) {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    } else {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    }
    // The matrix is static and can be set up before a scene exists; refiltering needs a world, so
    // it is requested only when there is a current scene.
    if (Scene::HasCurrent()) PhysicsWorld::Get().RefilterAllBeforeStep();
}

// A layer outside 0 to 31 collides with nothing, so it reads as ignored.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !LayersCollide(a, b); }

int Physics2D::GetLayerCollisionMask(int layer) {
    return (layer < 0 || layer > 31) ? 0 : static_cast<int>(matrix_[layer]);
}

void Physics2D::SetLayerCollisionMask(int layer, int mask) {
    if (layer < 0 || layer > 31) return;
    if (matrix_[layer] == static_cast<uint32_t>(mask)) {
        // A matching row is not enough to return early; the layer's bit in the other 31 rows must
        // agree too.
        bool same = true;
        for (int b = 0; b < 32; ++b) same = same && LayersCollide(b, layer) == (((static_cast<uint32_t>(mask) >> b) & 1u) != 0);
        if (same) return;
    }
    // Rewrites the layer's row and its column. For layer 2 with mask 1, row 2 ends as 1, row 0
    // gets bit 2 set and the other rows get it cleared.
    for (int b = 0; b < 32; ++b) {
        const bool on = (static_cast<uint32_t>(mask) >> b) & 1u;
        if (on) {
            matrix_[layer] |= 1u << b;
            matrix_[b] |= 1u << layer;
        } else {
            matrix_[layer] &= ~(1u << b);
            matrix_[b] &= ~(1u << layer);
        }
    }
    if (Scene::HasCurrent()) PhysicsWorld::Get().RefilterAllBeforeStep();
}

void Physics2D::ResetLayerCollisions() {
    for (auto& row : matrix_) row = ~0u;
    if (Scene::HasCurrent()) PhysicsWorld::Get().RefilterAllBeforeStep();
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
    PhysicsWorld::Get().IgnoreCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
    return PhysicsWorld::Get().GetIgnoreCollision(a, b);
}

// ---------------- overlaps ----------------

Collider2D* Physics2D::OverlapPoint(Vec2 p, int mask, QueryTriggerInteraction t) {
    auto v = PointAll(p, mask, t);
    // The front is the oldest collider at the point.
    return v.empty() ? nullptr : v.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, int mask, QueryTriggerInteraction t) {
    return PointAll(p, mask, t);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 p, float r, int mask, QueryTriggerInteraction t) {
    // The negated comparison refuses NaN as well as negative radii. Radius 0 is allowed and tests
    // a single point.
    if (!(r >= 0) || !Mathf::IsFinite(p)) return {};
    b2CircleShape s;
    s.m_radius = r;
    b2Transform xf({p.x, p.y}, b2Rot(0));
    return OverlapShape(s, xf, p, mask, t);
}

Collider2D* Physics2D::OverlapCircle(Vec2 p, float r, int mask, QueryTriggerInteraction t) {
    auto v = OverlapCircleAll(p, r, mask, t);
    return v.empty() ? nullptr : v.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 centre, Vec2 size, float angle, int mask,
                                                  QueryTriggerInteraction t) {
    if (!Mathf::IsFinite(centre) || !Mathf::IsFinite(size)) return {};
    b2Transform xf;
    // BoxShape also fills xf, so it has to run before xf is used.
    b2PolygonShape s = BoxShape(size, angle, xf, centre);
    return OverlapShape(s, xf, centre, mask, t);
}

Collider2D* Physics2D::OverlapBox(Vec2 centre, Vec2 size, float angle, int mask, QueryTriggerInteraction t) {
    auto v = OverlapBoxAll(centre, size, angle, mask, t);
    return v.empty() ? nullptr : v.front();
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(Vec2 a, Vec2 b, int mask, QueryTriggerInteraction t) {
    // The corners may come in either order: (4, 1) and (0, 3) give centre (2, 2) and size (4, 2).
    return OverlapBoxAll((a + b) * 0.5f, {std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, 0, mask, t);
}

Collider2D* Physics2D::OverlapArea(Vec2 a, Vec2 b, int mask, QueryTriggerInteraction t) {
    auto v = OverlapAreaAll(a, b, mask, t);
    return v.empty() ? nullptr : v.front();
}

// Queries once per shape child of the collider and merges the lists. A collider touched by several
// children appears more than once in the merged list, so the final Order call is needed to remove
// repeats as well as to rank.
std::vector<Collider2D*> Physics2D::OverlapCollider(const Collider2D* c, int mask, QueryTriggerInteraction t) {
    std::vector<Collider2D*> all;
    if (!c || !c->inWorld()) return all;
    const Vec2 centre = c->bounds().center;
    for (b2Fixture* f : c->fixtures()) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            // Edges of a chain are tested one by one as their own shapes.
            if (s->GetType() == b2Shape::e_chain) {
                b2EdgeShape e;
                static_cast<const b2ChainShape*>(s)->GetChildEdge(&e, i);
                auto v = OverlapShape(e, f->GetBody()->GetTransform(), centre, mask, t, c);
                all.insert(all.end(), v.begin(), v.end());
            } else {
                auto v = OverlapShape(*s, f->GetBody()->GetTransform(), centre, mask, t, c);
                all.insert(all.end(), v.begin(), v.end());
            }
        }
    }
    return Order(all, centre);
}

// ---------------- casts ----------------

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 dir, float distance, int mask, QueryTriggerInteraction t) {
    auto v = Cast(origin, dir, distance, mask, t, false);
    // The default hit has a null collider and tests false, which is how a miss is reported.
    return v.empty() ? RaycastHit2D{} : v.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 dir, float distance, int mask,
                                                QueryTriggerInteraction t) {
    return Cast(origin, dir, distance, mask, t, true);
}

RaycastHit2D Physics2D::Linecast(Vec2 a, Vec2 b, int mask, QueryTriggerInteraction t) {
    // Cast normalises the direction itself; passing the segment's length as the distance makes a
    // hit's fraction its position between a and b.
    auto v = Cast(a, b - a, (b - a).magnitude(), mask, t, false);
    return v.empty() ? RaycastHit2D{} : v.front();
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vec2 a, Vec2 b, int mask, QueryTriggerInteraction t) {
    return Cast(a, b - a, (b - a).magnitude(), mask, t, true);
}

Vec2 Physics2D::ClosestPoint(Vec2 p, const Collider2D* c) { return c ? c->ClosestPoint(p) : p; }

// Takes the minimum over all pairs of shape children, so the cost grows with the product of their
// counts. Overlapping shapes give 0, and infinity means one of the colliders is null, out of the
// world or without fixtures.
float Physics2D::Distance(const Collider2D* a, const Collider2D* b) {
    if (!a || !b || !a->inWorld() || !b->inWorld()) return Mathf::Infinity;
    float best = Mathf::Infinity;
    for (b2Fixture* fa : a->fixtures())
        for (b2Fixture* fb : b->fixtures())
            for (int i = 0; i < fa->GetShape()->GetChildCount(); ++i)
                for (int k = 0; k < fb->GetShape()->GetChildCount(); ++k) {
                    b2DistanceInput in;
                    in.proxyA.Set(fa->GetShape(), i);
                    in.proxyB.Set(fb->GetShape(), k);
                    in.transformA = fa->GetBody()->GetTransform();
                    in.transformB = fb->GetBody()->GetTransform();
                    // Measures from the surfaces, not the cores: circles of radius 1 and 0.5 with
                    // centres 4 apart are 2.5 apart.
                    in.useRadii = true;
                    b2SimplexCache cache;
                    // b2Distance reads the cache as a starting guess, so its count must be zeroed
                    // for each new pair.
                    cache.count = 0;
                    b2DistanceOutput out;
                    b2Distance(&out, &cache, &in);
                    best = std::min(best, out.distance);
                }
    return best;
}

}  // namespace eng
