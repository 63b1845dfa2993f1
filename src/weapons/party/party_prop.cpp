/*
 * Gives a prop its response to fire, its tint and drag while the placing mode holds it, and a
 * pooled burst effect.
 */
#include "weapons/party/party_prop.hpp"

#include "engine/core/random.hpp"
#include "frame/pool_mgr.hpp"
#include "weapons/bomb_base.hpp"
#include "weapons/party/fire_work_box.hpp"

using namespace eng;

// With a maxHealth of 100, a tick hands ObjBase between 70 and 105, and the caller's amount is
// dropped.
void PartyProp::IDamageByFire(float) { ObjBase::IDamageByFire(maxHealth * Random::Range(kFireShareMin, kFireShareMax)); }

void PartyProp::IOnSelecting() {
    if (!mainSprite) return;
    // The slot is static and shared by all props, so one selection has to end before the next
    // begins or the first colour is lost.
    colorBeforeSelecting = mainSprite->color();
    mainSprite->setColor(BombBase::kSelectingColor);
}

void PartyProp::IOnDraging(Vec2 deltaPos) {
    const Vec3 p = transform()->position();
    transform()->setPosition({p.x + deltaPos.x, p.y + deltaPos.y, p.z});
}

void PartyProp::IOnEndSelecting() {
    if (mainSprite) mainSprite->setColor(colorBeforeSelecting);
    if (rb2) {
        const Vec3 p = transform()->position();
        // Dragging moved only the transform, so the body is brought to the same spot here.
        rb2->setPosition({p.x, p.y});
    }
}

void PartyProp::FireworkBurstEffect(float scale) {
    PoolMgr* pools = PoolMgr::instance();
    // Taken inactive, so the effect is placed and scaled before it is switched on.
    GameObject* fx = pools ? pools->SpawnObject(FireWork::GetRandomExplodeEffect(), Vec2{}, Quat(0, 0, 0, 0), false)
                           : nullptr;
    if (!fx) return;
    fx->transform().setPosition(transform()->position());
    fx->transform().setLocalScale({scale, scale, 0});
    fx->SetActive(true);
}
