/*
 * A gate wires its child objects together on waking, then goes through a fixed order of calls:
 * SetStart, SetPortIn, SetPortOut, OpenGate. Opening grows the port effects and, after a short
 * wait, enables two triggers: a field that draws things in and a TeleportSuck that moves whatever
 * touches it. TeleportSuck remembers what it has just moved, and the field asks it which objects
 * to leave alone.
 */
#include "weapons/field/teleport_gate.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "frame/audio.hpp"
#include "frame/tag_and_layer.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/field/pull_field.hpp"
#include "weapons/weapon_stats.hpp"
#include "world/block_base.hpp"
#include "world/interfaces/i_teleportable.hpp"

using namespace eng;

namespace {
Vec2 Pos2(const Transform* t) {
    const Vec3 p = t->position();
    return {p.x, p.y};
}
Transform* Child(Transform* root, const char* name) { return TolveFunction::FindFirstChildWithName(root, name); }
}  // namespace

// ---------------- the suction trigger ----------------

void TeleportSuck::SetPortInOut(Transform* exitPort, Transform* entryPort) {
    // The exit comes first in the argument list; swapping the two reverses the direction of
    // travel.
    portOut = exitPort;
    portIn = entryPort;
}

Vec2 TeleportSuck::GetPortOut() const { return portOut ? Pos2(portOut.get()) : Vec2{}; }

// With the entry at (10, 0), the exit at (0, 0) and an object at (12, 1), the result is (-2, -1):
// right of the entry becomes left of the exit, and above becomes below.
Vec2 TeleportSuck::ExitPoint(Vec2 entry, Vec2 exit, Vec2 objectPos) { return exit + (entry - objectPos); }

bool TeleportSuck::JustLeft(const GameObject* go) {
    const float now = Time::time();
    // Each query also drops records whose object is gone or that are a full second old, which
    // keeps the list short without a separate clean-up.
    std::erase_if(exits_, [now](const Exit& e) { return !e.object || now - e.time >= kLeftAloneSeconds; });
    return std::any_of(exits_.begin(), exits_.end(), [go](const Exit& e) { return e.object.get() == go; });
}

void TeleportSuck::OnTriggerEnter2D(Collider2D* other) { Teleport(other); }

bool TeleportSuck::Teleport(Collider2D* other) {
    if (!other || !portIn || !portOut) return false;
    GameObject* go = other->gameObject();
    if (go->CompareTag(TagAndLayer::notTeleportTag)) return false;
    const Vec2 t = ExitPoint(Pos2(portIn.get()), Pos2(portOut.get()), Pos2(other->transform()));
    // Free first: a block still welded would drag its partners (or be dragged back) across.
    if (BlockBase* b = go->GetComponent<BlockBase>()) {
        b->BreakFixedJointAttachToThis();
        b->BreakThisFixedJoint();
    }
    // An older record of the same object is replaced, so each object has one entry and its second
    // starts afresh. The record is made before the move, so the field already passes the object
    // over when it appears at the exit.
    std::erase_if(exits_, [go](const Exit& e) { return e.object.get() == go; });
    exits_.push_back({Handle<GameObject>(go), Time::time()});
    WeaponStats::RecordTeleport();
    // A teleportable object carries out its own move; anything else is simply placed there, with z
    // set to 0.
    if (ITeleportable* tp = go->GetComponent<ITeleportable>()) tp->ITeleport(t);
    else other->transform()->setPosition({t.x, t.y, 0});
    return true;
}

// ---------------- the gate ----------------

void TeleportGate::Awake() {
    Transform* root = transform();
    portIn = Child(root, "portIn");
    portInEffect = Child(root, "portInEffect");
    portOut = Child(root, "portOut");
    portOutEffect = Child(root, "portOutEffect");
    if (Transform* t = Child(root, "remainLighting1")) remainLighting1 = t->gameObject()->GetComponent<ParticleSystem>();
    if (Transform* t = Child(root, "remainLighting2")) remainLighting2 = t->gameObject()->GetComponent<ParticleSystem>();
    if (Transform* t = Child(root, "TeleportSuck")) {
        TeleportSuckCl2 = t->gameObject()->GetComponent<Collider2D>();
        // The names cross over here: the gate's portIn is handed over as the exit and its portOut
        // as the entry. Objects therefore go in at the gate's portOut and come out at its portIn.
        if (auto* s = t->gameObject()->GetComponent<TeleportSuck>()) s->SetPortInOut(portIn.get(), portOut.get());
    }
    if (Transform* t = Child(root, "magnet")) {
        magnetCl2 = t->gameObject()->GetComponent<Collider2D>();
        TeleportSuck* suck = nullptr;
        if (Transform* s = Child(root, "TeleportSuck")) suck = s->gameObject()->GetComponent<TeleportSuck>();
        if (auto* pull = t->gameObject()->GetComponent<PullField2D>(); pull && suck) {
            Handle<TeleportSuck> h(suck);
            // The field keeps this function for as long as it exists, so it holds a handle, and
            // once the suction trigger is gone no collider is passed over.
            pull->leaveAlone = [h](Collider2D* c) { return h && c && h->JustLeft(c->gameObject()); };
        }
    }
}

void TeleportGate::OnDisable() {
    open_ = false;
    for (Transform* e : {portInEffect.get(), portOutEffect.get()})
        if (e) Tweens::Kill(e);
}

void TeleportGate::SetTriggers(bool on) {
    for (Collider2D* c : {TeleportSuckCl2.get(), magnetCl2.get()})
        if (c) c->setEnabled(on);
}

void TeleportGate::SetStart() {
    open_ = false;
    // An opening still waiting would otherwise enable the triggers after this reset. The exits are
    // forgotten too, so the field does not pass over objects because of the gate's earlier use.
    StopAllRoutines();
    if (TeleportSuckCl2)
        if (auto* s = TeleportSuckCl2->gameObject()->GetComponent<TeleportSuck>()) s->ForgetExits();
    for (Transform* p : {portIn.get(), portOut.get()})
        if (p) p->gameObject()->SetActive(false);
    for (ParticleSystem* ps : {remainLighting1.get(), remainLighting2.get()})
        if (ps) ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    SetTriggers(false);
}

void TeleportGate::SetPortIn(Vec2 p) {
    // This moves the whole gate, and the second port is a child of it. SetPortOut must therefore
    // come afterwards, or the second port is shifted away from its point.
    transform()->setPosition({p.x, p.y, 0});
    if (portIn) portIn->gameObject()->SetActive(true);
    if (portInEffect) {
        Tweens::Kill(portInEffect.get());
        portInEffect->setLocalScale({kPortStartScale, kPortStartScale, kPortStartScale});
    }
}

void TeleportGate::SetPortOut(Vec2 p) {
    if (!portOut) return;
    portOut->setPosition({p.x, p.y, 0});
    portOut->gameObject()->SetActive(true);
    if (portOutEffect) {
        Tweens::Kill(portOutEffect.get());
        portOutEffect->setLocalScale({kPortStartScale, kPortStartScale, kPortStartScale});
    }
}

void TeleportGate::OpenGate() {
    if (Audio* audio = Audio::instance()) audio->PlaySound(audioEnum::TeleportGate, 0);
    StartRoutine(OpenGateAuto());
}

Routine TeleportGate::OpenGateAuto() {
    for (Transform* e : {portInEffect.get(), portOutEffect.get()})
        if (e) DOScale(e, kPortOpenScale, kOpenSeconds).SetEase(Ease::OutQuint);
    for (ParticleSystem* ps : {remainLighting1.get(), remainLighting2.get()})
        if (ps) ps->Play();
    // The triggers go live at 0.4 seconds, while the ports are still growing towards full size at
    // 2 seconds. isOpen turns true at that moment, not when OpenGate is called.
    co_await Wait(kActiveAfter);
    SetTriggers(true);
    open_ = true;
}

// Only shrinks the effect of the first port; the triggers and the open state stay as they are.
// Without an effect `onDone` runs at once, inside this call, otherwise when the 0.5 second tween
// completes.
void TeleportGate::ClosePortIn(std::function<void()> onDone) {
    Transform* e = portInEffect.get();
    if (!e) {
        if (onDone) onDone();
        return;
    }
    // The opening tween may still be running, and two tweens would fight over the same scale.
    Tweens::Kill(e);
    DOScale(e, 0.0f, kCloseSeconds).SetEase(Ease::OutQuint).OnComplete([onDone] {
        if (onDone) onDone();
    });
}

void TeleportGate::CleanPortIn() {
    if (portInEffect) Tweens::Kill(portInEffect.get());
}
