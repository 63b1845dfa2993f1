#pragma once
// The dancing dragon: out of a portal at the first point of a drawn path it flies the path at
// constant speed with snow falling round it, its long body trailing its head, and 4 to 5 s
// after it came it fades out and is gone. It deals no damage; its collider goes off when the
// path ends. Pooled: at the end of its act, and when the map is cleared, it goes back to its
// pool, and a copy taken again gets its collider and its colours back.
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

class DragonDance : public eng::Component {
public:
    static constexpr std::string_view kKind = "DragonDance";
    static constexpr float kPortalSeconds = 2.8f;
    static constexpr float kFadeSeconds = 0.3f;

    float speed = 30;
    std::vector<eng::ParticleSystem*> snowEf;
    std::vector<eng::SpriteRenderer*> dragonSprite;
    eng::Handle<eng::GameObject> portal;
    eng::Transform* head = nullptr;
    // Whether the path tween reached its last point (tests read it).
    bool pathEnded = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void LoadPath(const std::vector<eng::Vec2>& path);
    void ShowSnow();
    void HideSnow();
    void CreatePortal(eng::Vec2 point, eng::Vec2 direction);
    void DestroyThis();

private:
    eng::Routine DisablePortalAuto();
    eng::Routine LeaveByPortal();
    void Subscribe();
    uint64_t clearListener_ = 0;
    bool subscribed_ = false;
    bool out_ = false;
    eng::Vec2 lastPos_{};
};
