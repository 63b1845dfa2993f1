/*
 * A box of stateless helpers for gameplay code: finding nodes by name, random draws, points on
 * aimed lines, rotations, fades, and settings for audio and particles. The name searches share one
 * breadth-first walk, and the particle helpers share one depth-first walk that skips hidden
 * children. Most helpers accept a null node or component and then do nothing or return an empty
 * result.
 */
#include "frame/tolve_function.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/tween/sprite_tweens.hpp"

using namespace eng;

namespace {
// Visits the start node, then its children, then their children, until a visit returns false. A
// match near the top therefore wins over a deeper one, even if the deeper one sits under an
// earlier sibling.
template <class F>
void BreadthFirst(Transform* node, F&& visit) {
    if (!node) return;
    // A list read from the front, kept between calls: every block's wake-up looks up several
    // children by name, and a city wakes thousands at once. A visit that searches again (none
    // does today) gets a list of its own.
    static thread_local std::vector<Transform*> kept;
    static thread_local bool inUse = false;
    std::vector<Transform*> own;
    std::vector<Transform*>& queue = inUse ? own : kept;
    // Remembers whether this walk took the shared list, and gives it back on every way out. It
    // must be built before inUse is set below, or no walk would ever count as the owner. A nested
    // walk leaves the flag alone, since the outer one is still reading.
    struct Hold {
        bool& flag;
        const bool mine;
        ~Hold() {
            if (mine) flag = false;
        }
    } hold{inUse, !inUse};
    inUse = true;
    queue.clear();
    queue.push_back(node);
    // Goes by index because push_back may move the list's storage, which would break an iterator.
    for (size_t head = 0; head < queue.size(); ++head) {
        Transform* t = queue[head];
        if (!visit(t)) return;
        for (Transform* c : t->children()) queue.push_back(c);
    }
}

Vec2 FiniteOr(Vec2 p, Vec2 fallback) { return Mathf::IsFinite(p) ? p : fallback; }
}  // namespace

// The start node is tested too, so the result can be the node itself.
Transform* TolveFunction::FindFirstChildWithName(Transform* node, std::string_view name) {
    Transform* found = nullptr;
    BreadthFirst(node, [&](Transform* t) {
        if (t->gameObject()->name() == name) found = t;
        return !found;
    });
    return found;
}

// Finds several names in one walk. The caller's array needs room for one pointer per name; each
// slot is cleared first, so names not found, or a null node, leave null.
void TolveFunction::FindFirstChildrenWithNames(Transform* node, std::initializer_list<std::string_view> names,
                                               Transform** out) {
    size_t missing = names.size();
    for (size_t i = 0; i < names.size(); ++i) out[i] = nullptr;
    BreadthFirst(node, [&](Transform* t) {
        const std::string& name = t->gameObject()->name();
        size_t i = 0;
        for (std::string_view wanted : names) {
            // A filled slot is skipped, which keeps the first match and counts each slot as found
            // only once. If a name is listed twice, one node fills both slots.
            if (!out[i] && name == wanted) {
                out[i] = t;
                --missing;
            }
            ++i;
        }
        return missing > 0;
    });
}

std::vector<Transform*> TolveFunction::FindAllChildrenWithName(Transform* node, std::string_view name) {
    std::vector<Transform*> out;
    BreadthFirst(node, [&](Transform* t) {
        if (t->gameObject()->name() == name) out.push_back(t);
        return true;
    });
    return out;
}

Transform* TolveFunction::GetBigestParent(Transform* node) { return node ? node->root() : nullptr; }

bool TolveFunction::GetRandom(int percent) { return Random::Range(0, 100) < percent; }

bool TolveFunction::GetRandom(float percent) {
    if (!(percent >= 0.0f && percent <= 100.0f)) return false;  // also refuses NaN
    return Random::value() < percent / 100.0f;
}

Vec2 TolveFunction::GetRandomVector2(float min, float max) {
    float x = Random::Range(min, max);
    float y = Random::Range(min, max);
    return {x, y};
}

bool TolveFunction::TrueOrFasle() { return Random::Range(0, 2) == 0; }

int TolveFunction::RandomNegativeOrPositiveNumber() { return Random::Range(0, 2) == 1 ? -1 : 1; }

// Aimed lines come from the player's drag points, so any line can arrive; a non-finite spawn
// point would reach the physics world.
Vec2 TolveFunction::GetSpawnPosBaseXPos(Vec2 a, Vec2 b, float x) {
    // For the line through (0, 0) and (4, 2), x = 6 gives a slope of 0.5 and the point (6, 3). A
    // nearly vertical line has no usable slope, so a's height is kept.
    float dx = a.x - b.x;
    if (std::fabs(dx) < kDegenerateSlopeEpsilon) return FiniteOr({x, a.y}, a);
    float m = (a.y - b.y) / dx;
    return FiniteOr({x, m * x + (a.y - a.x * m)}, a);
}

Vec2 TolveFunction::GetSpawnPosBaseYPos(Vec2 a, Vec2 b, float y) {
    float dx = a.x - b.x;
    if (std::fabs(dx) < kDegenerateSlopeEpsilon) return FiniteOr({a.x, y}, a);
    float m = (a.y - b.y) / dx;
    // A nearly level line would mean dividing by almost zero, so a's x is kept with the wanted y.
    if (std::fabs(m) < kDegenerateSlopeEpsilon) return FiniteOr({a.x, y}, a);
    return FiniteOr({(y - (a.y - a.x * m)) / m, y}, a);
}

// Only the angle of d counts, not its length: (0, 1) gives 90 degrees, and a zero vector gives 0.
Quat TolveFunction::GetQuaternionFromDirection(Vec2 d) {
    return Quat::AngleAxis(std::atan2(d.y, d.x) * 57.29578f, Vec3{0, 0, 1});
}

Quat TolveFunction::DirectionToQuaternion(Vec2 d) { return Quat::Euler(0, 0, std::atan2(d.y, d.x) * 57.29578f); }

Vec2 TolveFunction::MoveTowardByDistance(Vec2 from, Vec2 to, float distance) {
    Vec2 gap = to - from;
    float len = gap.magnitude();
    if (len <= kMoveTowardMinGap) return from;
    // Never steps past the target: from (0, 0) to (3, 4), a distance of 2 gives (1.2, 1.6) and a
    // distance of 10 lands on (3, 4).
    float step = std::fmin(distance, len);
    return from + gap * (step / len);
}

SpritePtr TolveFunction::LoadSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    return Resources::LoadSprite(path);
}

Color TolveFunction::FadeColor(Color c, float alpha) {
    c.a = alpha;
    return c;
}

void TolveFunction::FadeSprite(SpriteRenderer* sr, float alpha, float duration, Ease ease) {
    if (!sr) return;
    // A zero duration sets the alpha at once, without a tween, and ease plays no part.
    if (duration != 0) {
        DOFade(sr, alpha, duration).SetEase(ease);
        return;
    }
    sr->setColor(FadeColor(sr->color(), alpha));
}

void TolveFunction::CopyAudioSourceSettings(const AudioSource* source, AudioSource* target) {
    if (!source || !target || source == target) return;
    target->clip = source->clip;
    target->setVolume(source->volume());
    target->pitch = source->pitch;
    target->loop = source->loop;
    target->playOnAwake = source->playOnAwake;
}

namespace {
// The node's own systems, then depth first through children that are shown.
template <class F>
void ForEachShownParticleSystem(Transform* node, F&& f) {
    // The start node's own shown state is not checked, only its children's. A hidden child takes
    // its whole branch out of the walk.
    if (!node) return;
    for (ParticleSystem* ps : node->gameObject()->GetComponents<ParticleSystem>()) f(ps);
    for (Transform* c : node->children())
        if (c->gameObject()->activeSelf()) ForEachShownParticleSystem(c, f);
}
}  // namespace

float TolveFunction::GetParticleLongestLifeTime(Transform* node) {
    float longest = 0;
    ForEachShownParticleSystem(node, [&](ParticleSystem* ps) { longest = std::max(longest, ps->main.startLifetime.maxValue()); });
    return longest;
}

// Returns the same figure as GetParticleLongestLifeTime, but logs an error when no system was
// found. The flag is needed because a longest time of 0 can also come from a real system.
float TolveFunction::GetMaxLifeTimeParticle(Transform* node) {
    bool any = false;
    float longest = 0;
    ForEachShownParticleSystem(node, [&](ParticleSystem* ps) {
        any = true;
        longest = std::max(longest, ps->main.startLifetime.maxValue());
    });
    if (!any) Log::Error("GetMaxLifeTimeParticle: " + std::string(node ? node->gameObject()->name() : "(none)") + " holds no particle system");
    return longest;
}

float TolveFunction::GetParticleChildrenFromStartToDead(Transform* node) {
    float longest = 0;
    ForEachShownParticleSystem(node, [&](ParticleSystem* ps) {
        // Added up per system, since a particle born at the end of the duration still lives its
        // full lifetime. Systems of 2 + 1.5 and 5 + 0.5 seconds give 5.5.
        longest = std::max(longest, ps->main.startLifetime.maxValue() + ps->main.duration);
    });
    return longest;
}

// Replaces the whole start colour, alpha included; systems under hidden children keep theirs.
void TolveFunction::ChangerParticlesColor(Transform* node, Color color) {
    ForEachShownParticleSystem(node, [&](ParticleSystem* ps) { ps->main.startColor = MinMaxGradient(color); });
}
