#include "physics_fixture.hpp"

#include "engine/physics/buoyancy_effector2d.hpp"
#include "engine/physics/point_effector2d.hpp"

namespace eng::test {

TEST_F(PhysicsTest, LightBoxFloatsAtTheSurfaceAndAPointEffectorPulls) {
    GameObject* water = Box("water", {0, -5}, {20, 10}, false);  // surface at y = 0
    water->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* b = water->AddComponent<BuoyancyEffector2D>();
    b->surfaceLevel = 5;
    b->density = 2;
    b->linearDrag = 8;  // damped enough to settle within the run
    GameObject* box = Box("box", {0, 2}, {1, 1}, true);
    box->GetComponent<Rigidbody2D>()->setUseAutoMass(true);  // density 1: half as dense as the water
    Step(400);
    // Floats with half its height under water.
    EXPECT_NEAR(box->transform().position().y, 0.0f, 0.1f);

    GameObject* hole = Box("hole", {30, 0}, {10, 10}, false);
    hole->GetComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* pull = hole->AddComponent<PointEffector2D>();
    pull->forceMagnitude = -50;
    GameObject* ball = Ball("ball", {33, 0}, 0.3f);
    ball->GetComponent<Rigidbody2D>()->setGravityScale(0);
    Step(10);
    EXPECT_LT(ball->GetComponent<Rigidbody2D>()->velocity().x, -1.0f);
}

}  // namespace eng::test
