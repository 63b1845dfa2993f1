// The block's damage road (crack, break, debris), impact damage and its welds.
#include "world/block_base.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collision2d.hpp"
#include "frame/audio.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tolve_function.hpp"
#include "world/human/human_part.hpp"
#include "world/rubblon_data.hpp"

using namespace eng;

namespace {
// Searches the rows in order and takes the row index as the enum value, so kBreakPartIdRows must
// list its names in enum order. An unknown name returns false and leaves out untouched.
bool ParseBreakPart(std::string_view name, PrefabsBreakPartName& out) {
    for (size_t i = 0; i < PoolIdCount<PrefabsBreakPartName>(); ++i)
        if (kBreakPartIdRows[i].name == name) {
            out = static_cast<PrefabsBreakPartName>(i);
            return true;
        }
    return false;
}
}  // namespace

void BlockBase::PlayBlockSound(audioEnum id) {
    if (Audio* audio = Audio::instance()) audio->PlaySound(id);
}

// ---------------- engine steps ----------------

void BlockBase::Awake() {
    ObjBase::Awake();
    fj2 = GetComponent<FixedJoint2D>();
    // Must follow the fj2 lookup, since it reads the settings from that joint. RestoreOwnJoint
    // later rebuilds a lost weld from this copy.
    RememberJointSettings();
    BlockAttachDeclare();
    breakPartsPos_.clear();
    Transform* found[2];
    // The results come back in the order of the names: found[0] is the break holder, found[1] the
    // vines holder. Either may be null, and both are checked before use.
    TolveFunction::FindFirstChildrenWithNames(transform(), {"breakHolderPos", "vinesHolderPos"}, found);
    if (Transform* holder = found[0]) breakPartsPos_ = holder->children();
    if (const blockData* row = RubblonData::TryGetRow(ID)) createJointBreakEffectWhenDead = row->createDirtEffectWhenDead;
    vinesHolderPos = found[1];
    if (!objectsAttachOnBlock_) {
        GameObject* holder = Scene::Current().CreateGameObject("objectsAttachOnBlock", transform());
        holder->transform().setLocalPosition({0, 0, 0});
        holder->transform().setLocalRotation(Quat::identity());
        holder->transform().setLocalScale({1, 1, 1});
        objectsAttachOnBlock_ = &holder->transform();
    }
}

void BlockBase::InitInAwake() {
    ObjBase::InitInAwake();
    frozenHolder = TolveFunction::FindFirstChildWithName(transform(), "frozenHolder");
}

void BlockBase::Start() {
    InitData();
    InitBrokenParts();
    InitCrackSprite();
}

// Runs on each reuse as well as the first, so flags left from the last life are cleared and an
// already connected weld is declared again.
void BlockBase::OnEnable() {
    ObjBase::OnEnable();
    dontCreatePartWhenBreak = false;
    holdVines_ = false;
    BlockAttachDeclare();
}

void BlockBase::RefreshData() {
    ObjBase::RefreshData();
    // Puts the intact icon back over a cracked picture that OnCrackedEvent may have set. Without a
    // row or an icon the present sprite stays.
    if (mainSprite)
        if (const blockData* row = RubblonData::TryGetRow(ID); row && row->icon) mainSprite->setSprite(row->icon);
    isCloneSpriteOfMainSprite = false;
}

void BlockBase::OnDisable() {
    if (Scene::Current().quitting()) return;
    ObjBase::OnDisable();
    // Blocks welded to this one are let go here, or their joints would still hold a body that has
    // left play.
    ReleaseWeldsOnThis();
    RefreshObjAttach();
}

void BlockBase::OnDestroy() {}

void BlockBase::InitBrokenParts() {
    // Cleared first so that a second call doesn't double the list. Names that fail to parse are
    // logged and skipped, so the list can end up shorter than the row's, or empty.
    partsPref.clear();
    const blockData* row = RubblonData::TryGetRow(ID);
    if (!row) return;
    for (const std::string& n : row->partBreakName) {
        PrefabsBreakPartName id;
        if (ParseBreakPart(n, id)) partsPref.push_back(id);
        else Log::Debug("unknown break part " + n + " of " + gameObject()->name());
    }
}

void BlockBase::InitCrackSprite() { SetCrackedSprite(RubblonData::CrackSpriteFor(ID, gameObject()->name())); }

// ---------------- damage, crack, break ----------------

void BlockBase::IDamage(float damage, Vec2 hitPoint) {
    (void)hitPoint;
    ApplyHealthLoss(damage);
    CheckCrackBlock();
    SoundGetDamage(damage);
}

// The same road as IDamage but without the hit sound.
void BlockBase::IDamageByFire(float damage) {
    ApplyHealthLoss(damage);
    CheckCrackBlock();
}

void BlockBase::CheckCrackBlock() {
    // A block at zero health skips the cracked look. isCracked_ lets the event run once per life,
    // until RefreshObjAttach clears it.
    if (health_ > 0 && health_ <= kCrackHealthFraction * maxHealth && !isCracked_) {
        isCracked_ = true;
        OnCrackedEvent();
    }
}

void BlockBase::OnCrackedEvent() {
    // Only a real cracked picture replaces the sprite: a kind without one keeps its look
    // rather than turning invisible while it still collides.
    if (!mainSprite) return;
    if (SpritePtr s = GetCrackedSprite()) mainSprite->setSprite(std::move(s));
}

// isBroken_ keeps a second call from spawning debris again. The flags are set before the event
// because it ends in ReturnToPool: OnDisable clears them through RefreshObjAttach, and setting
// them afterwards could leave a reused block marked as broken.
void BlockBase::Dead() {
    isDead_ = true;
    if (isBroken_) return;
    isCracked_ = true;
    isBroken_ = true;
    OnBrokenEvent();
}

void BlockBase::OnBrokenEvent() {
    Vec2 p = transform()->position();
    p += Vec2{Random::Range(-kBreakEffectJitter, kBreakEffectJitter), Random::Range(-kBreakEffectJitter, kBreakEffectJitter)};
    CreateBreakEffect(p);
    CreateBreakParts();
    // Comes last because the effect and the debris still read this block's position, break spots
    // and velocity.
    ReturnToPool();
}

void BlockBase::CreateBreakEffect(Vec2 point) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    // The second roll is made only when the first fails, so a break shows one dirt effect at most
    // and sometimes none.
    if (TolveFunction::GetRandom(kDirt1Percent)) pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak1, point);
    else if (TolveFunction::GetRandom(50)) pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak2, point);
}

void BlockBase::CreateBreakParts() {
    if (dontCreatePartWhenBreak || breakPartsPos_.empty()) return;
    const int n = std::min(GetMaxBreakPart(), static_cast<int>(breakPartsPos_.size()));
    PoolMgr* pools = PoolMgr::instance();
    // Debris inherits a random share of the block's velocity. A block without a body gives zero,
    // so its pieces get spin but no push.
    const Vec2 blockVelocity = rb2 ? rb2->velocity() : Vec2{};
    for (int i = 0; i < n && pools && !partsPref.empty(); ++i) {
        Transform* at = breakPartsPos_[static_cast<size_t>(i)];
        // Kinds repeat in turn when there are more spots than kinds: with two kinds and three
        // pieces the indexes are 0, 1, 0.
        PrefabsBreakPartName kind = partsPref[static_cast<size_t>(i) % partsPref.size()];
        GameObject* piece = pools->SpawnObject(kind, at->position(), at->rotation());
        if (!piece) continue;
        if (auto* body = piece->GetComponent<Rigidbody2D>()) {
            body->setVelocity(blockVelocity * Random::Range(kDebrisSpeedFactorMin, kDebrisSpeedFactorMax));
            body->setAngularVelocity(Random::Range(-kDebrisSpinMax, kDebrisSpinMax));
        }
    }
    SetCreateBreakPartsTime();
}

Vec2 BlockBase::GetRandomSpeedForBreakPart() { return TolveFunction::GetRandomVector2(-2.0f, 2.0f); }

// Works with SetCreateBreakPartsTime, which counts breaks that follow each other too quickly. Once
// the count passes kFastBreakLimit it is reset and a window of kThrottleSeconds opens, in which a
// small random number replaces the usual cap.
int BlockBase::GetMaxBreakPart() {
    const float now = Time::time();
    if (createBreakPartsTooFastCount > kFastBreakLimit) {
        createBreakPartsTooFastCount = 0;
        limitBreakPartByOneTill = now + kThrottleSeconds;
    }
    if (now < limitBreakPartByOneTill) return Random::Range(0, 2);
    return kMaxBreakParts;
}

void BlockBase::SetCreateBreakPartsTime() {
    const float now = Time::time();
    // A slow break adds nothing but doesn't reset the count either, so quick pairs add up until
    // GetMaxBreakPart opens the throttle window.
    if (now < lastTimeCreateBreakParts + kFastBreakGap) ++createBreakPartsTooFastCount;
    lastTimeCreateBreakParts = now;
}

void BlockBase::OnCollisionEnter2D(const Collision2D& c) {
    // Only relative speed counts, not mass. With a factor of 4, a speed of 12 gives 3 damage,
    // which hurts the block if the minimum is 3 or less.
    const float damage = c.relativeVelocity.magnitude() / factorCollisionDamager;
    if (damage < minCollisionDame) return;
    // A walking person's feet swing faster than a thrown block falls: a city left to its
    // people would kick its furniture and canisters apart. Only a person off its feet (thrown,
    // falling) lands hard enough to hurt a block.
    if (const HumanPart* part = c.gameObject ? c.gameObject->GetComponent<HumanPart>() : nullptr;
        part && part->humanControl && !part->humanControl->inAir)
        return;
    IDamage(damage, Vec2{});
}

// ---------------- welds ----------------

FixedJoint2D* BlockBase::GetFixedJoint() {
    if (!fj2) fj2 = GetComponent<FixedJoint2D>();
    return fj2.get();
}

void BlockBase::RememberJointSettings() {
    FixedJoint2D* j = fj2.get();
    // Only the first call records. Later calls must not overwrite the template's values with ones
    // a loaded map has changed.
    if (!j || jointSettings_.present) return;
    jointSettings_.present = true;
    jointSettings_.anchor = j->anchor();
    jointSettings_.breakForce = j->breakForce();
    jointSettings_.breakTorque = j->breakTorque();
    jointSettings_.frequency = j->frequency();
    jointSettings_.dampingRatio = j->dampingRatio();
    jointSettings_.enableCollision = j->enableCollision();
}

void BlockBase::RestoreOwnJoint() {
    FixedJoint2D* j = fj2.get();
    // BreakThisFixedJoint only disables a weld, so a joint that still exists just needs switching
    // on again.
    if (j && !j->isBroken()) {
        if (!j->enabled()) j->setEnabled(true);
        return;
    }
    // Nothing recorded means no weld was ever seen on this block, so none is added.
    if (!jointSettings_.present) return;
    // A weld that snapped is destroyed by the physics; the block comes back from the pool with
    // a fresh one like the template's, for the next map to connect.
    auto* nj = gameObject()->AddComponent<FixedJoint2D>();
    nj->setAnchor(jointSettings_.anchor);
    nj->setBreakForce(jointSettings_.breakForce);
    nj->setBreakTorque(jointSettings_.breakTorque);
    nj->setFrequency(jointSettings_.frequency);
    nj->setDampingRatio(jointSettings_.dampingRatio);
    nj->setEnableCollision(jointSettings_.enableCollision);
    fj2 = nj;
}

void BlockBase::ResetOwnJointToTemplate() {
    FixedJoint2D* j = GetFixedJoint();
    if (!j) return;
    // The first load reaches a new copy before its creation step: its weld is still exactly
    // the template's, so that is the moment to remember it, before any record changes it.
    if (!jointSettings_.present) {
        RememberJointSettings();
        return;
    }
    j->setAnchor(jointSettings_.anchor);
    j->setBreakForce(jointSettings_.breakForce);
    j->setBreakTorque(jointSettings_.breakTorque);
    j->setFrequency(jointSettings_.frequency);
    j->setDampingRatio(jointSettings_.dampingRatio);
    j->setEnableCollision(jointSettings_.enableCollision);
}

// The joint sits on the welded block, so the target can't see it by itself. This adds the block to
// the target's declared_ list once, however often it is called. An unconnected, disabled or broken
// joint declares nothing.
void BlockBase::BlockAttachDeclare() {
    FixedJoint2D* j = GetFixedJoint();
    if (!j || !j->enabled() || j->isBroken() || !j->connectedBody()) return;
    BlockBase* target = j->connectedBody()->gameObject()->GetComponent<BlockBase>();
    if (!target || target == this) return;
    declaredWith_ = target;
    for (auto& h : target->declared_)
        if (h.get() == this) return;
    target->declared_.emplace_back(this);
}

// Prunes declared_ before answering: gone blocks, and those whose joint is missing, disabled,
// broken or now tied to another body, are dropped. Without a body of its own the whole list is
// emptied. The result is a separate vector, so callers may break welds while looping over it.
std::vector<BlockBase*> BlockBase::allBlockAttachToThis() {
    Rigidbody2D* own = rb2 ? rb2 : GetComponent<Rigidbody2D>();
    std::vector<BlockBase*> out;
    std::erase_if(declared_, [&](const Handle<BlockBase>& h) {
        BlockBase* b = h.get();
        if (!b || b == this || !own) return true;
        FixedJoint2D* j = b->fj2.get();
        return !j || !j->enabled() || j->isBroken() || j->connectedBody() != own;
    });
    for (auto& h : declared_) out.push_back(h.get());
    return out;
}

void BlockBase::BreakThisFixedJoint() {
    FixedJoint2D* j = GetFixedJoint();
    if (!j) return;
    isJointBreak_ = true;
    j->setEnabled(false);
}

void BlockBase::BreakFixedJointAttachToThis() {
    for (BlockBase* b : allBlockAttachToThis()) b->BreakThisFixedJoint();
}

void BlockBase::ReleaseWeldsOnThis() {
    for (BlockBase* b : allBlockAttachToThis())
        if (b->gameObject()->activeInHierarchy()) b->BreakThisFixedJoint();
    declared_.clear();
}

void BlockBase::OnJointBreak2D(Joint2D* joint) {
    isJointBreak_ = true;
    if (!createJointBreakEffectWhenDead) return;
    CreateBreakEffect(transform()->position());
    if (auto* fixed = dynamic_cast<FixedJoint2D*>(joint); fixed && fixed->connectedBody()) {
        Transform* other = fixed->connectedBody()->transform();
        // connectedAnchor is in the other body's local space, so that body's transform turns it
        // into a world point.
        CreateBreakEffect(other->TransformPoint(Vec3(fixed->connectedAnchor())));
    }
}

// ---------------- return to the pool ----------------

void BlockBase::RefreshObjAttach() {
    RestoreOwnJoint();
    isCracked_ = false;
    isBroken_ = false;
    isJointBreak_ = false;
    PoolMgr* pools = PoolMgr::instance();
    if (vinesHolderPos) {
        // The children are copied into handles first, because sending them back can change the
        // list being walked, and a handle shows when its object has gone.
        std::vector<Handle<GameObject>> held;
        for (Transform* c : vinesHolderPos->children()) held.emplace_back(c->gameObject());
        for (auto& h : held) {
            if (!h) continue;
            if (pools) pools->ReturnToSkillHolder(&h->transform());
            PoolMgr::Despawn(h.get());
        }
    }
    nutOfVines_.Reset(nullptr);
    ReturnOverlay(vines_, true);
    ReturnOverlay(acid_, false);
    IStopFrozen();
    if (Transform* holder = objectsAttachOnBlock_.get()) {
        std::vector<Handle<GameObject>> stuck;
        for (Transform* c : holder->children()) stuck.emplace_back(c->gameObject());
        for (auto& h : stuck)
            if (h) PoolMgr::Despawn(h.get());
    }
}

void BlockBase::ReturnOverlay(Handle<Transform>& overlay, bool toEffectHolder) {
    Transform* t = overlay.get();
    // The field is emptied before the overlay goes back, so this block can't touch an overlay that
    // is already in use elsewhere, and a repeated call does nothing.
    overlay.Reset(nullptr);
    if (!t) return;
    if (PoolMgr* pools = PoolMgr::instance()) {
        if (toEffectHolder) pools->ReturnToEffectHolder(t);
        else pools->ReturnToSkillHolder(t);
    }
    PoolMgr::Despawn(t->gameObject());
}

// Whatever is attached here is despawned with the block's other attachments in RefreshObjAttach. A
// null node or a missing holder leaves everything as it was.
void BlockBase::AttachObjToBlock(Transform* node) {
    if (node && objectsAttachOnBlock_) node->SetParent(objectsAttachOnBlock_.get(), true);
}
