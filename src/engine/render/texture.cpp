/*
 * Holds images in memory with bounds-checked pixel access, and makes sprites that refer to a
 * rectangle of one. Painting changes only this memory: the version moves when Apply is called, and
 * that is what asks for a new upload.
 */
#include "engine/render/texture.hpp"

#include <functional>

namespace eng {

namespace detail {
// Set by the renderer so that a texture dying frees its back-end copy.
std::function<void(const Texture&)>& TextureFreeHook() {
    static std::function<void(const Texture&)> hook;
    return hook;
}
}  // namespace detail

Color32 Color32::From(Color c) {
    // Adding 0.5 rounds to nearest, since the cast alone cuts down: 0.5 gives 127.5, then 128.
    // Clamping first keeps the result within a byte.
    auto b = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Texture::Texture(int width, int height, std::string name)
    : w_(width < 1 ? 1 : width), h_(height < 1 ? 1 : height), name_(std::move(name)),
      px_(static_cast<size_t>(w_) * static_cast<size_t>(h_)) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels, std::string name)
    : w_(width < 1 ? 1 : width), h_(height < 1 ? 1 : height), name_(std::move(name)) {
    // Counts with the sizes already raised to at least 1, so a 0 x 4 texture expects 4 pixels.
    const size_t n = static_cast<size_t>(w_) * static_cast<size_t>(h_);
    if (pixels.size() == n) px_ = std::move(pixels);
    else px_.assign(n, Color32{});
}

Texture::~Texture() {
    // Without a handle there is no back-end copy to free, and the hook may not have been set.
    if (gpuHandle && detail::TextureFreeHook()) detail::TextureFreeHook()(*this);
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    return px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)];
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    px_[static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)] = c;
}

void Texture::SetPixels(const std::vector<Color32>& px) {
    if (px.size() == px_.size()) px_ = px;
}

void Texture::Fill(Color32 c) { std::fill(px_.begin(), px_.end(), c); }

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> tex, Rect rectPx, Vec2 pivot01,
                                       float pixelsPerUnit, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->tex_ = std::move(tex);
    s->rect_ = rectPx;
    s->pivot01_ = pivot01;
    // The pivot is also kept in pixels: 0.5 of a rect 64 wide is 32.
    s->pivot_ = {pivot01.x * rectPx.width, pivot01.y * rectPx.height};
    s->ppu_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->name_ = std::move(name);
    return s;
}

}  // namespace eng
