#pragma once
// A pair of portals, one way: whatever enters the second port leaves by the first with its
// velocity, its offset from the entry mirrored through the exit, so it comes out on the far
// side moving on. Nothing goes back the other way. Gates stay until the map is reset.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/particle_system.hpp"

class TeleportSuck : public eng::Component {
public:
    eng::Handle<eng::Transform> portIn;   // where objects enter
    eng::Handle<eng::Transform> portOut;  // where they leave

    void SetPortInOut(eng::Transform* exitPort, eng::Transform* entryPort);
    eng::Vec2 GetPortOut() const;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // The exit point of an object at `objectPos`: the exit plus the object's offset from the
    // entry, mirrored.
    static eng::Vec2 ExitPoint(eng::Vec2 entry, eng::Vec2 exit, eng::Vec2 objectPos);
    // Moves the object to the exit port (and frees a block of its joints), unless it is
    // tagged not to. True when it moved.
    bool Teleport(eng::Collider2D* other);

    // The entry's suction lets what this gate has just put out get on its way: ports placed
    // close together would otherwise pull it straight back in, round and round.
    static constexpr float kLeftAloneSeconds = 1.0f;
    bool JustLeft(const eng::GameObject* go);
    void ForgetExits() { exits_.clear(); }

private:
    struct Exit {
        eng::Handle<eng::GameObject> object;
        float time;
    };
    std::vector<Exit> exits_;
};

class TeleportGate : public eng::Component {
public:
    static constexpr float kPortStartScale = 0.4f;
    static constexpr float kPortOpenScale = 1.5f;
    static constexpr float kOpenSeconds = 2.0f;
    static constexpr float kActiveAfter = 0.4f;
    static constexpr float kCloseSeconds = 0.5f;

    eng::Handle<eng::Transform> portIn, portInEffect, portOut, portOutEffect;
    eng::Handle<eng::ParticleSystem> remainLighting1, remainLighting2;
    eng::Handle<eng::Collider2D> TeleportSuckCl2, magnetCl2;

    void Awake() override;
    void OnDisable() override;

    void SetStart();
    void SetPortIn(eng::Vec2 p);
    void SetPortOut(eng::Vec2 p);
    void OpenGate();
    void ClosePortIn(std::function<void()> onDone);
    void CleanPortIn();
    bool isOpen() const { return open_; }

private:
    eng::Routine OpenGateAuto();
    void SetTriggers(bool on);
    bool open_ = false;
};
