/*
 * Runs three skills that need more than one tap. Charges are stuck on objects and listed, then set
 * off one after another by a routine working on a snapshot of that list; the C4 class reports back
 * through a static callback when a charge leaves play. The missile skill samples the pointer into
 * pathPoints, which feed both the drawn line and the missile. The meteorite skill turns a drag
 * into an arrow of limited length whose two ends become the aim. Routines share these fields with
 * the touch handlers, so they are stopped before the state is cleared.
 */
#include "skills/managers/charge_and_path_managers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/ui/text.hpp"
#include "frame/audio.hpp"
#include "frame/camera_shake.hpp"
#include "frame/main_game.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "weapons/charges/c4.hpp"
#include "weapons/missiles/cruise_missile.hpp"
#include "weapons/bombs/charge_templates.hpp"
#include "weapons/bombs/meteorite.hpp"
#include "world/block_base.hpp"
#include "world/main_map.hpp"
#include "world/obj_base.hpp"

using namespace eng;

namespace {

// A finger takes precedence over the mouse. The result is in screen pixels, the unit in which the
// sampling distance is measured.
Vec2 PointerPixels() { return Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition(); }

Camera* MainCam() {
    Camera* cam = CameraShake::mainCam();
    return cam ? cam : Camera::main();
}

Vec2 ScreenToWorld(Vec2 p) {
    Camera* cam = MainCam();
    // With no camera the pixel position is passed through unchanged.
    if (!cam) return p;
    const Vec3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    return {w.x, w.y};
}

}  // namespace

bool FirstActivation::Note(bool hasActive, std::string_view key) {
    if (hasActive || PlayerPrefs::HasKey(key)) return false;
    PlayerPrefs::SetInt(key, 1);
    return true;
}

// ---------------- C4 ----------------

void C4Manager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    layerCanMountBomb = TagAndLayer::GetC4CanSetLayers();
    // A charge leaves the list whenever it leaves play: exploded, returned with the block it sat
    // on, or swept up by a reset. So the list never holds a copy living a later life elsewhere.
    Handle<C4Manager> self(this);
    // The callback is static, shared by all charges, and can outlast this manager, so it holds a
    // handle that is checked at call time and not a bare pointer.
    C4::onGone = [self](C4* c) {
        if (self) self->Forget(c);
    };
}

void C4Manager::InitInStart() {
    SkillManagerBase::InitInStart();
    // If the display or a button is not found, the handles stay empty; later uses test them, and
    // charges can still be placed.
    if (Transform* display = InGameDisplay::Root()) {
        C4SkillButton = TolveFunction::FindFirstChildWithName(display, "C4SkillButton");
        if (Transform* t = TolveFunction::FindFirstChildWithName(display, "TriggerC4Button"))
            TriggerC4Button = t->gameObject()->GetComponent<Button>();
    }
    if (Button* b = TriggerC4Button.get()) {
        Handle<C4Manager> self(this);
        b->onClick.AddListener(this, [self] {
            if (!self) return;
            self->TriggerAll();
            if (Button* tb = self->TriggerC4Button.get()) tb->gameObject()->SetActive(false);
        });
    }
    // Charges sit on map objects, so clearing the map must return them to their pool as well.
    if (MainMap* map = MainMap::instance()) {
        Handle<C4Manager> self(this);
        clearListener_ = map->onClearMapAction.AddListener(this, [self] {
            if (self) self->DropAll();
        });
    }
}

void C4Manager::OnDestroy() {
    SkillManagerBase::OnDestroy();
    // The callback is static: a duplicate going away must not clear the one the remaining manager
    // relies on.
    if (duplicate_) return;
    C4::onGone = nullptr;
}

void C4Manager::ActiveSkill() {
    // The key is noted with hasActive as it stands before the base activation runs.
    FirstActivation::Note(hasActive, kFirstTimeKey);
    SkillManagerBase::ActiveSkill();
}

// Hides the trigger button and arms setFirstBomb, so the next mounted charge brings the button and
// its sound back. The listed charges stay where they are.
void C4Manager::OnDisable() {
    if (Button* b = TriggerC4Button.get()) b->gameObject()->SetActive(false);
    setFirstBomb = true;
}

void C4Manager::ReleaseSkill() {
    // Taps are ignored while a chain runs, so the player adds no charges to a list that is being
    // worked through.
    if (inExplodeChain) return;
    SkillManagerBase::ReleaseSkill();
    SetTimeBomb(TolveFunction::GetMousePosInWorld());
}

void C4Manager::SetTimeBomb(Vec2 point) {
    PoolMgr* pools = PoolMgr::instance();
    if (!pools) return;
    const std::vector<Collider2D*> found = Physics2D::OverlapCircleAll(point, kMountRadius, layerCanMountBomb);
    // Nothing to mount on: a C4Drop is released instead. It is not put in bombActiving here and
    // does not bring up the trigger button.
    if (found.empty()) {
        pools->SpawnObject(PrefabsSkillName::C4Drop, point, Quat(0, 0, 0, 0), true);
        return;
    }
    // The first collider with an ObjBase becomes the host. If colliders were found but none has
    // one, the charge stays unparented at the point and is still listed.
    ObjBase* host = nullptr;
    for (Collider2D* c : found)
        if ((host = c->gameObject()->GetComponent<ObjBase>())) break;
    GameObject* go = pools->SpawnObject(PrefabsSkillName::C4, point, Quat(0, 0, 0, 0), true);
    C4* charge = go ? go->GetComponent<C4>() : nullptr;
    if (!charge) return;
    // Set before the charge joins a host, so it does not overwrite the scale that parenting works
    // out.
    go->transform().setLocalScale({1, 1, 1});
    if (host) {
        // Looked up before the charge joins the host, so it never finds its own sprite.
        SpriteRenderer* hostSprite = host->gameObject()->GetComponent<SpriteRenderer>();
        if (!hostSprite) hostSprite = host->gameObject()->GetComponentInChildren<SpriteRenderer>();
        // A block returns what is stuck on it when it goes back to its pool.
        if (auto* block = dynamic_cast<BlockBase*>(host); block && block->objectsAttachOnBlock())
            block->AttachObjToBlock(go->transformPtr());
        else
            go->transform().SetParent(host->transform(), true);
        charge->InsertSpriteRendererOnTop(hostSprite);
    }
    bombActiving.emplace_back(charge);
    ChangerC4BombToActiveButton();
}

// Runs its body once per batch. TriggerAll, DropAll and OnDisable arm setFirstBomb, and the first
// charge mounted afterwards uses it up; later charges return at once.
void C4Manager::ChangerC4BombToActiveButton() {
    if (!setFirstBomb) return;
    setFirstBomb = false;
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::TimeBomb);
    Button* b = TriggerC4Button.get();
    if (!b) return;
    auto* to = b->gameObject()->GetComponent<RectTransform>();
    auto* from = C4SkillButton ? C4SkillButton->gameObject()->GetComponent<RectTransform>() : nullptr;
    // The trigger button takes over the skill button's rectangle. Size delta and anchored position
    // are measured against anchors and pivot, so those are copied first.
    if (to && from) {
        to->setAnchors(from->anchorMin(), from->anchorMax());
        to->setPivot(from->pivot());
        to->setSizeDelta(from->sizeDelta());
        to->setAnchoredPosition(from->anchoredPosition());
        // The label fits the button's new size.
        if (Text* label = b->gameObject()->GetComponentInChildren<Text>(true)) {
            // Best fit works between the two limits. With a font size of 40 and a maximum of 24
            // the maximum becomes 40, and the minimum ends at 10 or less, so the text can shrink
            // but also keep its designed size.
            label->resizeTextMaxSize = std::max(label->resizeTextMaxSize, label->fontSize);
            label->resizeTextMinSize = std::min(label->resizeTextMinSize, 10);
            label->resizeTextForBestFit = true;
        }
    }
    b->gameObject()->SetActive(true);
}

void C4Manager::TriggerAll() {
    if (inExplodeChain || bombActiving.empty()) return;
    // Armed again here, so a charge mounted after this chain shows the button anew.
    setFirstBomb = true;
    // Owned by the game controller: the chain runs on when the skill is switched off.
    if (MainGame* game = MainGame::instance()) game->StartRoutine(ActiveAll());
    else StartRoutine(ActiveAll());
    // Ends the sound that ChangerC4BombToActiveButton started with the first charge.
    if (Audio* audio = Audio::instance()) audio->StopSound(audioEnum::TimeBomb);
}

// Sets off the listed charges in the order they were placed. From its first step until its last
// line inExplodeChain is true, which makes ReleaseSkill and TriggerAll return early.
Routine C4Manager::ActiveAll() {
    inExplodeChain = true;
    co_await Wait(kChainStartDelay);
    // A snapshot: charges placed meanwhile (the tutorial places some) wait for the next chain.
    // Each entry keeps the life it was listed in: a copy that went back to the pool and came out
    // again as a new charge is not this chain's.
    std::vector<std::pair<Handle<C4>, uint64_t>> chain;
    for (const Handle<C4>& h : bombActiving)
        if (h) chain.emplace_back(h, h->life());
    // True while the handle is alive and its life number is the one noted in the snapshot. A copy
    // noted with life 3 that now reads 4 has been reused and is left alone.
    auto same = [](const std::pair<Handle<C4>, uint64_t>& e) { return e.first && e.first->life() == e.second; };
    // Charges that leave play are erased from bombActiving through Forget, even during the waits
    // below. Walking the separate snapshot keeps this loop's iterators valid.
    for (const auto& e : chain) {
        const Handle<C4>& h = e.first;
        // Gone, left play since, or no longer listed.
        if (same(e) && std::find(bombActiving.begin(), bombActiving.end(), h) != bombActiving.end()) {
            // A visible, enabled charge explodes and holds the chain for 0.2 s. One that is
            // switched off goes back without a blast and without that wait.
            if (h->gameObject()->activeInHierarchy() && h->isActiveAndEnabled()) {
                h->Trigger();
                co_await Wait(kChainStep);
            } else {
                h->disableThis();
            }
        }
        // A frame passes after each entry, skipped ones included.
        co_await NextFrame();
    }
    // What this chain walked is done with.
    std::erase_if(bombActiving, [&](const Handle<C4>& h) {
        // Dead handles go, and so do charges still in the life this chain walked. A copy listed
        // again in a new life stays for the next chain.
        if (!h) return true;
        for (const auto& e : chain)
            if (e.first == h && same(e)) return true;
        return false;
    });
    inExplodeChain = false;
}

// Called through C4::onGone. A charge that is not listed, such as one DropAll has already cleared,
// is ignored.
void C4Manager::Forget(C4* charge) {
    auto it = std::find_if(bombActiving.begin(), bombActiving.end(), [charge](const Handle<C4>& h) { return h.get() == charge; });
    if (it != bombActiving.end()) bombActiving.erase(it);
}

void C4Manager::DropAll() {
    // The list is copied and emptied first, because disableThis can call back into Forget, which
    // would otherwise erase from the vector being walked.
    const std::vector<Handle<C4>> all = bombActiving;
    bombActiving.clear();
    for (const Handle<C4>& h : all)
        if (h) h->disableThis();
    setFirstBomb = true;
    if (Button* b = TriggerC4Button.get()) b->gameObject()->SetActive(false);
}

// ---------------- cruise missile ----------------

void CruiseMissileManager::InitInAwake() {
    SkillManagerBase::InitInAwake();
    GameObject* go = GameObject::Create("Path", transform());
    auto* line = go->AddComponent<LineRenderer>();
    // RedrawLine passes world positions, so the line must not be offset by this manager's
    // transform.
    line->useWorldSpace = true;
    line->startColor = line->endColor = lineColor;
    line->sprite = ChargeTemplates::PathLineSprite();
    line->setSortingLayerName(TagAndLayer::EffectOverlaySortingLayer);
    line->setSortingOrder(50);
    pathLine = line;
}

void CruiseMissileManager::ActiveSkill() {
    FirstActivation::Note(hasActive, kFirstTimeKey);
    SkillManagerBase::ActiveSkill();
}

void CruiseMissileManager::OnDisable() {
    // A course half drawn when the skill goes away is dropped with its line: it must neither
    // stay on screen nor be flown by a later lift.
    Reset();
}

// Hands the touch handling its four actions: start sampling, launch the missile, clear the course,
// and the ordinary release.
void CruiseMissileManager::HandleSkillOther() {
    HandleDrawnPathTouch(
        mouseDownPos,
        [this] {
            // Any earlier sampler is stopped first, so two routines never append to the same path.
            StopRoutine(sampler_);
            sampler_ = StartRoutine(DrawPoints());
        },
        [this] { RocketCruiseLoader(); }, [this] { Reset(); }, [this] { ReleaseSkillOther(); });
}

Routine CruiseMissileManager::DrawPoints() {
    while (true) {
        const Vec2 p = PointerPixels();
        bool appended = false;
        // Compares with the pointer at the previous poll: a move of 12 pixels adds a point, one of
        // 8 does not.
        if (Vec2::Distance(p, lastMousePos) > kSamplePixels) {
            pathPoints.push_back(ScreenToWorld(p));
            ++pathIndex;
            appended = true;
            lastMousePos = p;
            co_await Wait(kWaitAfterSample);
            RedrawLine();
        } else {
            lastMousePos = p;
            co_await Wait(kWaitIdle);
        }
        // Tested only after a point was added. At 500 points sampling ends by itself, and the
        // course drawn so far remains usable.
        if (appended && pathIndex >= kMaxPoints) break;
    }
    // The routine is finishing on its own, so the handle is emptied to show that no sampler runs.
    sampler_ = {};
}

void CruiseMissileManager::RedrawLine() {
    LineRenderer* line = pathLine.get();
    if (!line) return;
    std::vector<Vec3> pts;
    pts.reserve(pathPoints.size());
    for (Vec2 p : pathPoints) pts.push_back({p.x, p.y, 0});
    line->SetPositions(pts);
    // As wide on screen whatever the zoom.
    Camera* cam = MainCam();
    // orthographicSize is half the view height. At size 10 on a screen 1000 pixels high, one pixel
    // is 0.02 units and the 20-pixel line is 0.4 wide. The lower bound of 1 prevents a division by
    // zero.
    const float perPixel = cam ? 2 * cam->orthographicSize / static_cast<float>(std::max(1, Camera::screenHeight())) : 0.05f;
    line->startWidth = line->endWidth = kLineWidthPixels * perPixel;
}

void CruiseMissileManager::RocketCruiseLoader() {
    // One point gives no heading, so a plain tap launches nothing. Points (0,0) and (3,3) give a
    // launch angle of 45 degrees.
    if (pathPoints.size() < 2) return;
    const Vec2 d = pathPoints[1] - pathPoints[0];
    const float angle = Mathf::Atan2Deg(d.y, d.x);
    PoolMgr* pools = PoolMgr::instance();
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::CruiseMissile, pathPoints[0], Quat::Euler(0, 0, angle), true)
                           : nullptr;
    if (auto* m = go ? go->GetComponent<CruiseMissile>() : nullptr) m->LoadPath(pathPoints);
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::MissileFly);
}

void CruiseMissileManager::Reset() {
    // Sampling stops before the points are cleared, so no late sample lands in the emptied path.
    StopRoutine(sampler_);
    sampler_ = {};
    ClearPathLine();
    pathIndex = 0;
    pathPoints = {};
    hasSetDragBeginPos = false;
}

void CruiseMissileManager::DrawPathLine(const std::vector<Vec3>& screenPoints) {
    // RedrawLine reads its points from pathPoints, so the sample is loaded there for a moment and
    // replaces whatever course was held.
    pathPoints.clear();
    for (const Vec3& p : screenPoints) pathPoints.push_back(ScreenToWorld({p.x, p.y}));
    RedrawLine();
    // The sample course is only shown: it is not a course to fly.
    pathPoints.clear();
}

void CruiseMissileManager::ClearPathLine() {
    if (LineRenderer* line = pathLine.get()) line->setPositionCount(0);
}

// ---------------- meteorite ----------------

void MeteoriteManager::InitInStart() {
    SkillManagerBase::InitInStart();
    // Order matters to PlaceArrow: the first child is the tail, the second the middle and the last
    // the head.
    directionImages.clear();
    if (Transform* display = InGameDisplay::Root())
        if (Transform* arrow = TolveFunction::FindFirstChildWithName(display, "DirectionArrow"))
            for (Transform* c : arrow->children()) directionImages.emplace_back(c);
}

void MeteoriteManager::ActiveSkill() {
    FirstActivation::Note(hasActive, kFirstTimeKey);
    SkillManagerBase::ActiveSkill();
}

void MeteoriteManager::StartDragSkillProcess() {
    SkillManagerBase::StartDragSkillProcess();
    // A DrawPoints left from an earlier drag would keep moving the same arrow pieces.
    StopAllRoutines();
    StartRoutine(DrawPoints());
}

// With the tail at (0,0) and the finger at (30,40) the length is 50, the factor 20/50 = 0.4 and
// the head (12,16). Shorter drags return the finger itself, so the division never meets a zero
// length.
Vec2 MeteoriteManager::ArrowHead(Vec2 tail, Vec2 finger) {
    const Vec2 d = finger - tail;
    const float len = d.magnitude();
    if (len <= kMaxArrowLength) return finger;
    return tail + d * (kMaxArrowLength / len);
}

Routine MeteoriteManager::DrawPoints() {
    // The arrow's tail is where the finger went down: by the time a drag is recognised the
    // finger has moved, and a flick may lift at the next frame.
    dragStartWorld = ScreenToWorld(clickDownPos);
    currenMousePos = TolveFunction::GetMousePosInWorld();
    co_await NextFrame();
    // Shown and placed in the same step, so the pieces do not appear at the previous drag's
    // position.
    ShowDirectionImages();
    // Has no exit of its own: ReleaseDragSkill, Reset or the next drag stops it.
    while (true) {
        currenMousePos = TolveFunction::GetMousePosInWorld();
        PlaceArrow(dragStartWorld, ArrowHead(dragStartWorld, currenMousePos));
        co_await NextFrame();
    }
}

void MeteoriteManager::PlaceArrow(Vec2 tail, Vec2 head) {
    if (directionImages.empty()) return;
    const Vec2 d = head - tail;
    // A drag of almost no length has no direction, so the pieces lie at angle 0.
    const float angle = d.magnitude() < 0.00001f ? 0.0f : Mathf::Atan2Deg(d.y, d.x);
    Camera* cam = MainCam();
    // The pieces are widgets of the display: placed at the screen points of the world points.
    auto place = [&](Transform* t, Vec2 w) {
        if (!t) return;
        Vec3 s{w.x, w.y, 0};
        if (cam && t->gameObject()->GetComponent<RectTransform>()) s = cam->WorldToScreenPoint(s);
        t->setPosition({s.x, s.y, 0});
        t->setRotation(Quat::Euler(0, 0, angle));
    };
    place(directionImages.front().get(), tail);
    // The middle piece needs at least three images; with two, only tail and head are placed, and
    // with one only the tail.
    if (directionImages.size() > 2) place(directionImages[1].get(), (tail + head) * 0.5f);
    if (directionImages.size() > 1) place(directionImages.back().get(), head);
}

void MeteoriteManager::ReleaseDragSkill() {
    SkillManagerBase::ReleaseDragSkill();
    CallMeteorite();
    // Stopped before hiding: after a quick flick DrawPoints may still be waiting to show the
    // pieces.
    StopAllRoutines();
    HideDirectionImages();
}

void MeteoriteManager::CallMeteorite() {
    // Without a recorded drag start there is no aim, so nothing is spawned.
    if (!hasSetDragBeginPos) return;
    // Aimed from the touch itself: the arrow pieces may not have been placed yet on a flick.
    const Vec2 a = dragStartWorld;
    const Vec2 b = ArrowHead(a, TolveFunction::GetMousePosInWorld());
    PoolMgr* pools = PoolMgr::instance();
    // The block is taken at the origin; the two aim points go to SpawnMeteorite.
    GameObject* go = pools ? pools->SpawnObject(PrefabsSkillName::MeteoriteBlock, {}, Quat(0, 0, 0, 0), true) : nullptr;
    if (auto* rock = go ? go->GetComponent<MeteoriteBlock>() : nullptr) rock->SpawnMeteorite(a, b);
}

void MeteoriteManager::ShowDirectionImages() {
    for (auto& h : directionImages)
        if (h) h->gameObject()->SetActive(true);
}

void MeteoriteManager::HideDirectionImages() {
    for (auto& h : directionImages)
        if (h) h->gameObject()->SetActive(false);
}

void MeteoriteManager::Reset() {
    StopAllRoutines();
    HideDirectionImages();
}
