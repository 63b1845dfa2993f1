// The simulation half of ParticleSystem: stepping, emission and shapes.
#include <cmath>

#include "engine/render/particle_system.hpp"

namespace eng {

namespace {
Vec2 Flat(Vec3 v) { return {v.x, v.y}; }
Vec2 Abs(Vec2 v) { return {std::fabs(v.x), std::fabs(v.y)}; }
// Angles run counterclockwise from the x axis, so Dir(0) points right and Dir(90) points up.
Vec2 Dir(float degrees) {
    const float r = degrees * kDeg2Rad;
    return {std::cos(r), std::sin(r)};
}
}  // namespace

// Turns the transform and module settings into one set of values for the step, with gravity and
// drift already in the simulation space. Hierarchy mode scales by the whole parent chain, Local by
// the object's own scale alone, and Shape stretches only the birth positions.
ParticleSystem::Frame ParticleSystem::MakeFrame() const {
    Frame f;
    const Transform* t = transform();
    const Vec3 lossy = t->lossyScale();
    switch (main.scalingMode) {
        case ParticleSystemScalingMode::Hierarchy:
            f.emitter = t->localToWorld();
            f.sizeScale = Abs(Flat(lossy));
            break;
        case ParticleSystemScalingMode::Local:
            f.emitter = Affine::TRS(t->position(), t->rotation(), t->localScale());
            f.sizeScale = Abs(Flat(t->localScale()));
            break;
        case ParticleSystemScalingMode::Shape:
            f.emitter = Affine::TRS(t->position(), t->rotation(), Vec3::one());
            f.shapeScale = Flat(lossy);
            break;
    }
    f.origin = Flat(t->position());
    f.rotation = t->eulerAngles().z;
    f.local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    // In world space toWorld keeps its default, so stored positions are already world positions.
    if (f.local) f.toWorld = f.emitter;

    const Vec2 g{0, kGravity * main.gravityModifier};
    Vec2 drift = velocityOverLifetime.enabled ? Vec2{velocityOverLifetime.x, velocityOverLifetime.y} : Vec2{};
    const bool driftLocal = velocityOverLifetime.space == ParticleSystemSimulationSpace::Local;
    if (f.local) {
        // Gravity is fixed in the world, so local simulation needs it turned back through the
        // emitter. With the emitter rotated 90 degrees, (0, -9.81) becomes (-9.81, 0) here.
        if (g.y != 0) f.gravity = Flat(f.toWorld.Inverse().MultiplyVector(g));
        f.drift = driftLocal ? drift : Flat(f.toWorld.Inverse().MultiplyVector(drift));
    } else {
        f.gravity = g;
        f.drift = driftLocal ? Vec2::Rotate(drift, f.rotation) : drift;
    }
    return f;
}

Vec2 ParticleSystem::WorldPosition(const Particle& p) const {
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) return p.position;
    return Flat(MakeFrame().toWorld.MultiplyPoint(p.position));
}

// Existing particles move first and new ones are added after. EmitOne already advances a newborn
// by its own age, so the reverse order would move it twice in its first step.
void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    if (run_.prewarmPending) {
        // Cleared before the loop, because the nested Step calls would otherwise start prewarming
        // again without end.
        run_.prewarmPending = false;
        for (float left = Duration(); left > 0; left -= kMaxSimulateStep) Step(std::min(left, kMaxSimulateStep));
        // The warm-up has used up one cycle. Rewinding the clock and the burst counts lets the
        // visible run begin at the start of a cycle, with the particles kept.
        run_.time = 0;
        run_.burstCycles.assign(emission.bursts.size(), 0);
    }
    const Frame f = MakeFrame();
    AgeAndMove(dt, f);
    // A stopped system still reaches this point while its last particles die out, but adds no new
    // ones.
    if (state_ == State::Playing) EmitOverTime(dt, f);
    // Stored only after emission, since EmitOne needs the previous step's origin to place births
    // along the path.
    run_.lastOrigin = f.origin;
    run_.haveLastOrigin = true;
}

// Ages, moves and removes particles in one pass, and rebuilds the bounds from the survivors.
void ParticleSystem::AgeAndMove(float dt, const Frame& f) {
    auto& ps = run_.particles;
    // Reset before the early return, so an emptied system doesn't keep its old box.
    run_.ResetBounds();
    if (ps.empty()) return;

    const bool limit = limitVelocityOverLifetime.enabled;
    // Drag removes a share of the velocity: drag 2 over 0.05 s keeps 0.9. The floor at 0 stops a
    // large drag or a long step from reversing the motion.
    const float dragKeep = limit ? std::max(0.0f, 1.0f - limitVelocityOverLifetime.drag * dt) : 1.0f;
    const float speedLimit = limitVelocityOverLifetime.limit;
    const float dampen = Mathf::Clamp01(limitVelocityOverLifetime.dampen);
    bool deathSubs = false;
    if (subEmitters.enabled)
        for (const SubEmitter& s : subEmitters.subEmitters) deathSubs |= s.type == ParticleSystemSubEmitterType::Death;

    // Survivors slide down over the dead ones in order. If 1 and 3 of five particles die, 0, 2 and
    // 4 end up in slots 0, 1 and 2. The write index never passes the read index, so nothing unread
    // is overwritten.
    size_t w = 0;
    const size_t n = ps.size();
    for (size_t i = 0; i < n; ++i) {
        Particle p = ps[i];
        p.age += dt;
        // Tested before the move, so a death sub-emitter fires at the position from the end of the
        // previous step.
        if (p.age >= p.lifetime) {
            if (deathSubs)
                FireSubEmitters(ParticleSystemSubEmitterType::Death,
                                f.local ? Flat(f.toWorld.MultiplyPoint(p.position)) : p.position);
            continue;
        }
        p.velocity += f.gravity * dt;
        if (limit) {
            p.velocity *= dragKeep;
            const float sq = p.velocity.sqrMagnitude();
            // Passing this test means the speed is above zero, so the division below is defined
            // even with a limit of 0.
            if (sq > speedLimit * speedLimit) {
                const float speed = std::sqrt(sq);
                // Removes only the dampen share of the excess. Speed 10 with limit 4 and dampen
                // 0.25 gives 4 + 6 * 0.75 = 8.5, and dampen 1 cuts straight to the limit.
                p.velocity *= (speedLimit + (speed - speedLimit) * (1.0f - dampen)) / speed;
            }
        }
        // Drift is added to the move but never stored in the velocity, so it doesn't build up and
        // the drag and limit leave it alone.
        p.position += (p.velocity + f.drift) * dt;
        GrowBounds(p);
        ps[w++] = p;
    }
    ps.resize(w);  // shrinking keeps the capacity: no allocation next frame
}

// Splits the step at cycle ends and emits for each segment. A step of 0.1 s from time 0.95 in a
// looping 1 s cycle runs 0.05 s to the end, then 0.05 s from zero.
void ParticleSystem::EmitOverTime(float dt, const Frame& f) {
    float remaining = dt;
    float elapsed = 0;  // seconds into this frame
    // The delay uses up step time without moving the cycle clock. With 0.02 s left and a 0.05 s
    // step, emission covers the last 0.03 s.
    if (run_.delayLeft > 0) {
        const float d = std::min(run_.delayLeft, remaining);
        run_.delayLeft -= d;
        remaining -= d;
        elapsed += d;
        if (remaining <= 0) return;
    }
    const float duration = Duration();
    const auto& bursts = emission.bursts;
    // The burst list may change size while running. Resizing keeps the existing counts and starts
    // added entries at 0.
    if (run_.burstCycles.size() != bursts.size()) run_.burstCycles.resize(bursts.size(), 0);

    while (remaining > 0) {
        if (run_.time >= duration) {
            // The clock stays at the duration here, which is how isEmitting and FinishIfDone see
            // that a one-shot system is done.
            if (!main.loop) break;
            run_.time = 0;
            std::fill(run_.burstCycles.begin(), run_.burstCycles.end(), 0);
        }
        const float seg = std::min(remaining, duration - run_.time);
        const float t0 = run_.time, t1 = t0 + seg;
        if (emission.enabled) {
            // Fractions carry over between segments: a steady rate of 10 with 0.05 s segments adds
            // 0.5 each time, giving one particle every second segment.
            run_.emitAccumulator += std::max(0.0f, emission.rateOverTime.Evaluate(run_.rng.Next01())) * seg;
            const int whole = static_cast<int>(std::min(run_.emitAccumulator, 1e6f));
            run_.emitAccumulator -= static_cast<float>(whole);
            // The whole count has already left the accumulator, so particles that don't fit are
            // dropped and don't pour out later when room appears.
            const int n = std::min(whole, Room());
            for (int k = 0; k < n; ++k) {
                // Spread evenly over the segment, so a moving emitter leaves an even stream.
                const float at = elapsed + seg * static_cast<float>(k + 1) / static_cast<float>(n);
                EmitOne(f, dt - at, at / dt, nullptr);
            }
            for (size_t j = 0; j < bursts.size(); ++j) {
                const ParticleBurst& b = bursts[j];
                const float interval = std::max(b.repetitionInterval, kMinBurstInterval);
                int& fired = run_.burstCycles[j];
                // A cycleCount of 0 or less repeats until the cycle ends. A burst at 0.1 with
                // interval 0.5 in a 1 s cycle fires at 0.1 and 0.6.
                while (b.cycleCount <= 0 || fired < b.cycleCount) {
                    const float bt = b.time + static_cast<float>(fired) * interval;
                    // The end of the segment is excluded, so a burst exactly on the boundary is
                    // left to the next segment.
                    if (bt >= t1 || bt >= duration) break;
                    // Counted before the probability roll: a failed roll uses up that repetition,
                    // and the loop always moves on.
                    ++fired;
                    if (b.probability < 1 && run_.rng.Next01() > b.probability) continue;
                    const float wanted = b.count.Evaluate(run_.rng.Next01());
                    // Capping before the conversion keeps the value within int range. Room is
                    // asked again because the rate emission above may have taken slots.
                    const int count = wanted > 0 ? std::min(static_cast<int>(std::lround(std::min(wanted, 1e6f))), Room()) : 0;
                    const float at = elapsed + std::max(0.0f, bt - t0);
                    for (int k = 0; k < count; ++k) EmitOne(f, dt - at, at / dt, nullptr);
                }
            }
        }
        run_.time = t1;
        elapsed += seg;
        remaining -= seg;
    }
}

// Picks a birth position and a unit direction in emitter space. With the module off, particles
// start at the origin and head up; Box and the filled Rectangle keep that upward direction too.
void ParticleSystem::SampleShape(Vec2& pos, Vec2& dir) {
    Rng& r = run_.rng;
    pos = {};
    dir = {0, 1};
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Point:
                dir = Dir(r.Range(0, 360));
                break;
            case ParticleSystemShapeType::Circle: {
                dir = Dir(r.Range(0, shape.arc));
                // The square root spreads points evenly by area. The inner half of the radius
                // covers a quarter of the disc, and a draw below 0.25 lands there; a plain draw
                // would crowd the centre.
                const float rad = shape.emitFromEdge ? shape.radius : shape.radius * std::sqrt(r.Next01());
                pos = dir * rad;
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // Across the base, the direction fans out with the distance from the axis.
                const float u = r.Range(-1, 1);
                pos = {u * shape.radius, 0};
                const float a = shape.radius > 0 ? u * shape.angle : r.Range(-shape.angle, shape.angle);
                dir = Dir(90 + a);
                break;
            }
            case ParticleSystemShapeType::Box:
                pos = {r.Range(-0.5f, 0.5f) * shape.boxSize.x, r.Range(-0.5f, 0.5f) * shape.boxSize.y};
                break;
            case ParticleSystemShapeType::Rectangle: {
                const Vec2 s = shape.rectSize;
                if (!shape.emitFromEdge) {
                    pos = {r.Range(-0.5f, 0.5f) * s.x, r.Range(-0.5f, 0.5f) * s.y};
                    break;
                }
                // A point on the perimeter, uniform along its length, moving outward.
                const float perimeter = 2 * (s.x + s.y);
                // Walks counterclockwise from the bottom-left corner, each failed test subtracting
                // the side just passed. For a 4 by 2 rectangle d = 5 passes the bottom, leaves 1
                // on the right side and gives (2, 0).
                float d = r.Next01() * perimeter;
                if (d < s.x) { pos = {d - s.x / 2, -s.y / 2}; dir = {0, -1}; }
                else if ((d -= s.x) < s.y) { pos = {s.x / 2, d - s.y / 2}; dir = {1, 0}; }
                else if ((d -= s.y) < s.x) { pos = {s.x / 2 - d, s.y / 2}; dir = {0, 1}; }
                else { d -= s.x; pos = {-s.x / 2, s.y / 2 - d}; dir = {-1, 0}; }
                break;
            }
        }
        if (shape.randomDirectionAmount > 0) {
            const Vec2 rnd = Dir(r.Range(0, 360));
            const Vec2 mixed = Vec2::LerpUnclamped(dir, rnd, Mathf::Clamp01(shape.randomDirectionAmount));
            // Opposite directions can cancel out in the blend, leaving nothing to normalize, so
            // the random one is used instead.
            dir = mixed.sqrMagnitude() > 1e-8f ? mixed.normalized() : rnd;
        }
        if (shape.rotation.z != 0) {
            pos = Vec2::Rotate(pos, shape.rotation.z);
            dir = Vec2::Rotate(dir, shape.rotation.z);
        }
        // Added after the rotation, so the offset itself isn't turned by the shape's rotation.
        pos += Flat(shape.position);
    }
}

void ParticleSystem::EmitOne(const Frame& f, float age, float along, const ParticleEmitParams* params) {
    // Checked here as well as through Room, so no caller can push the system past maxParticles.
    if (static_cast<int>(run_.particles.size()) >= main.maxParticles) return;
    Rng& r = run_.rng;
    // Every draw happens whatever the overrides, so a given seed always gives the same stream.
    Vec2 pos, dir;
    SampleShape(pos, dir);
    pos = {pos.x * f.shapeScale.x, pos.y * f.shapeScale.y};
    Particle p;
    // The order of these draws is part of what a fixed seed reproduces; moving or adding one
    // changes the look of every later particle.
    p.lifetime = main.startLifetime.Evaluate(r.Next01());
    const float speed = main.startSpeed.Evaluate(r.Next01());
    p.size = main.startSize.Evaluate(r.Next01());
    p.rotation = main.startRotation.Evaluate(r.Next01());
    p.color = main.startColor.Evaluate(r.Next01());
    p.angularVelocity = rotationOverLifetime.enabled ? rotationOverLifetime.angularVelocity.Evaluate(r.Next01()) : 0;
    const auto& sprites = textureSheetAnimation.sprites;
    // With a single sprite the index stays 0 and no draw is made. The cap covers a product that
    // rounds up to the sprite count.
    if (textureSheetAnimation.enabled && sprites.size() > 1)
        p.sprite = std::min(static_cast<uint32_t>(r.Next01() * sprites.size()), static_cast<uint32_t>(sprites.size() - 1));

    // Local particles follow the emitter by themselves; world ones are transformed here and
    // shifted along its path. If the emitter went from x 0 to 10 and along is 0.25, the shift is
    // -7.5 and the birth falls at 2.5.
    if (f.local) {
        p.position = pos;
        p.velocity = dir * speed;
    } else {
        p.position = Flat(f.emitter.MultiplyPoint(pos));
        // Normalized after the transform, so the emitter's scale doesn't change the start speed.
        p.velocity = Flat(f.emitter.MultiplyVector(dir)).normalized() * speed;
        // Born part-way through the frame: back along the emitter's path to where it was then.
        if (run_.haveLastOrigin && along < 1) p.position += (run_.lastOrigin - f.origin) * (1 - along);
    }
    if (params) {
        if (params->startLifetime) p.lifetime = *params->startLifetime;
        if (params->startSize) p.size = *params->startSize;
        if (params->startColor) p.color = *params->startColor;
        if (params->position || params->velocity) {
            // Overrides arrive in world space, so only a local simulation has to convert them.
            const Affine toSim = f.local ? f.toWorld.Inverse() : Affine{};
            if (params->position) p.position = Flat(toSim.MultiplyPoint(*params->position));
            if (params->velocity) p.velocity = Flat(toSim.MultiplyVector(*params->velocity));
        }
    }
    if (!(p.lifetime > age)) return;  // lived and died within the frame (or has no life at all)
    // Catches up on the time since birth, velocity before position as in AgeAndMove.
    if (age > 0) {
        p.velocity += f.gravity * age;
        p.position += (p.velocity + f.drift) * age;
        p.age = age;
    }
    run_.particles.push_back(p);
    GrowBounds(p);
    if (subEmitters.enabled)
        FireSubEmitters(ParticleSystemSubEmitterType::Birth,
                        f.local ? Flat(f.toWorld.MultiplyPoint(p.position)) : p.position);
}

void ParticleSystem::GrowBounds(const Particle& p) {
    run_.boundsMin = {std::min(run_.boundsMin.x, p.position.x), std::min(run_.boundsMin.y, p.position.y)};
    run_.boundsMax = {std::max(run_.boundsMax.x, p.position.x), std::max(run_.boundsMax.y, p.position.y)};
    // The absolute value keeps a negative size from shrinking the bounds.
    run_.maxSize = std::max(run_.maxSize, std::fabs(p.size));
}

// Passes on only a world position; the target's own modules decide the rest. The target needn't be
// playing, as Emit asks only that it is active and enabled.
void ParticleSystem::FireSubEmitters(ParticleSystemSubEmitterType type, Vec2 worldPos) {
    ParticleEmitParams at;
    at.position = worldPos;
    for (const SubEmitter& s : subEmitters.subEmitters) {
        if (s.type != type) continue;
        ParticleSystem* sub = s.system.get();
        // A system feeding itself would grow its own array while walking it.
        if (!sub || sub == this) continue;
        sub->Emit(at, s.emitCount);
    }
}

}  // namespace eng
