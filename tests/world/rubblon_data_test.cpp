/*
 * Pins the block table: the numbers and names of the kinds, their template paths, chosen row
 * values, the sprites those paths load, and a few bullet and nature constants. Kinds 1 to 104 have
 * a template path, while Magnet, numbered 1000, has a data row but no path. Registered art and
 * loaded rows are state that tests in one process share, so the tests that need sprites register
 * the art first, and the stairs test also reloads the table. Expected row values are spelled out
 * here, so a deliberate change to one of those rows has to be made here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"
#include "world/art/block_art.hpp"
#include "world/data_bullet.hpp"
#include "world/data_nature.hpp"
#include "world/rubblon_data.hpp"

namespace {

TEST(RubblonData, EveryKindHasARowAndAUniqueTemplatePath) {
    const auto& paths = RubblonData::blocksPrefabsPath();
    ASSERT_EQ(paths.size(), 104u);
    std::set<std::string> unique;
    for (int i = 1; i <= 104; ++i) {
        auto id = static_cast<NodeID>(i);
        ASSERT_FALSE(NodeIDName(id).empty()) << i;
        // Names and numbers must convert both ways, because saved maps store a kind by its name.
        EXPECT_EQ(ParseNodeID(NodeIDName(id)), id);
        // Stops the test on a missing path, since at(id) below would throw.
        ASSERT_TRUE(paths.count(id)) << i;
        unique.insert(paths.at(id));
        std::string expect = "Blocks/" + std::string(NodeIDName(id));
        // Petro is the one kind whose template is not named after it; without this case the loop
        // would expect "Blocks/Petro".
        if (id == NodeID::Petro) expect = "Blocks/Petrol";
        EXPECT_EQ(paths.at(id), expect);
    }
    // 104 distinct paths from 104 kinds means that no two kinds share a template.
    EXPECT_EQ(unique.size(), 104u);
    EXPECT_FALSE(paths.count(NodeID::Magnet));
    EXPECT_FALSE(paths.count(NodeID::None));
    EXPECT_EQ(static_cast<int>(NodeID::Magnet), 1000);
    EXPECT_EQ(static_cast<int>(NodeID::AntiAircraftGuns), 104);
    EXPECT_EQ(static_cast<int>(NodeID::ElectrictTower), 82);
}

TEST(RubblonData, RowsFollowTheTable) {
    // The flag is raised just for this call and lowered at once, so later tests run with it off.
    // No art is registered in this test, which compares paths, flags and counts and does not need
    // the sprites themselves.
    eng::Resources::quietMisses = true;
    const auto& dict = RubblonData::blocksDataDict();
    eng::Resources::quietMisses = false;
    // The 104 numbered kinds plus Magnet; None has no row, as the next check shows.
    EXPECT_EQ(dict.size(), 105u);
    EXPECT_EQ(RubblonData::TryGetRow(NodeID::None), nullptr);

    // An empty icon or crack means the row holds no such path. The debris field is the number of
    // broken-part names, and overlay tells whether the row has vine information at all.
    struct Case {
        NodeID id;
        const char* icon;
        const char* crack;
        bool dirt, fire;
        size_t debris;
        bool overlay;
    };
    const Case cases[] = {
        {NodeID::BrickWall, "Texture/Building,BrickWall", "Texture/Building,crackedBrickWall", true, true, 2, true},
        {NodeID::WoodenWall, "Texture/Building,WoodenWall", "", true, true, 1, true},
        {NodeID::WoodenTable, "Texture/Decorated,WoodenTable", "Texture/Decorated,crackedWoodenTable", false, true, 1, true},
        {NodeID::Petro, "Texture/Decorated,Petrol", "", false, false, 0, true},
        {NodeID::Sedan, "SingleResource/Sedan,SedanIcon", "", false, true, 0, true},
        {NodeID::PoliceCar, "SingleResource/PoliceCar,PoliceCar", "", false, true, 0, false},
        {NodeID::PurpleContainer, "SingleResource/RedTruck,RedContainer", "SingleResource/RedTruck,crackedRedContainer", false, false, 4, true},
        {NodeID::HardString, "Texture/Building,GrayIronPillar", "", false, false, 0, true},
        {NodeID::RedCable, "Texture/Building,RedIronPillar", "", false, false, 0, true},
        {NodeID::SedanTire, "SingleResource/Sedan,Tire", "", false, true, 0, true},
        {NodeID::TruckEngine, "SingleResource/GreenTruck,TruckEngine", "", false, true, 0, true},
        {NodeID::CentrifugalFurnace, "Texture/Machenic,CentrifugalFurnace", "", false, true, 1, true},
        {NodeID::ActivationSwitch, "Texture/Machenic,ActivationSwitch", "", false, true, 0, false},
        {NodeID::AntiAircraftGuns, "Texture/AntiAircraftGuns", "", false, false, 0, true},
        {NodeID::Magnet, "", "", false, false, 0, true},
    };
    for (const auto& c : cases) {
        const blockData* row = RubblonData::TryGetRow(c.id);
        // A missing row ends the test here, because the checks below dereference it.
        ASSERT_NE(row, nullptr) << NodeIDName(c.id);
        EXPECT_EQ(row->iconPath, c.icon) << NodeIDName(c.id);
        EXPECT_EQ(row->crackSpritePath, c.crack) << NodeIDName(c.id);
        EXPECT_EQ(row->createDirtEffectWhenDead, c.dirt) << NodeIDName(c.id);
        EXPECT_EQ(row->spearFireAroundWhenBurning, c.fire) << NodeIDName(c.id);
        EXPECT_EQ(row->partBreakName.size(), c.debris) << NodeIDName(c.id);
        EXPECT_EQ(row->vineInformation.has_value(), c.overlay) << NodeIDName(c.id);
    }
    EXPECT_EQ(RubblonData::TryGetRow(NodeID::PurpleContainer)->partBreakName.front(), "RedContainerPart1");
    EXPECT_EQ(RubblonData::TryGetRow(NodeID::Sedan)->vineInformation->localPos, eng::Vec2(0, -0.43f));
    EXPECT_EQ(RubblonData::TryGetRow(NodeID::TurquoiseContainer)->vineInformation->size, eng::Vec2(14.6f, 6.8f));

    // Exactly the kinds of the table's crack column have one, and the dust flag is on 1, 2, 4, 10 only.
    std::set<int> cracked, dusty;
    // The sets are gathered from the whole table, so the comparison catches a kind that gained a
    // crack or dust by mistake as well as one that lost it.
    for (const auto& [id, row] : dict) {
        if (!row.crackSpritePath.empty()) cracked.insert(static_cast<int>(id));
        if (row.createDirtEffectWhenDead) dusty.insert(static_cast<int>(id));
    }
    EXPECT_EQ(cracked, (std::set<int>{1, 2, 5, 10, 12, 13, 14, 15, 16, 17, 19, 20, 22, 23, 24, 25, 35, 36, 37, 38, 39,
                                      40, 41, 66, 67, 68}));
    EXPECT_EQ(dusty, (std::set<int>{1, 2, 4, 10}));
}

TEST(RubblonData, ParsingKindNamesIsExact) {
    EXPECT_EQ(ParseNodeID("Petro"), NodeID::Petro);
    EXPECT_EQ(ParseNodeID("Magnet"), NodeID::Magnet);
    // None parses successfully, so callers must test whether a result is present; comparing with
    // None would not reveal a failed parse.
    EXPECT_EQ(ParseNodeID("None"), NodeID::None);
    // Case and whitespace count. "Petrol" and "ElectricTower" fail because the kinds are spelled
    // Petro and ElectrictTower.
    for (const char* bad : {"", "Petrol", "brickwall", "BrickWall ", "ElectricTower"}) EXPECT_FALSE(ParseNodeID(bad)) << bad;
    // Both names parse above and still may not stand in a map, so a map reader needs this check in
    // addition to parsing.
    EXPECT_FALSE(IsMapBlockKind(NodeID::None));
    EXPECT_FALSE(IsMapBlockKind(NodeID::Magnet));
}

TEST(RubblonData, StairsCrackIntoTheirOwnSprites) {
    // The art comes before the reload: an earlier test may have built the rows without it, and the
    // reload lets them pick up the registered sprites.
    RegisterBlockArt();
    RubblonData::ReloadResources();
    std::set<eng::Sprite*> sprites;
    std::set<std::string> paths;
    for (NodeID id : {NodeID::WoodenStairShort, NodeID::WoodenStairNormal, NodeID::WoodenStairLong}) {
        auto s = RubblonData::CrackSpriteFor(id, "stair");
        ASSERT_NE(s, nullptr) << NodeIDName(id);
        sprites.insert(s.get());
        paths.insert(RubblonData::CrackSpritePath(id));
        // The crack sprite must not be the intact icon, or a damaged stair would look unchanged.
        EXPECT_NE(s, RubblonData::TryGetRow(id)->icon);
    }
    EXPECT_EQ(sprites.size(), 3u);
    EXPECT_EQ(paths.size(), 3u);
}

TEST(RubblonData, CrackSpriteOfAKindWithoutARowSaysSo) {
    // Clearing first ensures that the message found below comes from this call. The second
    // argument of CrackSpriteFor is the text that ends the message.
    eng::Log::Clear();
    EXPECT_EQ(RubblonData::CrackSpriteFor(NodeID::None, "Block_7"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("RubblonData.blocksDataDict[ID].crackSprite is wrong Block_7"));
}

TEST(RubblonData, EverySpritePathResolvesAtTheCatalogueSize) {
    RegisterBlockArt();
    int checked = 0;
    for (const auto& e : BlockArt::Entries()) {
        auto s = eng::Resources::LoadSprite(e.path);
        ASSERT_NE(s, nullptr) << e.path;
        // Whole pixels leave at most a fraction of a pixel of difference.
        EXPECT_NEAR(s->size().x, e.size.x, 0.5f / s->pixelsPerUnit()) << e.path;
        EXPECT_NEAR(s->size().y, e.size.y, 0.5f / s->pixelsPerUnit()) << e.path;
        EXPECT_EQ(s->pivotNormalized(), eng::Vec2(0.5f, 0.5f)) << e.path;
        // The one percent of slack puts the lower bound at 31.68 pixels per unit.
        EXPECT_GE(s->pixelsPerUnit(), 32.0f * 0.99f) << e.path;
        ++checked;
    }
    // Every row's own paths are among the entries, and a kind's icon is the size of its block.
    for (NodeID id : RubblonData::AllKinds()) {
        for (const std::string& p : {RubblonData::IconPath(id), RubblonData::CrackSpritePath(id)}) {
            if (p.empty()) continue;
            EXPECT_NE(eng::Resources::LoadSprite(p), nullptr) << p;
        }
    }
    auto brick = eng::Resources::LoadSprite("Texture/Building,BrickWall");
    EXPECT_NEAR(brick->size().x, 0.64f, 0.01f);
    EXPECT_NEAR(brick->size().y, 4.0f, 0.01f);
    auto container = eng::Resources::LoadSprite("SingleResource/GreenTruck,GreenContainer");
    EXPECT_NEAR(container->size().x, 14.6f, 0.02f);
    EXPECT_NEAR(container->size().y, 6.8f, 0.02f);
    // Guards against the loop passing because the catalogue is empty or has shrunk.
    EXPECT_GT(checked, 120);
}

TEST(RubblonData, CrackedPicturesDifferAndRepeat) {
    auto a = BlockArt::Paint(NodeID::BrickWall, false, "x");
    // The same arguments are painted twice into separate sprites, so equal pixels show that the
    // cracks are repeatable and do not change from one painting to the next.
    auto b = BlockArt::Paint(NodeID::BrickWall, true, "Texture/Building,crackedBrickWall");
    auto c = BlockArt::Paint(NodeID::BrickWall, true, "Texture/Building,crackedBrickWall");
    EXPECT_EQ(b->texture()->pixels(), c->texture()->pixels());
    EXPECT_NE(a->texture()->pixels(), b->texture()->pixels());
}

TEST(DataTables, BulletAndNatureValues) {
    EXPECT_EQ(DataBullet::a10WarthogBulletDame, 40);
    EXPECT_EQ(DataBullet::tankBulletSpeed, 450);
    EXPECT_EQ(DataBullet::CaelionTitanv2BulletSpeed, 900);
    EXPECT_EQ(DataBullet::NovaStrikerMkXv2BulletDame, 20);
    EXPECT_EQ(DataBullet::Krampuselv2FrozenBulletSpeed, 300);
    EXPECT_EQ(DataNature::fireDame, 40);
    EXPECT_EQ(DataNature::vinesDame, 40);
}

}  // namespace
