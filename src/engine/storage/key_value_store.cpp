#include "engine/storage/key_value_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace eng {
namespace {
namespace fs = std::filesystem;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
constexpr const char* kSql[] = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, kind, value FROM prefs ORDER BY key",
};

// Errors that say the file itself is damaged, as opposed to busy, locked or unreadable.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ColumnText(sqlite3_stmt* s, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(s, col))) : std::string();
}

void BindKey(sqlite3_stmt* s, std::string_view key) {
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}
}  // namespace

KeyValueStore::KeyValueStore() { OpenInMemory(); }

KeyValueStore::~KeyValueStore() { CloseDb(true); }

void KeyValueStore::OpenInMemory() {
    CloseDb(true);
    path_.clear();
    if (OpenDb(":memory:") != OpenResult::Ok) Log::Error("KeyValueStore: cannot create the in-memory store");
}

void KeyValueStore::Close() { OpenInMemory(); }

bool KeyValueStore::Open(const std::string& path) {
    CloseDb(true);
    path_ = path;
    OpenResult r = OpenDb(path);
    // Damaged: keep the file for the player (or a bug report) and start empty beside it.
    if (r == OpenResult::Damaged && MoveAside(path)) r = OpenDb(path);
    if (r == OpenResult::Ok) return true;
    CloseDb(false);
    path_.clear();
    OpenDb(":memory:");
    return false;
}

KeyValueStore::OpenResult KeyValueStore::OpenDb(const std::string& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Log::Warning(Log::Format("KeyValueStore: cannot open {0}: {1}; settings stay in memory", file,
                                 db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        CloseDb(false);
        return OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, 2000);
    bool damaged = false;
    std::string why;
    if (file != ":memory:") {
        sqlite3_stmt* check = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            if (rc == SQLITE_ROW) {
                std::string res = ColumnText(check, 0);
                if (res != "ok") damaged = true, why = res;
            } else if (IsDamage(rc)) {
                damaged = true, why = sqlite3_errmsg(db_);
            }
        } else if (IsDamage(rc)) {
            damaged = true, why = sqlite3_errmsg(db_);
        }
        sqlite3_finalize(check);
        if (!damaged && sqlite3_db_readonly(db_, "main") == 1) {
            Log::Warning(Log::Format("KeyValueStore: {0} is read-only; settings stay in memory", file));
            CloseDb(false);
            return OpenResult::Failed;
        }
        if (!damaged) {
            // WAL keeps the last committed state intact if the process dies mid-write. Where
            // it cannot be had (a folder we may not write) the write check below says so once.
            sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        }
    }
    if (!damaged) {
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK && !Prepare()) rc = SQLITE_CORRUPT;  // a prefs table of another shape
        if (rc == SQLITE_OK && file != ":memory:") {
            // A table that has the right columns can still lose every value: without the key
            // as primary key a save adds a row and reads keep the oldest; a STRICT column, a
            // NOT NULL extra or a trigger refuses every write. Either way nothing the player
            // sets would ever be kept, so it is as damaged as a broken file.
            why = CheckShape(rc);
            if (!why.empty() && rc == SQLITE_OK) damaged = true;
        }
        if (!damaged && rc != SQLITE_OK) {
            if (IsDamage(rc) || rc == SQLITE_ERROR) {
                damaged = true, why = sqlite3_errmsg(db_);
            } else {
                Log::Warning(Log::Format("KeyValueStore: cannot use {0}: {1}; settings stay in memory",
                                         file, why.empty() ? std::string(sqlite3_errmsg(db_)) : why));
                CloseDb(false);
                return OpenResult::Failed;
            }
        }
    }
    if (damaged) {
        // quick_check can list many problems over many lines; one log line is enough.
        std::replace(why.begin(), why.end(), '\n', ' ');
        if (why.size() > 160) why = why.substr(0, 160) + "...";
        Log::Warning(Log::Format("KeyValueStore: {0} is damaged ({1}); moving it aside and starting empty",
                                 file, why));
        CloseDb(false);
        return OpenResult::Damaged;
    }
    return OpenResult::Ok;
}

std::string KeyValueStore::CheckShape(int& rc) {
    rc = SQLITE_OK;
    {
        sqlite3_stmt* info = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name, pk, \"notnull\" FROM pragma_table_info('prefs')", -1, &info,
                               nullptr) != SQLITE_OK) {
            rc = sqlite3_errcode(db_);
            return sqlite3_errmsg(db_);
        }
        std::map<std::string, std::pair<int, int>> cols;
        while (sqlite3_step(info) == SQLITE_ROW)
            cols[ColumnText(info, 0)] = {sqlite3_column_int(info, 1), sqlite3_column_int(info, 2)};
        sqlite3_finalize(info);
        const bool shaped = cols.size() == 3 && cols.count("key") && cols.count("kind") &&
                            cols.count("value") && cols["key"].first == 1 && cols["kind"].first == 0 &&
                            cols["value"].first == 0;
        if (!shaped) return "the prefs table has other columns or no primary key on \"key\"";
    }
    // Try every kind of write once, twice to the same key, then undo it all: what comes back
    // must be the last value, alone under its key.
    if (!Exec("SAVEPOINT shape_check")) {
        rc = sqlite3_errcode(db_);
        return sqlite3_errmsg(db_);
    }
    const char* probe = "\x01shape-check";
    std::string fault;
    auto put = [&](const char* kind, auto bind) {
        if (!fault.empty()) return;
        sqlite3_stmt* st = stmt_[kPut];
        sqlite3_reset(st);
        BindKey(st, probe);
        sqlite3_bind_text(st, 2, kind, -1, SQLITE_STATIC);
        bind(st);
        const int r = sqlite3_step(st);
        sqlite3_reset(st);
        if (r != SQLITE_DONE) {
            const int primary = r & 0xff;
            // Busy, read-only or out of space says nothing about the table: report it as a
            // failure to open, so the file is kept untouched.
            if (primary != SQLITE_CONSTRAINT && primary != SQLITE_MISMATCH && primary != SQLITE_ERROR &&
                !IsDamage(r))
                rc = r;
            fault = std::string("writing a ") + kind + " value is refused: " + sqlite3_errmsg(db_);
        }
    };
    put("int", [](sqlite3_stmt* st) { sqlite3_bind_int(st, 3, 7); });
    put("float", [](sqlite3_stmt* st) { sqlite3_bind_double(st, 3, 0.5); });
    put("string", [](sqlite3_stmt* st) { sqlite3_bind_text(st, 3, "probe", -1, SQLITE_STATIC); });
    if (fault.empty()) {
        sqlite3_stmt* count = nullptr;
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &count, nullptr);
        BindKey(count, probe);
        const bool one = count && sqlite3_step(count) == SQLITE_ROW && sqlite3_column_int(count, 0) == 1;
        sqlite3_finalize(count);
        if (!one || GetString(probe, "") != "probe") fault = "a written value does not read back";
    }
    sqlite3_exec(db_, "ROLLBACK TO shape_check; RELEASE shape_check", nullptr, nullptr, nullptr);
    return fault;
}

bool KeyValueStore::Prepare() {
    for (int i = 0; i < kStmtCount; ++i) {
        if (sqlite3_prepare_v2(db_, kSql[i], -1, &stmt_[i], nullptr) != SQLITE_OK) return false;
    }
    return true;
}

void KeyValueStore::CloseDb(bool commit) {
    if (!db_) return;
    if (commit) Save();
    for (auto*& s : stmt_) {
        sqlite3_finalize(s);
        s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    inTxn_ = false;
}

bool KeyValueStore::MoveAside(const std::string& file) {
    std::error_code ec;
    std::string aside = file + ".corrupt-" + std::to_string(Time::UtcNowSeconds());
    for (int n = 1; fs::exists(aside, ec); ++n)
        aside = file + ".corrupt-" + std::to_string(Time::UtcNowSeconds()) + "-" + std::to_string(n);
    fs::rename(file, aside, ec);
    if (ec) {
        // Never overwrite what we could not move: the store stays in memory instead.
        Log::Warning(Log::Format("KeyValueStore: cannot move {0} aside: {1}", file, ec.message()));
        return false;
    }
    // A journal left by the damaged file must not be replayed into the fresh one.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (fs::exists(file + suffix, ec)) fs::rename(file + suffix, aside + suffix, ec);
    }
    return true;
}

bool KeyValueStore::Exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    Log::Warning(Log::Format("KeyValueStore: {0} failed: {1}", sql, err ? err : "?"));
    sqlite3_free(err);
    return false;
}

void KeyValueStore::Begin() {
    if (!db_ || inTxn_) return;
    inTxn_ = Exec("BEGIN");
}

void KeyValueStore::Save() {
    if (!db_ || !inTxn_) return;
    Exec("COMMIT");
    // A failed commit (busy disk) keeps the transaction open for the next Save.
    inTxn_ = sqlite3_get_autocommit(db_) == 0;
}

bool KeyValueStore::Fetch(std::string_view key, const char* kind) {
    sqlite3_stmt* s = stmt_[kGet];
    if (!s) return false;
    sqlite3_reset(s);
    BindKey(s, key);
    if (sqlite3_step(s) != SQLITE_ROW) return false;
    return kind == nullptr || ColumnText(s, 0) == kind;
}

bool KeyValueStore::HasKey(std::string_view key) {
    bool r = Fetch(key, nullptr);
    if (stmt_[kGet]) sqlite3_reset(stmt_[kGet]);
    return r;
}

int KeyValueStore::GetInt(std::string_view key, int def) {
    int r = Fetch(key, "int") ? sqlite3_column_int(stmt_[kGet], 1) : def;
    if (stmt_[kGet]) sqlite3_reset(stmt_[kGet]);
    return r;
}

float KeyValueStore::GetFloat(std::string_view key, float def) {
    float r = def;
    // A NaN is stored by SQLite as NULL; that reads as the default.
    if (Fetch(key, "float") && sqlite3_column_type(stmt_[kGet], 1) != SQLITE_NULL)
        r = static_cast<float>(sqlite3_column_double(stmt_[kGet], 1));
    if (stmt_[kGet]) sqlite3_reset(stmt_[kGet]);
    return r;
}

std::string KeyValueStore::GetString(std::string_view key, std::string def) {
    std::string r = Fetch(key, "string") ? ColumnText(stmt_[kGet], 1) : std::move(def);
    if (stmt_[kGet]) sqlite3_reset(stmt_[kGet]);
    return r;
}

namespace {
template <class BindValue>
void Put(sqlite3* db, sqlite3_stmt* s, std::string_view key, const char* kind, BindValue bind) {
    if (!s) return;
    sqlite3_reset(s);
    BindKey(s, key);
    sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
    bind(s);
    if (sqlite3_step(s) != SQLITE_DONE)
        Log::Warning(Log::Format("KeyValueStore: cannot write {0}: {1}", key, sqlite3_errmsg(db)));
    sqlite3_reset(s);
}
}  // namespace

void KeyValueStore::SetInt(std::string_view key, int value) {
    Begin();
    Put(db_, stmt_[kPut], key, "int", [&](sqlite3_stmt* s) { sqlite3_bind_int(s, 3, value); });
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Begin();
    Put(db_, stmt_[kPut], key, "float", [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Begin();
    Put(db_, stmt_[kPut], key, "string", [&](sqlite3_stmt* s) {
        sqlite3_bind_text(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

void KeyValueStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* s = stmt_[kDel];
    if (!s) return;
    Begin();
    sqlite3_reset(s);
    BindKey(s, key);
    sqlite3_step(s);
    sqlite3_reset(s);
}

void KeyValueStore::DeleteAll() {
    sqlite3_stmt* s = stmt_[kDelAll];
    if (!s) return;
    Begin();
    sqlite3_reset(s);
    sqlite3_step(s);
    sqlite3_reset(s);
}

std::map<std::string, PrefValue> KeyValueStore::Keys() {
    std::map<std::string, PrefValue> out;
    sqlite3_stmt* s = stmt_[kAll];
    if (!s) return out;
    sqlite3_reset(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::string key = ColumnText(s, 0), kind = ColumnText(s, 1);
        if (kind == "int") out[key] = sqlite3_column_int(s, 2);
        else if (kind == "float") out[key] = static_cast<float>(sqlite3_column_double(s, 2));
        else out[key] = ColumnText(s, 2);
    }
    sqlite3_reset(s);
    return out;
}

}  // namespace eng
