/*
 * Fires coloured balls and runs a ball from launch to burst. ShootBullet turns a pooled ball,
 * SetStart launches it along its right axis and lights the fuse, and SetColorBullet stores the
 * colour for the burst. Bounces go through OnCollision, which can grow the ball. Full size or the
 * fuse calls Explode, and both check isExplode first so that the ball does not burst twice.
 * IExplodePhysics and IExplodeEffect supply the blast's push and its look.
 */
#include "weapons/guns/light_gun.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collision2d.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/audio.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {
void Play(audioEnum id) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id);
}
void TintParticles(Transform* root, Color c) {
    if (!root) return;
    for (ParticleSystem* ps : root->gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        ps->main.startColor = MinMaxGradient(c);
}
}  // namespace

void LightGun::Awake() {
    Transform* sprite = TolveFunction::FindFirstChildWithName(transform(), "mainSprite");
    if (auto* r = sprite ? sprite->gameObject()->GetComponent<SpriteRenderer>() : nullptr) r->setSortingOrder(lightGunIndex);
    ++lightGunIndex;
    spawnBullet = TolveFunction::FindFirstChildWithName(transform(), "spawnBullet");
    Transform* fx = TolveFunction::FindFirstChildWithName(transform(), "spawnEffect");
    spawnEffect = fx ? fx->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

void LightGun::ShootBullet() {
    if (!activeShooting()) return;
    // lastTimeAttack starts at the lowest float, and adding 1.8 leaves it far below any game time,
    // so the first shot is not held back.
    if (Time::time() < lastTimeAttack + attackCountDown) return;
    lastTimeAttack = Time::time();
    const Vec3 at = spawnBullet ? spawnBullet->position() : transform()->position();
    const Vec2 jitter{Random::Range(-kMuzzleJitter, kMuzzleJitter), Random::Range(-kMuzzleJitter, kMuzzleJitter)};
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::LightGunBullet, Vec2{at.x, at.y} + jitter,
                                                transform()->rotation(), true)
                           : nullptr;
    GameConfig2::InitStaticColor();
    const auto& kinds = GameConfig2::lightGunBulletColor;
    // The result is used as an index, so the upper bound has to be exclusive. With no colours it
    // is -1, and the ball and muzzle keep the tint they had.
    const int kind = kinds.empty() ? -1 : Random::Range(0, static_cast<int>(kinds.size()));
    if (auto* ball = go ? go->GetComponent<LightGunBullet>() : nullptr) {
        // SetStart reads the right axis for its velocity, so the aim jitter has to come before it.
        go->transform().Rotate({0, 0, Random::Range(-kAimJitterDegrees, kAimJitterDegrees)});
        ball->SetStart();
        if (kind >= 0) ball->SetColorBullet(kinds[static_cast<size_t>(kind)].material, kinds[static_cast<size_t>(kind)].color);
    }
    if (kind >= 0) TintParticles(spawnEffect ? spawnEffect->transform() : nullptr, kinds[static_cast<size_t>(kind)].color);
    if (spawnEffect) spawnEffect->Play();
    Play(audioEnum::LightBallShoot);
}

// ---------------- the ball ----------------

void LightGunBullet::InitComponents() {
    BombBase::InitComponents();
    // No stock effect is named here because IExplodeEffect spawns a tinted one itself.
    explodeInfo = ExplodeInfo(transform(), dameRadius, forceExplode, maxBlockGetExplodeDame, explodeDame,
                              PrefabsEffectName::none, {1, 1, 1});
}

void LightGunBullet::SetStart() {
    transform()->setLocalScale({1, 1, 1});
    // A reused ball forgets its last hit, so its first bounce counts.
    lastTimeCollisionDamager = std::numeric_limits<float>::lowest();
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        const Vec3 r = transform()->right();
        // The base speed is 34 to 48. One ball in four is then slowed by 0.8, and a quarter of the
        // rest (3 in 16) is sped up by 1.3, so launches range from 27.2 to 62.4.
        Vec2 v = Vec2{r.x, r.y} * (startForce * Random::Range(0.85f, 1.2f));
        if (Random::Range(0, 4) == 0) v = v * 0.8f;
        else if (Random::Range(0, 4) == 0) v = v * 1.3f;
        rb->setAngularVelocity(0);
        rb->setVelocity(v);
    }
    // An older fuse left running would burst the ball early.
    StopAllRoutines();
    StartRoutine(ExplodeAuto());
}

Routine LightGunBullet::ExplodeAuto() {
    co_await Wait(kFuse);
    if (!bombInfo.isExplode) Explode();
}

void LightGunBullet::SetColorBullet(const std::shared_ptr<Material>& material, Color color) {
    if (bombInfo.mainSprite) bombInfo.mainSprite->setMaterial(material);
    currenBulletColor = color;
}

void LightGunBullet::OnCollisionEnter2D(const Collision2D& c) {
    OnCollision(c);
    // The sound sits outside OnCollision, so it plays even for contacts that the hit interval
    // drops.
    Play(audioEnum::LightBallBounce);
}

void LightGunBullet::OnCollision(const Collision2D& c) {
    if (bombInfo.isExplode) return;
    if (Time::time() < lastTimeCollisionDamager + kHitInterval) return;
    lastTimeCollisionDamager = Time::time();
    if (Rigidbody2D* rb = bombInfo.rb2.get()) {
        Vec2 v = rb->velocity();
        // A vertical speed of 10 shifts x by up to 15 either way, while a ball moving flat gets no
        // kick.
        const float k = kKickPerVerticalSpeed * v.y;
        v.x += Random::Range(-k, k);
        rb->setVelocity(v);
    }
    if (c.gameObject)
        if (ObjBase* obj = c.gameObject->GetComponent<ObjBase>()) obj->IDamage(collisionDamager, Vec2{});
    if (!gameObject()->activeInHierarchy()) return;
    if (c.relativeVelocity.magnitude() > kHardBounceSpeed) {
        // The contact is read before growing, since IncreaseSize may burst the ball.
        const Vec2 point = c.contactCount > 0 ? c.GetContact(0).point : Vec2{};
        const bool hasPoint = c.contactCount > 0;
        IncreaseSize();
        if (hasPoint) IncreaseEffect(point);
    }
}

void LightGunBullet::IncreaseSize() {
    const float grow = Random::Range(kGrowMin, kGrowMax);
    const Vec3 s = transform()->localScale();
    transform()->setLocalScale({s.x + grow, s.y + grow, s.z + grow});
    // From scale 1 the ball needs 1.65 more, which takes four hard bounces at the largest step of
    // 0.5 or seven at the smallest of 0.25.
    if (s.x + grow >= maxSizeBeforeExplode && !bombInfo.isExplode) Explode();
}

void LightGunBullet::IncreaseEffect(Vec2 point) {
    if (PoolMgr* pools = PoolMgr::instance()) {
        if (GameObject* fx = pools->SpawnObject(PrefabsEffectName::LightGunBulletIncreaseSize, point))
            fx->transform().setLocalScale({1, 1, 1});
    }
}

void LightGunBullet::PlayExplodeSound() { Play(audioEnum::LightBallExplode); }

void LightGunBullet::IExplodePhysics() {
    const Vec2 centre = BlastCentre();
    // The ball's colour lives in its material; the renderer's own tint stays white.
    SpriteRenderer* sprite = bombInfo.mainSprite.get();
    const Color tint = sprite && sprite->material() ? sprite->material()->color()
                       : sprite                     ? sprite->color()
                                                    : Color::white();
    int budget = explodeInfo.maxBlocksGetDame;
    // Targets are gathered as handles before anything is hurt, so an object that is gone by its
    // turn is skipped.
    std::vector<Handle<ObjBase>> hit;
    for (Collider2D* c : Physics2D::OverlapCircleAll(centre, explodeInfo.radius, bombInfo.explodeToLayer))
        if (ObjBase* o = c->gameObject()->GetComponent<ObjBase>()) hit.emplace_back(o);
    int pushed = 0;
    for (auto& h : hit) {
        // The budget limits damage only, in list order. This ball passes 0, so its blast deals
        // none, while the push, tint and dousing still reach every live entry.
        if (h && budget > 0) h->IDamage(Random::Range(explodeInfo.dameRandom.x, explodeInfo.dameRandom.y), Vec2{});
        // The handle is tested again because the damage just dealt may have removed the object.
        if (h) {
            const Vec3 p = h->transform()->position();
            h->ISetVelocity(PushVelocity(centre, {p.x, p.y}, explodeInfo.force));
            h->ChangerColor(tint);
            h->IStopBurning();
            ++pushed;
        }
        --budget;
    }
    WeaponStats::RecordPushed(pushed);
}

void LightGunBullet::IExplodeEffect() {
    PoolMgr* pools = PoolMgr::instance();
    // The effect is spawned inactive so that its place and colour are set before it is switched
    // on.
    GameObject* fx = pools ? pools->SpawnObject(PrefabsEffectName::LightGunBulletExplode, Vec2{}, Quat(0, 0, 0, 0), false)
                           : nullptr;
    if (!fx) return;
    fx->transform().setPosition(transform()->position());
    TintParticles(&fx->transform(), currenBulletColor);
    fx->SetActive(true);
}

void LightGunBullet::onDisableEvent() {
    BombBase::onDisableEvent();
    // This also stops the fuse, so a ball put away early does not explode later.
    StopAllRoutines();
}
