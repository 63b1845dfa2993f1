#pragma once
// The diggable ground: a strip of soil pictures, one per chunk of the strip, each with a collider
// made from its own alpha. Stamping a hole clears pixels and rebuilds the colliders of the
// chunks it touched, so what is gone is gone for physics too and nothing invisible still
// collides. The object carries the ground's static body; the chunks are children of
// "mainSprite".
#include <memory>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/polygon_collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "frame/singleton.hpp"

class DigInGround : public Singleton<DigInGround> {
public:
    enum class PaintType { Cut, AlphaBlend };

    static constexpr float kPixelsPerUnit = 8.0f;
    static constexpr float kChunkWidth = 16.0f;
    static constexpr int kCellPx = 2;
    // A hole's stamp alpha grows from 0.68 at size 7 to 1 at size 50.
    static constexpr float kHoleAlphaMin = 0.68f;
    static constexpr float kHoleAlphaSizeMin = 7.0f;
    static constexpr float kHoleAlphaSizeSpan = 43.0f;
    // The brush is fully on inside this share of its radius and fades out beyond.
    static constexpr float kBrushHardCore = 0.8f;

    // A stretch where the ground only starts `floorDepth` below the surface (a basin for water).
    struct Basin {
        float x0 = 0, x1 = 0, floorDepth = 0;
    };

    // Component settings.
    PaintType Paint = PaintType::Cut;
    eng::Color holeColor{0.23f, 0.16f, 0.1f, 1.0f};
    int digLayer = -1;  // -1: the ground layer
    // The strip in this object's local space: x from leftX to rightX, the surface at y 0,
    // reaching down `depth`.
    float leftX = -200, rightX = 200, depth = 30;
    std::vector<Basin> basins;

    void InitOnAwakeFuction() override;
    void OnDestroy() override;

    // Stamps a hole of size × size at p; true when some ground was there to take it.
    bool DigAHole(eng::Vec2 p, float size);
    bool DigAHole(float x, float y, float size) { return DigAHole(eng::Vec2{x, y}, size); }
    // Paints colour over the ground at p (alpha blended; the collider does not change).
    void PainInGround(eng::Vec2 p, float size, eng::Color colour);
    // Restores the intact ground and its collider.
    void RefreshGround();

    static float HoleAlpha(float size);
    // Starts making, on a worker thread, the intact pictures and outlines of a strip with these
    // settings, so the first ground built with them paints nothing itself. Each layout is made
    // once a run and shared by every later ground of the same layout.
    static void PrepareStrip(float leftX, float rightX, float depth, std::vector<Basin> basins);
    int chunkCount() const { return static_cast<int>(chunks_.size()); }
    // Collider pieces over the whole strip, for tests and benchmarks.
    int colliderPieceCount() const;
    // Chunks rebuilt since creation (a stamp rebuilds only what it touched).
    int rebuildCount() const { return rebuilds_; }

    // The intact picture of one chunk and the outline its alpha gives.
    struct ChunkArt {
        std::vector<eng::Color32> pixels;
        std::vector<std::vector<eng::Vec2>> outline;
    };

private:
    struct Chunk {
        float x0 = 0;  // local left edge
        eng::TexturePtr tex;
        std::shared_ptr<const ChunkArt> intact;
        eng::Handle<eng::PolygonCollider2D> collider;
        bool dirty = false;  // differs from intact
    };
    void BuildChunks();
    static std::vector<eng::Color32> PaintIntact(float x0, int w, int h, const std::vector<Basin>& basins);
    static std::shared_ptr<const ChunkArt> MakeChunkArt(float x0, int w, int h, const std::vector<Basin>& basins);
    static std::shared_ptr<const ChunkArt> ChunkArtFor(float x0, int w, int h, const std::vector<Basin>& basins);
    void RebuildCollider(Chunk& c);
    // The intact outline, known without reading the picture.
    void RestoreIntactCollider(Chunk& c);
    bool Stamp(eng::Vec2 worldP, float size, eng::Color colour, PaintType type);

    std::vector<Chunk> chunks_;
    eng::Handle<eng::Transform> destructibleScript;
    int rebuilds_ = 0;
};
