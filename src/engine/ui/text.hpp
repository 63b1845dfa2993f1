#pragma once
// A label. The text is painted once into a texture and drawn as one quad; the texture is made
// again only when the text, its size, style, wrapping width or the screen scale change, so a
// fading or moving label costs nothing extra.
#include <string>

#include "engine/render/texture.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text_rasterizer.hpp"

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal, Bold };

class Text : public Cloneable<Text, Graphic> {
public:
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }

    int fontSize = 14;  // canvas units
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // wrap at the rect's width; otherwise lines overflow it
    bool supportRichText = true;
    float lineSpacing = 1;
    // Best fit: the largest size in [min, max] whose text fits the rect.
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    void PopulateMesh(UIMesh& mesh, float pixelScale) override;
    Vec2 preferredSize() const override;
    // Font size in canvas units the last draw used (after best fit).
    int renderedFontSize() const { return renderedSize_; }
    // The texture of the last draw (null when nothing was drawn), and how often it was made.
    const TexturePtr& cachedTexture() const { return texture_; }
    int rebuildCount() const { return rebuilds_; }
    // Paints the texture now for this pixel scale (the canvas's by default), as a draw would.
    const TexturePtr& Rebuild(float pixelScale = -1);

    Text() = default;
    Text(const Text& o);

private:
    struct Key {
        std::string text;
        int fontSize = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        bool wrap = false, rich = false, bestFit = false;
        int minSize = 0, maxSize = 0;
        float lineSpacing = 0, width = 0, height = 0, scale = 0;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(float pixelScale) const;
    std::vector<TextRun> Runs(int size, float pixelScale) const;
    TextLayoutSettings Settings(float pixelScale) const;
    int FitSize(float pixelScale) const;

    std::string text_;
    Key key_;
    bool keyValid_ = false;
    TexturePtr texture_;
    float textureScale_ = 1;
    int renderedSize_ = 0;
    int rebuilds_ = 0;
};

}  // namespace eng
