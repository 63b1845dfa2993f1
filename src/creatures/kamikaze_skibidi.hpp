#pragma once
// Kamikaze toilets: a dragged line A -> B brings a flying toilet in at the edge of the view on
// that line; it dives along it to B at constant speed, shaking its head for the last two thirds,
// and blows up at B (it has no contact handling: whatever lies on its way is flown through).
// The sons do the same on a line shifted by 4 to 15 units in x and in y, with their own blast
// effect. Each class keeps its own class-wide values.
#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "frame/pool_ids.hpp"

template <class Self>
class KamikazeToiletBase : public eng::Component {
public:
    static inline float speed = 100;
    static inline float tailEffectLifeTime = -1;
    static inline int explodeLayer = -1;
    static constexpr float kRadius = 18;
    static constexpr float kForce = 90;
    static constexpr int kMaxDamaged = 20;
    static constexpr float kDamageMin = 80, kDamageMax = 200;
    static constexpr float kVoiceVolume = 3;

    eng::SpriteRenderer* mainSprite = nullptr;
    eng::Transform* headAxis = nullptr;
    eng::AudioSource* audioSource = nullptr;

    eng::Vec2 pointA{}, pointB{}, spawnPos{};
    float distanceFromStartToEnd = 0;
    bool isShakeHead = false;
    bool exploded = false;
    // Objects the last blast damaged and pushed (tests read them).
    int lastDamaged = 0, lastPushed = 0;

    void Awake() override;
    void OnDisable() override;
    void StartAttack(eng::Vec2 a, eng::Vec2 b);
    void Explode();
    void IExplodeEffect();
    void IExplodePhysics();
    // The start on the view's edge for a flight along a -> b; a keeps the nudges it needed.
    static eng::Vec2 GetSpawnPosAtEdgeOfScreen(eng::Vec2& a, eng::Vec2 b);
    // The largest particle lifetime under "tailEffect"; 0 (and a warning) when it holds none.
    static float MeasureTail(eng::Transform* root);

private:
    eng::Routine WailForTailEffect();
    bool out_ = false;
};

class KamikazeSkibidi final : public KamikazeToiletBase<KamikazeSkibidi> {
public:
    static constexpr std::string_view kKind = "KamikazeSkibidi";
    static constexpr PrefabsEffectName kExplodeEffect = PrefabsEffectName::KamikazeSkibidiExplode;
    static void ShiftPoints(eng::Vec2&, eng::Vec2&) {}
};

class KamikazeSkibidiSon final : public KamikazeToiletBase<KamikazeSkibidiSon> {
public:
    static constexpr std::string_view kKind = "KamikazeSkibidiSon";
    static constexpr PrefabsEffectName kExplodeEffect = PrefabsEffectName::KamikazeSkibidiSonExplode;
    // One offset for both points: each son flies a line parallel to the drag.
    static void ShiftPoints(eng::Vec2& a, eng::Vec2& b);
};
