#pragma once
// A small painter for generated block art. Coordinates are world units from the sprite's
// bottom-left corner, so a painter reads the same whatever pixel density the sprite gets.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

class ArtCanvas {
public:
    // Pixel density is chosen in [kMinPpu, kMaxPpu] so the pixel size matches `size` as
    // closely as whole pixels allow; the longest side stays within kMaxPixels.
    static constexpr float kMinPpu = 32;
    static constexpr float kMaxPpu = 64;
    static constexpr int kMaxPixels = 640;

    explicit ArtCanvas(eng::Vec2 size, uint64_t seed = 1);

    eng::Vec2 size() const { return size_; }
    float w() const { return size_.x; }
    float h() const { return size_.y; }
    float ppu() const { return ppu_; }
    const eng::TexturePtr& texture() const { return tex_; }

    // Shapes are alpha-blended over what is there.
    void Rect(float x0, float y0, float x1, float y1, eng::Color c);
    void RoundRect(float x0, float y0, float x1, float y1, float r, eng::Color c);
    void Ellipse(float cx, float cy, float rx, float ry, eng::Color c);
    void Ring(float cx, float cy, float r, float thick, eng::Color c);
    void Line(eng::Vec2 a, eng::Vec2 b, float thick, eng::Color c);
    void Polygon(const std::vector<eng::Vec2>& pts, eng::Color c);
    void Outline(float x0, float y0, float x1, float y1, float thick, eng::Color c);
    // Diagonal warning stripes of two colours inside a rectangle.
    void Stripes(float x0, float y0, float x1, float y1, float period, eng::Color a, eng::Color b);
    // Brightness passes over opaque pixels only.
    void Noise(float scale, float amount, float offset = 0);
    void Speckle(float density, float amount);
    void VerticalShade(float x0, float y0, float x1, float y1, float bottom, float top);
    void HorizontalShade(float x0, float y0, float x1, float y1, float left, float right);
    // Dark, branching crack lines over the opaque part of the picture.
    void Cracks(int count, eng::Color c);

    eng::SpritePtr ToSprite(const std::string& name, eng::FilterMode filter) const;

    // Deterministic per-canvas draws, so every generated picture is the same every run.
    float Rand(float a, float b);

private:
    void Blend(int px, int py, eng::Color c);
    void Scale(int px, int py, float k);
    bool Opaque(int px, int py) const;

    eng::Vec2 size_;
    float ppu_ = 32;
    int pw_ = 1, ph_ = 1;
    eng::TexturePtr tex_;
    uint64_t rng_;
};

// A stable 64-bit hash of a resource path, the seed of its picture.
uint64_t ArtSeed(const std::string& path);
