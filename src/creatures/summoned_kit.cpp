#include "creatures/summoned_kit.hpp"

#include <cmath>

#include "engine/core/layers.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/collider2d.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/pool_member.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

Vec2 SummonedKit::Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}

void SummonedKit::Play(audioEnum id, float delay) {
    if (Audio* a = Audio::instance()) a->PlaySound(id, delay);
}

GameObject* SummonedKit::Effect(PrefabsEffectName id, Vec2 at, Quat rot) {
    PoolMgr* pools = PoolMgr::instance();
    return pools ? pools->SpawnObject(id, at, rot, true) : nullptr;
}

Vec2 SummonedKit::ViewLeft() {
    if (CameraShake* rig = CameraShake::instance()) return rig->GetLeftPosButOriginalSize();
    return {-30, 0};
}
Vec2 SummonedKit::ViewRight() {
    if (CameraShake* rig = CameraShake::instance()) return rig->GetRightPosButOriginalSize();
    return {30, 0};
}
Vec2 SummonedKit::ViewTop() {
    if (CameraShake* rig = CameraShake::instance()) return rig->GetTopPosInOriginalSize();
    return {0, 17};
}

int SummonedKit::LayerMaskOf(std::string_view layerName) {
    const int l = Layers::NameToLayer(layerName);
    return l < 0 ? 0 : (1 << l);
}

bool SummonedKit::IsUnder(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

RaycastHit2D SummonedKit::RaycastExcluding(Vec2 origin, Vec2 dir, float distance, int mask, const Transform* self,
                                           const Transform* alsoSkip) {
    if (dir.sqrMagnitude() <= 1e-10f) return {};
    for (const RaycastHit2D& h : Physics2D::RaycastAll(origin, dir, distance, mask)) {
        const Transform* t = h.collider ? h.collider->transform() : nullptr;
        if (!t || (self && IsUnder(t, self)) || (alsoSkip && IsUnder(t, alsoSkip))) continue;
        return h;
    }
    return {};
}

float SummonedKit::LocalAimAngle(const Transform* axis, Vec2 worldTarget) {
    const Transform* parent = axis->parent();
    const Vec3 local = parent ? parent->InverseTransformPoint({worldTarget.x, worldTarget.y, 0}) : Vec3{worldTarget.x, worldTarget.y, 0};
    const Vec3 d = local - axis->localPosition();
    return std::atan2(d.y, d.x) * kRad2Deg;
}

ParticleSystem* SummonedKit::ParticlesOf(Transform* root, std::string_view child) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, child);
    return t ? t->gameObject()->GetComponent<ParticleSystem>() : nullptr;
}

void SummonedKit::PlayFx(ParticleSystem* ps) {
    if (!ps) return;
    if (!ps->gameObject()->activeSelf()) ps->gameObject()->SetActive(true);
    ps->Play();
}

void SummonedKit::StopFx(ParticleSystem* ps, bool clear) {
    if (!ps) return;
    ps->Stop();
    if (clear) ps->Clear();
}

GameObject* SummonedKit::PooledRoot(GameObject* go) {
    for (Transform* t = go ? go->transformPtr() : nullptr; t; t = t->parent())
        if (PoolMember::Of(t->gameObject())) return t->gameObject();
    return go;
}

bool OverlapEntries::Enter(Collider2D* c) {
    for (auto& h : inside_)
        if (h.get() == c) return false;
    inside_.emplace_back(c);
    return true;
}

std::vector<Collider2D*> OverlapEntries::Step(const Collider2D* circle, const Transform* skip) {
    std::vector<Collider2D*> fresh;
    auto* cc = dynamic_cast<const CircleCollider2D*>(circle);
    if (!cc || !cc->enabled() || !cc->gameObject()->activeInHierarchy()) {
        inside_.clear();
        return fresh;
    }
    const Transform* t = cc->transform();
    const Vec3 s = t->lossyScale();
    const Vec3 centre = t->TransformPoint({cc->offset().x, cc->offset().y, 0});
    const float r = cc->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    std::vector<Collider2D*> now;
    for (Collider2D* c : Physics2D::OverlapCircleAll({centre.x, centre.y}, r))
        if (c != cc && !(skip && SummonedKit::IsUnder(c->transform(), skip))) now.push_back(c);
    std::erase_if(inside_, [&](const Handle<Collider2D>& h) { return !h || std::find(now.begin(), now.end(), h.get()) == now.end(); });
    for (Collider2D* c : now)
        if (Enter(c)) fresh.push_back(c);
    return fresh;
}
