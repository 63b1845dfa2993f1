/*
 * Spreads vines from holder to holder and damages the blocks they hold, in two routines that
 * OnEnable starts and OnDisable stops. GrowAuto takes a holder from vinesWailSpear and lets
 * VineSpear look around its overlay; new holders pass through AddHolder, which feeds both lists.
 * DameAuto walks dameByVines with damePos_ as its cursor, one block per step. A map clear empties
 * both lists and rewinds the cursor.
 */
#include "world/vines/vines_spear_auto_manager.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_can_grow_vines.hpp"
#include "world/main_map.hpp"

using namespace eng;

void VinesSpearAutoManager::InitOnAwakeFuction() {
    vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer();
    fastModeDrawn_ = false;
}

void VinesSpearAutoManager::InitOnStartFuction() {
    if (MainMap* map = MainMap::instance()) {
        // Held weakly, so OnDestroy finds null and skips the removal if the map went first.
        clearSource_.Reset(map);
        clearListener_ = map->onClearMapAction.AddListener(this, [this] { ReSetDameByVinesList(); });
    }
}

void VinesSpearAutoManager::OnDestroy() {
    if (auto* map = static_cast<MainMap*>(clearSource_.get())) map->onClearMapAction.RemoveListener(clearListener_);
}

void VinesSpearAutoManager::OnEnable() {
    damePos_ = -1;
    growRoutine_ = StartRoutine(GrowAuto());
    dameRoutine_ = StartRoutine(DameAuto());
}

void VinesSpearAutoManager::OnDisable() {
    StopRoutine(growRoutine_);
    StopRoutine(dameRoutine_);
    // Only the growth frontier is dropped; dameByVines stays, so damage goes on after the next
    // enable.
    vinesWailSpear.clear();
}

void VinesSpearAutoManager::RandomSuperFastMode() {
    // Cuts the delay from 0.35 to 0.035 s. GrowAuto adds a fixed 0.2 s to each step, so a step
    // shortens from about 0.55 to 0.235 s.
    if (TolveFunction::GetRandom(kSuperFastPercent)) vinesSpearDelay *= kSuperFastFactor;
}

void VinesSpearAutoManager::ReSetDameByVinesList() {
    dameByVines.clear();
    vinesWailSpear.clear();
    damePos_ = -1;
}

void VinesSpearAutoManager::AddToListDameByVines(GameObject* go) {
    BlockBase* b = go ? go->GetComponent<BlockBase>() : nullptr;
    if (!b || b->IsCantBrokenSteel()) return;
    dameByVines.emplace_back(b);
}

void VinesSpearAutoManager::AddHolder(GameObject* go) {
    ICanGrowVines* v = go ? go->GetComponent<ICanGrowVines>() : nullptr;
    if (!v) return;
    v->ICreateVines();
    // Unbreakable steel still joins the frontier and passes vines on; it is only kept off the
    // damage list.
    vinesWailSpear.emplace_back(go);
    AddToListDameByVines(go);
}

void VinesSpearAutoManager::VineSpear(Vec2 p) {
    if (vineGrowOnLayer == -1) vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer();
    std::vector<Handle<GameObject>> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, vinesSpearRadius, vineGrowOnLayer)) {
        // The cap counts colliders found, before those already holding vines are passed over, so a
        // step may add fewer than ten holders.
        if (static_cast<int>(found.size()) >= kMaxHoldersPerStep) break;
        found.emplace_back(c->gameObject());
    }
    for (auto& h : found) {
        if (!h) continue;
        ICanGrowVines* v = h->GetComponent<ICanGrowVines>();
        if (!v || v->IIsHolderVines()) continue;
        AddHolder(h.get());
    }
}

// Unlike VineSpear it has no cap and does not pass over objects that already hold vines. It counts
// colliders, so an object with two of them counts twice.
int VinesSpearAutoManager::GrowVinesAround(Vec2 p) {
    if (vineGrowOnLayer == -1) vineGrowOnLayer = TagAndLayer::GetClingingByVinesLayer();
    std::vector<Handle<GameObject>> found;
    for (Collider2D* c : Physics2D::OverlapCircleAll(p, vinesSpearRadius, vineGrowOnLayer)) found.emplace_back(c->gameObject());
    int n = 0;
    for (auto& h : found)
        if (h && h->GetComponent<ICanGrowVines>()) {
            AddHolder(h.get());
            ++n;
        }
    return n;
}

Routine VinesSpearAutoManager::GrowAuto() {
    for (;;) {
        // Holders gone back to a pool meanwhile pass nothing on.
        std::erase_if(vinesWailSpear, [](const Handle<GameObject>& h) { return !h || !h->activeInHierarchy(); });
        if (vinesWailSpear.empty()) {
            co_await Wait(0.5f);
            co_await Wait(0.2f);
            continue;
        }
        // The fast mode is drawn when this scene's first vines grow, so a city that never sees
        // vines draws nothing from the game's random sequence for them.
        if (!fastModeDrawn_) {
            fastModeDrawn_ = true;
            RandomSuperFastMode();
        }
        const int n = static_cast<int>(vinesWailSpear.size());
        // Three draws in five take the newest holder, the rest any holder, the newest included:
        // with four holders the newest has a chance of 0.6 + 0.4 / 4 = 0.7. Growth thus runs on in
        // strands.
        const int pick = Random::Range(0, 5) < 3 ? n - 1 : Random::Range(0, n);
        Handle<GameObject> chosen = vinesWailSpear[static_cast<size_t>(pick)];
        // Taken out before VineSpear appends to the same list; a chosen holder gets one try.
        vinesWailSpear.erase(vinesWailSpear.begin() + pick);
        if (ICanGrowVines* v = chosen ? chosen->GetComponent<ICanGrowVines>() : nullptr)
            if (Transform* overlay = v->IGetVinesTransform()) {
                const Vec3 at = overlay->position();
                VineSpear({at.x, at.y});
            }
        // Half the steps also drop a random holder, which thins the frontier.
        if (!vinesWailSpear.empty() && Random::Range(0, 2) == 0)
            vinesWailSpear.erase(vinesWailSpear.begin() + Random::Range(0, static_cast<int>(vinesWailSpear.size())));
        co_await Wait(vinesSpearDelay * Random::Range(0.9f, 1.1f));
        co_await Wait(0.2f);
    }
}

Routine VinesSpearAutoManager::DameAuto() {
    for (;;) {
        if (dameByVines.empty()) {
            dameByVinesListEmptyInLastTime = true;
            co_await Wait(kEmptyListWait);
            continue;
        }
        // The first look at a refilled list waits once more, so new vines hold a block for 8 to 16
        // s before the first damage.
        if (dameByVinesListEmptyInLastTime) {
            dameByVinesListEmptyInLastTime = false;
            co_await Wait(kEmptyListWait);
            continue;
        }
        ++damePos_;
        if (damePos_ >= static_cast<int>(dameByVines.size())) {
            damePos_ = -1;
            co_await NextFrame();
            continue;
        }
        Handle<BlockBase> b = dameByVines[static_cast<size_t>(damePos_)];
        if (!b || !b->gameObject()->activeInHierarchy() || b->isDead()) {
            dameByVines.erase(dameByVines.begin() + damePos_);
            // The next block has moved into this slot, so the cursor steps back for the increment
            // to land on it.
            --damePos_;
            co_await NextFrame();
            continue;
        }
        b->IDamage(vinesDame, Vec2{});
        if (!b || !b->gameObject()->activeInHierarchy() || b->isDead()) {
            // The list may have been emptied by a map clear the break set off.
            if (damePos_ < static_cast<int>(dameByVines.size())) dameByVines.erase(dameByVines.begin() + damePos_);
            --damePos_;
        }
        const int n = static_cast<int>(dameByVines.size());
        // Shares the 3.5 s among the blocks: five give steps of 0.7 s. From nine on the 0.4 s
        // floor holds, so a round over 20 blocks takes about 8 s.
        co_await Wait(n < 2 ? vinesDameDelay : std::max(vinesDameDelay / n, kMinDameStep));
        co_await NextFrame();
    }
}
