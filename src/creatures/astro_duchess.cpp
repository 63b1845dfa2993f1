/*
 * Turns the attack stick into a hold-and-release attack: pushing it swings the hands and opens the
 * red hole, and letting go closes the hole and fires what the suck component does on Explode.
 * Awake looks the parts up by child name, and most later uses check for null, so a missing part
 * drops its own effect. AttackWithJoystick compares the stick with attackInLastFrame, so the on
 * and off steps each run once per hold.
 */
#include "creatures/astro_duchess.hpp"

#include "creatures/pilot_panel.hpp"
#include "creatures/summoned_kit.hpp"
#include "engine/core/time.hpp"
#include "frame/audio.hpp"
#include "frame/tolve_function.hpp"
#include "weapons/field/black_hole.hpp"
#include "weapons/titan_stats.hpp"

using namespace eng;
using K = SummonedKit;

void AstroDuchess::Awake() {
    AstroFlyerBase::Awake();
    Transform* r = transform();
    auto find = [r](const char* n) { return TolveFunction::FindFirstChildWithName(r, n); };
    handMoveFromCenter = find("arm2");
    handMove2 = find("handMove2");
    handMove3 = find("handMove3");
    // Taken from the starting pose, before any swing, because the second hand is later placed by
    // this offset.
    if (handMove2 && handMove3) handMove3BaseHandMove2 = handMove3->position() - handMove2->position();
    redForce1 = K::ParticlesOf(r, "redForce1");
    redForce2 = K::ParticlesOf(r, "redForce2");
    redChao = K::ParticlesOf(r, "redChao");
    redHole = find("redHole");
    bodyCl2[0] = GetComponent<Collider2D>();
    if (Transform* up = find("Up_Body")) bodyCl2[1] = up->gameObject()->GetComponent<Collider2D>();
    if (Transform* s = find("suck")) suck = Handle<BlackHoleSuck>(s->gameObject()->GetComponent<BlackHoleSuck>());
    if (redHole) redHole->gameObject()->SetActive(false);
}

void AstroDuchess::AttackWithJoystick() {
    const Vec2 stick = PilotPanel::Attack(this);
    // Squared length, so a stick shorter than 0.00001 counts as released.
    if (stick.sqrMagnitude() < 1e-10f) {
        if (attackInLastFrame) {
            attackInLastFrame = false;
            TurnOfChaoMode();
        }
        return;
    }
    if (handMoveFromCenter && handMove2 && handMove3) {
        const Vec3 arm = handMoveFromCenter->position();
        const Vec3 target = arm + Vec3{stick.x, stick.y, 0} * maxHandMoveDistance;
        // The clamp stops a long frame from overshooting: speed 10 and a 0.02 s frame cover 0.2 of
        // the remaining way, while 0.5 s gives 1 and lands on the target.
        const float k = std::clamp(handMoveSpeed * Time::deltaTime(), 0.0f, 1.0f);
        for (Transform* h : {handMove2, handMove3}) {
            Vec3 p = h->position();
            p = p + (target - p) * k;
            p.z = 0;
            h->setPosition(p);
        }
        const Vec3 p2 = handMove2->position();
        // Keeps the hand at least kHandBehind behind the arm for the facing side, even when the
        // stick points forward.
        if (directionIsRight && p2.x > arm.x - kHandBehind) handMove2->setPosition({arm.x - kHandBehind, p2.y, 0});
        else if (!directionIsRight && p2.x < arm.x + kHandBehind) handMove2->setPosition({arm.x + kHandBehind, p2.y, 0});
        const Vec3 h3 = handMove2->position() + handMove3BaseHandMove2;
        handMove3->setPosition({h3.x, h3.y, 0});
    }
    if (!attackInLastFrame) {
        attackInLastFrame = true;
        TurnOnChaoMode();
    }
    // Kept for the release, when the stick is near zero and no longer gives a direction.
    attackDirectionInLastFrame = stick;
}

void AstroDuchess::TurnOnChaoMode() {
    K::Play(audioEnum::AstroDuchessChaos);
    turnOnChaosTime = Time::time();
    for (ParticleSystem* fx : {redForce1, redForce2, redChao}) K::PlayFx(fx);
    if (redHole) redHole->gameObject()->SetActive(true);
    for (Collider2D* c : bodyCl2)
        if (c) c->setEnabled(false);
}

void AstroDuchess::TurnOfChaoMode() {
    if (Audio* a = Audio::instance()) a->StopSound(audioEnum::AstroDuchessChaos);
    // A short tap stays without the release sound, but still explodes below.
    if (Time::time() - turnOnChaosTime > kReleaseSoundAfter) K::Play(audioEnum::AstroDuchessRelease);
    K::StopFx(redForce1);
    K::StopFx(redForce2);
    K::StopFx(redChao, true);
    if (redHole) redHole->gameObject()->SetActive(false);
    for (Collider2D* c : bodyCl2)
        if (c) c->setEnabled(true);
    ++releases;
    TitanStats::RecordShots();
    if (suck) suck->Explode(Unit(attackDirectionInLastFrame));
}

// Held objects are hidden inside the hole: a duchess that goes (or shorts out and is sent
// away) with its hole full gives them back to their pools rather than losing them.
void AstroDuchess::ReleaseHeld() {
    if (suck) suck->ReturnKept();
}
