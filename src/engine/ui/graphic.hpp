#pragma once
// Base of everything the UI draws: a colour (with alpha), whether it catches the pointer, and
// the triangles it adds. A second colour, the tint, is owned by the widget that uses this
// graphic (a button's pressed shade, a toggle's check fade) and multiplies the first, so game
// code setting color() and a widget shading it never overwrite each other.
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/ui_mesh.hpp"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }
    Color drawColor() const { return color_ * tint_; }

    // Blocks the pointer: hits stop here and IsPointerOverGameObject reports the UI.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;

    // Adds this graphic's triangles in its rect space. pixelScale is screen pixels per canvas
    // unit, for graphics that rasterise (text).
    virtual void PopulateMesh(UIMesh& mesh, float pixelScale) = 0;
    // Whether a point in this object's rect space hits it (the rect by default).
    virtual bool HitsLocalPoint(Vec2 local) const;
    // The size a layout gives this graphic when it controls child sizes (negative = none).
    virtual Vec2 preferredSize() const { return {-1, -1}; }

    void Awake() override;

private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
};

}  // namespace eng
