#pragma once
// What the summoned creatures share: positions in the plane, sounds and pooled effects by id,
// the view at its start-up size, rays that never see the caster itself, and the local turn that
// points a part at a world point whatever its parents' tilt and mirroring.
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/render/particle_system.hpp"
#include "frame/audio_enum.hpp"
#include "frame/pool_ids.hpp"

// The city's blocks rest as bodies a moving kinematic trigger never meets, so a mouth or a
// head asks the world each physics step what lies inside its circle and treats each collider
// it had not seen there as one that came in (a real trigger enter is the same entry).
class OverlapEntries {
public:
    // Colliders inside the circle collider now that were not inside at the last call; those
    // under `skip` (the creature itself) are never reported.
    std::vector<eng::Collider2D*> Step(const eng::Collider2D* circle, const eng::Transform* skip);
    // True the first time this collider is seen inside (so both paths report it once).
    bool Enter(eng::Collider2D* c);
    void Clear() { inside_.clear(); }

private:
    std::vector<eng::Handle<eng::Collider2D>> inside_;
};

class SummonedKit {
public:
    static eng::Vec2 Pos2(const eng::Transform* t);
    static void Play(audioEnum id, float delay = 0);
    static eng::GameObject* Effect(PrefabsEffectName id, eng::Vec2 at, eng::Quat rot = eng::Quat(0, 0, 0, 0));
    // The view's left, right and top at the camera's start-up size (a 60 by 34 view round the
    // origin when there is no camera rig).
    static eng::Vec2 ViewLeft();
    static eng::Vec2 ViewRight();
    static eng::Vec2 ViewTop();
    static int LayerMaskOf(std::string_view layerName);
    // The first hit along the ray whose collider is not under `self` (nor under `alsoSkip`).
    static eng::RaycastHit2D RaycastExcluding(eng::Vec2 origin, eng::Vec2 dir, float distance, int mask,
                                              const eng::Transform* self, const eng::Transform* alsoSkip = nullptr);
    static bool IsUnder(const eng::Transform* t, const eng::Transform* root);
    // The local z angle (degrees) that turns `axis` so its x axis points at the world point.
    static float LocalAimAngle(const eng::Transform* axis, eng::Vec2 worldTarget);
    static eng::ParticleSystem* ParticlesOf(eng::Transform* root, std::string_view child);
    static void PlayFx(eng::ParticleSystem* ps);
    static void StopFx(eng::ParticleSystem* ps, bool clear = false);
    // The object a pool gave out that this node belongs to: the node itself or the nearest
    // parent a pool made (a child of a pooled bomb answers with the bomb).
    static eng::GameObject* PooledRoot(eng::GameObject* go);
};
