/*
 * Drives the settings store through real SQLite files and in-memory runs: values must survive a
 * reopen, a damaged file must be renamed aside, and a path that cannot be opened must leave a
 * working store in memory. The fixture gives each test its own folder and freezes the wall clock,
 * which makes the name of a moved file predictable. Where a file is reopened, the first store is
 * closed before the second opens it, by the end of its block or by Close.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sqlite3.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/storage/player_prefs.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {
struct TempDir : ::testing::Test {
    fs::path dir;
    std::string db;
    void SetUp() override {
        // The process id and test name keep test programs running side by side out of each other's
        // files.
        dir = fs::temp_directory_path() /
              ("kvs-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        db = (dir / "prefs.db").string();
        Log::Clear();
        // The time ends up in the name of a file moved aside, so a fixed clock lets tests spell
        // out prefs.db.corrupt-1700000000.
        Time::SetWallClock([] { return int64_t{1700000000}; });
    }
    void TearDown() override {
        // The clock override is static state and would otherwise carry over into later tests.
        Time::SetWallClock(nullptr);
        fs::remove_all(dir);
    }
    std::vector<std::string> Files() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};
}  // namespace

TEST_F(TempDir, ValuesPersistAcrossReopenOnlyOnceSaved) {
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(db));
        s.SetInt("GBU57Tutorial", 1);
        s.SetFloat("sound_volume", 60.5f);
        s.SetString("name", "Bob");
        s.Save();
        s.SetInt("unsaved-but-closed", 7);  // closing commits too
    }
    KeyValueStore s;
    ASSERT_TRUE(s.Open(db));
    EXPECT_EQ(s.GetInt("GBU57Tutorial"), 1);
    EXPECT_FLOAT_EQ(s.GetFloat("sound_volume"), 60.5f);
    EXPECT_EQ(s.GetString("name"), "Bob");
    EXPECT_EQ(s.GetInt("unsaved-but-closed"), 7);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
}

TEST_F(TempDir, DeletedKeysStayDeletedAfterReopen) {
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(db));
        s.SetInt("a", 1);
        s.SetInt("b", 2);
        // Saving both keys first means the delete has to remove a row already in the file, not
        // just a pending change.
        s.Save();
        s.DeleteKey("a");
        s.Save();
    }
    KeyValueStore s;
    ASSERT_TRUE(s.Open(db));
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    EXPECT_TRUE(s.Keys().empty());
}

TEST_F(TempDir, GarbageFileIsMovedAsideAndStoreStartsEmpty) {
    // The bytes lack the header string that SQLite files start with, so SQLite rejects the file as
    // no database.
    const std::string garbage(3000, 'x');
    { std::ofstream(db, std::ios::binary) << garbage; }
    KeyValueStore s;
    EXPECT_TRUE(s.Open(db));
    EXPECT_FALSE(s.inMemory());
    EXPECT_TRUE(s.Keys().empty());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("damaged"));
    const std::string aside = "prefs.db.corrupt-1700000000";
    ASSERT_TRUE(fs::exists(dir / aside));
    std::ifstream in(dir / aside, std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(in)), {});
    // Comparing every byte shows that the file was moved and not rewritten on the way.
    EXPECT_EQ(kept, garbage);
    // The fresh file works and persists.
    s.SetInt("x", 3);
    s.Close();
    KeyValueStore again;
    ASSERT_TRUE(again.Open(db));
    EXPECT_EQ(again.GetInt("x"), 3);
}

TEST_F(TempDir, DamagedDatabaseIsMovedAsideWithoutOverwritingEarlierCopies) {
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(db));
        // 500 values of 200 bytes come to 100,000 bytes, so the file reaches well past the part
        // overwritten below.
        for (int i = 0; i < 500; ++i) s.SetString("k" + std::to_string(i), std::string(200, 'v'));
    }
    // Keep the valid header, trash the pages behind it.
    {
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        // With 4096-byte pages this spares page 1, which holds the header, and overwrites pages 2
        // and 3, bytes 4096 to 12287.
        f.seekp(4096);
        std::string junk(8192, '\x5a');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    { std::ofstream(dir / "prefs.db.corrupt-1700000000") << "earlier"; }
    KeyValueStore s;
    EXPECT_TRUE(s.Open(db));
    EXPECT_TRUE(s.Keys().empty());
    // The name for this second is already taken, so the moved file gets "-1" appended and the
    // earlier copy stays as it was.
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-1700000000-1"));
    std::ifstream in(dir / "prefs.db.corrupt-1700000000");
    std::string earlier;
    in >> earlier;
    EXPECT_EQ(earlier, "earlier");
}

TEST_F(TempDir, TableOfAnotherShapeCountsAsDamaged) {
    // A database from something else that happens to use the name.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
    // A valid database that opens without error; only the columns of its prefs table are wrong.
    sqlite3_exec(raw, "CREATE TABLE prefs(name TEXT, data BLOB)", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    KeyValueStore s;
    ASSERT_TRUE(s.Open(db));
    s.SetInt("works", 1);
    EXPECT_EQ(s.GetInt("works"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(fs::exists(dir / "prefs.db.corrupt-1700000000"));
}

TEST_F(TempDir, UnopenableFileStaysInMemory) {
    KeyValueStore s;
    // SQLite creates a missing file but not a missing folder, so this open fails.
    EXPECT_FALSE(s.Open((dir / "missing-folder" / "prefs.db").string()));
    EXPECT_TRUE(s.inMemory());
    s.SetInt("still", 1);
    EXPECT_EQ(s.GetInt("still"), 1);
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
}

TEST(KeyValueStore, KindsReadAsDefaultWhenTheyDiffer) {
    KeyValueStore s;
    s.SetInt("i", 5);
    s.SetFloat("f", 0.25f);
    s.SetString("s", "text");
    // The getters do not convert between kinds: the int 5 read as a float gives the default -1,
    // not 5.
    EXPECT_EQ(s.GetInt("i", -1), 5);
    EXPECT_FLOAT_EQ(s.GetFloat("i", -1), -1);
    EXPECT_EQ(s.GetString("i", "d"), "d");
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_FLOAT_EQ(s.GetFloat("f"), 0.25f);
    EXPECT_EQ(s.GetInt("s", -1), -1);
    EXPECT_FLOAT_EQ(s.GetFloat("missing"), 0);
    EXPECT_EQ(s.GetString("missing"), "");
    // Overwriting with another kind replaces the kind too.
    s.SetFloat("i", 2.5f);
    EXPECT_EQ(s.GetInt("i", -1), -1);
    EXPECT_FLOAT_EQ(s.GetFloat("i"), 2.5f);
    // NaN cannot be stored by SQLite; it reads back as the default rather than 0.
    s.SetFloat("nan", std::nanf(""));
    EXPECT_FLOAT_EQ(s.GetFloat("nan", 7), 7);
}

TEST(KeyValueStore, KeysWithQuotesAndSqlAreJustKeys) {
    KeyValueStore s;
    // The length 6 is passed for the last key because a plain literal would end at the NUL and
    // leave just "nul".
    const std::vector<std::string> keys = {"it's", "say \"hi\"", "x'); DROP TABLE prefs;--", "",
                                           "ünïcødé", std::string("nul\0in", 6)};
    // Each value is built from its own key, so two keys mixed up or cut short would show in the
    // reads below.
    for (size_t i = 0; i < keys.size(); ++i) s.SetString(keys[i], keys[i] + "!");
    for (const auto& k : keys) EXPECT_EQ(s.GetString(k), k + "!") << k;
    EXPECT_EQ(s.Keys().size(), keys.size());
}

TEST(KeyValueStore, KeysAreSortedWithTheirValues) {
    KeyValueStore s;
    s.SetString("b", "two");
    s.SetInt("a", 1);
    s.SetFloat("c", 3.5f);
    auto all = s.Keys();
    ASSERT_EQ(all.size(), 3u);
    auto it = all.begin();
    EXPECT_EQ(it->first, "a");
    // std::get throws if the variant holds another type, so these lines check the kind as well as
    // the value.
    EXPECT_EQ(std::get<int>(it->second), 1);
    EXPECT_EQ(std::get<std::string>((++it)->second), "two");
    EXPECT_FLOAT_EQ(std::get<float>((++it)->second), 3.5f);
}

TEST_F(TempDir, PlayerPrefsIsInMemoryUntilOpenedThenUsesDataDir) {
    PlayerPrefs::OpenInMemory();
    PlayerPrefs::SetInt("early", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("early"), 1);
    ASSERT_TRUE(PlayerPrefs::OpenDefault((dir / "data").string()));
    // Opening a file replaces the in-memory store; values set before are not carried over.
    EXPECT_FALSE(PlayerPrefs::HasKey("early"));
    PlayerPrefs::SetFloat("sound_volume", 60);
    PlayerPrefs::Save();
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.db"));
    // Leaving the file first means the volume read below has to come from disk.
    PlayerPrefs::OpenInMemory();
    ASSERT_TRUE(PlayerPrefs::Open((dir / "data" / "prefs.db").string()));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sound_volume"), 60);
    PlayerPrefs::OpenInMemory();
    DataDir::SetOverride("");
}

TEST(DataDir, FollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // setenv may invalidate the pointers getenv returned, so the text is copied before the first
    // change; later the old XDG pointer is only tested for null.
    std::string keep = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(DataDir::DefaultPath(), "/tmp/xdg-test/demolish");
    // The XDG rules have relative paths ignored, so HOME decides the result here.
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(DataDir::DefaultPath(), "/home/someone/.local/share/demolish");
    setenv("HOME", keepHome.c_str(), 1);
    if (oldXdg) setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}
