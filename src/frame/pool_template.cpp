/*
 * Hands out copies of one template and takes them back for reuse. MakeCopy builds a copy and tags
 * it with a PoolMember; Despawn hides it and pushes a handle on the inactive stack; GetPool pops
 * the latest, cleans it through StartClean and returns it without activating it. The inPool flag
 * must agree with the stack, since GetStats and OutCopies tell waiting copies from the others by
 * that flag alone. Both lists hold handles that can go dead, so entries are checked before use.
 */
#include "frame/pool_template.hpp"

#include <cmath>
#include <typeinfo>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "frame/pool_member.hpp"

using namespace eng;

PoolMember* PoolMember::Of(const GameObject* go) {
    if (!go) return nullptr;
    // An object on its way out hides components being destroyed; the plain search knows how.
    if (go->isDestroyPending()) return go->GetComponent<PoolMember>();
    const auto& cs = go->components();
    // MakeCopy adds the member to a finished copy, so a search from the back meets it early. The
    // exact type test passes over a subclass of PoolMember.
    for (auto it = cs.rbegin(); it != cs.rend(); ++it)
        if (typeid(**it) == typeid(PoolMember)) return static_cast<PoolMember*>(it->get());
    return nullptr;
}

namespace {
// The bodies and the hooks of a copy's tree, each in depth-first order, as the two component
// searches would list them, from one walk: a city takes thousands of copies in a load, most of
// their nodes bare transforms that can be neither.
void CollectCleanables(GameObject* go, std::vector<Rigidbody2D*>& bodies, std::vector<IPoolReusable*>& hooks) {
    for (const auto& c : go->components()) {
        Component* raw = c.get();
        if (raw == go->transformPtr() || raw->isDestroyPending()) continue;
        if (typeid(*raw) == typeid(Rigidbody2D)) bodies.push_back(static_cast<Rigidbody2D*>(raw));
        if (auto* r = dynamic_cast<IPoolReusable*>(raw)) hooks.push_back(r);
    }
    for (Transform* ch : go->transform().children()) CollectCleanables(ch->gameObject(), bodies, hooks);
}
}  // namespace

void PoolMember::StartClean(GameObject* copy) {
    if (!copy) return;
    if (auto* m = PoolMember::Of(copy)) copy->transform().setLocalScale(m->templateScale);
    // The hooks are a snapshot: one may add components or children.
    std::vector<Rigidbody2D*> bodies;
    std::vector<IPoolReusable*> hooks;
    CollectCleanables(copy, bodies, hooks);
    // Motion is cleared before the hooks run, so a velocity set by a hook survives.
    for (Rigidbody2D* rb : bodies) rb->ResetMotion();
    for (IPoolReusable* r : hooks) r->ResetForReuse();
}

GameObject* PoolTemplate::MakeCopy(Transform* parent) {
    if (!poolPattern) return nullptr;
    GameObject* go = Scene::Current().Instantiate(*poolPattern, parent, /*active=*/false);
    auto* m = PoolMember::Of(go);
    if (!m) m = go->AddComponent<PoolMember>();
    m->myPool = this;
    m->inPool = false;
    // Read before a caller can rescale the copy; StartClean puts this value back on reuse.
    m->templateScale = go->transform().localScale();
    made_.emplace_back(go);
    return go;
}

GameObject* PoolTemplate::GetPool(Transform* parent) {
    while (!inactive.empty()) {
        Handle<GameObject> h = inactive.back();
        inactive.pop_back();
        GameObject* go = h.get();
        // A copy destroyed while waiting is dropped here and the next one tried. The parent
        // matters only once the stack runs out: a reused copy stays where it hangs.
        if (!go || go->isDestroyPending()) continue;
        if (auto* m = PoolMember::Of(go)) m->inPool = false;
        PoolMember::StartClean(go);
        return go;
    }
    return MakeCopy(parent);
}

void PoolTemplate::Despawn(GameObject* obj) {
    if (!obj) return;
    auto* m = PoolMember::Of(obj);
    obj->SetActive(false);
    // Tested after SetActive, so a waiting copy that was shown gets hidden again, and a nested
    // Despawn set off by the hiding does not lead to a second push.
    if (m && m->inPool) return;
    if (m) m->inPool = true;
    inactive.emplace_back(obj);
}

void PoolTemplate::CreateReadyPool(int count, Transform* parent) {
    for (int i = 0; i < count; ++i) {
        // Made without a parent, so templateScale is recorded before the copy is attached.
        GameObject* go = MakeCopy(nullptr);
        if (!go) return;
        if (parent) go->transform().SetParent(parent, true);
        PoolMember::Of(go)->inPool = true;
        inactive.emplace_back(go);
    }
}

void PoolTemplate::ClearAndDestroy(float percent) {
    PruneDead();
    // NaN and both infinities count as 0, so nothing is destroyed for them.
    float c = std::isfinite(percent) ? Mathf::Clamp(percent, 0.0f, 100.0f) : 0.0f;
    // Rounded down: 50 percent of 5 waiting copies gives 2.
    int n = static_cast<int>(std::floor(static_cast<double>(c) / 100.0 * static_cast<double>(inactive.size())));
    std::vector<Handle<GameObject>> kept;
    kept.reserve(inactive.size());
    while (!inactive.empty()) {
        Handle<GameObject> h = inactive.back();
        inactive.pop_back();
        GameObject* go = h.get();
        if (!go || go->isDestroyPending()) continue;
        // A listed copy that is active is kept and does not use up the quota.
        if (n > 0 && !go->activeSelf()) {
            --n;
            Scene::Current().Destroy(go);
            continue;
        }
        kept.push_back(h);
    }
    inactive = std::move(kept);
}

int PoolTemplate::Count() {
    PruneDead();
    return static_cast<int>(inactive.size());
}

void PoolTemplate::PruneDead() {
    std::erase_if(inactive, [](const Handle<GameObject>& h) { return !h || h->isDestroyPending(); });
}

PoolTemplate::Stats PoolTemplate::GetStats() {
    // A copy destroyed since (released, or gone with what it was laid on) is no longer one.
    std::erase_if(made_, [](const Handle<GameObject>& h) { return !h || h->isDestroyPending(); });
    Stats s;
    s.created = static_cast<int>(made_.size());
    s.waiting = Count();
    for (auto& h : made_) {
        GameObject* go = h.get();
        if (!go || go->isDestroyPending()) continue;
        auto* m = PoolMember::Of(go);
        if (!m || !m->inPool) ++s.active;
    }
    return s;
}

std::vector<eng::Handle<eng::GameObject>> PoolTemplate::OutCopies() {
    PruneDead();
    std::vector<eng::Handle<eng::GameObject>> out;
    for (auto& h : made_) {
        // PruneDead cleans only inactive, so made_ can still hold dead handles here.
        if (!h) continue;
        auto* m = PoolMember::Of(h.get());
        if (m && !m->inPool) out.push_back(h);
    }
    return out;
}
