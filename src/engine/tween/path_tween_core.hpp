#pragma once
// Moves a transform along waypoints at constant speed along the path (straight segments or a
// Catmull-Rom curve). The path starts where the transform stands when the tween starts; the
// waypoint callback reports each waypoint (by its index in the given list) as it is reached.
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/tween/tween_core.hpp"

namespace eng {

class PathTweenCore final : public TweenCore {
public:
    static constexpr int kDefaultResolution = 10;

    PathTweenCore(Transform* t, bool local, std::vector<Vec3> waypoints, PathType type, int resolution);

    // Point and length of the built path (valid once started; for tests and gizmos).
    const std::vector<Vec3>& samples() const { return samples_; }
    float length() const { return total_; }

protected:
    bool Setup() override;
    void Apply(float eased, int loop) override;
    float SpeedBasedLength() const override { return total_; }

private:
    Vec3 PointAt(float d) const;
    void Place(Vec3 p);
    void Face(float d, Vec3 p);
    void ReportWaypoints(float d, int loop, bool backward);
    void ReportUpTo(float d);

    Transform* transform_;
    bool local_;
    std::vector<Vec3> waypoints_;
    PathType type_;
    int resolution_;
    std::vector<Vec3> samples_;
    std::vector<float> cum_;          // distance along the path at each sample
    std::vector<float> waypointAt_;   // distance of each given waypoint
    float total_ = 0;
    Vec3 loopShift_{};               // end minus start, for incremental loops
    int reached_ = -1;
    int lastLoop_ = -1;
};

}  // namespace eng
