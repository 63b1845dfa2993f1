#pragma once
// A material: how a renderer's triangles are coloured and blended, plus the named parameters
// the game sets for effects (a fade amount, a shine position...). Materials are shared by
// pointer: every renderer using one changes together when one of its values is set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class Material {
public:
    explicit Material(std::string name = {}, Color tint = Color::white(), BlendMode blend = BlendMode::Alpha)
        : name_(std::move(name)), tint_(tint), blend_(blend) {}
    static std::shared_ptr<Material> Create(std::string name, Color tint = Color::white(),
                                            BlendMode blend = BlendMode::Alpha) {
        return std::make_shared<Material>(std::move(name), tint, blend);
    }

    // The resource path or name it was made under.
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    // Multiplied into every vertex colour drawn with this material ("_Color").
    Color color() const { return tint_; }
    void setColor(Color c) { tint_ = c; ++version_; }
    // Additive is the glow look: colours add onto what is behind.
    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode b) { blend_ = b; ++version_; }
    bool additive() const { return blend_ == BlendMode::Additive; }

    // Named parameters. "_Color" is the tint itself.
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color c);
    Color GetColor(std::string_view name, Color fallback = Color::white()) const;
    bool HasColor(std::string_view name) const;

    // Bumped on every change, for whoever caches something derived from the material.
    uint64_t version() const { return version_; }

private:
    std::string name_;
    Color tint_;
    BlendMode blend_;
    // A handful of entries at most: a flat list beats a map here.
    std::vector<std::pair<std::string, float>> floats_;
    std::vector<std::pair<std::string, Color>> colors_;
    uint64_t version_ = 1;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace eng
