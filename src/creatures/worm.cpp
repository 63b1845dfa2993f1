/*
 * Drives a worm that rises under a point, thrashes, strikes and dives away. The worm's own
 * transform only moves up and down, while its child prey is led about as a lure; the TailChain set
 * up by CreateWormBody makes the segments follow prey, and the head on the leading segment eats
 * what it touches. AttackThis starts a run of steps, each begun when the tween before it
 * completes: Rise, Dig, Swing, Strike, Dive, then DestroyThis. Without prey the middle steps fall
 * straight through to Dive. Callbacks hold a Handle, so one that outlives the worm does nothing.
 */
#include "creatures/worm.hpp"

#include <algorithm>

#include "creatures/creature_stats.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/dig_in_ground.hpp"
#include "world/ground/ground_layer.hpp"
#include "world/main_map.hpp"
#include "world/obj_base.hpp"

using namespace eng;
using K = SummonedKit;

namespace {
// Without a ground layer the fixed surface height stands in, so the attack still has a level to
// work from.
float GroundAt(float x) { return GroundLayer::instance() ? GroundLayer::instance()->GetGroundYpos(x) : GroundLayer::kSurfaceY; }
}  // namespace

// ---------------- head ----------------

void HeadOfWormEating::Awake() {
    cl2 = GetComponent<Collider2D>();
    Worm* worm = GetComponentInParent<Worm>();
    // The whole worm is the owner, so Eat can refuse colliders of its own body; a head without a
    // worm guards only itself.
    owner_ = worm ? worm->transform() : transform();
}
void HeadOfWormEating::OnDisable() {
    StopAllRoutines();
    entries_.Clear();
}

void HeadOfWormEating::FixedUpdate() {
    if (!isEating) return;
    for (Collider2D* c : entries_.Step(cl2, owner_)) Eat(c);
}

// The flag is cleared as well as the collider, so Eat refuses even a contact that is still
// reported afterwards.
void HeadOfWormEating::Extrusion() {
    isEating = false;
    if (cl2) cl2->setEnabled(false);
    StopAllRoutines();
}

void HeadOfWormEating::OnTriggerEnter2D(Collider2D* other) {
    // The contact is entered even while the head is not eating; Eat makes that check itself.
    if (!other || !entries_.Enter(other)) return;
    Eat(other);
}

// Reached both from a new contact and from the contacts that FixedUpdate gets back from entries_.
// Bombs are removed without being damaged; anything else needs an ObjBase on the collider's own
// object to be hurt.
void HeadOfWormEating::Eat(Collider2D* other) {
    if (!isEating || !other) return;
    GameObject* go = other->gameObject();
    if (!go->activeInHierarchy() || K::IsUnder(other->transform(), owner_)) return;
    // A bomb is swallowed whole: the object its pool gave out goes back, not the piece of it
    // whose collider came in (a child of a pooled bomb is no pool's to take).
    GameObject* pooled = K::PooledRoot(go);
    if (go->CompareTag(TagAndLayer::bombTag) || (pooled && pooled->CompareTag(TagAndLayer::bombTag))) {
        ++swallowed;
        PoolMgr::Despawn(pooled ? pooled : go);
        return;
    }
    ObjBase* o = go->GetComponent<ObjBase>();
    if (!o) return;
    ++hurt;
    // The damage may destroy the object, so a handle is kept: if it is gone, the dirt appears at
    // the head instead.
    Handle<ObjBase> h(o);
    o->IDamage(kDamage, Vec2{});
    // Only the dirt is limited by kDirtEvery; the damage above is dealt on every call.
    if (Time::time() > lastTimeCreateDirtEffect + kDirtEvery) {
        lastTimeCreateDirtEffect = Time::time();
        K::Effect(PrefabsEffectName::DirtFromBuildingBreak3, h ? K::Pos2(h->transform()) : K::Pos2(transform()));
    }
}

// ---------------- body ----------------

void CreateWormBody::Start() { Build(); }

// AttackThis calls this early and Start calls it again, so built_ lets only the first call work.
// It is set before the models are checked, so a missing model is logged once and not retried.
void CreateWormBody::Build() {
    if (built_) return;
    built_ = true;
    if (!SegmentModel || !HeadModel) {
        Log::Error("No Tail Segment Prefab");
        return;
    }
    referenceOffset = SegmentSeparation;
    Transform* self = transform();
    const Vec3 base = self->position();
    for (int i = 0; i < SegmentsCount; ++i) {
        GameObject* seg = Instantiate(*SegmentModel, self);
        if (!seg) continue;
        Transform* t = seg->transformPtr();
        // Segment 0 lies 0.1 of a spacing above the node, segment 1 at 1.1 and so on, so the last
        // one made is the topmost and carries the head.
        t->setRotation(self->rotation());
        // Laid down from the body's node toward the head, spaced as the chain will keep them.
        t->setPosition({base.x, base.y + (i + 0.1f) * segmentSpacing, base.z + (i + 0.1f) * referenceOffset.z * 0.001f});
        neckSegments.push_back(t);
        if (Transform* ms = TolveFunction::FindFirstChildWithName(t, "mainSprite"))
            if (auto* sr = ms->gameObject()->GetComponent<SpriteRenderer>()) sr->setSortingOrder(i);
    }
    if (!neckSegments.empty()) {
        GameObject* h = Instantiate(*HeadModel, neckSegments.back());
        if (h) {
            head = h->transformPtr();
            head->setLocalRotation(Quat::identity());
            head->setLocalPosition({0, 0, 0});
            // Segments take orders 0 to SegmentsCount - 1; adding SegmentsCount lifts the head
            // above them and keeps the order among its own sprites.
            for (SpriteRenderer* sr : h->GetComponentsInChildren<SpriteRenderer>(true)) sr->setSortingOrder(SegmentsCount + sr->sortingOrder());
        }
    }
    TailWithSettings = GetComponent<TailChain>();
    if (!TailWithSettings) TailWithSettings = gameObject()->AddComponent<TailChain>();
    TailWithSettings->detach = DetachForOptimization;
    // The head's segment rides on the leader; the rest trail it down to the body's node.
    std::vector<Transform*> chain(neckSegments.rbegin(), neckSegments.rend());
    Worm* worm = GetComponentInParent<Worm>();
    // The chain follows prey when there is one, so prey must have been found by Worm::Awake before
    // the body is built.
    TailWithSettings->SetChain(worm && worm->prey ? worm->prey : self, chain);
    Transform* hole = worm ? worm->holeAnchor : nullptr;
    TailWithSettings->anchor = Handle<Transform>(hole ? hole : self);
    TailWithSettings->spacing = segmentSpacing;
    TailWithSettings->leadGap = 0;
    TailWithSettings->facingOffset = -90;
    TailWithSettings->setEnabled(true);
}

// ---------------- worm ----------------

void Worm::Awake() {
    prey = TolveFunction::FindFirstChildWithName(transform(), "prey");
    holeAnchor = TolveFunction::FindFirstChildWithName(transform(), "holeAnchor");
}

void Worm::Update() {
    // Held at the hole while it is above ground; on the way down it goes with the worm.
    if (!holeAnchor) return;
    const Vec3 w = transform()->position();
    // With the hole at -10, the anchor stays there until the worm sinks below -70; at -100 it is
    // at -40. It is placed every frame because, as a child, it would otherwise be carried along by
    // the worm.
    const float y = std::min(holePos.y, w.y + 60);
    holeAnchor->setPosition({holePos.x, y, 0});
}

void Worm::Start() { Subscribe(); }

// Called from Start and again from AttackThis: if the map did not exist the first time, the second
// call can still register, and the flag prevents a second listener.
void Worm::Subscribe() {
    if (subscribed_) return;
    if (MainMap* map = MainMap::instance()) {
        Handle<Worm> self(this);
        clearListener_ = map->onClearMapAction.AddListener(this, [self] {
            if (self) self->DestroyThis();
        });
        subscribed_ = true;
    }
}

void Worm::OnDestroy() {
    Tweens::Kill(transform());
    if (prey) Tweens::Kill(prey);
    if (subscribed_)
        if (MainMap* map = MainMap::instance()) map->onClearMapAction.RemoveListener(clearListener_);
    subscribed_ = false;
    // Balances the one RecordSpawned of AttackThis; a worm that never attacked was not counted and
    // is not taken off.
    if (counted_) CreatureStats::RecordGone(kKind);
    counted_ = false;
}

// Both the end of the dive and a cleared map lead here, so a second call returns early. The tweens
// are killed first so that no further step of the attack starts.
void Worm::DestroyThis() {
    if (gameObject()->isDestroyPending()) return;
    Tweens::Kill(transform());
    if (prey) Tweens::Kill(prey);
    if (subscribed_)
        if (MainMap* map = MainMap::instance()) map->onClearMapAction.RemoveListener(clearListener_);
    subscribed_ = false;
    Destroy(gameObject());
}

void Worm::AttackThis(Vec2 p) {
    Subscribe();
    // Counted once per worm, even if AttackThis is called again.
    if (!counted_) CreatureStats::RecordSpawned(kKind);
    counted_ = true;
    attackPos = p;
    timeline.clear();
    K::Play(audioEnum::Worm);
    K::Play(audioEnum::WormQuake);
    isAttackLeft = Random::Range(0, 2) == 1;
    transform()->setPosition({p.x, kStartDepth, 0});
    holePos = {p.x, GroundAt(p.x) - 10};
    if (prey) prey->setLocalPosition({0, 60, 0});
    gameObject()->SetActive(true);
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByEarthquake(3);
    // The body is built on the spot so it rises already laid out under the head.
    if (auto* body = GetComponentInChildren<CreateWormBody>()) body->Build();
    Rise();
}

void Worm::Rise() {
    timeline.push_back("rise");
    Handle<Worm> self(this);
    DOMoveY(transform(), Random::Range(-65.0f, -55.0f), 3).SetEase(Ease::InSine).OnComplete([self] {
        if (self) self->Dig();
    });
}

void Worm::Dig() {
    timeline.push_back("dig");
    CreateDirtOnHole();
    if (!prey) return Swing();
    Vec3 lp = prey->localPosition();
    prey->setLocalPosition({-30, lp.y, 0});
    sweeps = Random::Range(4, 6);
    Handle<Worm> self(this);
    // Each pass takes 0.8 s, so four last 3.2 s. It does not matter on which side the last one
    // ends, as Swing places prey anew.
    DOLocalMoveX(prey, 30, 0.8f).SetEase(Ease::InOutSine).SetLoops(sweeps, LoopType::Yoyo).OnComplete([self] {
        if (self) self->Swing();
    });
}

void Worm::Swing() {
    timeline.push_back("swing");
    Handle<Worm> self(this);
    if (!prey) return Strike();
    const Vec3 wp = prey->position();
    // For a left attack prey starts 20 units to the right, crosses to the mirrored local x and
    // comes back, one second each way. Strike then sets it on the opposite side of the target.
    prey->setPosition({transform()->position().x + (isAttackLeft ? 20.0f : -20.0f), wp.y, 0});
    DOLocalMoveX(prey, -prey->localPosition().x, 1).SetLoops(2, LoopType::Yoyo).OnComplete([self] {
        if (self) self->Strike();
    });
}

void Worm::Strike() {
    timeline.push_back("strike");
    Handle<Worm> self(this);
    if (!prey) return Dive();
    const Vec2 at{attackPos.x + (isAttackLeft ? -20.0f : 20.0f), attackPos.y + 40};
    prey->setPosition({at.x, at.y, 0});
    // Prey swings between 40 above and 30 below the target's height: for a target at 10, between
    // 50 and -20. Twelve passes of 0.5 s take 6 s, and the even count ends at the top.
    DOMoveY(prey, at.y - 70, 0.5f).SetEase(Ease::InOutSine).SetLoops(12, LoopType::Yoyo).OnComplete([self] {
        if (self) self->Dive();
    });
}

void Worm::Dive() {
    timeline.push_back("dive");
    const Vec3 w = transform()->position();
    if (prey) {
        prey->setPosition({w.x + 20, w.y + 70, 0});
        // The slide is set for 4 s but the dive lasts 0.85 s, so prey barely drifts inward before
        // DestroyThis kills the tween; its fall comes from being the worm's child.
        DOLocalMoveX(prey, 0, 4).SetEase(Ease::InOutSine);
    }
    lastTimeDust = Time::time();
    Handle<Worm> self(this);
    DOMoveY(transform(), kDiveDepth, 0.85f)
        .SetEase(Ease::InSine)
        .OnUpdate([self] {
            if (!self || !(Time::time() > self->lastTimeDust + 0.1f)) return;
            // Storing a time up to 0.1 s ahead makes the gaps between puffs vary from 0.1 to 0.2
            // s.
            self->lastTimeDust = Time::time() + Random::Range(0.0f, 0.1f);
            const float x = self->transform()->position().x;
            K::Effect(PrefabsEffectName::DirtFromBuildingBreak3, {x + Random::Range(-1.0f, 1.0f), GroundAt(x) + Random::Range(-1.0f, 1.0f)});
        })
        .OnComplete([self] {
            if (self) {
                // Recorded before DestroyThis, while the worm is certainly still there.
                self->timeline.push_back("gone");
                self->DestroyThis();
            }
        });
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByEarthquake(1);
    K::Play(audioEnum::WormQuake);
}

// The hole is cut at the worm's x, just above the ground line; without a DigInGround the dirt
// still flies.
void Worm::CreateDirtOnHole() {
    const float x = transform()->position().x;
    const float y = GroundAt(x) + 1.5f;
    if (DigInGround* g = DigInGround::instance()) g->DigAHole(x, y, Random::Range(8.0f, 10.0f));
    K::Effect(PrefabsEffectName::DirtFromBuildingBreak3, {x, y});
}
