/*
 * The titan looks up its two drills by name and passes gun starts and stops on to them; its first
 * landing lights their flames. A drill switches sound, trails, spin and isActive together, and its
 * trigger does harm only while isActive is set. Drills and effects sit behind handles that may be
 * empty, and an empty one is skipped.
 */
#include "titans/v2/trex/trex_berserker_xv2.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/obj_base.hpp"

using namespace eng;

// ---------------------------------------------------------------- titan

void TRexBerserkerXTitanV2::Awake() {
    kind = kKind;
    Titanv2Base::Awake();
    auto find = [this](const char* name) {
        Transform* t = TolveFunction::FindFirstChildWithName(transform(), name);
        auto* d = t ? t->gameObject()->GetComponent<TRexBerserkerXv2Drill>() : nullptr;
        if (!d) Log::Warning(std::string("TRexBerserkerXv2: no drill on \"") + name + "\"; its arm stays idle");
        return Handle<TRexBerserkerXv2Drill>(d);
    };
    drill1 = find("drill1");
    drill2 = find("drill2");
    Transform* a = TolveFunction::FindFirstChildWithName(transform(), "appearVfx");
    appearVfx = Handle<ParticleSystem>(a ? a->gameObject()->GetComponent<ParticleSystem>() : nullptr);
}

void TRexBerserkerXTitanV2::FootTouchGroundFirstTime() {
    Titanv2Base::FootTouchGroundFirstTime();
    if (auto* d = drill1.get()) d->TurnOnFire();
    if (auto* d = drill2.get()) d->TurnOnFire();
    if (auto* fx = appearVfx.get()) fx->Play();
}

void TRexBerserkerXTitanV2::StartGun1() {
    if (auto* d = drill1.get()) d->StartAttack();
}
void TRexBerserkerXTitanV2::EndGun1() {
    if (auto* d = drill1.get()) d->StopAttack();
}
void TRexBerserkerXTitanV2::StartGun2() {
    if (auto* d = drill2.get()) d->StartAttack();
}
void TRexBerserkerXTitanV2::EndGun2() {
    if (auto* d = drill2.get()) d->StopAttack();
}

// ---------------------------------------------------------------- drill

void TRexBerserkerXv2Drill::Awake() {
    for (auto* ps : TolveFunction::FindAllChildrenWithName<ParticleSystem>(transform(), "fireVfx")) fireVfx.emplace_back(ps);
    for (Transform* t : TolveFunction::FindAllChildrenWithName(transform(), "trail")) trail.emplace_back(t);
    // The trail list has to be filled before this call, which walks it; the trails then stay off
    // until the first attack.
    TurnOffTrail();
    InitDrillSource();
}

void TRexBerserkerXv2Drill::InitDrillSource() {
    // Without its own roar (no source, or no clip) the drill runs silent: no slot at all, so
    // nothing later reads a clip that is not there.
    AudioSource* own = GetComponent<AudioSource>();
    if (!own || !own->clip) return;
    drillSound.emplace_back(own);
    // The drill's own source is slot 0, so the loop starts at 1 and adds three copies.
    for (int i = 1; i < kSlots; ++i) {
        AudioSource* copy = gameObject()->AddComponent<AudioSource>();
        TolveFunction::CopyAudioSourceSettings(own, copy);
        drillSound.emplace_back(copy);
    }
}

void TRexBerserkerXv2Drill::TurnOnDrillActiveSound() {
    AudioSource* first = drillSound.empty() ? nullptr : drillSound[0].get();
    if (!first || !first->clip) return;
    // Spreads the starts over one clip length: with 4 slots and a 3 s clip the step is 1 s, and
    // the slots start at 0, 1, 2 and 3 s. The max keeps a single slot from dividing by zero.
    const float step = first->clip->length() / static_cast<float>(std::max(1, slots() - 1));
    float delay = 0;
    for (auto& h : drillSound) {
        AudioSource* s = h.get();
        // A slot that is still playing is left alone and adds nothing to the delay of the next.
        if (!s || !s->clip || s->isPlaying()) continue;
        if (delay > 0) s->PlayDelayed(delay);
        else s->Play();
        delay += step;
    }
}

void TRexBerserkerXv2Drill::TurnOffDrillActiveSound() {
    for (auto& h : drillSound)
        if (AudioSource* s = h.get(); s && s->isPlaying()) s->Stop();
}

void TRexBerserkerXv2Drill::TurnOnFire() {
    for (auto& h : fireVfx)
        if (ParticleSystem* ps = h.get()) ps->Play();
}

void TRexBerserkerXv2Drill::TurnOnTrail() {
    for (auto& h : trail)
        if (Transform* t = h.get()) t->gameObject()->SetActive(true);
}

void TRexBerserkerXv2Drill::TurnOffTrail() {
    for (auto& h : trail)
        if (Transform* t = h.get()) t->gameObject()->SetActive(false);
}

void TRexBerserkerXv2Drill::StartAttack() {
    TurnOnDrillActiveSound();
    TurnOnTrail();
    Transform* t = transform();
    // A second StartAttack would otherwise stack another endless spin on the same node.
    Tweens::Kill(t);
    t->setLocalRotation(Quat::identity());
    // FastBeyond360 makes the tween travel the whole turn; the shortest way to -360 degrees would
    // be no motion at all.
    DOLocalRotate(t, {0, 0, -360}, kSpinTime, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
    isActive = true;
}

void TRexBerserkerXv2Drill::StopAttack() {
    TurnOffDrillActiveSound();
    TurnOffTrail();
    // The drill halts at whatever angle it has reached; the next StartAttack sets it back to zero.
    Tweens::Kill(transform());
    isActive = false;
}

void TRexBerserkerXv2Drill::OnTriggerEnter2D(Collider2D* other) {
    if (!isActive || !other) return;
    GameObject* go = other->gameObject();
    if (go->CompareTag(TagAndLayer::titanTag)) return;
    const float now = Time::time();
    // The gap belongs to the drill, not to the target: of two targets that enter 0.02 s apart,
    // only the first is hurt.
    if (now < lastTimeDame + kDameGap) return;
    lastTimeDame = now;
    ObjBase* obj = go->GetComponent<ObjBase>();
    if (!obj) return;
    ++hits_;
    // Damage or fire may destroy the target, so the handle is checked after each call before the
    // object is touched again.
    Handle<ObjBase> h(obj);
    obj->IDamage(kDame, {0, 0});
    if (!h) return;
    h->IStartBurn();
    if (!h) return;
    const Vec3 from = transform()->position(), to = h->transform()->position();
    Vec2 dir{to.x - from.x, to.y - from.y};
    const float len = dir.magnitude();
    // Two centres at the same spot give a zero direction instead of a division by zero. A target 3
    // right and 4 up has len 5 and direction (0.6, 0.8), so it is thrown at (480, 640).
    dir = len > 0 ? dir * (1 / len) : Vec2{};
    h->ISetVelocity(dir * kPush);
}
