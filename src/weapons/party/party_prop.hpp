#pragma once
// What the firework box and the loudspeaker share: a damageable prop dropped in the city that
// fire destroys almost at once, and that the block placing mode tints and drags like a bomb.
#include "engine/core/math.hpp"
#include "world/interfaces/i_clickable_to_move_block.hpp"
#include "world/interfaces/i_explode_obj.hpp"
#include "world/obj_base.hpp"

class PartyProp : public ObjBase, public IExplodeObj, public IClickableToMoveBlock {
public:
    // A fire tick takes this share of the full health, whatever its own amount.
    static constexpr float kFireShareMin = 0.7f;
    static constexpr float kFireShareMax = 1.05f;
    static inline eng::Color colorBeforeSelecting = eng::Color::white();

    void IDamageByFire(float damage) override;
    void IOnSelecting() override;
    void IOnDraging(eng::Vec2 deltaPos) override;
    void IOnEndSelecting() override;

protected:
    // The effect FireWork::GetRandomExplodeEffect at this prop with the given scale.
    void FireworkBurstEffect(float scale);
};
