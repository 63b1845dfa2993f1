#pragma once
// Darts and shurikens that stick in what they hit ride along with it. What they stick in can
// go back to its pool (a broken block, a creature's part): the stuck shots must go back to
// theirs then, not sleep under it and wake up stuck to the next thing the pool hands out.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider2d.hpp"

// Sits on whatever holds stuck shots and returns them when it is switched off.
class Titanv2StuckHost : public eng::Component {
public:
    void Add(eng::GameObject* shot);
    void OnDisable() override;
    // The shots still lodged here (for tests and the pools' tally).
    int Count() const;

private:
    bool Holds(const eng::GameObject* shot) const;
    std::vector<eng::Handle<eng::GameObject>> shots_;
};

namespace Titanv2StuckShot {
// Lodges shot in the object of col: under a block's holder of attached objects, else beside
// the collider (under its parent). Returns false when there is nothing to stick to.
bool Lodge(eng::GameObject* shot, eng::Collider2D* col);
// Out of any host, back under the pools' holder of skill objects.
void Free(eng::GameObject* shot);
}  // namespace Titanv2StuckShot
