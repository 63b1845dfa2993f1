#include "engine/ui/rect_transform.hpp"

#include <cstring>

namespace eng {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Local2D(const Transform* t) { return Vec2(t->localPosition()); }
}  // namespace

RectTransform::RectTransform(const RectTransform& o)
    : Cloneable<RectTransform>(o),
      anchorMin_(o.anchorMin_),
      anchorMax_(o.anchorMax_),
      pivot_(o.pivot_),
      sizeDelta_(o.sizeDelta_),
      bound_(o.bound_),
      refUsed_(o.refUsed_),
      localUsed_(o.localUsed_),
      parentUsed_(o.parentUsed_),
      shapeVersion_(o.shapeVersion_) {}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform()->parent();
    return p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    RectTransform* p = parentRect();
    return p ? p->size() : Vec2{};
}

Vec2 RectTransform::SizeIn(Vec2 ps) const { return Mul(ps, anchorMax_ - anchorMin_) + sizeDelta_; }

Vec2 RectTransform::size() const { return SizeIn(ParentSize()); }

Rect RectTransform::RectOfSize(Vec2 s) const { return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y}; }

Rect RectTransform::rect() const { return RectOfSize(size()); }

// The point between the anchors, weighted by the pivot, in the parent's local space. The
// pivot sits there when anchoredPosition is zero.
Vec2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
    Vec2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    return AnchorReferenceIn(p->rect());
}

RectTransform::Inputs RectTransform::CurrentInputs() {
    return {GameObject::structureVersion(), rectVersion_, Transform::laidOutMoves()};
}

void RectTransform::SetLocal2D(Vec2 p) {
    Transform* t = transform();
    t->MarkLaidOut();
    Vec3 lp = t->localPosition();
    t->setLocalPosition({p.x, p.y, lp.z});
    localUsed_ = p;
    RectStateChanged();
}

void RectTransform::Sync() { SyncTo(AnchorReference()); }

namespace {
bool SameBits(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void RectTransform::SyncTo(Vec2 ref) {
    // From here on a move of this transform is a change a later pass must see.
    transform()->MarkLaidOut();
    if (!bound_) {
        RectStateChanged();
        bound_ = true;
        // A new UI object starts at anchoredPosition (0, 0).
        parentUsed_ = transform()->parent();
        refUsed_ = ref;
        SetLocal2D(refUsed_);
        return;
    }
    const Transform* parent = transform()->parent();
    Vec2 local = Local2D(transform());
    if (parent != parentUsed_) {
        // Re-parented. An unchanged local position means the local placement was kept (a copy
        // made under a new parent): keep anchoredPosition. Otherwise the world placement was
        // kept and the local position already says where the object is.
        if (local == localUsed_) SetLocal2D(local + (ref - refUsed_));
        parentUsed_ = parent;
        RectStateChanged();
    } else if (ref != refUsed_) {
        SetLocal2D(local + (ref - refUsed_));
    }
    const Vec2 now = Local2D(transform());
    if (!SameBits(ref, refUsed_) || !SameBits(now, localUsed_)) RectStateChanged();
    refUsed_ = ref;
    localUsed_ = now;
}

const std::vector<RectTransform*>& RectTransform::ChildRects() {
    const uint64_t v = GameObject::structureVersion();
    if (childRectsVersion_ != v) {
        childRects_.clear();
        for (Transform* ch : transform()->children())
            if (auto* rt = ch->gameObject()->GetComponent<RectTransform>()) childRects_.push_back(rt);
        childRectsVersion_ = v;
    }
    return childRects_;
}

void RectTransform::SyncTree() {
    if (syncedAt_ == CurrentInputs()) return;
    SyncTreeNow();
    syncedAt_ = CurrentInputs();
}

void RectTransform::SyncTreeNow() {
    // The walk below hands each child this rect as its parent's, which holds when this is the
    // rect its object's children find; anything else takes the long way.
    if (gameObject()->GetComponent<RectTransform>() != this) {
        Sync();
        const auto& children = ChildRects();
        for (size_t i = 0; i < children.size(); ++i) children[i]->SyncTree();
        return;
    }
    if (RectTransform* p = parentRect()) {
        const Rect pr = p->rect();
        SyncTreeIn(&pr);
    } else {
        SyncTreeIn(nullptr);
    }
}

// Each rect's size is worked out once on the way down instead of again up the chain of
// parents for every descendant; the sums are the same ones, so are the results.
void RectTransform::SyncTreeIn(const Rect* pr) {
    SyncTo(pr ? AnchorReferenceIn(*pr) : Vec2{});
    const Rect mine = RectOfSize(SizeIn(pr ? Vec2{pr->width, pr->height} : Vec2{}));
    const auto& children = ChildRects();
    for (size_t i = 0; i < children.size(); ++i) children[i]->SyncTreeIn(&mine);
}

Vec2 RectTransform::anchoredPosition() const {
    auto* self = const_cast<RectTransform*>(this);
    self->Sync();
    return Local2D(transform()) - refUsed_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    Sync();
    SetLocal2D(refUsed_ + p);
}

void RectTransform::ShapeChanged() {
    ++shapeVersion_;
    const auto& children = ChildRects();
    for (size_t i = 0; i < children.size(); ++i) children[i]->SyncTree();
}

// Every shape setter keeps anchoredPosition, as the engine the game was designed on does.
template <class F>
void RectTransform::KeepAnchored(F&& change) {
    Vec2 ap = anchoredPosition();
    change();
    RectStateChanged();
    refUsed_ = AnchorReference();
    SetLocal2D(refUsed_ + ap);
    ShapeChanged();
}

void RectTransform::setAnchorMin(Vec2 a) { KeepAnchored([&] { anchorMin_ = a; }); }
void RectTransform::setAnchorMax(Vec2 a) { KeepAnchored([&] { anchorMax_ = a; }); }
void RectTransform::setAnchors(Vec2 mn, Vec2 mx) {
    KeepAnchored([&] {
        anchorMin_ = mn;
        anchorMax_ = mx;
    });
}
void RectTransform::setPivot(Vec2 p) { KeepAnchored([&] { pivot_ = p; }); }
void RectTransform::setSizeDelta(Vec2 s) {
    if (s == sizeDelta_) return;
    KeepAnchored([&] { sizeDelta_ = s; });
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Mul(sizeDelta_, pivot_);
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_);
}
void RectTransform::setOffsetMin(Vec2 o) {
    Vec2 d = o - offsetMin();
    Vec2 sd = sizeDelta_ - d;
    Vec2 ap = anchoredPosition() + Mul(d, Vec2{1, 1} - pivot_);
    setSizeDelta(sd);
    setAnchoredPosition(ap);
}
void RectTransform::setOffsetMax(Vec2 o) {
    Vec2 d = o - offsetMax();
    Vec2 sd = sizeDelta_ + d;
    Vec2 ap = anchoredPosition() + Mul(d, pivot_);
    setSizeDelta(sd);
    setAnchoredPosition(ap);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float s) {
    int i = static_cast<int>(axis);
    Vec2 ps = ParentSize();
    Vec2 sd = sizeDelta_;
    if (i == 0) sd.x = s - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = s - ps.y * (anchorMax_.y - anchorMin_.y);
    setSizeDelta(sd);
}

void RectTransform::Stretch() {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({0, 0});
    setAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    const_cast<RectTransform*>(this)->Sync();
    Rect r = rect();
    const Affine& m = transform()->localToWorld();
    out[0] = m.MultiplyPoint({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::screenRect() const {
    Vec3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
