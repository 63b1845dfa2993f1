#include "weapons/bombs/cluster_mini_bombs.hpp"

#include "engine/core/random.hpp"
#include "frame/camera_shake.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void ClusterMiniBombs::InitComponents() {
    BombBase::InitComponents();
    groundHeight = kGroundSurface;
    Transform* tail = TolveFunction::FindFirstChildWithName(transform(), "fireTail");
    fireTail = tail ? tail->gameObject()->GetComponent<ParticleSystem>() : nullptr;
    explodeInfo = ExplodeInfo(transform(), kRadius, kForce, kMaxObjectsDamaged, kDameRandom,
                              PrefabsEffectName::randomExplode, {1, 1, 1});
}

void ClusterMiniBombs::OnDisable() {
    BombBase::OnDisable();
    StopAllRoutines();
    if (fireTail) fireTail->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
}

void ClusterMiniBombs::SetStartForMiniClusterBombs(Vec2 position, Vec2 forceDirection, bool glide) {
    transform()->SetPositionAndRotation({position.x, position.y, 0}, Quat::identity());
    if (bombInfo.rb2) {
        bombInfo.rb2->setPosition(position);
        bombInfo.rb2->setRotation(0);
        bombInfo.rb2->setVelocity(forceDirection * kLaunchSpeed);
        bombInfo.rb2->setAngularVelocity(Random::Range(-1.0f, 1.0f) * kSpinSpeed);
    }
    DipGround(glide);
}

void ClusterMiniBombs::DipGround(bool glide) { StartRoutine(DipAroundAuto(glide)); }

void ClusterMiniBombs::FireTailEffect() {
    if (fireTail) fireTail->Play(true);
}

Routine ClusterMiniBombs::DipAroundAuto(bool glide) {
    dipping_ = false;
    dipHeight_ = groundHeight + Random::Range(kDipHeightMin, kDipHeightMax);
    while (true) {
        if (dipping_) {
            // Set anew each frame along the nose, so a spinning bomblet curves as it dives.
            const Vec3 up = transform()->up();
            if (bombInfo.rb2) bombInfo.rb2->setVelocity(Vec2{up.x, up.y} * -kDiveSpeed);
        } else if (transform()->position().y < dipHeight_) {
            dipping_ = true;
            FireTailEffect();
            if (!glide) {
                if (bombInfo.rb2) {
                    bombInfo.rb2->setAngularVelocity(0);
                    bombInfo.rb2->setRotation(0);
                }
                transform()->setRotation(Quat::identity());
            }
        }
        co_await NextFrame();
    }
}

void ClusterMiniBombs::OnCollisionEnter2D(const Collision2D&) {
    if (bombInfo.isExplode) return;
    Explode();
    if (CameraShake* cam = CameraShake::instance()) cam->ShakeByBombingC130();
}
