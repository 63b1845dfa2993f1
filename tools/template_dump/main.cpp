// Writes every registered template as the objects and values it builds (floats in hex, so equal
// text means equal bits): run it from two builds and compare the files to show that a change to
// how templates are written leaves what they build alone.
//   template_dump OUT.txt

#include <cstdio>
#include <fstream>
#include <sstream>
#include <typeinfo>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/player_prefs.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/area_effector2d.hpp"
#include "engine/physics/point_effector2d.hpp"
#include "game/game_scene.hpp"

using namespace eng;

namespace {
// The %a form loses nothing and tells -0 from 0; 1.0 is typically written as 0x1p+0. Rounded
// decimals could hide a change in the last bit.
std::string F(float f) { char b[64]; std::snprintf(b, sizeof b, "%a", f); return b; }
std::string V(Vec2 v) { return "(" + F(v.x) + "," + F(v.y) + ")"; }
std::string V(Vec3 v) { return "(" + F(v.x) + "," + F(v.y) + "," + F(v.z) + ")"; }
std::string C(Color c) { return "[" + F(c.r) + "," + F(c.g) + "," + F(c.b) + "," + F(c.a) + "]"; }
// Both bounds are written whatever the mode, so a changed value shows even where the mode may not
// use it.
std::string M(const MinMaxCurve& m) { return "mm" + std::to_string((int)m.mode) + "{" + F(m.constantMin) + "," + F(m.constantMax) + "}"; }
std::string G(const MinMaxGradient& m) { return "mg" + std::to_string((int)m.mode) + "{" + C(m.colorMin) + C(m.colorMax) + "}"; }
std::string Gr(const Gradient& g) {
    std::string s = "grad{";
    // Colour and alpha keys are separate lists with their own times, so a bar divides them. Keys
    // are written in stored order, and reordering them counts as a difference.
    for (auto& k : g.colorKeys) s += C(k.color) + "@" + F(k.time) + ";";
    s += "|";
    for (auto& k : g.alphaKeys) s += F(k.alpha) + "@" + F(k.time) + ";";
    return s + "}";
}
std::string L(const LinearCurve& c) { std::string s = "lin{"; for (auto& k : c.keys) s += F(k.time) + ":" + F(k.value) + ";"; return s + "}"; }
// A sprite is told by name, size and pixels per unit, not by its pixels. A null sprite is written
// out as a word, so losing one shows up in the comparison.
std::string Sp(const SpritePtr& s) { return s ? ("sprite:" + s->name() + ":" + std::to_string(s->rect().width) + "x" + std::to_string(s->rect().height) + ":" + F(s->pixelsPerUnit())) : "nosprite"; }

// Writes the settings of a module even when it is switched off, next to its en flag, so edits to a
// disabled module are seen too. A setting that is not listed here can change without a trace in
// the output, so new ones have to be added by hand.
void DumpPs(std::ostream& o, const ParticleSystem& p) {
    const auto& m = p.main;
    o << " main dur=" << F(m.duration) << " loop=" << m.loop << " pre=" << m.prewarm << " delay=" << M(m.startDelay)
      << " life=" << M(m.startLifetime) << " speed=" << M(m.startSpeed) << " size=" << M(m.startSize) << " rot=" << M(m.startRotation)
      << " col=" << G(m.startColor) << " grav=" << F(m.gravityModifier) << " space=" << (int)m.simulationSpace
      << " scale=" << (int)m.scalingMode << " max=" << m.maxParticles << " poa=" << m.playOnAwake << " stop=" << (int)m.stopAction << "\n";
    o << " emis en=" << p.emission.enabled << " rate=" << M(p.emission.rateOverTime);
    for (auto& b : p.emission.bursts) o << " burst{" << F(b.time) << "," << M(b.count) << "," << b.cycleCount << "," << F(b.repetitionInterval) << "," << F(b.probability) << "}";
    o << "\n";
    const auto& s = p.shape;
    o << " shape en=" << s.enabled << " t=" << (int)s.shapeType << " r=" << F(s.radius) << " arc=" << F(s.arc) << " ang=" << F(s.angle)
      << " edge=" << s.emitFromEdge << " box=" << V(s.boxSize) << " rect=" << V(s.rectSize) << " pos=" << V(s.position) << " rot=" << V(s.rotation)
      << " rnd=" << F(s.randomDirectionAmount) << "\n";
    o << " vel en=" << p.velocityOverLifetime.enabled << " " << F(p.velocityOverLifetime.x) << "," << F(p.velocityOverLifetime.y) << " sp=" << (int)p.velocityOverLifetime.space << "\n";
    o << " limit en=" << p.limitVelocityOverLifetime.enabled << " " << F(p.limitVelocityOverLifetime.limit) << "," << F(p.limitVelocityOverLifetime.dampen) << "," << F(p.limitVelocityOverLifetime.drag) << "\n";
    o << " colol en=" << p.colorOverLifetime.enabled << " " << Gr(p.colorOverLifetime.color) << "\n";
    o << " sizeol en=" << p.sizeOverLifetime.enabled << " " << L(p.sizeOverLifetime.size) << "\n";
    o << " rotol en=" << p.rotationOverLifetime.enabled << " " << M(p.rotationOverLifetime.angularVelocity) << "\n";
    o << " tex en=" << p.textureSheetAnimation.enabled;
    for (auto& sp : p.textureSheetAnimation.sprites) o << " " << Sp(sp);
    // For the material just its presence is recorded, so swapping one material for another gives
    // the same text.
    o << "\n rend blend=" << (int)p.renderer.blend << " mat=" << (p.renderer.material ? 1 : 0) << " tint=" << C(p.renderer.tint) << " align=" << (int)p.renderer.alignment << "\n";
    // Sub-emitters are counted here, without their own settings.
    o << " sub en=" << p.subEmitters.enabled << " n=" << p.subEmitters.subEmitters.size() << "\n";
    o << " sort " << p.sortingLayerName() << " " << p.sortingOrder() << "\n";
}

// Writes an object, then its components, then its children one level deeper. Position, rotation
// and scale are local, so moving a parent changes the parent's line and not those of its children.
void Dump(std::ostream& o, const GameObject& g, int depth) {
    const std::string pad(depth * 2, ' ');
    const Transform& t = g.transform();
    const Quat q = t.localRotation();
    o << pad << "GO " << g.name() << " tag=" << g.tag() << " layer=" << g.layer() << " active=" << g.activeSelf()
      << " pos=" << V(t.localPosition()) << " rot=" << F(q.x) << "," << F(q.y) << "," << F(q.z) << "," << F(q.w) << " scale=" << V(t.localScale()) << "\n";
    for (const auto& c : g.components()) {
        // The text of a type name is up to the compiler, so compare dumps from builds made with
        // the same one. Components without a branch below, such as colliders and bodies, show
        // their type but not their values.
        o << pad << "- " << typeid(*c).name() << "\n";
        if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) DumpPs(o, *p);
        if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) o << pad << "  " << Sp(s->sprite()) << " " << s->sortingLayerName() << " " << s->sortingOrder() << " " << C(s->color()) << "\n";
        if (auto* tr = dynamic_cast<const TrailRenderer*>(c.get()))
            o << pad << "  trail " << F(tr->time) << " " << F(tr->startWidth) << " " << F(tr->endWidth) << " " << C(tr->startColor) << C(tr->endColor) << " " << F(tr->minVertexDistance) << " " << (int)tr->blend << " " << tr->sortingLayerName() << " " << tr->sortingOrder() << "\n";
    }
    // Children follow in index order, so a changed order among siblings appears as a difference.
    for (int i = 0; i < t.childCount(); ++i) Dump(o, *t.GetChild(i)->gameObject(), depth + 1);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: template_dump OUT.txt\n");
        return 2;
    }
    Scene scene;
    // The scene is made current before Build and Instantiate run, and stays so until it has been
    // cleared at the end.
    Scene::SetCurrent(&scene);
    Time::Reset();
    PlayerPrefs::OpenInMemory();
    // Comes before the templates are listed below, so that whatever Build sets up is in place by
    // then.
    GameScene::Build(0);
    std::ofstream f(argv[1]);
    int n = 0;
    for (const std::string& path : Resources::PrefabPaths("")) {
        const Prefab* p = Resources::LoadPrefab(path);
        if (!p) {
            // A path that is listed but cannot be loaded gets its own line and is left out of the
            // count, so the run goes on and the gap shows.
            f << "MISSING " << path << "\n";
            continue;
        }
        // Instances stay in the scene until the final Clear. Each dump starts from its own root,
        // so earlier instances do not appear in it.
        GameObject* go = Instantiate(*p, nullptr, false);
        f << "=== " << path << "\n";
        Dump(f, *go, 0);
        ++n;
    }
    // The closing count also marks a complete file; a dump cut short lacks it.
    f << "count " << n << "\n";
    scene.Clear();
    Scene::SetCurrent(nullptr);
    // The stream remembers an earlier failure, so a file that could not be opened is reported here
    // with 1, after the whole loop has run.
    return f ? 0 : 1;
}
