/*
 * Keeps named float and colour parameters in lists searched from the front, adding an entry when a
 * name is first set. The tint answers to "_Color" but has its own field, so the colour methods
 * check that name before the list. Setting a value bumps version_ even if it equals the old one.
 */
#include "engine/render/material.hpp"

namespace eng {

namespace {
constexpr std::string_view kTintName = "_Color";

// The result points into the list, so it must not be kept once another entry is added.
template <class V>
V* FindIn(std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (auto& [k, v] : list)
        if (k == name) return &v;
    return nullptr;
}
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (auto& [k, v] : list)
        if (k == name) return &v;
    return nullptr;
}
}  // namespace

void Material::SetFloat(std::string_view name, float v) {
    if (float* f = FindIn(floats_, name)) *f = v;
    else floats_.emplace_back(std::string(name), v);
    ++version_;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const float* f = FindIn(floats_, name);
    return f ? *f : fallback;
}

bool Material::HasFloat(std::string_view name) const { return FindIn(floats_, name) != nullptr; }

void Material::SetColor(std::string_view name, Color c) {
    if (name == kTintName) {
        setColor(c);
        return;
    }
    if (Color* p = FindIn(colors_, name)) *p = c;
    else colors_.emplace_back(std::string(name), c);
    ++version_;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    if (name == kTintName) return tint_;
    const Color* p = FindIn(colors_, name);
    return p ? *p : fallback;
}

bool Material::HasColor(std::string_view name) const {
    return name == kTintName || FindIn(colors_, name) != nullptr;
}

}  // namespace eng
