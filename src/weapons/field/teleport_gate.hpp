#pragma once
// A pair of portals: whatever enters one leaves the other with its velocity, its offset from
// the entry mirrored through the exit, so it comes out on the far side moving on. Gates stay
// until the map is reset. An object that has just come out of a gate is left alone by every
// gate for a short guard time, so two ports within reach of each other cannot pass it back
// and forth for ever.
#include <functional>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/render/particle_system.hpp"

class TeleportSuck : public eng::Component {
public:
    static constexpr float kGuardSeconds = 0.5f;

    eng::Handle<eng::Transform> portIn;   // where objects enter
    eng::Handle<eng::Transform> portOut;  // where they leave

    void SetPortInOut(eng::Transform* exitPort, eng::Transform* entryPort);
    eng::Vec2 GetPortOut() const;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    // The exit point of an object at `objectPos`: the exit plus the object's offset from the
    // entry, mirrored.
    static eng::Vec2 ExitPoint(eng::Vec2 entry, eng::Vec2 exit, eng::Vec2 objectPos);
    // Moves the object to the other port (and frees a block of its joints), unless it is
    // tagged not to, or came out of a gate within the guard time. True when it moved.
    bool Teleport(eng::Collider2D* other);

    // Every gate's recent exits (class-wide: the guard holds across gates).
    static bool IsGuarded(const eng::GameObject* go);
    static void ClearGuards() { recentExits_.clear(); }

private:
    struct Exit {
        eng::Handle<eng::GameObject> object;
        float time;
    };
    static inline std::vector<Exit> recentExits_;
    static void Remember(eng::GameObject* go);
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
    // The trigger on the first port, sending objects the other way.
    eng::Handle<eng::Collider2D> returnSuckCl2;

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
