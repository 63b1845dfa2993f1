#pragma once
// One way to make every first-generation titan's template: a row of numbers and painters (the
// size, the palette, the head's picture and collider, what the titan adds) turned into the
// ragdoll every titan shares: head (the root), three body plates, two arms of two parts and two
// legs of thigh, shin and foot, each a TitanPartBase with its hinge and its limits, the child
// names the titan code reads ("Up_Leg1", "Foot2", "glow", "electricEffect", "hitWaterEffect",
// "engineEffect", "handMove"), and art painted in code. The titan faces +x when built.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"

class ArtCanvas;

struct TitanPalette {
    eng::Color metal;  // the plates
    eng::Color trim;   // edges, joints, rivets
    eng::Color dark;   // shade and inner parts
    eng::Color glow;   // lights that die in water
};

// What the titan's own code hands the builder once the shared body stands.
struct TitanBuildContext {
    eng::GameObject& root;
    float scale;  // the row's scale: world units of the standard body
    // A part by its child name ("Up_Arm2"), or null.
    eng::GameObject* Part(const char* name) const;
    // A plain node under `parent` at `local` (scaled).
    eng::GameObject* Node(const char* name, eng::GameObject* parent, eng::Vec2 local) const;
    // A node under `parent` at `local` (scaled) drawing the sprite registered under spritePath
    // (its painter sets its size), at `order` on the titans' sorting layer.
    eng::GameObject* Sprite(const char* name, eng::GameObject* parent, eng::Vec2 local, const std::string& spritePath,
                            int order) const;
    // The same; `size` is not used (the painter sizes the sprite), kept for callers that pass it.
    eng::GameObject* Sprite(const char* name, eng::GameObject* parent, eng::Vec2 local, eng::Vec2 size,
                            const std::string& spritePath, int order) const {
        (void)size;
        return Sprite(name, parent, local, spritePath, order);
    }
    // A light named "glow" (it fades when the titan shorts out).
    eng::GameObject* Glow(eng::GameObject* parent, eng::Vec2 local, float radius, eng::Color color) const;
};

struct TitanBodyRow {
    std::string path;        // the template's resource path ("Object/TitanRadio")
    std::string objectName;  // the object name its copies get
    float scale = 1;         // 1: about 13 units from the top of the head to the soles
    TitanPalette palette;
    eng::Vec2 headSize{3.6f, 3.0f};  // unscaled
    bool roundHead = false;          // a circle collider instead of a box
    // Paints the head (world units from the sprite's bottom-left corner, facing +x).
    std::function<void(ArtCanvas&, const TitanPalette&)> paintHead;
    // Adds the titan's component and its own children.
    std::function<void(TitanBuildContext&)> finish;
    bool flies = false;  // an "engineEffect" under the hips
};

class TitanBuilder {
public:
    // World height of the standard body (scale 1), head top to soles.
    static constexpr float kStandardHeight = 13.0f;
    // Base density of the plates (each kind of part weighs a multiple of it): a standard titan
    // weighs about 2 t, mostly held up by the pull on its head.
    static constexpr float kDensity = 6.4f;
    // Damped spin: the walk's leg torques hit their joint limits every stride.
    static constexpr float kAngularDrag = 15.0f;

    // Registers the row's sprites and its template under row.path.
    static void Register(const TitanBodyRow& row);
    // Builds the row's body into root (what the template does).
    static void Build(eng::GameObject& root, const TitanBodyRow& row);
    // The share of its weight the head's pull carries: enough to hang the body upright from it,
    // little enough that it falls from the sky and that the hover can lift the rest.
    static constexpr float kHeadLiftShare = 0.85f;
    // The upward pull on the head that keeps a standing titan upright.
    static float HeadLift(float massKg);
    // The sprite path of one of the row's parts.
    static std::string SpritePath(const TitanBodyRow& row, const char* part);
};
