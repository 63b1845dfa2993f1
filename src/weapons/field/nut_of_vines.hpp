#pragma once
// The picture of a vine nut planted on a block, with randomised roots. It rides on its block
// and goes back to its pool with it.
#include <vector>

#include "engine/core/game_object.hpp"

class NutOfVines : public eng::Component {
public:
    static constexpr float kRootScaleMin = 0.9f;
    static constexpr float kRootScaleMax = 1.75f;

    std::vector<eng::Handle<eng::Transform>> roots;

    void Awake() override;
    void RootSpearAround();
};
