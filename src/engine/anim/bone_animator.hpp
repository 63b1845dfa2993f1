#pragma once
// A small keyframed skeleton player: a rig is a tree of child transforms (the bones, found by
// name under the animator's object), and a clip moves some of them through keyframes of local
// position, rotation and scale. Clips are kept by name and played one at a time, looping or
// once, at a time scale; a clip's events fire as its clock passes them and a completion callback
// fires when a once-played clip ends. Switching clips blends from the pose the bones are in over
// a short mix time, so a creature never snaps between poses.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/easing.hpp"

namespace eng {

// One pose of one bone at one time. The ease shapes the way from the key before to this one.
struct BoneKey {
    float time = 0;
    Vec2 position{};
    float rotation = 0;  // degrees about the view axis
    Vec2 scale{1, 1};
    Ease ease = Ease::InOutSine;
};

// The keys of one bone, sorted by time. Channels not animated keep the bone's rest value.
struct BoneTrack {
    std::string bone;
    bool animatesPosition = false;
    bool animatesRotation = true;
    bool animatesScale = false;
    std::vector<BoneKey> keys;
};

struct AnimEvent {
    float time = 0;
    std::string name;
};

struct AnimClip {
    std::string name;
    float length = 1;
    std::vector<BoneTrack> tracks;
    std::vector<AnimEvent> events;

    // Builders: a rotation-only track, and one with position (rest-relative offsets) too.
    BoneTrack& Rotate(std::string bone, std::vector<std::pair<float, float>> timeDegrees,
                      Ease ease = Ease::InOutSine);
    BoneTrack& Move(std::string bone, std::vector<std::pair<float, Vec2>> timeOffsets, Ease ease = Ease::InOutSine);
    BoneTrack& Scale(std::string bone, std::vector<std::pair<float, Vec2>> timeScales, Ease ease = Ease::InOutSine);
};

class BoneAnimator : public Component {
public:
    // Seconds over which a new clip blends in from the current pose.
    float mixDuration = 0.12f;
    float timeScale = 1;
    // Called with each event's name as the clock passes it.
    std::function<void(const std::string&)> onEvent;
    // Called once when a clip played once reaches its end (not for looping clips).
    std::function<void(const std::string&)> onComplete;

    void AddClip(AnimClip clip);
    bool HasClip(std::string_view name) const;
    const AnimClip* FindClip(std::string_view name) const;
    // Plays the named clip from its start. An empty name stops the current clip where it is
    // (playing a clip again after it restarts it); an unknown name logs once and stops too.
    void SetAnimation(std::string_view name, bool loop);
    const std::string& currentName() const { return current_ >= 0 ? clips_[current_].name : empty_; }
    bool loop() const { return loop_; }
    float clipTime() const { return time_; }
    bool isComplete() const { return complete_; }
    // Back to the pose the bones had when the rig was bound.
    void ResetPose();
    // Samples the current clip now (tests and the first frame after a switch).
    void Apply();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Bound {
        Handle<Transform> bone;
        Vec3 restPos;
        float restRot = 0;
        Vec3 restScale;
    };
    struct MixFrom {
        Vec3 pos, scale;
        float rot = 0;
    };
    void Bind();
    Bound* BoneFor(const std::string& name);
    static BoneKey Sample(const BoneTrack& t, float time);

    std::vector<AnimClip> clips_;
    std::vector<Bound> bones_;
    std::vector<MixFrom> mix_;
    bool bound_ = false;
    int current_ = -1;
    bool loop_ = false;
    bool complete_ = false;
    float time_ = 0;
    float mixLeft_ = 0;
    std::string empty_;
};

}  // namespace eng
