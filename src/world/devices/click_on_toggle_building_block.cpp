/*
 * Update filters the touches and hands the world point to ClickOnBuilding, which does the search
 * and can also be called directly.
 */
#include "world/devices/click_on_toggle_building_block.hpp"

#include "engine/core/layers.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics2d.hpp"
#include "frame/in_game_display.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "world/interfaces/i_clickable_to_turn_on_block.hpp"

using namespace eng;

void ClickOnToggleBuildingBlock::Awake() { mechanicLayer = Layers::GetMask(TagAndLayer::buildingIronLayerMask); }

void ClickOnToggleBuildingBlock::Update() {
    // The count is checked before touch 0 is read.
    if (!InGameDisplay::isCloseAllTag || Input::touchCount() != 1) return;
    if (Input::GetTouch(0).phase != TouchPhase::Began || TolveFunction::isClickInUI()) return;
    ClickOnBuilding(TolveFunction::GetMousePosInWorld());
}

bool ClickOnToggleBuildingBlock::ClickOnBuilding(Vec2 p) {
    cl2Click = Physics2D::OverlapCircleAll(p, kTapRadius, mechanicLayer);
    for (Collider2D* c : cl2Click)
        if (auto* d = c->gameObject()->GetComponent<IClickableToTurnOnBlock>()) {
            d->ClickOn();
            return true;
        }
    return false;
}
