#pragma once
// Settings and progress that survive restarts: int, float and string values by key, in one
// SQLite table. Writes are grouped in a transaction that Save() commits (and closing commits
// too), so a crash mid-write loses at most the unsaved changes and never leaves half a value.
#include <map>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using PrefValue = std::variant<int, float, std::string>;

class KeyValueStore {
public:
    KeyValueStore();  // starts in memory
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens (or creates) the file. A file that is not a database or fails the integrity
    // check is renamed aside to "<path>.corrupt-<utc seconds>" and the store starts empty.
    // When the file cannot be opened at all the store stays in memory; returns false then.
    bool Open(const std::string& path);
    void OpenInMemory();
    // Commits and closes; the store is then an empty in-memory one.
    void Close();
    bool inMemory() const { return path_.empty(); }
    const std::string& path() const { return path_; }

    bool HasKey(std::string_view key);
    // A key stored under another kind reads as the default, as the phone engine's store does:
    // GetFloat on an int key gives def, not the int converted.
    int GetInt(std::string_view key, int def = 0);
    float GetFloat(std::string_view key, float def = 0);
    std::string GetString(std::string_view key, std::string def = "");
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Commits every write since the last Save.
    void Save();
    // Every key with its value, sorted by key.
    std::map<std::string, PrefValue> Keys();

private:
    enum Stmt { kGet, kPut, kDel, kDelAll, kAll, kStmtCount };
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult OpenDb(const std::string& file);
    bool Prepare();
    // Why the prefs table cannot keep values (empty when it can). `rc` is set when the check
    // itself could not write for a reason outside the table (read-only, busy, full).
    std::string CheckShape(int& rc);
    void CloseDb(bool commit);
    void Begin();
    bool Exec(const char* sql);
    bool MoveAside(const std::string& file);
    // Reads the kind and leaves the row on statement kGet; false when the key is missing.
    bool Fetch(std::string_view key, const char* kind);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmt_[kStmtCount] = {};
    std::string path_;
    bool inTxn_ = false;
};

}  // namespace eng
