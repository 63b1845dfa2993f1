/*
 * Runs a one-finger block editor over the game or the authoring scene. While open_ is set, Update
 * hands the touch to Paint or Drag depending on currenBlockSelect, and both keep their stroke
 * state in members between frames. The palette vectors are filled once by LoadPalette and share
 * one index, which the buttons, the selection and the spawning use. In the game, painted bodies
 * are queued and woken by a routine after closing; with authoring set, blocks are first checked
 * against the map's limits, then named and made kinematic.
 */
#include "world/build/set_block_mode.hpp"

#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/image.hpp"
#include "frame/audio.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/block_base.hpp"
#include "world/build/authoring_notice.hpp"
#include "world/obj_base.hpp"
#include "world/save_data.hpp"

using namespace eng;

namespace {

// Gives nothing when there is no main camera, and both callers then skip the touch for that frame.
std::optional<Vec2> PointerWorld(const Touch& t) {
    Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return static_cast<Vec2>(cam->ScreenToWorldPoint({t.position.x, t.position.y, 0}));
}

}  // namespace

// Finds the parts by name and accepts that some are missing: such a handle keeps its value, and
// the methods below test these handles before use.
void SetBlockMode::InitOnAwakeFuction() {
    clickMoveLayer = TagAndLayer::GetClickToMoveLayer();
    if (Transform* p = TolveFunction::FindFirstChildWithName(transform(), "SetBlockPanel")) panel = p->gameObject();
    if (Transform* b = TolveFunction::FindFirstChildWithName(transform(), "blockButtonParent")) blockButtonParent = b;
    if (Transform* c = TolveFunction::FindFirstChildWithName(transform(), "closeSetBlockButton"))
        if (Button* button = c->gameObject()->GetComponent<Button>()) {
            // The listener holds a handle instead of this, so a click that comes after the
            // component is gone does nothing.
            Handle<SetBlockMode> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OnButtonClose();
            });
        }
    if (Transform* top = TolveFunction::GetBigestParent(transform()))
        if (Transform* p = TolveFunction::FindFirstChildWithName(top, "InGamePanel")) InGamePanel = p->gameObject();
    if (panel) panel->SetActive(false);
}

void SetBlockMode::LoadPalette() {
    if (paletteLoaded_) return;
    // Set before the search, so a folder that yields no kinds is not searched again at the next
    // opening.
    paletteLoaded_ = true;
    // Only kinds that can be damaged belong in the palette: the rest of the folder are parts
    // that make no sense standing alone. Each template is built once, hidden, to ask it.
    for (const std::string& path : Resources::PrefabPaths("Blocks")) {
        const Prefab* tmpl = Resources::LoadPrefab(path);
        if (!tmpl) continue;
        GameObject* probe = Instantiate(*tmpl, nullptr, false);
        ObjBase* obj = probe ? probe->GetComponent<ObjBase>() : nullptr;
        if (obj) {
            // The three vectors grow together, so index i means the same kind in each of them.
            blocksPrefabs.push_back(tmpl);
            const size_t slash = path.rfind('/');
            // Keeps the last part of the path: "Blocks/BrickWall" gives "BrickWall". The kind is
            // also used as a record's iD in FitsTheMap and as the start of a painted block's name.
            blocksKind.push_back(slash == std::string::npos ? path : path.substr(slash + 1));
            blocksSprite.push_back(obj->GetAvatarSprite());
        }
        // Outside the test for obj, so a probe that turned out not to be a palette kind is removed
        // as well.
        if (probe) Scene::Current().DestroyImmediate(probe);
    }
}

void SetBlockMode::StartMode() {
    // A second call while open must stop here, or cameraBlockedBefore_ would take the mode's own
    // true and closing would leave the camera blocked.
    if (open_) return;
    LoadPalette();
    open_ = true;
    ++stats().opened;
    if (panel) panel->SetActive(true);
    if (!authoring) Time::setTimeScale(0);
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) {
        cameraBlockedBefore_ = cam->blockCameraMove;
        // SaveMapManager::FrameCamera leaves this flag alone while isOpen() is true, so a change
        // in the block count does not free the camera during painting.
        cam->blockCameraMove = true;
    }
    MakePaletteButtons();
    lastBlockSelect = currenBlockSelect = -1;
    hasLastDrop_ = false;
    touchPainting_ = false;
}

void SetBlockMode::MakePaletteButtons() {
    blockActiveImg.clear();
    const Prefab* buttonTmpl = Resources::LoadPrefab(kButtonTemplate);
    if (!buttonTmpl || !blockButtonParent) {
        Log::Error("SetBlockMode: the palette button template or its parent is missing; the palette is empty");
        return;
    }
    Handle<SetBlockMode> self(this);
    for (int i = 0; i < paletteSize(); ++i) {
        GameObject* b = Instantiate(*buttonTmpl, blockButtonParent.get());
        b->setName(kButtonPrefix + blocksKind[i]);
        if (Transform* avatar = TolveFunction::FindFirstChildWithName(b->transformPtr(), "avatar"))
            if (Image* img = avatar->gameObject()->GetComponent<Image>()) img->setSprite(blocksSprite[i]);
        // The index is captured by value, so a button keeps the palette position it was made for.
        if (Button* button = b->GetComponent<Button>())
            button->onClick.AddListener([self, i] {
                if (self) self->OnButtonSelectBlock(i);
            });
        Transform* active = TolveFunction::FindFirstChildWithName(b->transformPtr(), "blockActive");
        if (active) active->gameObject()->SetActive(false);
        // A button without a "blockActive" child still adds an empty handle, which keeps this list
        // in line with the palette indexes.
        blockActiveImg.emplace_back(active ? active->gameObject() : nullptr);
    }
    // Two columns: as tall as the rows need, so the view scrolls over all of them.
    if (auto* rt = blockButtonParent->gameObject()->GetComponent<RectTransform>())
        if (auto* grid = blockButtonParent->gameObject()->GetComponent<GridLayoutGroup>()) {
            // Rounds up, so 7 kinds need (7 + 1) / 2 = 4 rows and 8 kinds need 4 too. With cells
            // 100 high, spacing 10 and vertical padding 20, the height is 4 * 110 + 20 = 460.
            const int rows = (paletteSize() + 1) / 2;
            rt->setSizeDelta({rt->sizeDelta().x, rows * (grid->cellSize.y + grid->spacing.y) + grid->padding.vertical()});
        }
}

// Works as a toggle. With kind 3 chosen, pressing 5 moves the highlight from 3 to 5; pressing 5
// again sets the selection to -1, and Update goes over to dragging.
void SetBlockMode::OnButtonSelectBlock(int index) {
    if (index < 0 || index >= paletteSize()) return;
    auto highlight = [&](int i, bool on) {
        if (i >= 0 && i < static_cast<int>(blockActiveImg.size()) && blockActiveImg[i]) blockActiveImg[i]->SetActive(on);
    };
    lastBlockSelect = currenBlockSelect;
    if (index != currenBlockSelect) {
        highlight(currenBlockSelect, false);
        currenBlockSelect = index;
        highlight(index, true);
    } else {
        highlight(index, false);
        currenBlockSelect = -1;
    }
    // The touch that pressed the button must not go on to paint, so Paint waits for the next
    // Began.
    touchPainting_ = false;
}

void SetBlockMode::OnButtonClose() {
    if (!open_) return;
    open_ = false;
    if (Audio* audio = Audio::instance()) audio->PlayButtonAudio();
    // Closing in the middle of a drag still ends the selection on the held object before the
    // handle is dropped.
    if (held_) {
        if (auto* c = dynamic_cast<IClickableToMoveBlock*>(held_.get())) c->IOnEndSelecting();
        held_.Reset();
    }
    if (panel) panel->SetActive(false);
    if (InGamePanel) InGamePanel->SetActive(true);
    if (setSkillSwitchActive) setSkillSwitchActive(true);
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->blockCameraMove = cameraBlockedBefore_;
    // On this object, which stays active, so the wake comes even when no game controller runs.
    if (!authoring) StartRoutine(WakePainted());
    if (!authoring) Time::setTimeScale(1);
    // The buttons go, but the palette vectors stay, so the next StartMode builds new buttons
    // without loading the templates again.
    if (blockButtonParent)
        for (Transform* child : blockButtonParent->children()) eng::Destroy(child->gameObject());
    blockActiveImg.clear();
    currenBlockSelect = lastBlockSelect = -1;
}

Routine SetBlockMode::WakePainted() {
    // The routine is started before OnButtonClose sets the time scale back to 1; waiting a frame
    // puts the wake after that.
    co_await NextFrame();
    // A painted block may have been taken by a blast and gone back to its pool meanwhile; only
    // those still out in the world are woken.
    for (auto& body : TheNewlyPlacedStructuresWailForAwake)
        if (body && body->gameObject()->activeInHierarchy()) body->WakeUp();
    TheNewlyPlacedStructuresWailForAwake.clear();
}

// Picks by distance to the object's position, not to its collider, so of two overlapped objects at
// 0.5 and 0.3 the second wins. On equal distances the first one found stays, and null means
// nothing draggable is in reach.
Component* SetBlockMode::GetObjectInClick(Vec2 point) const {
    Component* best = nullptr;
    float bestDist = std::numeric_limits<float>::max();
    for (Collider2D* c : Physics2D::OverlapCircleAll(point, kPickRadius, clickMoveLayer)) {
        GameObject* go = c->gameObject();
        auto* clickable = go->GetComponent<IClickableToMoveBlock>();
        if (!clickable) {
            // Colliders of a child part answer for the object that carries the contract.
            if (Transform* parent = go->transform().parent()) go = parent->gameObject();
            clickable = go ? go->GetComponent<IClickableToMoveBlock>() : nullptr;
        }
        if (!clickable) continue;
        const float d = Vec2::Distance(static_cast<Vec2>(go->transform().position()), point);
        if (d < bestDist) {
            bestDist = d;
            // held_ stores a Component, so the interface is cast across here and cast back in Drag
            // and OnButtonClose.
            best = dynamic_cast<Component*>(clickable);
        }
    }
    return best;
}

void SetBlockMode::Update() {
    if (!open_) return;
    if (currenBlockSelect >= 0) Paint();
    else Drag();
}

void SetBlockMode::Drag() {
    // With no touch or several, nothing changes: the object stays held until a single touch begins
    // or ends, or the mode is closed.
    if (Input::touchCount() != 1) return;
    const Touch t = Input::GetTouch(0);
    const auto at = PointerWorld(t);
    if (!at) return;
    auto* held = held_ ? dynamic_cast<IClickableToMoveBlock*>(held_.get()) : nullptr;
    switch (t.phase) {
        case TouchPhase::Began: {
            // A grab may still be open if its end came while several fingers were down, so it is
            // ended before a new one starts.
            if (held) held->IOnEndSelecting();
            held_.Reset();
            // A touch on the palette or the close button is the UI's, not a grab of what lies
            // under it.
            if (TolveFunction::isClickInUI()) return;
            if (Component* pick = GetObjectInClick(*at)) {
                held_ = pick;
                dynamic_cast<IClickableToMoveBlock*>(pick)->IOnSelecting();
                ++stats().dragged;
            }
            lastTouchPosInWorld = *at;
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Passes the step since the last handled frame, not the finger's position: from (2, 1)
            // to (2.5, 1) the object is told (0.5, 0).
            if (held) held->IOnDraging(*at - lastTouchPosInWorld);
            lastTouchPosInWorld = *at;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (held) held->IOnEndSelecting();
            held_.Reset();
            break;
    }
}

// Needs paintParent set and a kind selected; PaintOne tests both before it calls this.
bool SetBlockMode::FitsTheMap(Vec2 at) {
    // The map is saved for its reader: a block the reader would leave out is not painted.
    std::vector<JsonBlock> placed;
    placed.reserve(paintParent->children().size());
    for (Transform* c : paintParent->children()) {
        JsonBlock r;
        r.objName = c->gameObject()->name();
        if (auto* obj = c->gameObject()->GetComponent<ObjBase>()) r.iD = std::string(NodeIDName(obj->GetID()));
        r.pos = static_cast<Vec2>(c->position());
        r.rot = c->rotation();
        r.scale = c->localScale();
        placed.push_back(std::move(r));
    }
    std::string why;
    // The new block is not yet in placed, so a map one short of the limit still takes it and a
    // full one refuses.
    if (placed.size() >= static_cast<size_t>(SaveData::kMaxMapBlocks)) {
        why = Log::Format("the map holds {0} blocks, as many as a map may", placed.size());
    } else {
        JsonBlock b;
        b.iD = blocksKind[currenBlockSelect];
        b.pos = at;
        b.rot = Quat::identity();
        b.scale = {1, 1, 1};
        why = SaveData::PlaceConflict(placed, b);
    }
    if (why.empty()) return true;
    // Once a stroke: a finger held over a full spot would repeat it every frame.
    if (!refusedThisStroke_) AuthoringNotice::Show("Not painted: " + why);
    refusedThisStroke_ = true;
    return false;
}

void SetBlockMode::Paint() {
    if (Input::touchCount() != 1) return;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        // Decided once, when the finger lands. A stroke begun on the palette paints nothing after
        // sliding off it, and one begun outside keeps painting when it crosses the UI.
        clickOutUI = !TolveFunction::isClickInUI();
        // Each stroke starts afresh: the first block goes where the finger lands.
        hasLastDrop_ = false;
        refusedThisStroke_ = false;
        touchPainting_ = true;
    }
    if (!touchPainting_ || !clickOutUI) return;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        touchPainting_ = false;
        return;
    }
    const auto at = PointerWorld(t);
    if (!at) return;
    // With a spacing of 1 and a block dropped at x 0, a finger at 0.6 paints nothing and at 1.2
    // paints the next, from which the distance is then measured. A jump from 0 to 5 within one
    // frame paints one block at 5 and none between.
    if (hasLastDrop_ && Vec2::Distance(*at, lastPosDropItem) <= kPaintSpacing) return;
    // A refused or failed block leaves the last drop as it was, so the next frame tries again
    // wherever the finger then is.
    if (PaintOne(*at)) {
        lastPosDropItem = *at;
        hasLastDrop_ = true;
    }
}

GameObject* SetBlockMode::PaintOne(Vec2 at) {
    PoolMgr* pool = PoolMgr::instance();
    if (!pool || currenBlockSelect < 0) return nullptr;
    // Checked before spawning, so a refusal leaves no block behind to give back to the pool.
    if (authoring && paintParent && !FitsTheMap(at)) return nullptr;
    GameObject* block = pool->zzSpawnBlock(blocksPrefabs[currenBlockSelect], at, Quat(0, 0, 0, 0), true);
    if (!block) return nullptr;
    if (paintParent) block->transform().SetParent(paintParent.get(), true);
    if (BlockBase* b = block->GetComponent<BlockBase>()) b->BreakThisFixedJoint();
    block->SetActive(true);
    // The root's body is preferred, then one from its children. A block without a body is painted
    // all the same, but is neither made kinematic nor queued for waking.
    Rigidbody2D* body = block->GetComponent<Rigidbody2D>();
    if (!body) body = block->GetComponentInChildren<Rigidbody2D>();
    if (authoring) {
        // Welds are saved by name, so a painted block takes a name no block of the map has.
        std::string name;
        // The counter covers names given in this session and the lookup covers names that came
        // with a loaded map: if BrickWall_p1 is already there, the first painted brick wall
        // becomes BrickWall_p2. A shared name would let LoadMap weld to the wrong block, as it
        // takes the first match.
        do name = blocksKind[currenBlockSelect] + "_p" + std::to_string(++paintedNames_);
        while (paintParent && TolveFunction::FindFirstChildWithName(paintParent.get(), name));
        block->setName(name);
        if (body) body->setIsKinematic(true);
    } else if (body) {
        TheNewlyPlacedStructuresWailForAwake.emplace_back(body);
    }
    ++stats().painted;
    return block;
}
