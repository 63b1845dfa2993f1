#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Local2D(const Transform* t) { return Vec2(t->localPosition()); }
}  // namespace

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

Vec2 RectTransform::size() const {
    Vec2 ps = ParentSize();
    return Mul(ps, anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point between the anchors, weighted by the pivot, in the parent's local space. The
// pivot sits there when anchoredPosition is zero.
Vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    Vec2 a = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

void RectTransform::SetLocal2D(Vec2 p) {
    Transform* t = transform();
    Vec3 lp = t->localPosition();
    t->setLocalPosition({p.x, p.y, lp.z});
    localUsed_ = p;
}

void RectTransform::Bind() {
    if (bound_) return;
    bound_ = true;
    // A new UI object starts at anchoredPosition (0, 0).
    parentUsed_ = transform()->parent();
    refUsed_ = AnchorReference();
    SetLocal2D(refUsed_);
}

void RectTransform::Sync() {
    if (!bound_) {
        Bind();
        return;
    }
    const Transform* parent = transform()->parent();
    Vec2 ref = AnchorReference();
    Vec2 local = Local2D(transform());
    if (parent != parentUsed_) {
        // Re-parented. An unchanged local position means the local placement was kept (a copy
        // made under a new parent): keep anchoredPosition. Otherwise the world placement was
        // kept and the local position already says where the object is.
        if (local == localUsed_) SetLocal2D(local + (ref - refUsed_));
        parentUsed_ = parent;
    } else if (ref != refUsed_) {
        SetLocal2D(local + (ref - refUsed_));
    }
    refUsed_ = ref;
    localUsed_ = Local2D(transform());
}

void RectTransform::SyncTree() {
    Sync();
    for (Transform* ch : transform()->children())
        if (auto* rt = ch->gameObject()->GetComponent<RectTransform>()) rt->SyncTree();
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
    for (Transform* ch : transform()->children())
        if (auto* rt = ch->gameObject()->GetComponent<RectTransform>()) rt->SyncTree();
}

// Every shape setter keeps anchoredPosition, as the engine the game was designed on does.
template <class F>
void RectTransform::KeepAnchored(F&& change) {
    Vec2 ap = anchoredPosition();
    change();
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
