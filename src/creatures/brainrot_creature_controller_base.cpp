/*
 * Runs one pooled creature from spawn to despawn. Awake wires the events of the root's and
 * children's parts to this root, so a hit on a leg ends in the same handlers as a hit on the body.
 * SetStart opens each life and OnDisable closes it. In between, IDamage decides whether a hit is
 * ignored, absorbed or taken, and the painters change the sprites that SetStart cloned. The
 * renderer, original and clone lists share one index, so they must shrink together when a part is
 * lost.
 */
#include "creatures/brainrot_creature_controller_base.hpp"

#include "creatures/brainrot_foot.hpp"
#include "creatures/creature_stats.hpp"
#include "creatures/spawn_brainrot_creatures.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
constexpr Color kAcidGreen{50 / 255.0f, 169 / 255.0f, 47 / 255.0f, 1};
constexpr Color kWoundRed{132 / 255.0f, 26 / 255.0f, 26 / 255.0f, 1};
constexpr Color kFrostBlue{124 / 255.0f, 193 / 255.0f, 255 / 255.0f, 1};
}  // namespace

void BrainrotCreatureControllerBase::Awake() {
    mainRb2 = GetComponent<Rigidbody2D>();
    spriteRenderers = GetComponentsInChildren<SpriteRenderer>(true);
    // Taken before any life swaps in clones, so entry i stays the template picture of renderer i.
    spritesOriginal.clear();
    for (SpriteRenderer* sr : spriteRenderers) spritesOriginal.push_back(sr->sprite());
    bloodEffect = TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "bloodEffect");
    foots = GetComponentsInChildren<BrainrotFoot>(true);
    for (BrainrotFoot* f : foots) f->OnFirstTimeTouchSomethingAction.AddListener(this, [this] { OnFirstTimeFeetTouchSomething(); });
    for (BrainrotPartBase* part : GetComponentsInChildren<BrainrotPartBase>(true)) {
        part->onDamager.AddListener(this, [this](float d, Vec2 p) { IDamage(d, p); });
        part->onTeleport.AddListener(this, [this](Vec2 p) { Teleport(p); });
        part->onErosive.AddListener(this, [this] { ErosivePixel(); });
        part->onFrozen.AddListener(this, [this] { FrozenPixel(); });
        part->onBiologyMelt.AddListener(this, [this](Vec2 p, float r) { BiologyMelt(p, r); });
        part->onLost.AddListener(this, [this] { OnPartLost(); });
        // The root carries a part as well, but its pose is where the creature stands in the world,
        // so resetting it would undo the spawn position.
        if (part->transform() != transform())
            restPoses_.push_back({Handle<Transform>(part->transform()), part->transform()->localPosition(), part->transform()->localRotation()});
    }
    // The parts of one creature never knock each other: a far leg overlaps a near one.
    ownColliders_ = GetComponentsInChildren<Collider2D>(true);
    // Starting j at i + 1 visits each pair once: the camel's ten colliders give 45 pairs.
    for (size_t i = 0; i < ownColliders_.size(); ++i)
        for (size_t j = i + 1; j < ownColliders_.size(); ++j) Physics2D::IgnoreCollision(ownColliders_[i], ownColliders_[j]);
    // Comes last so that a subclass finds the lists filled, and a part it moves here does not
    // alter the stored rest pose.
    InitCreature();
}

// The handle yields null for a part destroyed in an earlier life, and that entry is skipped.
void BrainrotCreatureControllerBase::ResetForReuse() {
    for (const RestPose& r : restPoses_)
        if (Transform* t = r.part.get()) {
            t->setLocalPosition(r.localPosition);
            t->setLocalRotation(r.localRotation);
        }
}

void BrainrotCreatureControllerBase::OnPartLost() {
    // Walks backwards so that an erase shifts only entries already checked. The same index leaves
    // all three lists; spritesClone is still empty before the first SetStart, hence the size
    // checks.
    for (size_t i = spriteRenderers.size(); i-- > 0;) {
        if (!IsLost(spriteRenderers[i])) continue;
        spriteRenderers.erase(spriteRenderers.begin() + static_cast<long>(i));
        if (i < spritesOriginal.size()) spritesOriginal.erase(spritesOriginal.begin() + static_cast<long>(i));
        if (i < spritesClone.size()) spritesClone.erase(spritesClone.begin() + static_cast<long>(i));
    }
    std::erase_if(foots, [](BrainrotFoot* f) { return IsLost(f); });
    std::erase_if(bloodEffect, [](ParticleSystem* p) { return IsLost(p); });
    // The physics keeps ignored pairs by address: a lost collider's pairs go with it.
    for (Collider2D* lost : ownColliders_) {
        if (!IsLost(lost)) continue;
        for (Collider2D* other : ownColliders_)
            if (other != lost) Physics2D::IgnoreCollision(lost, other, false);
    }
    // Erased only now, because the loop above needs the lost collider and its partners in the
    // list.
    std::erase_if(ownColliders_, [](Collider2D* c) { return IsLost(c); });
    std::erase_if(restPoses_, [](const RestPose& r) { return !r.part || r.part->gameObject()->isDestroyPending(); });
    ForgetLostParts();
}

void BrainrotCreatureControllerBase::OnEnable() {
    if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance())
        forceFieldListener_ = s->onAddTungTungTungForceFieldAction.AddListener(this, [this] { RewardTungTungTungForceField(); });
}

void BrainrotCreatureControllerBase::OnDisable() {
    if (SpawnBrainrotCreatures* s = SpawnBrainrotCreatures::instance())
        s->onAddTungTungTungForceFieldAction.RemoveListener(forceFieldListener_);
    forceFieldListener_ = 0;
    // Ends the voice and movement routines; otherwise the next SetStart would add a second voice
    // loop to the first.
    StopAllRoutines();
    // lifeLive_ pairs each recorded spawn with one recorded end. An object disabled before its
    // first SetStart records nothing.
    if (lifeLive_) {
        lifeLive_ = false;
        CreatureStats::RecordGone(KindName());
    }
    OnCreatureDisable();
}

void BrainrotCreatureControllerBase::SetStart() {
    // This life's private copies: a hole painted now never shows in the shared picture, and the
    // copies of the last life are let go.
    spritesClone.clear();
    for (size_t i = 0; i < spriteRenderers.size() && i < spritesOriginal.size(); ++i) {
        SpritePtr copy = spritesOriginal[i] ? TolveFunction::CloneSprite(spritesOriginal[i]) : nullptr;
        spritesClone.push_back(copy);
        spriteRenderers[i]->setSprite(copy);
    }
    StartRoutine(VoiceLoop());
    for (BrainrotFoot* f : foots) f->firstTimeTouchSomething = false;
    if (mainRb2) {
        mainRb2->setVelocity({0, 0});
        mainRb2->setAngularVelocity(0);
    }
    isVoiceFirstTime = isHasMove = hasTouchSomethingInFoot = possessTungTungTungForceField = false;
    // The lowest float lets the first hit and the first teleport of a life pass their spacing
    // tests at any clock time.
    lastTimeDamager = lastTimeTeleport = kLowestTime;
    erosivePixelTurn = frozenPixelTurn = 0;
    // Reads the sign of the scale, so the caller must turn the creature before starting its life.
    direction = transform()->localScale().x > 0 ? 1 : -1;
    if (!lifeLive_) {
        lifeLive_ = true;
        CreatureStats::RecordSpawned(KindName());
    }
}

// Every foot reports its own first contact; this flag lets only the first of them through in a
// life.
void BrainrotCreatureControllerBase::OnFirstTimeFeetTouchSomething() {
    if (hasTouchSomethingInFoot) return;
    hasTouchSomethingInFoot = true;
    ActualyFirstTimeFeetTouchSomething();
}

// The two flags are tested separately, so a movement already under way is not started twice while
// the first voice can still play.
void BrainrotCreatureControllerBase::ActualyFirstTimeFeetTouchSomething() {
    if (!isHasMove) {
        isHasMove = true;
        StartRoutine(MoveAuto());
    }
    if (!isVoiceFirstTime) {
        isVoiceFirstTime = true;
        StartVoiceSound();
    }
}

// The co_return makes this a coroutine that ends at once, so StartRoutine gets a valid routine
// even without an override.
Routine BrainrotCreatureControllerBase::MoveAuto() { co_return; }

Routine BrainrotCreatureControllerBase::VoiceLoop() {
    for (;;) {
        co_await Wait(Random::Range(kVoiceMinWait, kVoiceMaxWait));
        const float now = Time::time();
        // The waits are at least 5 s, so the 3.5 s spacing matters when other code has moved the
        // stamp. A skipped turn waits another full interval.
        if (now >= lastTimePlayVoiceSoundAutoDurationLife + kVoiceSpacing) {
            lastTimePlayVoiceSoundAutoDurationLife = now;
            PlayVoiceSoundAutoDurationLife();
        }
    }
}

bool BrainrotCreatureControllerBase::IsCompleteDelayDamage() const {
    return Time::time() > lastTimeDamager + kDamageSpacing;
}

void BrainrotCreatureControllerBase::IDamage(float damage, Vec2 pos) {
    if (!IsCompleteDelayDamage()) return;
    const float now = Time::time();
    // Stamped before the outcome is known, so an absorbed hit also holds off the next one for the
    // damage spacing.
    lastTimeDamager = now;
    // The field absorbs a hit only when its effect is due again. With the effect at 10.0 s, a hit
    // at 10.3 s goes on to the health, while one at 10.6 s is absorbed and restarts the half
    // second.
    if (possessTungTungTungForceField && now >= lastTimeTungTungTungForceFieldEffect + kForceFieldSpacing) {
        TungTungTungForceFieldEffect();
        return;
    }
    // A creature already at zero health must not die and despawn a second time.
    if (heal <= 0) return;
    const Vec2 p = pos + Vec2{Random::Range(-kHitSpread, kHitSpread), Random::Range(-kHitSpread, kHitSpread)};
    HitEffect(p);
    HitVoice();
    heal -= damage;
    if (heal <= 0) Dead();
    else BrokePixel(p);
}

// Uses the first spray that is not emitting. When all are busy or gone, a pooled effect takes its
// place, so quick hits do not cut short a running spray.
void BrainrotCreatureControllerBase::HitEffect(Vec2 p) {
    for (ParticleSystem* ps : bloodEffect) {
        if (!ps || ps->isEmitting()) continue;
        ps->transform()->setPosition({p.x, p.y, 0});
        ps->Stop();
        ps->gameObject()->SetActive(false);
        ps->main.duration = Random::Range(kBloodMinDuration, kBloodMaxDuration);
        ps->gameObject()->SetActive(true);
        ps->Play();
        return;
    }
    PlayAt(PrefabsEffectName::CamelcinoGusiniHitEffect, p);
}

void BrainrotCreatureControllerBase::BrokePixel(Vec2 p) {
    for (SpriteRenderer* sr : spriteRenderers)
        TolveFunction::ErasePixelsWithRedEdge(sr, p, Random::Range(kHoleMinRadius, kHoleMaxRadius));
}

// The listeners and the death effect run while the creature still stands in place; despawning
// comes last because it ends this life.
void BrainrotCreatureControllerBase::Dead() {
    CreatureStats::RecordDead(KindName());
    onDead.Invoke();
    // 0 and 1 pick the first two sounds and any other draw the third, which is therefore heard
    // more often.
    const int k = Random::Range(0, 4);
    Play(k == 0 ? audioEnum::BrainrotDead1 : k == 1 ? audioEnum::BrainrotDead2 : audioEnum::BrainrotDead3, kDeadSoundDelay);
    DeadEffect();
    PoolMgr::Despawn(gameObject());
}

void BrainrotCreatureControllerBase::DeadEffect() { PlayAt(PrefabsEffectName::CamelcinoGusiniDead, rootPos()); }

void BrainrotCreatureControllerBase::ErosivePixel() {
    const float now = Time::time();
    // Turns 0 to 8 pass, so a life takes at most nine acid marks, and at 2.25 s apart the ninth
    // comes at least 18 s after the first.
    if (erosivePixelTurn > kMaxMarkTurn || now < lastTimeErosivePixel + kMarkSpacing) return;
    lastTimeErosivePixel = now;
    ++erosivePixelTurn;
    for (SpriteRenderer* sr : spriteRenderers) {
        const Vec2 q = rootPos() + Random::insideUnitCircle() * kMarkSpread;
        TolveFunction::AddColorOverlayWithFalloff(sr, q, Random::Range(0.325f, 0.455f), kAcidGreen);
        // Painted second at the same point with a mostly smaller radius, which leaves a red wound
        // inside a green rim.
        TolveFunction::AddColorOverlayWithFalloff(sr, q, Random::Range(0.25f, 0.355f), kWoundRed);
    }
}

void BrainrotCreatureControllerBase::FrozenPixel() {
    const float now = Time::time();
    if (frozenPixelTurn > kMaxMarkTurn || now < lastTimeFrozenPixel + kMarkSpacing) return;
    lastTimeFrozenPixel = now;
    ++frozenPixelTurn;
    // One point serves all sprites, unlike the acid marks, so the frost lines up across parts and
    // with the effect spawned there.
    const Vec2 q = rootPos() + Random::insideUnitCircle() * kMarkSpread;
    for (SpriteRenderer* sr : spriteRenderers)
        TolveFunction::AddColorOverlayWithFalloff(sr, q, Random::Range(0.325f, 0.455f), kFrostBlue);
    PlayAt(PrefabsEffectName::Krampuselv2FrozenBulletHit, q);
}

// The mark has a fixed size whatever radius is passed, and neither costs health nor counts against
// a limit.
void BrainrotCreatureControllerBase::BiologyMelt(Vec2 point, float radius) {
    (void)radius;
    for (SpriteRenderer* sr : spriteRenderers)
        TolveFunction::AddColorOverlayWithFalloff(sr, point, kBiologyMarkRadius, GameConfig2::spriteErosiveByBiologyWeaponColor);
}

void BrainrotCreatureControllerBase::RewardTungTungTungForceField() {
    if (!gameObject()->activeInHierarchy()) return;
    possessTungTungTungForceField = true;
    TungTungTungForceFieldEffect();
}

// IDamage reads this time stamp. An override that leaves it unset would let the field absorb every
// hit.
void BrainrotCreatureControllerBase::TungTungTungForceFieldEffect() {
    lastTimeTungTungTungForceFieldEffect = Time::time();
    Play(audioEnum::TungTungTungSahurProtectiveRing);
    PlayAt(PrefabsEffectName::TungTungTungProtectiveRing, rootPos());
}

void BrainrotCreatureControllerBase::AddRedToPixel(Vec2 point) {
    for (SpriteRenderer* sr : spriteRenderers)
        TolveFunction::AddColorOverlayWithFalloff(sr, point, Random::Range(kHoleMinRadius, kHoleMaxRadius), kWoundRed);
}

// Each part relays its own teleport event, so several may arrive at nearly the same moment; the
// spacing lets the first one move the root and drops the others.
void BrainrotCreatureControllerBase::Teleport(Vec2 point) {
    const float now = Time::time();
    if (now < lastTimeTeleport + kTeleportSpacing) return;
    lastTimeTeleport = now;
    transform()->setPosition({point.x, point.y, 0});
}

// Without a pool manager the effect is skipped and the caller carries on.
void BrainrotCreatureControllerBase::PlayAt(PrefabsEffectName id, Vec2 at) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(id, at);
}

void BrainrotCreatureControllerBase::Play(audioEnum id, float delay) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id, delay);
}

Vec2 BrainrotCreatureControllerBase::rootPos() const {
    const Vec3 p = transform()->position();
    return {p.x, p.y};
}
