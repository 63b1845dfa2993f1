/*
 * Handles a tap by playing the flame and starting a routine that ignites nearby objects a moment
 * later. Breaking turns the block into a shrunken wreck, and the enable, disable and reuse hooks
 * undo that for the pool.
 */
#include "world/explosive/industrial_gas_cylinders_node.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/effects/effect_layer.hpp"
#include "frame/effects/effect_sprites.hpp"
#include "frame/game_config2.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

void IndustrialGasCylindersNode::BuildFireEffect(GameObject& root, Vec2 size) {
    EffectLayer jet;
    jet.name = "fireEffect";
    jet.sprite = EffectSprites::Puff();
    jet.order = 2;
    jet.rate = 70;
    jet.duration = 0.8f;
    jet.lifetime = MinMaxCurve(0.35f, 0.7f);
    jet.speed = MinMaxCurve(5.0f, 8.0f);
    jet.drag = 1.5f;
    jet.size = MinMaxCurve(0.6f, 1.1f);
    jet.grow = LinearCurve{{0, 0.5f}, {0.3f, 1.2f}, {1, 1.6f}};
    jet.randomRotation = true;
    jet.spin = 120;
    jet.shape = ParticleSystemShapeType::Cone;
    jet.radius = 0.2f * size.x;
    jet.angle = 12;
    jet.offset = {0, size.y / 2};
    jet.colorA = Color(1, 0.9f, 0.45f);
    jet.colorB = Color(1, 0.45f, 0.1f);
    jet.fade = Gradient::FromTo(Color(1, 0.95f, 0.7f, 1), Color(0.7f, 0.15f, 0.05f, 0));
    ParticleSystem* ps = jet.AttachChild(root.transform());
    // The jet stays quiet until ClickOn plays it.
    ps->main.playOnAwake = false;
    ps->gameObject()->setLayer(root.layer());
}

void IndustrialGasCylindersNode::ResetForReuse() {
    // The lowest float stands for "never tapped", so the next tap always passes the interval test.
    lastTimeCallFire = -3.4028235e38f;
    if (ParticleSystem* fx = fireEffect.get()) fx->gameObject()->SetActive(true);
}

void IndustrialGasCylindersNode::InitInAwake() {
    BlockBase::InitInAwake();
    if (Transform* t = TolveFunction::FindFirstChildWithName(transform(), "fireEffect"))
        fireEffect = t->gameObject()->GetComponent<ParticleSystem>();
    // Static, so the first cylinder to wake sets it for all of them.
    if (burnLayer == -1) burnLayer = TagAndLayer::GetObjectBaseSpearFireLayers();
}

void IndustrialGasCylindersNode::ClickOn() {
    // Only a wreck is limited. Taps on a whole cylinder set the timer too: tapped at 100 s and
    // broken at 102 s, it stays silent until 110 s.
    if (health() <= 0 && Time::time() - lastTimeCallFire < kWreckAnswerInterval) return;
    lastTimeCallFire = Time::time();
    if (fireEffect) fireEffect->Play();
    StartRoutine(FireJet());
}

Routine IndustrialGasCylindersNode::FireJet() {
    co_await Wait(kFireJetDelay);
    // Read after the wait, so the fire starts from where the cylinder is now.
    const Vec3 p = transform()->position();
    std::vector<Handle<GameObject>> reach;
    for (Collider2D* c : Physics2D::OverlapCircleAll({p.x, p.y}, kFireJetRadius, burnLayer))
        if (c->gameObject() != gameObject()) reach.emplace_back(c->gameObject());
    // Igniting one object may destroy another, so the targets are held as handles and checked
    // again. Each entry gets its own roll.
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
    // Only a wreck has a saved size to put back.
    if (wrecked_) {
        wrecked_ = false;
        transform()->setLocalScale(scaleBeforeWreck_);
    }
    BlockBase::OnDisable();
}

void IndustrialGasCylindersNode::OnBrokenEvent() {
    if (fireEffect) fireEffect->gameObject()->SetActive(false);
    // If a wreck breaks again, its reduced scale must not be saved as the original.
    if (!wrecked_) scaleBeforeWreck_ = transform()->localScale();
    wrecked_ = true;
    transform()->setLocalScale({kWreckScale, kWreckScale, kWreckScale});
    if (mainSprite) mainSprite->setColor(GameConfig2::spriteFewObjectBrockenColor);
}

void IndustrialGasCylindersNode::OnDestroy() {
    StopAllRoutines();
    BlockBase::OnDestroy();
}
