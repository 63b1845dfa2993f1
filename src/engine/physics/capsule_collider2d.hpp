#pragma once
#include "engine/physics/collider2d.hpp"

namespace eng {

enum class CapsuleDirection2D { Vertical, Horizontal };

// A rectangle with half-circle ends along `direction`; size is the full outer extent.
class CapsuleCollider2D final : public Cloneable<CapsuleCollider2D, Collider2D> {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D d);

protected:
    void BuildShapes() override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace eng
