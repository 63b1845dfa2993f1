/*
 * Turns taps into welds while linking mode is on. Update tells a tap from a pan and hands the
 * world point to TapAt, which connects the last chained block's joint to the tapped block and puts
 * that block at the end of selectingBlocks. LinkBlockByLineRender draws from the joints and not
 * from the chain, so welds made earlier show too. Leaving the mode empties the chain and hides the
 * lines, but the welds stay.
 */
#include "world/build/linking_block_manager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/build/authoring_notice.hpp"
#include "world/save_data.hpp"

using namespace eng;

namespace {
constexpr Color kChained{0, 0, 0, 1};
constexpr Color kLoose{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWelded{1, 1, 1, 1};

void Tint(GameObject* go, Color c) {
    if (Transform* s = TolveFunction::FindFirstChildWithName(go->transformPtr(), "mainSprite"))
        if (auto* r = s->gameObject()->GetComponent<SpriteRenderer>()) r->setColor(c);
}
}  // namespace

void LinkingBlockManager::RegisterTemplates() {
    Resources::RegisterPrefab(kLineTemplate, [](GameObject& root) {
        auto* line = root.AddComponent<LineRenderer>();
        line->startWidth = line->endWidth = 0.18f;
        line->startColor = line->endColor = Color{1.0f, 0.85f, 0.1f, 0.95f};
        line->setPositionCount(2);
        line->setSortingOrder(30000);
    });
}

void LinkingBlockManager::InitOnAwakeFuction() {
    blockLayer = TagAndLayer::GetBuildingBlockLayer();
    if (GameObject* holder = GameObject::Find("mapHolder")) mapHolder = holder->transformPtr();
    // Kept so that Toggle can give the button its own colour back when linking ends.
    if (auto* img = gameObject()->GetComponent<Image>()) originalColor = img->color();
    if (Transform* count = TolveFunction::FindFirstChildWithName(transform(), "BlockCount")) {
        BlockCount = count->gameObject()->GetComponent<Text>();
        count->gameObject()->SetActive(false);
    }
    if (auto* button = gameObject()->GetComponent<Button>()) button->onClick.AddListener(this, [this] { Toggle(); });
}

void LinkingBlockManager::Toggle() {
    activeLinkingMode = !activeLinkingMode;
    auto* img = gameObject()->GetComponent<Image>();
    if (activeLinkingMode) {
        if (img) img->setColor(kChained);
        if (BlockCount) BlockCount->gameObject()->SetActive(true);
        ShowCount();
    } else {
        if (img) img->setColor(originalColor);
        if (BlockCount) BlockCount->gameObject()->SetActive(false);
        ResetLineList();
    }
}

void LinkingBlockManager::Update() {
    if (!activeLinkingMode) return;
    if (Input::GetKeyDown(KeyCode::Space)) ClearChain();
    // Kept for the release: from (100, 100) to (106, 108) is 10 pixels and counts as a tap, to
    // (109, 112) is 15 and does not.
    if (Input::GetMouseButtonDown(0)) pressedAt_ = Input::mousePosition();
    if (!Input::GetMouseButtonUp(0) || TolveFunction::isClickInUI()) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vec2 p = Input::mousePosition();
    // A finger that travelled was panning the view, not picking the block it stopped on.
    if (Vec2::Distance(p, pressedAt_) > kTapSlopPixels) return;
    TapAt(static_cast<Vec2>(cam->ScreenToWorldPoint({p.x, p.y, 0})));
}

// Tapping A, B and C in turn connects A's joint to B and B's to C; C's own joint is left as it
// was.
bool LinkingBlockManager::TapAt(Vec2 world) {
    Collider2D* hit = Physics2D::OverlapPoint(world, blockLayer);
    if (!hit) return false;
    GameObject* go = hit->gameObject();
    auto* fj = go->GetComponent<FixedJoint2D>();
    // The collider hit may sit on a child of the block, so the joint is also looked for on the
    // parent, one level up and no further.
    if (!fj && go->transform().parent()) {
        go = go->transform().parent()->gameObject();
        fj = go->GetComponent<FixedJoint2D>();
    }
    if (!fj) return false;
    auto* block = go->GetComponent<BlockBase>();
    Tint(go, kChained);
    // Entries destroyed since they were tapped (a cleared holder, a reload) hold nothing.
    std::erase_if(selectingBlocks, [](const Handle<BlockBase>& b) { return !b; });
    if (selectingBlocks.empty()) {
        // The first block of a chain has nothing before it to weld to, and it loses the connection
        // it had.
        fj->setConnectedBody(nullptr);
    } else {
        GameObject* last = selectingBlocks.back()->gameObject();
        auto* lastJoint = last->GetComponent<FixedJoint2D>();
        auto* body = go->GetComponent<Rigidbody2D>();
        if (lastJoint && body && last != go) {
            // The weld sits at the point of the tapped collider nearest to the last block's
            // position. It is converted to the last block's local space because a joint's anchor
            // is local to the body that carries it.
            const Vec2 nearest = Physics2D::ClosestPoint(static_cast<Vec2>(last->transform().position()), hit);
            const Vec2 anchor = static_cast<Vec2>(last->transform().InverseTransformPoint({nearest.x, nearest.y, 0}));
            // The map reader holds no weld whose anchor lies further out; made here it would be
            // lost at the next load.
            if (std::fabs(anchor.x) > SaveData::kMaxAnchorReach || std::fabs(anchor.y) > SaveData::kMaxAnchorReach) {
                const long apart = std::lround(Vec2::Distance(static_cast<Vec2>(last->transform().position()), nearest));
                AuthoringNotice::Show(Log::Format("Too far to weld: {0} is {1} units from {2}; a weld reaches {3}",
                                                  go->name(), apart, last->name(), SaveData::kMaxAnchorReach));
                // The tapped block was already tinted as chained above; the redraw colours the
                // holder's children by their joints again.
                LinkBlockByLineRender();
                return false;
            }
            lastJoint->setConnectedBody(body);
            lastJoint->setAnchor(anchor);
        }
    }
    if (block) {
        // A block already in the chain moves to the end instead of being listed twice: A, B, then
        // A again gives B, A and a count of 2.
        std::erase_if(selectingBlocks, [&](const Handle<BlockBase>& b) { return b.get() == block; });
        selectingBlocks.emplace_back(block);
    }
    ShowCount();
    LinkBlockByLineRender();
    return true;
}

// Forgets the chain but not the joints: welds made so far stay, and the next tap starts a new
// chain.
void LinkingBlockManager::ClearChain() {
    for (const Handle<BlockBase>& b : selectingBlocks)
        if (b) Tint(b->gameObject(), kWelded);
    selectingBlocks.clear();
    ShowCount();
}

void LinkingBlockManager::ShowCount() {
    std::erase_if(selectingBlocks, [](const Handle<BlockBase>& b) { return !b; });
    if (BlockCount) BlockCount->setText(std::to_string(selectingBlocks.size()));
}

// Line i serves child i of mapHolder. The pool grows but is not trimmed: with 3 lines and 5
// children two more are made, and lines beyond the last child stay hidden. Call this again after a
// joint changes, since the line ends are set only here.
void LinkingBlockManager::LinkBlockByLineRender() {
    if (!mapHolder) return;
    const auto& children = mapHolder->children();
    const Prefab* tmpl = Resources::LoadPrefab(kLineTemplate);
    // Dead handles go first; left in, they would count towards the size and leave some children
    // without a line.
    std::erase_if(lineList, [](const Handle<LineRenderer>& l) { return !l; });
    while (tmpl && lineList.size() < children.size()) {
        GameObject* line = Instantiate(*tmpl);
        lineList.emplace_back(line->GetComponent<LineRenderer>());
    }
    // All lines are hidden up front so that a child whose weld is gone does not keep its old one.
    for (auto& l : lineList)
        if (l) l->gameObject()->SetActive(false);
    for (size_t i = 0; i < children.size() && i < lineList.size(); ++i) {
        GameObject* child = children[i]->gameObject();
        auto* fj = child->GetComponent<FixedJoint2D>();
        if (!fj) continue;
        Rigidbody2D* partner = fj->connectedBody();
        if (!partner) {
            Tint(child, kLoose);
            continue;
        }
        Tint(child, kWelded);
        LineRenderer* line = lineList[i].get();
        if (!line) continue;
        line->gameObject()->SetActive(true);
        line->setPositionCount(2);
        line->SetPosition(0, children[i]->position());
        line->SetPosition(1, partner->gameObject()->transform().position());
    }
}

void LinkingBlockManager::ResetLineList() {
    selectingBlocks.clear();
    ShowCount();
    for (auto& l : lineList)
        if (l) l->gameObject()->SetActive(false);
}
