#include "engine/storage/key_value_store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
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
        if (!damaged) {
            // WAL keeps the last committed state intact if the process dies mid-write.
            Exec("PRAGMA journal_mode=WAL");
            Exec("PRAGMA synchronous=NORMAL");
        }
    }
    if (!damaged) {
        rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK && !Prepare()) rc = SQLITE_CORRUPT;  // a prefs table of another shape
        if (rc != SQLITE_OK) {
            if (IsDamage(rc) || rc == SQLITE_ERROR) {
                damaged = true, why = sqlite3_errmsg(db_);
            } else {
                Log::Warning(Log::Format("KeyValueStore: cannot use {0}: {1}; settings stay in memory",
                                         file, sqlite3_errmsg(db_)));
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
