#include "world/explosive/industrial_gas_cylinders_node.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/game_config2.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void IndustrialGasCylindersNode::InitInAwake() {
    BlockBase::InitInAwake();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "fireEffect"))
        fireEffect = t->gameObject()->GetComponent<ParticleSystem>();
    if (burnLayer == -1) burnLayer = TagAndLayer::GetObjectBaseSpearFireLayers();
}

void IndustrialGasCylindersNode::ClickOn() {
    if (health() <= 0 && Time::time() - lastTimeCallFire < kWreckAnswerInterval) return;
    lastTimeCallFire = Time::time();
    if (fireEffect) fireEffect->Play();
    StartRoutine(FireJet());
}

Routine IndustrialGasCylindersNode::FireJet() {
    co_await Wait(kFireJetDelay);
    const Vec3 p = transform()->position();
    std::vector<Handle<GameObject>> reach;
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, kFireJetRadius, burnLayer))
        if (c->gameObject() != gameObject()) reach.emplace_back(c->gameObject());
    for (auto& go : reach) {
        if (!go || !TolveFunction::GetRandom(kIgnitePercent)) continue;
        if (auto* b = go->GetComponent<IBurnable>()) b->IStartBurn();
    }
}

void IndustrialGasCylindersNode::OnEnable() {
    BlockBase::OnEnable();
    if (fireEffect) fireEffect->gameObject()->SetActive(true);
    lastTimeCallFire = -3.4028235e38f;
}

void IndustrialGasCylindersNode::OnDisable() {
    if (wrecked_) {
        wrecked_ = false;
        transform()->setLocalScale(scaleBeforeWreck_);
    }
    BlockBase::OnDisable();
}

void IndustrialGasCylindersNode::OnBrokenEvent() {
    if (fireEffect) fireEffect->gameObject()->SetActive(false);
    if (!wrecked_) scaleBeforeWreck_ = transform()->localScale();
    wrecked_ = true;
    transform()->setLocalScale({kWreckScale, kWreckScale, kWreckScale});
    if (mainSprite) mainSprite->setColor(GameConfig2::spriteFewObjectBrockenColor);
}

void IndustrialGasCylindersNode::OnDestroy() {
    StopAllRoutines();
    BlockBase::OnDestroy();
}
