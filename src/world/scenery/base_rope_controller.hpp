#pragma once
// A rope drawn between two anchored points held by a joint: it sags while slack and runs
// straight when taut. Nothing in the game makes one yet; it is ready for whoever does.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/routine.hpp"
#include "engine/physics/joint2d.hpp"
#include "engine/render/line_renderer.hpp"

class BaseRopeController : public eng::Component {
public:
    static constexpr int kSortingOrder = 30;
    static constexpr float kStartDelay = 0.1f;
    static constexpr float kSagOfLength = 0.75f;
    static constexpr float kOneBodySlackWidth = 0.01f;
    // Points of the drawn curve between the two ends.
    static constexpr int kCurvePoints = 16;

    // Maps slack ((rest - distance) / rest) to sag; template data.
    std::function<float(float)> curveDeltaLength = [](float x) { return x; };
    eng::LineRenderer* ropeLine = nullptr;
    eng::Handle<eng::Transform> trPoint1, trPoint2;
    float defLengthRope = 0;
    eng::Handle<eng::Joint2D> jointConnect;
    eng::Vec2 fixedPosConnect{};
    eng::Vec2 anchorPosCache{}, connectAnchorPosCache{};
    float ropeWidth = 0.1f;
    // How often the rope was slack / taut at its updates (tests read them).
    int slackUpdates = 0, tautUpdates = 0;

    void Awake() override;
    void OnDisable() override;

    void MakeConnection(eng::Joint2D* joint, eng::Transform* end1, eng::Transform* end2, eng::Vec2 anchor1, eng::Vec2 anchor2);
    void MakeConnection(eng::Joint2D* joint, eng::Transform* end1, eng::Vec2 fixedWorldPoint, eng::Vec2 anchor1);
    std::vector<std::string> GetParasObject() const;
    void SetParasObject(const std::vector<std::string>& values);

protected:
    virtual void InsideInitDistance() { ++slackUpdates; }
    virtual void OutOfInitDistance() { ++tautUpdates; }

private:
    eng::Routine UpdateRope(bool oneBody);
    void Draw(eng::Vec2 p1, eng::Vec2 p2, bool oneBody);
    eng::RoutineHandle corouUpdateRope;
};
