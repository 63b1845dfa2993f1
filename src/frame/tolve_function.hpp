#pragma once
// Small shared helpers: tree search by name, random choices, straight-line and rotation
// geometry, sprite loading and colours, the pointer's world position and the over-UI test.
// Stateless.
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/render/texture.hpp"

#include "engine/tween/easing.hpp"

namespace eng {
class AudioSource;
class SpriteRenderer;
}

class TolveFunction {
public:
    // Lines closer to vertical or horizontal than this are treated as exactly so.
    static constexpr float kDegenerateSlopeEpsilon = 1e-6f;
    static constexpr float kMoveTowardMinGap = 1e-5f;

    // Breadth first over the subtree, the node itself first, inactive nodes included.
    static eng::Transform* FindFirstChildWithName(eng::Transform* node, std::string_view name);
    // FindFirstChildWithName for each of several names in one walk: out[i] for names[i].
    static void FindFirstChildrenWithNames(eng::Transform* node, std::initializer_list<std::string_view> names,
                                           eng::Transform** out);
    static std::vector<eng::Transform*> FindAllChildrenWithName(eng::Transform* node, std::string_view name);
    template <class T>
    static std::vector<T*> FindAllChildrenWithName(eng::Transform* node, std::string_view name) {
        std::vector<T*> out;
        for (eng::Transform* t : FindAllChildrenWithName(node, name))
            if (T* c = t->gameObject()->GetComponent<T>()) out.push_back(c);
        return out;
    }
    static eng::Transform* GetBigestParent(eng::Transform* node);

    // The pointer's world position through the main camera, depth dropped.
    static eng::Vec2 GetMousePosInWorld();
    // Whether the primary pointer is over the user interface; false when it is not.
    static bool isClickInUI();

    // An integer in [0, 100) below percent: 0 is never true, 100 always.
    static bool GetRandom(int percent);
    // False outside [0, 100]; otherwise a float in [0, 1] below percent / 100.
    static bool GetRandom(float percent);
    static eng::Vec2 GetRandomVector2(float min, float max);
    static bool TrueOrFasle();
    static int RandomNegativeOrPositiveNumber();
    // times passes of swap(i, j) with j drawn in [i, count), from the game's one generator so
    // a seeded run shuffles the same way.
    template <class T>
    static void ShuffleList(std::vector<T>& list, int times = 1) {
        const int n = static_cast<int>(list.size());
        for (int pass = 0; pass < times; ++pass)
            for (int i = 0; i < n; ++i) std::swap(list[i], list[eng::Random::Range(i, n)]);
    }

    // The point at x (or at y) on the straight line through a and b. A vertical line keeps
    // a's height for a requested x and a's x for a requested y; a horizontal line keeps a's x
    // for a requested y. The result is always finite.
    static eng::Vec2 GetSpawnPosBaseXPos(eng::Vec2 a, eng::Vec2 b, float x);
    static eng::Vec2 GetSpawnPosBaseYPos(eng::Vec2 a, eng::Vec2 b, float y);
    static eng::Quat GetQuaternionFromDirection(eng::Vec2 direction);
    static eng::Quat DirectionToQuaternion(eng::Vec2 direction);
    static eng::Vec2 MoveTowardByDistance(eng::Vec2 from, eng::Vec2 to, float distance);

    // None for an empty path; "sheet,name" picks a named sprite of a sheet (a second comma
    // stays part of the name).
    static eng::SpritePtr LoadSprite(std::string_view path);
    static eng::Color FadeColor(eng::Color c, float alpha);
    // Tweens the renderer's alpha (its own tweens are the renderer's, so Tweens::Kill(sr)
    // stops it); a zero duration sets the alpha at once and leaves running tweens alone.
    static void FadeSprite(eng::SpriteRenderer* sr, float alpha, float duration, eng::Ease ease = eng::Ease::Linear);
    // Clip, volume, pitch, loop and play-on-start; what either source is playing is untouched.
    static void CopyAudioSourceSettings(const eng::AudioSource* source, eng::AudioSource* target);

    // Over the particle systems of the node and its active descendants (the node's own
    // system counts whether or not the node is shown, as the node is the one asked about).
    // The largest upper start lifetime; 0 with no systems.
    static float GetParticleLongestLifeTime(eng::Transform* node);
    // The same largest lifetime, for callers that always pass an effect holding a system; one
    // without returns 0 with an error in the log rather than a made-up figure.
    static float GetMaxLifeTimeParticle(eng::Transform* node);
    // The largest upper start lifetime plus the system's duration: when the last particle of
    // one cycle is gone. 0 with no systems.
    static float GetParticleChildrenFromStartToDead(eng::Transform* node);
    static void ChangerParticlesColor(eng::Transform* node, eng::Color color);

    // Pixel painting on a sprite's own texture (see SpritePaint): a private copy of a sprite,
    // a torn red wound, and a noise-edged stain toward a colour (dark red by default).
    static eng::SpritePtr CloneSprite(const eng::SpritePtr& sprite);
    static void ErasePixelsWithRedEdge(eng::SpriteRenderer* sr, eng::Vec2 worldCenter, float worldRadius);
    static void AddColorOverlayWithFalloff(eng::SpriteRenderer* sr, eng::Vec2 worldCenter, float worldRadius,
                                           std::optional<eng::Color> color = std::nullopt);
};
