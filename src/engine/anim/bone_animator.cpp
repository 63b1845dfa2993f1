/*
 * Plays keyframed clips on a tree of bone transforms. The clip builders turn time and value pairs
 * into sorted tracks, Bind finds each track's bone by name and notes its rest pose, SetAnimation
 * picks a clip and snapshots the present pose, and Update moves the clock and has Apply write the
 * bones. Key values are relative to rest: rotations and positions are added, scales multiplied.
 * bones_ and mix_ share their indices, and current_ indexes clips_, with -1 when nothing plays.
 * Callbacks run last in Update, since they may switch the clip or destroy the animator.
 */
#include "engine/anim/bone_animator.hpp"

#include <algorithm>
#include <queue>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace eng {

namespace {
// Brings the angle from 0..360 into -180..180, so a bone at 350 counts as -10 and blends to 5 over
// 15 degrees instead of 345.
float ZDegrees(Quat q) {
    float z = q.eulerAngles().z;
    return z > 180 ? z - 360 : z;
}
// Breadth first, the node itself included, inactive nodes too.
Transform* FindBone(Transform* root, const std::string& name) {
    // Children queue up behind the whole level above them, so when two bones share a name the one
    // nearest the root is found.
    std::queue<Transform*> open;
    open.push(root);
    while (!open.empty()) {
        Transform* t = open.front();
        open.pop();
        if (t->gameObject()->name() == name) return t;
        for (Transform* c : t->children()) open.push(c);
    }
    return nullptr;
}
template <class V>
std::vector<BoneKey> Keys(const std::vector<std::pair<float, V>>& in, Ease ease, void (*put)(BoneKey&, V)) {
    std::vector<BoneKey> out;
    for (const auto& [t, v] : in) {
        BoneKey k;
        k.time = t;
        k.ease = ease;
        put(k, v);
        out.push_back(k);
    }
    // Sample needs ascending times. The stable sort keeps keys of equal time in the order given,
    // so two keys at one time make a jump from the first value to the second.
    std::stable_sort(out.begin(), out.end(), [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
    return out;
}
}  // namespace

// The returned reference points into tracks and holds only until another track is added, as the
// vector may then move its elements.
BoneTrack& AnimClip::Rotate(std::string bone, std::vector<std::pair<float, float>> timeDegrees, Ease ease) {
    BoneTrack t;
    t.bone = std::move(bone);
    t.keys = Keys<float>(timeDegrees, ease, [](BoneKey& k, float v) { k.rotation = v; });
    tracks.push_back(std::move(t));
    return tracks.back();
}

BoneTrack& AnimClip::Move(std::string bone, std::vector<std::pair<float, Vec2>> timeOffsets, Ease ease) {
    BoneTrack t;
    t.bone = std::move(bone);
    t.animatesPosition = true;
    t.animatesRotation = false;
    t.keys = Keys<Vec2>(timeOffsets, ease, [](BoneKey& k, Vec2 v) { k.position = v; });
    tracks.push_back(std::move(t));
    return tracks.back();
}

BoneTrack& AnimClip::Scale(std::string bone, std::vector<std::pair<float, Vec2>> timeScales, Ease ease) {
    BoneTrack t;
    t.bone = std::move(bone);
    t.animatesScale = true;
    t.animatesRotation = false;
    t.keys = Keys<Vec2>(timeScales, ease, [](BoneKey& k, Vec2 v) { k.scale = v; });
    tracks.push_back(std::move(t));
    return tracks.back();
}

void BoneAnimator::AddClip(AnimClip clip) {
    for (AnimClip& c : clips_)
        if (c.name == clip.name) {
            // Replaced in its own slot, so current_ still means the same name. Clearing bound_
            // makes the next SetAnimation or OnEnable look up bones the new tracks bring in.
            c = std::move(clip);
            bound_ = false;
            return;
        }
    clips_.push_back(std::move(clip));
    bound_ = false;
}

bool BoneAnimator::HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

const AnimClip* BoneAnimator::FindClip(std::string_view name) const {
    for (const AnimClip& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

void BoneAnimator::Awake() { Bind(); }

void BoneAnimator::OnEnable() {
    // A rig back from a pool starts from its rest pose, not from where its last clip left it.
    if (!bound_) Bind();
}

// A bone that is not found is passed over in silence and looked for again at the next bind; until
// then Apply skips its track.
void BoneAnimator::Bind() {
    // Rest values are read once, the first time: later binds (a clip added) keep them.
    for (const AnimClip& c : clips_)
        for (const BoneTrack& t : c.tracks)
            if (!BoneFor(t.bone))
                if (Transform* b = FindBone(transform(), t.bone))
                    bones_.push_back({Handle<Transform>(b), b->localPosition(), ZDegrees(b->localRotation()), b->localScale()});
    bound_ = true;
}

BoneAnimator::Bound* BoneAnimator::BoneFor(const std::string& name) {
    for (Bound& b : bones_)
        if (b.bone && b.bone->gameObject()->name() == name) return &b;
    return nullptr;
}

void BoneAnimator::ResetPose() {
    for (Bound& b : bones_)
        if (b.bone) {
            b.bone->setLocalPosition(b.restPos);
            b.bone->setLocalRotation(Quat::Euler(0, 0, b.restRot));
            b.bone->setLocalScale(b.restScale);
        }
    current_ = -1;
    complete_ = false;
    time_ = 0;
    mixLeft_ = 0;
}

void BoneAnimator::SetAnimation(std::string_view name, bool loop) {
    if (!bound_) Bind();
    loop_ = loop;
    complete_ = false;
    time_ = 0;
    if (name.empty()) {
        current_ = -1;
        return;
    }
    int found = -1;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) found = static_cast<int>(i);
    if (found < 0) {
        Log::Warning(Log::Format("BoneAnimator: no clip \"{0}\" on {1}", std::string(name), gameObject()->name()));
        current_ = -1;
        return;
    }
    current_ = found;
    // All bound bones are recorded, also those the new clip does not move, so that one index
    // serves bones_ and mix_.
    mix_.assign(bones_.size(), {});
    for (size_t i = 0; i < bones_.size(); ++i)
        if (Transform* b = bones_[i].bone.get())
            mix_[i] = {b->localPosition(), b->localScale(), ZDegrees(b->localRotation())};
    mixLeft_ = mixDuration;
    // The mix still has its full time left here, so with a mixDuration above 0 the bones hold
    // their pose until the next Update; with 0 they take the clip's first pose at once.
    Apply();
}

BoneKey BoneAnimator::Sample(const BoneTrack& t, float time) {
    // A track without keys yields the default key, no offset and scale 1, which is the rest pose.
    // Outside its keys a track holds the first or last one.
    if (t.keys.empty()) return {};
    if (time <= t.keys.front().time) return t.keys.front();
    if (time >= t.keys.back().time) return t.keys.back();
    // Time now lies strictly between the first and last key, so the search stops on a key at or
    // after it. With 0 degrees at 0 s and 20 at 0.5 s, time 0.25 is halfway; where the ease maps
    // 0.5 to 0.5, the result is 10.
    size_t i = 1;
    while (i < t.keys.size() && t.keys[i].time < time) ++i;
    const BoneKey& a = t.keys[i - 1];
    const BoneKey& b = t.keys[i];
    const float span = b.time - a.time;
    const float u = Easing::Evaluate(b.ease, span > 0 ? (time - a.time) / span : 1);
    BoneKey k;
    k.time = time;
    k.position = Vec2::LerpUnclamped(a.position, b.position, u);
    k.rotation = a.rotation + (b.rotation - a.rotation) * u;
    k.scale = Vec2::LerpUnclamped(a.scale, b.scale, u);
    return k;
}

void BoneAnimator::Apply() {
    if (current_ < 0) return;
    const AnimClip& clip = clips_[current_];
    const float mixT = mixDuration > 0 ? std::clamp(1 - mixLeft_ / mixDuration, 0.0f, 1.0f) : 1;
    // Bones the clip has no track for are not written, so they keep the pose an earlier clip left
    // them in.
    for (const BoneTrack& track : clip.tracks) {
        Bound* bound = BoneFor(track.bone);
        if (!bound || !bound->bone) continue;
        Transform* bone = bound->bone.get();
        const size_t idx = static_cast<size_t>(bound - bones_.data());
        // bones_ can outgrow the snapshot when a clip is added in play and OnEnable binds again; a
        // bone without a snapshot goes straight to its pose.
        const bool mixing = mixT < 1 && idx < mix_.size();
        const BoneKey k = Sample(track, time_);
        if (track.animatesRotation) {
            float r = bound->restRot + k.rotation;
            // With mixDuration 0.12 and 0.09 left, mixT is 0.25: a bone that started at -10 and is
            // due at 30 is set to 0.
            if (mixing) r = mix_[idx].rot + (r - mix_[idx].rot) * mixT;
            bone->setLocalRotation(Quat::Euler(0, 0, r));
        }
        if (track.animatesPosition) {
            Vec3 p = bound->restPos + Vec3{k.position.x, k.position.y, 0};
            if (mixing) p = mix_[idx].pos + (p - mix_[idx].pos) * mixT;
            bone->setLocalPosition(p);
        }
        if (track.animatesScale) {
            Vec3 s{bound->restScale.x * k.scale.x, bound->restScale.y * k.scale.y, bound->restScale.z};
            if (mixing) s = mix_[idx].scale + (s - mix_[idx].scale) * mixT;
            bone->setLocalScale(s);
        }
    }
}

void BoneAnimator::Update() {
    if (current_ < 0 || complete_) return;
    const float dt = Time::deltaTime() * timeScale;
    if (dt <= 0) return;
    const AnimClip& clip = clips_[current_];
    // Copied, because a callback below may add clips and move the vector that clip refers into.
    const std::string name = clip.name;
    const float before = time_;
    time_ += dt;
    mixLeft_ = std::max(0.0f, mixLeft_ - dt);
    const float len = std::max(clip.length, 1e-4f);
    // Events between the old clock and the new (once per pass over them when looping).
    std::vector<std::string> fired;
    for (const AnimEvent& e : clip.events) {
        if (loop_) {
            // Counts from the old clock to the event's next turn. With length 1, a clock going
            // from 0.9 to 1.2 and an event at 0.1, at is -0.8, then 0.2 after adding a length,
            // which is within the 0.3 passed, so it fires once.
            const float from = before - std::floor(before / len) * len;
            const float passed = time_ - before;
            float at = e.time - from;
            if (at <= 0) at += len;
            for (; at <= passed; at += len) fired.push_back(e.name);
        } else if (e.time > before && e.time <= time_) {
            fired.push_back(e.name);
        }
    }
    bool ended = false;
    if (time_ >= len) {
        if (loop_) time_ = std::fmod(time_, len);
        else {
            time_ = len;
            ended = true;
        }
    }
    // The pose is written before the callbacks, so a handler that reads a bone's place gets this
    // frame's.
    Apply();
    // A handler may destroy this animator; the handle then turns false and no member is touched
    // again.
    Handle<BoneAnimator> self(this);
    for (const std::string& e : fired) {
        if (!self) return;
        if (onEvent) onEvent(e);
    }
    // An event handler may have switched clips or stopped, and then the end of the old clip is not
    // reported.
    if (ended && self && current_ >= 0 && clips_[current_].name == name) {
        // Set before the callback, so that a SetAnimation made inside it can clear the flag and
        // the new clip runs on.
        complete_ = true;
        if (onComplete) onComplete(name);
    }
}

}  // namespace eng
