#pragma once
// The process-wide settings store the game reads and writes by key. It lives in memory until
// the app opens the file, so code and tests that never open one still work.
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/key_value_store.hpp"

namespace eng {

class PlayerPrefs {
public:
    // Opens "<dir>/prefs.db"; a non-empty dir also becomes the DataDir override. False when the
    // store stays in memory.
    static bool OpenDefault(const std::string& dir = "");
    static bool Open(const std::string& path);
    static void OpenInMemory();
    static KeyValueStore& store();

    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static int GetInt(std::string_view key, int def = 0) { return store().GetInt(key, def); }
    static float GetFloat(std::string_view key, float def = 0) { return store().GetFloat(key, def); }
    static std::string GetString(std::string_view key, std::string def = "") {
        return store().GetString(key, std::move(def));
    }
    static void SetInt(std::string_view key, int v) { store().SetInt(key, v); }
    static void SetFloat(std::string_view key, float v) { store().SetFloat(key, v); }
    static void SetString(std::string_view key, std::string_view v) { store().SetString(key, v); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    static void Save() { store().Save(); }
    static std::map<std::string, PrefValue> Keys() { return store().Keys(); }

    static constexpr const char* kFileName = "prefs.db";
};

}  // namespace eng
