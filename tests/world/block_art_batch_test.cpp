#include <gtest/gtest.h>

#include "engine/render/texture.hpp"
#include "engine/resources/resources.hpp"
#include "world/art/block_art.hpp"

using namespace eng;

// The block pictures painted side by side at start-up are, pixel for pixel, the ones a single
// painter makes.
TEST(BlockArtBatch, PicturesPaintedSideBySideMatchOneByOne) {
    RegisterBlockArt();  // paints every entry on worker threads
    int compared = 0;
    for (const auto& e : BlockArt::Entries()) {
        if (compared >= 40) break;
        SpritePtr batch = Resources::LoadSprite(e.path);
        SpritePtr alone = BlockArt::Paint(e.owner, e.cracked, e.path);
        ASSERT_TRUE(batch && alone) << e.path;
        const Texture& a = *batch->texture();
        const Texture& b = *alone->texture();
        ASSERT_EQ(a.width(), b.width()) << e.path;
        ASSERT_EQ(a.height(), b.height()) << e.path;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.GetPixel32(x, y), b.GetPixel32(x, y)) << e.path << " " << x << "," << y;
        ++compared;
    }
    EXPECT_GT(compared, 10);
}
