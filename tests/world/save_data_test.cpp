/*
 * Pins the map text format and the reader's tolerance. SaveData::ToJson writes compact text, and
 * FromJson reads it back, skipping bad records one by one and filling a SaveDataReadReport with
 * what it dropped. The tests cover the accepted limits, faulty welds, blocks placed on one
 * another, oversized texts, and the files written by SaveMap and read by LoadMap. Warnings are
 * counted in the shared engine log, so a test that counts them clears the log just before the call
 * it measures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.hpp"
#include "world/save_data.hpp"

namespace {

// Builds a record the reader accepts although it is not plain: the rotation is a unit quaternion
// for a quarter turn about z, the y scale is mirrored, and the anchor is not zero. A field lost or
// reset to a default on the way therefore shows up in a comparison.
JsonBlock Block(std::string name, std::string kind, eng::Vec2 pos, std::string partner = "") {
    JsonBlock b;
    b.objName = std::move(name);
    b.iD = std::move(kind);
    b.pos = pos;
    b.rot = {0, 0, 0.70710677f, 0.70710677f};
    b.scale = {1, -1, 1};
    b.connectedRbName = std::move(partner);
    b.connectedAnchor = {0, -2};
    return b;
}

// Counts the warnings since the last Log::Clear, whichever code logged them.
int Warnings() { return eng::Log::Count(eng::LogLevel::Warning); }

TEST(SaveData, WritesTheExactCompactFormat) {
    SaveData d;
    // The name and kind contain no spaces, so a space found in the text could come only from the
    // writer's formatting.
    d.jsonBlocks.push_back(Block("w1", "BrickWall", {-10, -20.15f}));
    std::string text = d.ToJson();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(' '), std::string::npos);
    // keys in the format's order
    size_t last = 0;
    // Each key is searched with its quotes from the start of the text, and its position must not
    // come before the previous one. "jsonBlocks" is found at 1, right after the opening brace, and
    // the others must follow in this order.
    for (const char* k : {"\"jsonBlocks\"", "\"objName\"", "\"iD\"", "\"pos\"", "\"rot\"", "\"scale\"",
                          "\"connectedRbName\"", "\"connectedAnchor\""}) {
        size_t at = text.find(k);
        ASSERT_NE(at, std::string::npos) << k;
        EXPECT_GT(at + 1, last) << k;
        last = at;
    }
    EXPECT_NE(text.find("\"rot\":{\"x\":0"), std::string::npos);
    EXPECT_EQ(SaveData().ToJson(), "{\"jsonBlocks\":[]}");
}

TEST(SaveData, RoundTripKeepsEveryRecord) {
    SaveData d;
    d.jsonBlocks.push_back(Block("base", "ConcretePillar", {1.25f, -20.15f}));
    d.jsonBlocks.push_back(Block("top", "Petro", {0.1f, 3.3333333f}, "base"));
    // Quotes and non-ASCII letters test the escaping, and the partner "nobody" shows that a weld
    // naming no block survives the trip unchanged.
    d.jsonBlocks.push_back(Block("ünïcode \"q\"", "ElectrictTower", {-1e-7f, 987.65433f}, "nobody"));
    SaveDataReadReport rep;
    SaveData back = SaveData::FromJson(d.ToJson(), &rep);
    EXPECT_TRUE(rep.parsed);
    EXPECT_EQ(rep.records, 3);
    EXPECT_EQ(rep.skipped, 0);
    // The comparison is exact, so the writer must give enough digits to restore each float:
    // 987.65433 may not come back as 987.654.
    EXPECT_EQ(back.jsonBlocks, d.jsonBlocks);
}

TEST(SaveData, ReaderIgnoresUnknownKeysAndAcceptsAnyNumberForm) {
    // The line break and indentation in this text are accepted too; compactness is a rule for the
    // writer, not for the reader. 1e1 reads as 10 and the integer -2 as a float.
    const char* text = R"({"extra":1,"jsonBlocks":[{"objName":"a","iD":"Glass","pos":{"x":1e1,"y":-2},
        "rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"colour":"red"}]})";
    SaveDataReadReport rep;
    SaveData d = SaveData::FromJson(text, &rep);
    ASSERT_EQ(d.jsonBlocks.size(), 1u);
    EXPECT_EQ(d.jsonBlocks[0].pos, eng::Vec2(10, -2));
    // A block that holds nothing may leave the joint keys out.
    EXPECT_EQ(d.jsonBlocks[0].connectedRbName, "");
    EXPECT_EQ(d.jsonBlocks[0].connectedAnchor, eng::Vec2(0, 0));
    EXPECT_EQ(rep.skipped, 0);
}

TEST(SaveData, BadRecordsAreSkippedOneLineEach) {
    const std::string good = R"({"objName":"ok","iD":"BrickWall","pos":{"x":0,"y":0},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":"","connectedAnchor":{"x":0,"y":0}})";
    struct Case {
        const char* what;
        std::string record;
    };
    // Swaps the first occurrence of a fragment in the good record. The fragment must exist there,
    // since replace throws when find returns npos. It must also be distinctive: "y":0},"rot" can
    // match only in pos, which stands directly before rot.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string r = good;
        r.replace(r.find(from), from.size(), to);
        return r;
    };
    // Several values lie just past a limit that a later test accepts: -1000.5 against 1000, -10.5
    // against 10. Scale limits apply to the magnitude, so -0.001 is too small rather than merely
    // negative. 1e60 fits a double but overflows a float. A pos lacking y is refused, although a
    // record with no pos at all is read as (0, 0).
    const Case cases[] = {
        {"unknown kind", with(R"("iD":"BrickWall")", R"("iD":"BrikWall")")},
        {"empty kind", with(R"("iD":"BrickWall")", R"("iD":"")")},
        {"None", with(R"("iD":"BrickWall")", R"("iD":"None")")},
        {"Magnet", with(R"("iD":"BrickWall")", R"("iD":"Magnet")")},
        {"missing kind", with(R"("iD":"BrickWall",)", "")},
        {"missing pos.y", with(R"("pos":{"x":0,"y":0})", R"("pos":{"x":0})")},
        {"missing scale", with(R"("scale":{"x":1,"y":1,"z":1},)", "")},
        {"string number", with(R"("x":1,"y":1,"z":1)", R"("x":"1","y":1,"z":1)")},
        {"null (NaN written)", with(R"("pos":{"x":0,)", R"("pos":{"x":null,)")},
        {"overflow to inf", with(R"("pos":{"x":0,)", R"("pos":{"x":1e60,)")},
        {"zero scale", with(R"("scale":{"x":1,)", R"("scale":{"x":0,)")},
        {"past the world's reach", with(R"("pos":{"x":0,)", R"("pos":{"x":3e8,)")},
        {"deep below the world", with(R"("y":0},"rot")", R"("y":-1000.5},"rot")")},
        {"huge scale", with(R"("scale":{"x":1,)", R"("scale":{"x":3e38,)")},
        {"tiny scale", with(R"("y":1,"z":1})", R"("y":-0.001,"z":1})")},
        {"scale past a block's", with(R"("scale":{"x":1,)", R"("scale":{"x":-10.5,)")},
        {"zero rotation", with(R"("w":1)", R"("w":0)")},
        {"name not a string", with(R"("objName":"ok")", R"("objName":7)")},
        {"not an object", "42"},
    };
    for (const auto& c : cases) {
        // The bad record sits between two good ones, which shows that reading goes on after it.
        // The good ones stand at x -5 and 5, far enough from each other and from x 0 that neither
        // is skipped for lying on another block.
        std::string text = "{\"jsonBlocks\":[" +
                           with(R"("objName":"ok","iD":"BrickWall","pos":{"x":0)",
                                R"("objName":"first","iD":"BrickWall","pos":{"x":-5)") +
                           "," + c.record + "," +
                           with(R"("objName":"ok","iD":"BrickWall","pos":{"x":0)",
                                R"("objName":"last","iD":"BrickWall","pos":{"x":5)") +
                           "]}";
        eng::Log::Clear();
        SaveDataReadReport rep;
        SaveData d = SaveData::FromJson(text, &rep);
        EXPECT_TRUE(rep.parsed) << c.what;
        EXPECT_EQ(rep.records, 3) << c.what;
        EXPECT_EQ(rep.skipped, 1) << c.what;
        ASSERT_EQ(d.jsonBlocks.size(), 2u) << c.what;
        EXPECT_EQ(d.jsonBlocks[0].objName, "first");
        EXPECT_EQ(d.jsonBlocks[1].objName, "last");
        EXPECT_EQ(Warnings(), 1) << c.what;
        // Records are numbered from zero in the messages, so the middle one is block 1.
        EXPECT_TRUE(eng::Log::Contains("skipped block 1")) << c.what;
    }
}

// Records that are sound but for their weld, or that lie where blocks already are. A block is
// never lost for its weld: the weld alone goes, or stays as the loaders treat it, with one line.
TEST(SaveData, WeldsAndPlacesTheReaderCannotHoldAreNamedOnce) {
    const std::string rest = R"("rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1})";
    // The head carries the objName key with its trailing comma, so passing "" leaves the key out
    // altogether. Only the x parts of the position and the anchor vary; their y stays 0.
    auto rec = [&](const std::string& head, float x, const std::string& weld = "", float ax = 0) {
        return "{" + head + R"("iD":"BrickWall","pos":{"x":)" + std::to_string(x) + R"(,"y":0},)" + rest +
               R"(,"connectedRbName":")" + weld + R"(","connectedAnchor":{"x":)" + std::to_string(ax) + R"(,"y":0}})";
    };
    struct Case {
        const char* what;
        std::string record;  // follows a block "base" at x 0
        // The kept count includes the base block, so 2 means the tested record survived. A dropped
        // weld is removed from its block, while a loose one is only reported.
        int kept, skipped, dropped, loose;
        const char* says;  // the one warning, or "" for none
    };
    // The reach of an anchor is 20 inclusive: -20 stays and -22.5 loses its weld. In the twin case
    // the block shares its partner's name, but the name leads to the first "base" and not to the
    // block itself, so nothing is reported. A copy 0.04 away counts as the same place, while one
    // 0.3 away is kept even though the walls still overlap.
    const Case cases[] = {
        {"empty name kept as \"\"", rec(R"("objName":"",)", 3, "base"), 2, 0, 0, 0, ""},
        {"missing name kept as \"\"", rec("", 3, "base"), 2, 0, 0, 0, ""},
        {"far anchor drops the weld", rec(R"("objName":"far",)", 24, "base", -22.5f), 2, 0, 1, 0, "kept without its weld"},
        {"anchor at the reach kept", rec(R"("objName":"edge",)", 21, "base", -20), 2, 0, 0, 0, ""},
        {"weld names nobody", rec(R"("objName":"lost",)", 3, "nobody"), 2, 0, 0, 1, "no block \"nobody\""},
        {"weld names itself", rec(R"("objName":"self",)", 3, "self"), 2, 0, 0, 1, "the block itself"},
        {"weld names a later twin", rec(R"("objName":"base",)", 3, "base"), 2, 0, 0, 0, ""},
        {"copy on the block", rec(R"("objName":"copy",)", 0.04f, "base"), 1, 1, 0, 0, "lies on block 0"},
        {"near but apart", rec(R"("objName":"near",)", 0.3f, "base"), 2, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Log::Clear();
        SaveDataReadReport rep;
        const SaveData d = SaveData::FromJson("{\"jsonBlocks\":[" + rec(R"("objName":"base",)", 0) + "," + c.record + "]}", &rep);
        EXPECT_EQ(static_cast<int>(d.jsonBlocks.size()), c.kept);
        EXPECT_EQ(rep.skipped, c.skipped);
        EXPECT_EQ(rep.droppedWelds, c.dropped);
        EXPECT_EQ(rep.looseWelds, c.loose);
        EXPECT_EQ(Warnings(), *c.says ? 1 : 0);
        if (*c.says) EXPECT_TRUE(eng::Log::Contains(c.says));
        // Dropping a weld clears both the partner's name and the anchor, leaving a plain block
        // without a stale offset.
        if (c.dropped) {
            EXPECT_EQ(d.jsonBlocks[1].connectedRbName, "");
            EXPECT_EQ(d.jsonBlocks[1].connectedAnchor, eng::Vec2(0, 0));
        }
        // Skipped blocks and dropped welds make a read lossy; loose welds do not, so the "lost"
        // and "self" cases expect false.
        EXPECT_EQ(rep.Lossy(), c.skipped + c.dropped > 0);
    }
}

// A pile of copies reads as one block, a crowd of near-copies as a few, and a text with more
// records than a map may hold as none, refused before it is built.
TEST(SaveData, PilesAndOversizedTextsAreBounded) {
    // Spreads n walls over at most 35 places (7 by 5) inside a square of side jitter. With 0.4 the
    // x steps are about 0.057 and the y steps 0.08; with 0 all of them share one point. Each wall
    // is welded to the one before it, and the first names itself.
    auto pile = [](int n, float jitter) {
        std::string t = "{\"jsonBlocks\":[";
        for (int i = 0; i < n; ++i) {
            const float x = jitter * static_cast<float>(i % 7) / 7, y = jitter * static_cast<float>(i % 5) / 5;
            t += std::string(i ? "," : "") + R"({"objName":"b)" + std::to_string(i) + R"(","iD":"BrickWall","pos":{"x":)" +
                 std::to_string(x) + R"(,"y":)" + std::to_string(y) +
                 R"(},"rot":{"x":0,"y":0,"z":0,"w":1},"scale":{"x":1,"y":1,"z":1},"connectedRbName":"b)" +
                 std::to_string(i ? i - 1 : 0) + R"(","connectedAnchor":{"x":0,"y":0}})";
        }
        return t + "]}";
    };
    SaveDataReadReport rep;
    SaveData d = SaveData::FromJson(pile(500, 0), &rep);
    EXPECT_EQ(d.jsonBlocks.size(), 1u);
    // The first copy is kept and the other 499 lie on it.
    EXPECT_EQ(rep.skipped, 499);
    d = SaveData::FromJson(pile(500, 0.4f), &rep);
    EXPECT_LE(d.jsonBlocks.size(), static_cast<size_t>(SaveData::kMaxDeepOverlaps));
    // Losing blocks to crowding is not the same as exceeding the budget, which concerns the number
    // of records in the text.
    EXPECT_FALSE(rep.overBudget);
    eng::Log::Clear();
    // One record too many refuses the whole text, even though these copies would shrink to a
    // single block. The refusal costs one warning instead of one for each copy.
    d = SaveData::FromJson(pile(SaveData::kMaxMapBlocks + 1, 0), &rep);
    EXPECT_TRUE(rep.overBudget);
    EXPECT_TRUE(d.jsonBlocks.empty());
    EXPECT_EQ(Warnings(), 1);
    EXPECT_EQ(SaveData::CountRecords(pile(3, 0), 10), 3);
    // An array that never closes gives -1, which keeps it apart from a valid count of zero.
    EXPECT_EQ(SaveData::CountRecords("{\"jsonBlocks\":[1,2", 10), -1);
    // Only the direct elements of jsonBlocks count: the numbers under "x" and the array inside the
    // first record are passed over, leaving 2.
    EXPECT_EQ(SaveData::CountRecords(R"({"x":[[1,2,3]],"jsonBlocks":[{"a":[1,2]},{}]})", 10), 2);
}

// The painter's question: would the reader keep a block placed after these?
TEST(SaveData, PlaceConflictAnswersAsTheReaderWould) {
    std::vector<JsonBlock> placed = {Block("a", "WoodenBox", {0, 0}), Block("b", "WoodenBox", {10, 0})};
    // The answer is a sentence naming the obstacle, and an empty string means the place is free.
    EXPECT_NE(SaveData::PlaceConflict(placed, Block("c", "WoodenBox", {0.02f, 0})).find("lie on a"), std::string::npos);
    EXPECT_EQ(SaveData::PlaceConflict(placed, Block("c", "WoodenBox", {5, 0})), "");
    EXPECT_EQ(SaveData::PlaceConflict(placed, Block("c", "WoodenBox", {1, 0})), "") << "half over one block";
    // The four boxes stand at x 20, 20.3, 20.6 and 20.9. They may overlap one another, but a fifth
    // at 20.5 is deep inside all four and is refused.
    for (int i = 0; i < 4; ++i) placed.push_back(Block("p" + std::to_string(i), "WoodenBox", {20 + 0.3f * i, 0}));
    EXPECT_NE(SaveData::PlaceConflict(placed, Block("c", "WoodenBox", {20.5f, 0.2f})).find("deep inside 4"), std::string::npos);
    // The same list read as a text gives the same answers.
    placed.push_back(Block("c", "WoodenBox", {20.5f, 0.2f}));
    SaveData d;
    d.jsonBlocks = placed;
    SaveDataReadReport rep;
    SaveData::FromJson(d.ToJson(), &rep, true);
    // Only the last box is skipped, so the four crowded ones pass in the reader as well.
    EXPECT_EQ(rep.skipped, 1);
}

// Names need not be unique: every record is kept (the map loader joins a weld to the first).
TEST(SaveData, DuplicateNamesKeepEveryRecord) {
    SaveData d;
    d.jsonBlocks.push_back(Block("same", "BrickWall", {0, 0}));
    d.jsonBlocks.push_back(Block("same", "StoneWall", {5, 0}));
    d.jsonBlocks.push_back(Block("other", "StoneWall", {9, 0}, "same"));
    eng::Log::Clear();
    SaveDataReadReport rep;
    SaveData back = SaveData::FromJson(d.ToJson(), &rep);
    EXPECT_EQ(rep.skipped, 0);
    EXPECT_EQ(back.jsonBlocks, d.jsonBlocks);
    // A weld to a name held by two blocks still finds a partner, so it is not reported as loose.
    EXPECT_EQ(Warnings(), 0);
}

// A record without a position stands at (0, 0); the limits of what a record may hold are
// themselves accepted.
TEST(SaveData, MissingPositionReadsAsZeroAndTheLimitsThemselvesAreKept) {
    // The first record has neither pos nor joint keys; the second sits exactly on the limits. Its
    // anchor (20, -20) is about 28 long and still accepted, so the reach is measured per axis and
    // not as a distance.
    const char* text = R"({"jsonBlocks":[{"objName":"a","iD":"Glass","rot":{"x":0,"y":0,"z":0,"w":1},
        "scale":{"x":1,"y":1,"z":1}},
        {"objName":"b","iD":"Glass","pos":{"x":-1000,"y":1000},"rot":{"x":0,"y":0,"z":0,"w":1},
        "scale":{"x":0.1,"y":-10,"z":1},"connectedRbName":"a","connectedAnchor":{"x":20,"y":-20}}]})";
    SaveDataReadReport rep;
    SaveData d = SaveData::FromJson(text, &rep);
    EXPECT_EQ(rep.skipped, 0);
    ASSERT_EQ(d.jsonBlocks.size(), 2u);
    EXPECT_EQ(d.jsonBlocks[0].pos, eng::Vec2(0, 0));
    EXPECT_EQ(d.jsonBlocks[1].pos, eng::Vec2(-1000, 1000));
    EXPECT_EQ(d.jsonBlocks[1].connectedAnchor, eng::Vec2(20, -20));
}

TEST(SaveData, TextThatIsNotAMapGivesAnEmptyMap) {
    for (const char* text : {"", "not json", "{\"jsonBlocks\":[", "[1,2]", "{\"jsonBlocks\":{}}", "{}", "\xff\xfe"}) {
        eng::Log::Clear();
        SaveDataReadReport rep;
        // A stale value shows that the reader resets the report, which callers may therefore reuse
        // between reads.
        rep.records = 99;
        SaveData d = SaveData::FromJson(text, &rep);
        // Valid JSON is not enough: "{}" and a jsonBlocks that is an object also count as
        // unparsed, and each text costs exactly one warning.
        EXPECT_FALSE(rep.parsed) << text;
        EXPECT_EQ(rep.records, 0) << text;
        EXPECT_TRUE(d.jsonBlocks.empty()) << text;
        EXPECT_EQ(Warnings(), 1) << text;
    }
}

TEST(SaveData, AuthoringFilesStayInTheirFolder) {
    // The process id keeps test runs at the same time out of each other's folder, and removing it
    // first clears what an aborted run may have left.
    auto dir = std::filesystem::temp_directory_path() / ("demolish_savedata_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    SaveData d;
    d.jsonBlocks.push_back(Block("a", "WoodenBox", {0, -21.15f}));
    ASSERT_TRUE(d.SaveMap(dir));
    // Without a file name SaveMap writes mapmap.json.
    EXPECT_TRUE(std::filesystem::exists(dir / "mapmap.json"));
    ASSERT_TRUE(d.SaveMap(dir, "map3.json"));
    // The number selects the file, so 3 reads the map3.json written above.
    auto back = SaveData::LoadMap(dir, 3);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->jsonBlocks, d.jsonBlocks);
    // A name must be a plain file name. Separators of either kind, "..", an empty name and a
    // leading dot are refused with false and one warning.
    for (const char* bad : {"../escape.json", "/tmp/x.json", "sub/x.json", "..", "", ".hidden", "a\\b.json"}) {
        eng::Log::Clear();
        EXPECT_FALSE(d.SaveMap(dir, bad)) << bad;
        EXPECT_EQ(Warnings(), 1) << bad;
    }
    // This is where "../escape.json" would have landed had it been joined to the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.json"));
    eng::Log::Clear();
    // A missing file gives no value, while the corrupt file below gives an empty map; a caller has
    // to consult the report to tell that map from one that really is empty.
    EXPECT_FALSE(SaveData::LoadMap(dir, 7).has_value());
    EXPECT_TRUE(eng::Log::Contains("File is Empty: "));
    // A corrupt file reads as an empty map and stays on disk untouched.
    { std::ofstream(dir / "map9.json") << "{broken"; }
    SaveDataReadReport rep;
    auto broken = SaveData::LoadMap(dir, 9, &rep);
    ASSERT_TRUE(broken.has_value());
    EXPECT_TRUE(broken->jsonBlocks.empty());
    EXPECT_FALSE(rep.parsed);
    // "{broken" is 7 bytes, so the reader has not rewritten the file.
    EXPECT_EQ(std::filesystem::file_size(dir / "map9.json"), 7u);
    std::filesystem::remove_all(dir);
}

}  // namespace
