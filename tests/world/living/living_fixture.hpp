#pragma once
// The map fixture with people, cages, cars and devices: their templates and the device tap.
#include "../map/map_fixture.hpp"

#include "engine/core/layers.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/constant_force2d.hpp"
#include "engine/physics/hinge_joint2d.hpp"
#include "engine/input/input.hpp"
#include "frame/tolve_function.hpp"
#include "world/devices/click_on_toggle_building_block.hpp"
#include "world/human/human_control.hpp"
#include "world/human/human_in_chair.hpp"
#include "world/human/human_part.hpp"
#include "world/human/human_templates.hpp"

struct LivingFixture : MapFixture {
    void SetUp() override {
        MapFixture::SetUp();
        static bool registered = false;
        if (!registered) {
            registered = true;
            HumanTemplates::Register();
        }
    }
    // A walking person whose feet stand on the floor at y.
    HumanControl* Person(eng::Vec2 floor, eng::Transform* parent = nullptr) {
        eng::GameObject* go = scene.Instantiate(*eng::Resources::LoadPrefab("Human/Person"), parent);
        go->transform().setPosition({floor.x, floor.y + HumanTemplates::StandHeight(), 0});
        return go->GetComponent<HumanControl>();
    }
    static float X(HumanControl* h) { return h->transform()->position().x; }
};
