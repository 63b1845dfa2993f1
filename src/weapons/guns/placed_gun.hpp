#pragma once
// The turret the placed guns share: put in the city by a drag, it faces the world origin until
// the finger turns it, and fires along its right axis only once the finger has let go. It has
// no health and never leaves by itself; a pool clear takes it back.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class PlacedGun : public eng::Component {
public:
    bool activeShooting() const { return activeShooting_; }
    void setActiveShooting(bool on) { activeShooting_ = on; }

    // Faces the world origin (the middle of every built-in city).
    void LookAtCenter();
    // Faces the finger's world point, as the aiming drag moves it.
    void LookAtMousePosition();
    void LookAt(eng::Vec2 worldPoint);
    // The firing direction.
    eng::Vec2 Right() const;

    // A gun taken from the pool waits for its release, facing the middle.
    void OnEnable() override;

protected:
    // Per-gun part of the enable step (countdowns), run before the turn to the middle.
    virtual void OnGunEnable() {}

private:
    bool activeShooting_ = false;
};
