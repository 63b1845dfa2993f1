#pragma once
// CPU-side RGBA images that game code can read and paint, and sprites cut from them. The
// renderer uploads a texture again whenever its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace eng {

enum class FilterMode { Point, Bilinear };

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

class Texture {
public:
    Texture(int width, int height, std::string name = {});
    // Starts from these pixels (bottom row first) when there are width x height of them, else
    // blank: one pass over the memory instead of a clear and a copy.
    Texture(int width, int height, std::vector<Color32> pixels, std::string name = {});
    int width() const { return w_; }
    int height() const { return h_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Pixels are stored bottom row first, like the engine the game was designed on: (0, 0) is
    // the bottom-left corner.
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }
    const std::vector<Color32>& pixels() const { return px_; }
    std::vector<Color32>& mutablePixels() { return px_; }
    void SetPixels(const std::vector<Color32>& px);
    void Fill(Color32 c);
    // Marks the pixels changed so the next draw uploads them.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    FilterMode filterMode = FilterMode::Bilinear;

    // Back-end data (an SDL texture), owned by the renderer.
    mutable void* gpuHandle = nullptr;
    mutable void* gpuOwner = nullptr;
    mutable uint64_t gpuVersion = 0;
    ~Texture();

private:
    int w_, h_;
    std::string name_;
    std::vector<Color32> px_;
    uint64_t version_ = 1;
};

// A rectangle of a texture with a pivot and a pixels-per-unit scale.
class Sprite {
public:
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> tex, Rect rectPx, Vec2 pivot01,
                                          float pixelsPerUnit, std::string name = {});
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    Rect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }           // in pixels from the rect's bottom-left
    Vec2 pivotNormalized() const { return pivot01_; }
    float pixelsPerUnit() const { return ppu_; }
    const std::string& name() const { return name_; }
    // Size in world units at scale 1.
    Vec2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
    // Local-space bounds at scale 1: min and max corners.
    Vec2 boundsMin() const { return {-pivot_.x / ppu_, -pivot_.y / ppu_}; }
    Vec2 boundsMax() const { return {(rect_.width - pivot_.x) / ppu_, (rect_.height - pivot_.y) / ppu_}; }
    // Nine-slice borders in pixels: the parts kept unstretched when drawn in sliced mode.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    const Border& border() const { return border_; }
    void setBorder(Border b) { border_ = b; }

private:
    std::shared_ptr<Texture> tex_;
    Rect rect_;
    Vec2 pivot01_;
    Vec2 pivot_;
    float ppu_ = 100;
    std::string name_;
    Border border_;
};

using SpritePtr = std::shared_ptr<Sprite>;
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
