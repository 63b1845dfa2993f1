/*
 * Checks that a move tween on a kinematic body travels with the physics steps and ends with body
 * and transform on the target.
 */
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/tween/body_tweens.hpp"
#include "tween_fixture.hpp"

using namespace eng;

TEST_F(TweenFixture, KinematicBodyMovesThroughThePhysicsStep) {
    GameObject* go = scene.CreateGameObject("plant");
    go->transform().setPosition({2, -5, 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Kinematic);
    go->AddComponent<BoxCollider2D>()->setSize({1, 1});
    Frames(1);
    Tween rise = DOMoveY(rb, 1, 1).SetEase(Ease::Linear);
    Frames(30);
    // Halfway from -5 to 1 is -2; at 0.1 units a frame, the tolerance leaves room for a body
    // trailing by a step.
    EXPECT_NEAR(rb->position().y, -2, 0.25f);
    EXPECT_EQ(rb->position().x, 2.0f);
    Frames(35);  // the last MovePosition lands on the next physics step
    EXPECT_FALSE(rise.IsActive());
    EXPECT_NEAR(rb->position().y, 1, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 1, 1e-4f);
}
