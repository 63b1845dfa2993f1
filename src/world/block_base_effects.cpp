// What weapons lay over a block: acid, frost, vines and the biology weapon's stain; plus the
// water flag and the drag selection of the block placing mode.
#include <algorithm>
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/game_config2.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "world/block_base.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

namespace {
// Null means either that the catalogue has no row for this kind or that its row has no overlay
// data. The same offset and size serve the acid, frost and vine overlays.
const VineInformation* OverlayOf(NodeID id) {
    const blockData* row = RubblonData::TryGetRow(id);
    return row && row->vineInformation ? &*row->vineInformation : nullptr;
}
}  // namespace

// Returns null when the pool manager, the holder or the overlay data is missing, and the callers
// store that null as "no overlay". The caller keeps the result in a handle and gives it back with
// ReturnOverlay.
Transform* BlockBase::LayOverlay(PrefabsSkillName id, Transform* holder) {
    PoolMgr* pools = PoolMgr::instance();
    const VineInformation* info = OverlayOf(ID);
    if (!pools || !holder || !info) return nullptr;
    GameObject* go = pools->SpawnObject(id, {}, Quat(0, 0, 0, 0), false);
    if (!go) return nullptr;
    Transform& t = go->transform();
    // The object comes from a pool, so scale, position and rotation are all written again under
    // the new parent and nothing of its last use shows.
    t.SetParent(holder, false);
    t.setLocalScale({1, 1, 1});
    t.setLocalPosition(Vec3(info->localPos));
    t.setLocalRotation(Quat::identity());
    if (auto* sr = go->GetComponentInChildren<SpriteRenderer>(true)) {
        if (sr->drawMode == SpriteDrawMode::Simple) sr->drawMode = SpriteDrawMode::Sliced;
        sr->setSize(info->size);
        if (mainSprite) {
            // One order above the main sprite in the same sorting layer keeps the overlay in front
            // of its own block: a container at order 1 gets its overlay at 2.
            sr->setSortingLayerID(mainSprite->sortingLayerID());
            sr->setSortingOrder(mainSprite->sortingOrder() + 1);
        }
    }
    go->SetActive(true);
    return &t;
}

// ---------------- acid ----------------

void BlockBase::IStartErosive(bool spreadAround) {
    // Acid on a burning block only puts the fire out; this call does no damage and lays no
    // picture.
    if (isBurning) {
        IStopBurning();
        return;
    }
    // The overlay handle doubles as the mark of a finished acid hit. A block that could not show
    // the overlay keeps a null handle, so for it this first test stops nothing.
    if (acid_ || !CheckCanAffectByAcid()) return;
    DamagerByAcid();
    // The acid hit may have broken the block; an overlay laid now would ride along into the pool.
    if (!gameObject()->activeInHierarchy()) return;
    if (!CheckAcidEffectToBlockCondition()) return;
    SetAcidImageOverMainSprite();
    TurnMainSpriteToAcidColor();
    if (spreadAround) IAcidSpearAround();
}

// Costs half the full health, at most once a second for each block: wood with 70 loses 35. The
// starting time is the lowest float, which stays the same after adding one second, so the first
// hit passes.
void BlockBase::DamagerByAcid() {
    const float now = Time::time();
    if (now <= lastTimeGetDamagerByAcid + kAcidDamageInterval) return;
    // The time is stored before the damage is dealt, so a call that comes back here during IDamage
    // is refused.
    lastTimeGetDamagerByAcid = now;
    IDamage(kAcidDamageFraction * maxHealth, Vec2{});
}

bool BlockBase::CheckAcidEffectToBlockCondition() {
    if (isErosive_) return false;
    // Set even when the block has nowhere to show acid; the false result then skips the picture,
    // the tint and the spread.
    isErosive_ = true;
    return mainSprite && acidHolderPos && OverlayOf(ID);
}

void BlockBase::SetAcidImageOverMainSprite() { acid_ = LayOverlay(PrefabsSkillName::AcidTexture, acidHolderPos); }

void BlockBase::TurnMainSpriteToAcidColor() {
    // Goes halfway to pure green, so a white sprite (1, 1, 1) becomes (0.5, 1, 0.5).
    if (mainSprite) mainSprite->setColor(Color::Lerp(mainSprite->color(), Color(0, 1, 0, 1), 0.5f));
}

void BlockBase::IAcidSpearAround() {
    float radius = Random::Range(kAcidSpreadRadiusMin, kAcidSpreadRadiusMax);
    // The usual reach is 3 to 4 units; the far roll multiplies it by 1 to 2, so it can come to 8.
    if (TolveFunction::GetRandom(kAcidSpreadFarPercent)) radius *= Random::Range(1.0f, 2.0f);
    // The hits are gathered as handles first because acid on one block can break others. The loop
    // below then skips what is gone or has been switched off meanwhile.
    std::vector<Handle<GameObject>> hits;
    for (Collider2D* c : Physics2D::OverlapCircleAll(transform()->position(), radius, spearAcidLayer))
        if (c && c->gameObject() != gameObject()) hits.emplace_back(c->gameObject());
    // One step only: the neighbours do not pass it on.
    for (auto& h : hits) {
        GameObject* go = h.get();
        if (!go || !go->activeInHierarchy()) continue;
        if (auto* e = go->GetComponent<IErosiveByAcid>()) e->IStartErosive(false);
    }
}

// ---------------- frost and water ----------------

void BlockBase::IStartFrozen() {
    // The fire goes out even if the frost is refused just below.
    if (isBurning) IStopBurning();
    if (!CheckFrozenEffectToBlockCondition()) return;
    // Flag and overlay come before the damage because the damage may break the block, and nothing
    // may be laid over it after that.
    hasFrozen_ = true;
    SetFrozenImageOverMainSprite();
    IDamage(kFrostDamage, Vec2{});
}

// Unlike the acid check this one changes nothing, and a block that cannot show frost takes no
// frost damage either.
bool BlockBase::CheckFrozenEffectToBlockCondition() {
    if (hasFrozen_ || frozen_) return false;
    return mainSprite && frozenHolder && OverlayOf(ID);
}

void BlockBase::SetFrozenImageOverMainSprite() { frozen_ = LayOverlay(PrefabsSkillName::FrozenTexture, frozenHolder); }

void BlockBase::IStopFrozen() {
    if (!hasFrozen_) return;
    hasFrozen_ = false;
    ReturnOverlay(frozen_, false);
}

void BlockBase::IStartBurn() {
    if (inWater_) return;
    ObjBase::IStartBurn();
    // Runs whether or not the base class really lit the fire.
    IStopFrozen();
}

void BlockBase::IEnterWater(Vec2 point) {
    (void)point;
    inWater_ = true;
    if (isBurning) IStopBurning();
}

void BlockBase::IExitWater(Vec2 point) {
    (void)point;
    inWater_ = false;
}

// ---------------- biology weapon ----------------

void BlockBase::CloneMainSprite() {
    // Staining writes into pixels, so the block first gets its own copy of the picture; otherwise
    // the stain would show on every block that shares it. The flag keeps it to one copy.
    if (isCloneSpriteOfMainSprite || !mainSprite || !mainSprite->sprite()) return;
    const SpritePtr& src = mainSprite->sprite();
    const Rect r = src->rect();
    const int x0 = int(r.x), y0 = int(r.y), w = std::max(1, int(r.width)), h = std::max(1, int(r.height));
    auto tex = std::make_shared<Texture>(w, h, src->name() + " (stained)");
    tex->filterMode = src->texture()->filterMode;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tex->SetPixel32(x, y, src->texture()->GetPixel32(x0 + x, y0 + y));
    tex->Apply();
    // The pivot is passed as a fraction and the pixels per unit are kept, so the cut-out picture
    // sits and measures as before.
    auto copy = Sprite::Create(tex, Rect(0, 0, float(w), float(h)), src->pivotNormalized(), src->pixelsPerUnit(), src->name());
    copy->setBorder(src->border());
    mainSprite->setSprite(copy);
    isCloneSpriteOfMainSprite = true;
}

void BlockBase::HitBiologyMelt(Vec2 point, float radius) {
    if (isHitBiologyMelt_) return;
    CloneMainSprite();
    // Only the first hit stains. A radius of 0 still sets this mark but paints nothing.
    isHitBiologyMelt_ = true;
    GameConfig2::InitStaticColor();
    if (mainSprite && mainSprite->sprite() && radius > 0) {
        const SpritePtr& s = mainSprite->sprite();
        Texture& tex = *s->texture();
        const Vec3 local = mainSprite->transform()->InverseTransformPoint(Vec3(point));
        const float ppu = s->pixelsPerUnit();
        const Vec3 scale = mainSprite->transform()->lossyScale();
        // The larger scale axis is used, so the stain stays within the radius on both axes; the
        // lower bound prevents a division by zero.
        const float unit = std::max(1e-3f, std::max(std::fabs(scale.x), std::fabs(scale.y)));
        const float cx = local.x * ppu + s->pivot().x, cy = local.y * ppu + s->pivot().y;
        // Radius in pixels: 1 unit at 100 pixels per unit on a sprite scaled by 2 gives 50.
        const float rp = radius * ppu / unit;
        const Color stain = GameConfig2::spriteErosiveByBiologyWeaponColor;
        for (int y = std::max(0, int(cy - rp)); y < std::min(tex.height(), int(cy + rp) + 1); ++y)
            for (int x = std::max(0, int(cx - rp)); x < std::min(tex.width(), int(cx + rp) + 1); ++x) {
                const float d = std::hypot(x - cx, y - cy);
                if (d > rp) continue;
                Color c = tex.GetPixel(x, y);
                // Empty pixels are skipped and the old alpha is put back after the blend, so the
                // outline of the block does not change.
                if (c.a <= 0) continue;
                const float k = 1.0f - d / rp;  // full colour at the centre, none at the rim
                Color m = Color::Lerp(c, stain, k);
                m.a = c.a;
                tex.SetPixel(x, y, m);
            }
        tex.Apply();
    }
    if (isBurning && TolveFunction::GetRandom(kBiologyPutOutPercent)) IStopBurning();
}

// ---------------- vines ----------------

void BlockBase::ICreateVines() {
    if (holdVines_) return;
    // Set before the holder check, so a block without a place for vines still counts as holding
    // them.
    holdVines_ = true;
    if (!vinesHolderPos || !OverlayOf(ID)) return;
    vines_ = LayOverlay(PrefabsSkillName::Vines, vinesHolderPos);
    IVinesEffect(transform()->position());
}

void BlockBase::IVinesEffect(Vec2 point) {
    (void)point;
    const float now = Time::time();
    // The time is shared by all blocks, so vines growing over many blocks at once show one effect
    // per tenth of a second.
    if (now <= lastTimeCreateVinesEffect + kVinesEffectInterval) return;
    lastTimeCreateVinesEffect = now;
    if (PoolMgr* pools = PoolMgr::instance()) pools->SpawnObject(PrefabsEffectName::VinesEffect, transform()->position());
}

void BlockBase::ISetNutOfVines(Transform* nut) {
    nutOfVines_ = nut;
    // The nut keeps its place in the world while it changes parent. A null nut just clears the
    // handle.
    if (nut && vinesHolderPos) nut->SetParent(vinesHolderPos, true);
}

// ---------------- the block placing mode ----------------

void BlockBase::IOnSelecting() {
    if (!mainSprite) return;
    // One colour is stored for the whole class, so a selection has to end before another block is
    // selected.
    colorBeforeSelecting = mainSprite->color();
    mainSprite->setColor(kSelectingColor);
    // Welds are cut in both directions, so dragging does not pull on the neighbours or on the
    // support.
    BreakFixedJointAttachToThis();
    BreakThisFixedJoint();
}

void BlockBase::IOnDraging(Vec2 delta) {
    Vec3 p = transform()->position();
    transform()->setPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void BlockBase::IOnEndSelecting() {
    if (mainSprite) mainSprite->setColor(colorBeforeSelecting);
    // Dragging moves only the transform; the body is set to the final place here.
    if (rb2) rb2->setPosition(transform()->position());
}
