// The settings store against what a player's disk can hold: broken files, tables that cannot
// keep values, folders it may not write, and a process killed in the middle of a save.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sqlite3.h>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/data_dir.hpp"
#include "engine/storage/key_value_store.hpp"
#include "engine/storage/player_prefs.hpp"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Gives each test a folder of its own and a frozen clock, so a file moved aside gets a known name.
// Sql and Rows reach the file through SQLite directly, so what they write or count does not depend
// on the store being tested.
struct StoreFaults : ::testing::Test {
    fs::path dir;
    std::string db;
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("kvs-faults-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // When the tests run as root, AsReader's child becomes another user and still has to enter
        // and list this folder, whatever the umask took away.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
        db = (dir / "prefs.db").string();
        Log::Clear();
        Time::SetWallClock([] { return int64_t{1700000000}; });
    }
    void TearDown() override {
        Time::SetWallClock(nullptr);
        // PlayerPrefs is shared by the whole process, so it lets go of its file before the folder
        // is deleted.
        PlayerPrefs::OpenInMemory();
        DataDir::SetOverride("");
        std::error_code ec;
        // A test that ended early can leave the folder without write permission, and its entries
        // cannot be removed without it. The error_code forms keep teardown from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    // Runs statements straight on the file, creating the database if there is none. The error text
    // belongs to SQLite and is released with sqlite3_free, which accepts null.
    void Sql(const std::string& sql) {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(raw);
    }
    // Counts the rows in prefs, or gives -1 if the file does not open or has no readable prefs
    // table, which keeps failure apart from an empty table's 0. Opening read-only means a missing
    // file is not created by the count.
    int Rows(const std::string& file) {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return -1;
        sqlite3_stmt* s = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(raw, "SELECT count(*) FROM prefs", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int(s, 0);
        // The statement has to go before the connection, since sqlite3_close refuses while one is
        // open. Finalizing null after a failed prepare does nothing.
        sqlite3_finalize(s);
        sqlite3_close(raw);
        return n;
    }
    // Runs `body` in a child process that cannot write `dir` (as nobody when we are root, for
    // whom permissions mean nothing), and returns its exit code.
    int AsReader(const std::function<int()>& body) {
        // Without write permission on the folder no file can be created, renamed or deleted in it,
        // which also rules out SQLite's journal files.
        fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // fork copies unflushed output into the child, which could then print it a second time.
        fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            // The group goes first, because after setuid the process no longer has the right to
            // change it. Exit code 90 marks a failed switch and lies outside the 0 to 4 that the
            // bodies return.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
            // _exit ends the child here without static destructors or exit handlers, so it cannot
            // run on into the remaining tests.
            _exit(body());
        }
        int status = 0;
        waitpid(pid, &status, 0);
        fs::permissions(dir, fs::perms::owner_write, fs::perm_options::add);
        // A child ended by a signal gives 100 plus its number, so a segmentation fault (11) reads
        // as 111 and is not taken for a body's own code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
    }
};
}  // namespace

// Each of these opens as SQLite yet could never keep a value; the file goes aside with its
// rows, one line says so, and the fresh store keeps what is set in it.
TEST_F(StoreFaults, TablesThatCannotKeepValuesAreDamaged) {
    struct Case {
        const char* name;
        const char* sql;
    };
    // In order: a key can occur twice; a strict INTEGER column refuses text; an insert that leaves
    // out owner fails; the trigger aborts every insert; the CHECK lets only integers in; and with
    // kind as primary key only one row of each kind fits.
    const std::vector<Case> cases = {
        {"no primary key", "CREATE TABLE prefs(key TEXT, kind TEXT NOT NULL, value);"
                           "INSERT INTO prefs VALUES('a', 'int', 1), ('a', 'int', 2)"},
        {"strict integer", "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value INTEGER) STRICT;"
                           "INSERT INTO prefs VALUES('a', 'int', 1)"},
        {"extra not null", "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value, owner TEXT NOT NULL);"
                           "INSERT INTO prefs VALUES('a', 'int', 1, 'me')"},
        {"aborting trigger", "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
                             "INSERT INTO prefs VALUES('a', 'int', 1);"
                             "CREATE TRIGGER no BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'frozen'); END"},
        {"check on value", "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL,"
                           " value CHECK(typeof(value) = 'integer'));"
                           "INSERT INTO prefs VALUES('a', 'int', 1)"},
        {"key not the key", "CREATE TABLE prefs(key TEXT, kind TEXT PRIMARY KEY, value);"
                            "INSERT INTO prefs VALUES('a', 'int', 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one folder. A copy left by the case before would take the expected name
        // and push the next one to a numbered name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::Clear();
        Sql(c.sql);
        // Two rows for the table without a primary key, one for the others; the moved file must
        // still have as many.
        const int rowsBefore = Rows(db);
        {
            KeyValueStore s;
            ASSERT_TRUE(s.Open(db));
            EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
            EXPECT_TRUE(Log::Contains("is damaged"));
            EXPECT_FALSE(s.HasKey("a"));
            s.SetInt("a", 5);
            // Text is needed as well as a number, because the strict and the checked table would
            // both accept the int.
            s.SetString("name", "Bob");
        }
        EXPECT_EQ(Rows((dir / "prefs.db.corrupt-1700000000").string()), rowsBefore);
        KeyValueStore again;
        ASSERT_TRUE(again.Open(db));
        EXPECT_EQ(again.GetInt("a"), 5);
        EXPECT_EQ(again.GetString("name"), "Bob");
        // Still the one line from the first open: the replacement file opens without complaint.
        EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    }
}

TEST_F(StoreFaults, GoodStoreWithExtraTablesAndOurOwnShapeIsKept) {
    // This is a shape the store accepts: key is the primary key, kind may not be null, and value
    // has no declared type, so it can hold numbers and text alike. The unrelated notes table must
    // not count as damage.
    Sql("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value);"
        "INSERT INTO prefs VALUES('sound_volume', 'float', 60.5);"
        "CREATE TABLE notes(x)");
    KeyValueStore s;
    ASSERT_TRUE(s.Open(db));
    EXPECT_FLOAT_EQ(s.GetFloat("sound_volume"), 60.5f);
    EXPECT_EQ(s.Keys().size(), 1u);  // the shape check leaves nothing behind
    EXPECT_EQ(Log::Count(LogLevel::Warning), 0);
    EXPECT_FALSE(fs::exists(dir / "prefs.db.corrupt-1700000000"));
}

// Broken files of every kind: one line, a run on defaults, and the old bytes kept aside.
TEST_F(StoreFaults, TruncatedAndGarbageFilesRunOnDefaultsAndAreKept) {
    struct Case {
        const char* name;
        size_t keep;  // bytes of a real store to keep; 0 for pure garbage
    };
    // The 300 values of 200 bytes fill over 60,000 bytes, so each cut really shortens the file.
    // 100 bytes is the length of SQLite's file header, and 20000 ends inside a page.
    for (const Case& c : {Case{"header only", 100}, Case{"half", 20000}, Case{"one page", 4096},
                          Case{"garbage", 0}}) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            KeyValueStore s;
            ASSERT_TRUE(s.Open(db));
            for (int i = 0; i < 300; ++i) s.SetString("k" + std::to_string(i), std::string(200, 'v'));
        }
        // A leftover write-ahead log could supply pages missing from the main file and hide the
        // damage.
        for (const char* side : {"-wal", "-shm"}) fs::remove(db + side);
        if (c.keep) fs::resize_file(db, c.keep);
        else std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(5000, '\x7f');
        const auto bytes = fs::file_size(db);
        Log::Clear();
        KeyValueStore s;
        s.Open(db);
        // Which of the two levels is used does not matter, only that the player gets one line in
        // total.
        EXPECT_EQ(Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error), 1);
        EXPECT_EQ(s.GetString("k1", "default"), "default");
        s.SetInt("fresh", 1);
        EXPECT_EQ(s.GetInt("fresh"), 1);
        // The copy is recognised by its name prefix and by having the size measured after the
        // damage; rfind with position 0 matches only at the start of the name.
        bool kept = false;
        for (auto& e : fs::directory_iterator(dir))
            kept |= e.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0 && fs::file_size(e.path()) == bytes;
        EXPECT_TRUE(kept);
    }
}

TEST_F(StoreFaults, DataFolderThatIsAFileRunsInMemory) {
    const fs::path file = dir / "data";
    std::ofstream(file) << "not a folder";
    EXPECT_FALSE(PlayerPrefs::OpenDefault(file.string()));
    EXPECT_TRUE(PlayerPrefs::store().inMemory());
    EXPECT_EQ(Log::Count(LogLevel::Warning), 1);
    EXPECT_TRUE(Log::Contains("is a file, not a folder"));
    PlayerPrefs::SetInt("still", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("still"), 2);
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    // The file in the folder's place must be left as it was, not replaced by a folder or database.
    EXPECT_EQ(text, "not a folder");
}

TEST_F(StoreFaults, ReadOnlyDataFolderRunsOnDefaultsAndKeepsTheFile) {
    // Empty folder: nothing to open, nothing to create.
    int rc = AsReader([&] {
        Log::Clear();
        // Test assertions made in the child would not be recorded in the parent, so each check
        // returns its own exit code.
        if (PlayerPrefs::OpenDefault(dir.string())) return 1;
        if (!PlayerPrefs::store().inMemory()) return 2;
        if (Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error) != 1) return 3;
        PlayerPrefs::SetInt("x", 1);
        return PlayerPrefs::GetInt("x") == 1 ? 0 : 4;
    });
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(fs::exists(db));

    // A good store in a folder we may not write: the run goes on in memory and the player's
    // values stay in the file, untouched.
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(db));
        s.SetInt("GBU57Tutorial", 1);
    }
    // Leaves prefs.db as the only entry, which the listing after the child's run relies on.
    for (const char* side : {"-wal", "-shm"}) fs::remove(db + side);
    rc = AsReader([&] {
        Log::Clear();
        const bool opened = PlayerPrefs::OpenDefault(dir.string());
        // Tries to replace the stored 1 by 0. The change may live only in the child's memory, so
        // the last line of the test must still read 1.
        PlayerPrefs::SetInt("GBU57Tutorial", 0);
        PlayerPrefs::Save();
        // Closing comes before the count so that a line logged while closing is counted too.
        PlayerPrefs::OpenInMemory();
        if (opened) return 1;
        return Log::Count(LogLevel::Warning) + Log::Count(LogLevel::Error) == 1 ? 0 : 3;
    });
    EXPECT_EQ(rc, 0);
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.db"});
    KeyValueStore s;
    ASSERT_TRUE(s.Open(db));
    EXPECT_EQ(s.GetInt("GBU57Tutorial"), 1);
}

// A process killed at any moment of a save leaves the last committed value or the new one,
// never a damaged file or a value of neither.
TEST_F(StoreFaults, KilledWriterLeavesTheOldOrTheNewValue) {
    {
        KeyValueStore s;
        ASSERT_TRUE(s.Open(db));
        s.SetString("progress", "v0");
        // A large second value spreads each save over many pages, giving the kill more chance to
        // land in the middle of one.
        s.SetString("pad", std::string(50000, 'p'));
    }
    int lastSeen = 0;
    for (int round = 0; round < 6; ++round) {
        fflush(nullptr);
        int pipefd[2];
        ASSERT_EQ(pipe(pipefd), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(pipefd[0]);
            KeyValueStore s;
            if (!s.Open(db)) _exit(3);
            // Goes on from the stored number, so "v12" continues with 13. The length check keeps
            // std::stoi from throwing on text without digits.
            const int start = s.GetString("progress").size() > 1 ? std::stoi(s.GetString("progress").substr(1)) : 0;
            // The loop has no exit; the child runs until the parent kills it.
            for (int i = start + 1;; ++i) {
                s.SetString("progress", "v" + std::to_string(i));
                // The pad follows from i, which lets the parent tell whether both keys belong
                // together: i = 30 gives 50030 times 'e'.
                s.SetString("pad", std::string(50000 + i % 977, static_cast<char>('a' + i % 26)));
                s.Save();
                if (i == start + 1) (void)!write(pipefd[1], "x", 1);
            }
        }
        // With the parent's write end closed, a child that dies early makes the read return 0 and
        // fail the test; otherwise the read would block for good.
        close(pipefd[1]);
        char c;
        ASSERT_EQ(read(pipefd[0], &c, 1), 1);  // the writer is past its first save
        close(pipefd[0]);
        // The delay grows from 2 ms in round 0 to 17 ms in round 5, so the kills fall at different
        // points of the saving.
        usleep(2000 + round * 3000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Makes sure the writer was stopped by the signal and had not already left through
        // _exit(3).
        ASSERT_TRUE(WIFSIGNALED(status));

        Log::Clear();
        KeyValueStore s;
        ASSERT_TRUE(s.Open(db));
        EXPECT_EQ(Log::Count(LogLevel::Warning), 0) << "round " << round;
        const std::string v = s.GetString("progress");
        ASSERT_GE(v.size(), 2u);
        const int n = std::stoi(v.substr(1));
        EXPECT_GT(n, lastSeen) << "round " << round;  // at least the first save of the round
        const std::string pad = s.GetString("pad");
        // Both keys come from the same save.
        EXPECT_EQ(pad, std::string(50000 + n % 977, static_cast<char>('a' + n % 26))) << "round " << round;
        lastSeen = n;
    }
}
