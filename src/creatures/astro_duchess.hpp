#pragma once
// The piloted chaos duchess: the flying toilet's twin with a chaos hole in place of beams.
// While the attack stick is held a red hole opens (its two body colliders off) and swallows
// what it pulls in; when the stick is let go, what it holds is thrown out along the last aim.
// Leaving, shorting out or a map clear gives back whatever it still holds.
#include <array>

#include "creatures/astro_flyer_base.hpp"
#include "engine/physics/collider2d.hpp"

class BlackHoleSuck;

class AstroDuchess : public AstroFlyerBase {
public:
    static constexpr std::string_view kKind = "AstroDuchess";
    static constexpr float kHandBehind = 6;
    static constexpr float kReleaseSoundAfter = 1;

    eng::Transform *handMove2 = nullptr, *handMove3 = nullptr;
    eng::Vec3 handMove3BaseHandMove2{};
    eng::ParticleSystem *redForce1 = nullptr, *redForce2 = nullptr, *redChao = nullptr;
    eng::Transform* redHole = nullptr;
    std::array<eng::Collider2D*, 2> bodyCl2{};
    eng::Handle<BlackHoleSuck> suck;
    bool attackInLastFrame = false;
    eng::Vec2 attackDirectionInLastFrame{};
    float turnOnChaosTime = 0;
    int releases = 0;

    void Awake() override;
    void TurnOnChaoMode();
    void TurnOfChaoMode();

protected:
    std::string_view Kind() const override { return kKind; }
    audioEnum VoiceSound() const override { return audioEnum::AstroDuchessVoice; }
    bool VoiceStopsWhenBroken() const override { return false; }
    void AttackWithJoystick() override;
    void ReleaseHeld() override;
};
