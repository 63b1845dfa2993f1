/*
 * Runs one saucer visit as a chain in which each stage starts the next. OnEnable calls SetStart,
 * whose arrival tween starts StartAttackAuto; that routine fires the main beam, thins it away,
 * waits for the whole small laser volley and then starts the departure tween, which ends in a
 * despawn. Awake must have run first, because it finds the parts by name and fills the statics
 * that all saucers share: the hit mask, the next sorting order and the beam's full width.
 * OnDisable cuts the chain wherever it stands.
 */
#include "weapons/vehicles/ufo.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/bombs/crater.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/interfaces/i_meltable.hpp"
#include "world/main_map.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
void Play(audioEnum id) {
    if (Audio* a = Audio::instance()) a->PlaySound(id);
}
// The box is upright, so it fits a vertical beam only. With the muzzle at y 20 and the end at y 0
// it is centred on y 10, 6 wide and 20 tall.
std::vector<Collider2D*> BeamBox(Vec2 muzzle, Vec2 end) {
    const Vec2 centre = (muzzle + end) * 0.5f;
    return Physics2D::OverlapBoxAll(centre, {AUFO::kBeamBox, Vec2::Distance(muzzle, end)}, 0);
}
}  // namespace

// Repeats the float sum of FireMiniLaser, so the two must change together. Thirty steps of 0.2 add
// up to about 5.9999986, still below 6, which gives 31 shots instead of 30.
int AUFO::VolleyShotCount() {
    int shots = 0;
    for (float t = 0; t < miniLaserTimeLimit; t += miniLaserCountDown) ++shots;
    return shots;
}

void AUFO::Awake() {
    Transform* root = transform();
    axis = TolveFunction::FindFirstChildWithName(root, "axis");
    mainCannonPos = TolveFunction::FindFirstChildWithName(root, "mainCannonPos");
    if (Transform* holder = TolveFunction::FindFirstChildWithName(root, "laserParent"))
        for (Transform* gun : holder->children()) {
            miniLaserPos.push_back(gun);
            LineRenderer* line = gun->childCount() > 0 ? gun->GetChild(0)->gameObject()->GetComponent<LineRenderer>() : nullptr;
            // A gun without a line still adds a null, so that one index fits both vectors.
            miniLaserEffect.push_back(line);
            if (line) line->gameObject()->SetActive(false);
        }
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "LaserEffect"))
        LaserEffect = t->gameObject()->GetComponent<LineRenderer>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "LaserEffectParticle"))
        LaserEffectParticle = t->gameObject()->GetComponent<ParticleSystem>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "LaserEffectParticle2"))
        LaserEffectParticle2 = t->gameObject()->GetComponent<ParticleSystem>();
    if (Transform* t = TolveFunction::FindFirstChildWithName(root, "mainSpriteAnim"))
        if (auto* r = t->gameObject()->GetComponent<SpriteRenderer>()) r->setSortingOrder(ufoIndex);
    ++ufoIndex;
    if (laserHitLayer == -1) laserHitLayer = TagAndLayer::GetToiletLaserHitLayer();
    // Kept from the first saucer that has a beam, before any attack thins it; SetStart puts this
    // width back on every later visit.
    if (laserEffectWidth < 0 && LaserEffect) laserEffectWidth = LaserEffect->widthMultiplier;
}

void AUFO::OnEnable() { SetStart(); }

// The flight tweens run on the root and the bob and levelling tweens on axis, so both need
// killing, or a disabled saucer could still be moved.
void AUFO::OnDisable() {
    StopAllRoutines();
    Tweens::Kill(transform(), false);
    if (axis) Tweens::Kill(axis, false);
}

void AUFO::Bob() {
    if (!axis) return;
    Tweens::Kill(axis, false);
    axis->setLocalPosition({0, 0, 0});
    axis->setLocalRotation(Quat::identity());
    DOLocalMoveY(axis, 0.5f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

// Sets no start position: the glide begins wherever the saucer was placed. The tween is speed
// based, so 90 units at 45 take 2 seconds.
void AUFO::SetStart() {
    mainBeamHit = false;
    miniShots = 0;
    miniHits = 0;
    for (LineRenderer* l : miniLaserEffect)
        if (l) l->gameObject()->SetActive(false);
    if (LaserEffect) {
        LaserEffect->widthMultiplier = laserEffectWidth < 0 ? 1 : laserEffectWidth;
        LaserEffect->gameObject()->SetActive(false);
    }
    Bob();
    const float x = TolveFunction::GetMousePosInWorld().x;
    Handle<AUFO> self(this);
    DOMoveX(transform(), x, speed).SetSpeedBased().OnComplete([self] {
        if (!self) return;
        if (Transform* a = self->axis) {
            // The beam and the guns hang under axis, so the bob has to end before they fire.
            Tweens::Kill(a, false);
            DOLocalRotate(a, {0, 0, 0}, 0.6f).SetEase(Ease::OutSine);
        }
        self->StartRoutine(self->StartAttackAuto());
    });
}

Routine AUFO::StartAttackAuto() {
    co_await Wait(1.3f);
    FireMainCannon();
    co_await Wait(3);
    if (LaserEffectParticle) {
        LaserEffectParticle->Stop();
        LaserEffectParticle->Clear();
    }
    if (LaserEffectParticle2) {
        LaserEffectParticle2->Stop();
        LaserEffectParticle2->Clear();
    }
    if (LaserEffect) {
        while (LaserEffect->widthMultiplier > 0) {
            // Takes 15 off the multiplier per second whatever the frame rate: a multiplier of 1 is
            // gone in about 0.07 seconds.
            LaserEffect->widthMultiplier -= Time::deltaTime() * kBeamThinPerSecond;
            co_await NextFrame();
        }
        LaserEffect->gameObject()->SetActive(false);
    }
    co_await Wait(0.5f);
    co_await FireMiniLaser();
    if (axis) {
        Tweens::Kill(axis, false);
        DOLocalRotate(axis, {0, 0, 0}, 0.6f).SetEase(Ease::OutSine);
    }
    co_await Wait(0.5f);
    Bob();
    // When the left border is not left of the right one, the map edges are of no use and the exit
    // lies 150 units to the left: from x 20 the saucer flies to -130 - 10 = -140.
    const float leftX = MainMap::leftBorderPos.x < MainMap::rightBorderPos.x ? MainMap::leftBorderPos.x
                                                                            : transform()->position().x - 150;
    Handle<AUFO> self(this);
    DOMoveX(transform(), leftX - 10, speed).SetSpeedBased().OnComplete([self] {
        if (self) PoolMgr::Despawn(self->gameObject(), true);
    });
}

// The sound plays in any case, but without ground within 150 units below the muzzle there is no
// beam, hole, push or melting, and mainBeamHit stays false.
void AUFO::FireMainCannon() {
    Play(audioEnum::UFOMainGun);
    if (!mainCannonPos) return;
    const Vec2 muzzle = Pos2(mainCannonPos);
    const int ground = Layers::Bit(Layers::NameToLayer(TagAndLayer::groundLayerMask));
    RaycastHit2D hit = Physics2D::Raycast(muzzle, {0, -1}, kMainRay, ground);
    if (!hit) return;
    mainBeamHit = true;
    if (LaserEffect) {
        LaserEffect->gameObject()->SetActive(true);
        LaserEffect->useWorldSpace = true;
        LaserEffect->setPositionCount(2);
        LaserEffect->SetPosition(0, {muzzle.x, muzzle.y, 0});
        LaserEffect->SetPosition(1, {hit.point.x, hit.point.y - 4, 0});
    }
    if (LaserEffectParticle) LaserEffectParticle->Play();
    if (LaserEffectParticle2) LaserEffectParticle2->Play();
    DigGroundByMainCannon(hit.point);
    AddForceByMainCannon(hit.point);
    MeltByMainCannon(hit.point, 0.5f);
}

void AUFO::DigGroundByMainCannon(Vec2 point) {
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::GroundMelt, point, Quat(0, 0, 0, 0), true);
    Crater::Dig({point.x, point.y + 3}, Random::Range(8.0f, 10.0f));
}

void AUFO::AddForceByMainCannon(Vec2 end) {
    if (!mainCannonPos) return;
    // Handles are collected first and tested again before use, since pushing one object may bring
    // about the end of another.
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : BeamBox(Pos2(mainCannonPos), end))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    int pushed = 0;
    for (auto& h : hit)
        if (h) {
            h->ISetVelocity({0, -mainCannonAttackForce});
            ++pushed;
        }
    WeaponStats::RecordPushed(pushed);
}

void AUFO::MeltByMainCannon(Vec2 end, float delay) {
    if (!mainCannonPos) return;
    for (Collider2D* c : BeamBox(Pos2(mainCannonPos), end))
        for (auto& comp : c->gameObject()->components())
            if (auto* m = dynamic_cast<IMeltable*>(comp.get())) {
                m->IStartMelt(meltDuration, delay);
                break;
            }
}

Routine AUFO::FireMiniLaser() {
    if (miniLaserPos.empty()) co_return;
    int gun = 0;
    float elapsed = 0;
    while (elapsed < miniLaserTimeLimit) {
        co_await Wait(miniLaserCountDown);
        elapsed += miniLaserCountDown;
        gun = (gun + 1) % static_cast<int>(miniLaserPos.size());
        StartRoutine(ShootMiniLaser(gun));
    }
}

Routine AUFO::ShootMiniLaser(int i) {
    Play(audioEnum::UFOSecondgun);
    ++miniShots;
    LineRenderer* line = i < static_cast<int>(miniLaserEffect.size()) ? miniLaserEffect[i] : nullptr;
    const Transform* from = line ? line->transform() : miniLaserPos[i];
    const Vec2 start = Pos2(from);
    const Vec3 up = from->up();
    // Aims down the gun with a random sideways part: for an upright gun the x is at most 0.2
    // against a y of -1, about 11 degrees off.
    const Vec2 dir = Vec2{Random::Range(-0.2f, 0.2f) - up.x, -up.y}.normalized();
    RaycastHit2D hit = Physics2D::Raycast(start, dir, miniLaserMaxDistance, laserHitLayer);
    const Vec2 end = hit ? hit.point : start + Vec2{-up.x, -up.y} * miniLaserMaxDistance;
    if (line) {
        line->gameObject()->SetActive(true);
        line->useWorldSpace = true;
        line->setPositionCount(2);
        line->SetPosition(0, {start.x, start.y, 0});
        line->SetPosition(1, {end.x, end.y, 0});
    }
    if (hit) {
        ++miniHits;
        if (PoolMgr* pools = PoolMgr::instance())
            pools->SpawnObject(PrefabsEffectName::UFOMiniLaserExplode, hit.point, Quat(0, 0, 0, 0), true);
        MiniLaserHit(hit.point, 1.8f, 80, 7, miniLaserDamager);
        if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
    }
    co_await Wait(0.04f);
    if (line) line->gameObject()->SetActive(false);
}

// The count limits the damage but not the push: with ten objects in reach and a count of 7, seven
// are damaged and all that survive are thrown outward. An offset of (0.6, 0.8) with force 80 gives
// the velocity (48, 64).
void AUFO::MiniLaserHit(Vec2 point, float radius, float force, int count, Vec2 damageRange) {
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, radius, laserHitLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    for (auto& h : hit) {
        if (!h) continue;
        if (count > 0) {
            h->IDamage(Random::Range(damageRange.x, damageRange.y), Vec2{});
            --count;
        }
        // The damage just dealt may have destroyed the object, so the handle is tested once more.
        if (!h) continue;
        const Vec3 p = h->transform()->position();
        const Vec2 d = Vec2{p.x, p.y} - point;
        const float len = d.magnitude();
        h->ISetVelocity(len > 0 ? d * (force / len) : Vec2{});
    }
}
