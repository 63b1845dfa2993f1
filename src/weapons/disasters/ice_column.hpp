#pragma once
// An ice spike that rams up out of the ground under the touch, stands a moment, shivers and
// shatters. The column holds a few prepared spikes; each take raises one of them.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody2d.hpp"

class IceColumn : public eng::Component {
public:
    static constexpr float timeIceRise = 0.12f;
    static constexpr float kMinScale = 2, kMaxScale = 4.2f;
    static constexpr float kStandMin = 2, kStandMax = 3;
    static constexpr float kShiverSeconds = 0.01f;
    static inline int iceColumnIndex = 0;

    std::vector<eng::Handle<eng::Rigidbody2D>> fewIceRb2;
    std::vector<eng::Vec3> fewIceOriginalPos;
    eng::Handle<eng::Rigidbody2D> iceActive;

    void Awake() override;
    void OnDisable() override;

    // Raises one spike picked at random.
    void RiseUp();
    void IceSparkEffect(eng::Vec2 at);

    // Spikes of this column showing now.
    int shownSpikes() const;

private:
    void Shiver(eng::Transform* spike, int step);
    eng::Vec2 Base() const;
};
