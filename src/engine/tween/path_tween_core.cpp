/*
 * Samples a path once at the start and then moves a transform along it by distance. Setup turns
 * the waypoints into sample points with a running length, and PointAt looks a distance up in that
 * table, which gives even speed however unevenly the samples lie. Apply places the transform,
 * optionally turns it, and reports waypoints last, because a callback may kill the tween.
 */
#include "engine/tween/path_tween_core.hpp"

#include <algorithm>

namespace eng {
namespace {
// Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents, (p2 - p0) / 2 and
// (p3 - p1) / 2, so neighbouring pieces join smoothly.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
}
}  // namespace

// A resolution below 1 is raised to 1, as Setup divides by it; at 1 a curve has no samples between
// its waypoints and becomes straight.
PathTweenCore::PathTweenCore(Transform* t, bool local, std::vector<Vec3> waypoints, PathType type,
                             int resolution)
    : transform_(t), local_(local), waypoints_(std::move(waypoints)), type_(type),
      resolution_(std::max(1, resolution)) {}

bool PathTweenCore::Setup() {
    if (!transform_ || waypoints_.empty()) return false;
    const Vec3 start = local_ ? transform_->localPosition() : transform_->position();
    std::vector<Vec3> ctrl;
    ctrl.reserve(waypoints_.size() + 2);
    ctrl.push_back(start);
    // Relative waypoints are all measured from the start, not from the waypoint before.
    for (Vec3 w : waypoints_) ctrl.push_back(relative ? start + w : w);
    if (closedPath) ctrl.push_back(start);
    const size_t m = ctrl.size();

    samples_.clear();
    std::vector<size_t> ctrlSample(m, 0);  // sample index of each control point
    samples_.push_back(ctrl[0]);
    for (size_t i = 0; i + 1 < m; ++i) {
        if (type_ == PathType::Linear) {
            samples_.push_back(ctrl[i + 1]);
        } else {
            // Phantom ends continue the first and last segments (or wrap on a closed path).
            const Vec3 p0 = i > 0 ? ctrl[i - 1] : (closedPath && m > 2 ? ctrl[m - 2] : ctrl[0] * 2 - ctrl[1]);
            const Vec3 p3 = i + 2 < m ? ctrl[i + 2] : (closedPath && m > 2 ? ctrl[1] : ctrl[m - 1] * 2 - ctrl[m - 2]);
            for (int j = 1; j < resolution_; ++j)
                samples_.push_back(CatmullRom(p0, ctrl[i], ctrl[i + 1], p3, static_cast<float>(j) / resolution_));
            // A curve of 2 waypoints at resolution 10 thus has 1 + 2 * 10 = 21 samples.
            samples_.push_back(ctrl[i + 1]);  // exactly on the waypoint
        }
        ctrlSample[i + 1] = samples_.size() - 1;
    }
    cum_.assign(samples_.size(), 0.0f);
    // For points (0,0), (3,0), (3,4) the distances are 0, 3, 7.
    for (size_t i = 1; i < samples_.size(); ++i) cum_[i] = cum_[i - 1] + Vec3::Distance(samples_[i - 1], samples_[i]);
    total_ = cum_.back();
    waypointAt_.clear();
    // Shifted by one because control point 0 is the start. The closing point of a closed path gets
    // no entry, so it is not reported.
    for (size_t i = 0; i < waypoints_.size(); ++i) waypointAt_.push_back(cum_[ctrlSample[i + 1]]);
    // Zero on a closed path, which ends where it began.
    loopShift_ = ctrl.back() - ctrl.front();
    reached_ = -1;
    lastLoop_ = -1;
    return true;
}

Vec3 PathTweenCore::PointAt(float d) const {
    // These two exits leave d strictly between 0 and total_, so the search below finds an index
    // from 1 to the last sample and i - 1 is valid.
    if (samples_.size() == 1 || d <= 0) return samples_.front();
    if (d >= total_) return samples_.back();
    // With distances 0, 3, 7 and d = 5 this finds index 2, and u = (5 - 3) / 4 = 0.5.
    const size_t i = static_cast<size_t>(std::upper_bound(cum_.begin(), cum_.end(), d) - cum_.begin());
    const float seg = cum_[i] - cum_[i - 1];
    const float u = seg > 0 ? (d - cum_[i - 1]) / seg : 1.0f;
    return Vec3::LerpUnclamped(samples_[i - 1], samples_[i], u);
}

void PathTweenCore::Place(Vec3 p) {
    if (local_) transform_->setLocalPosition(p);
    else transform_->setPosition(p);
}

void PathTweenCore::Face(float d, Vec3 p) {
    Vec3 dir;
    // lookAhead is a fraction of the whole path length. When that point would lie past the end,
    // the last segment gives the direction.
    const float ahead = d + lookAhead * total_;
    if (ahead < total_) dir = PointAt(ahead) - p;
    else if (samples_.size() > 1) dir = samples_.back() - samples_[samples_.size() - 2];
    // Without a usable direction in the xy plane the present rotation is kept.
    if (dir.x * dir.x + dir.y * dir.y < 1e-10f) return;
    const Vec3 e = local_ ? transform_->localEulerAngles() : transform_->eulerAngles();
    // Only z is turned, so the transform's x axis points along the path; a direction of (0, 1)
    // gives 90 degrees.
    const Quat q = Quat::Euler(e.x, e.y, Mathf::Atan2Deg(dir.y, dir.x));
    if (local_) transform_->setLocalRotation(q);
    else transform_->setRotation(q);
}

void PathTweenCore::ReportWaypoints(float d, int loop, bool backward) {
    if (loop != lastLoop_) {
        // The waypoints left in a loop that ended inside this frame are still reported.
        const bool wasForward = !(loopType == LoopType::Yoyo && lastLoop_ % 2 == 1);
        if (lastLoop_ >= 0 && wasForward) {
            // Example: waypoints at 3 and 7, last seen at 6, now in the next loop at 1: the
            // waypoint at 7 is reported here before the count starts again.
            ReportUpTo(total_);
            if (dead()) return;
        }
        lastLoop_ = loop;
        reached_ = -1;
    }
    // Waypoints are reported going forward; a yoyo's way back reports none.
    if (backward) {
        // Marks all waypoints as passed.
        reached_ = static_cast<int>(waypointAt_.size()) - 1;
        return;
    }
    // Moved back (a restart, a rewound sequence): those waypoints can be reached again.
    while (reached_ >= 0 && waypointAt_[reached_] > d + 1e-5f) --reached_;
    ReportUpTo(d);
}

void PathTweenCore::ReportUpTo(float d) {
    // One long frame can pass several waypoints; each is reported in order. The small tolerance
    // absorbs rounding in the distances.
    while (reached_ + 1 < static_cast<int>(waypointAt_.size()) && waypointAt_[reached_ + 1] <= d + 1e-5f) {
        ++reached_;
        if (onWaypointChange) {
            // Called through a copy, so a callback that replaces onWaypointChange does not destroy
            // the function it is running in. reached_ is raised before the call, and dead() is
            // checked after it.
            auto cb = onWaypointChange;
            cb(reached_);
            if (dead()) return;
        }
    }
}

void PathTweenCore::Apply(float eased, int loop) {
    // Overshooting eases stop at the path's ends.
    const float d = std::clamp(eased, 0.0f, 1.0f) * total_;
    const Vec3 p = PointAt(d) + loopShift_ * IncrementalOffset(loop);
    Place(p);
    if (lookAhead > 0) Face(d, p);
    ReportWaypoints(d, loop, loopType == LoopType::Yoyo && loop % 2 == 1);
}

}  // namespace eng
