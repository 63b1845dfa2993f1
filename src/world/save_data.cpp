#include "world/save_data.hpp"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "world/node_id.hpp"

namespace {

// Keys keep their insertion order; numbers are 32-bit floats, so they print short and read
// back to the same value.
using MapJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                     std::int64_t, std::uint64_t, float>;

// Reading takes doubles, so one number out of float range spoils only its own record.
using ReadJson = nlohmann::json;

MapJson V2(eng::Vec2 v) { return MapJson{{"x", v.x}, {"y", v.y}}; }
MapJson V3(eng::Vec3 v) { return MapJson{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
MapJson Q(eng::Quat q) { return MapJson{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }

// A record that cannot be used says why in `why`.
struct RecordReader {
    const ReadJson& j;
    std::string why;

    bool Number(const ReadJson& obj, const char* key, float& out, const char* field) {
        auto it = obj.find(key);
        if (it == obj.end() || !it->is_number()) {
            why = std::string("missing or non-numeric ") + field + "." + key;
            return false;
        }
        double v = it->get<double>();
        if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
            why = std::string("non-finite ") + field + "." + key;
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
    const ReadJson* Object(const char* key, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) why = std::string("missing ") + key;
            return nullptr;
        }
        if (!it->is_object()) {
            why = std::string(key) + " is not an object";
            return nullptr;
        }
        return &*it;
    }
    bool String(const char* key, std::string& out, bool required) {
        auto it = j.find(key);
        if (it == j.end()) {
            if (required) why = std::string("missing ") + key;
            return !required;
        }
        if (!it->is_string()) {
            why = std::string(key) + " is not a string";
            return false;
        }
        out = it->get<std::string>();
        return true;
    }
    bool Vec2(const char* key, eng::Vec2& out, bool required) {
        const ReadJson* o = Object(key, required);
        if (!o) return why.empty();
        return Number(*o, "x", out.x, key) && Number(*o, "y", out.y, key);
    }
    bool Vec3(const char* key, eng::Vec3& out) {
        const ReadJson* o = Object(key, true);
        if (!o) return false;
        return Number(*o, "x", out.x, key) && Number(*o, "y", out.y, key) && Number(*o, "z", out.z, key);
    }
    bool Quat(const char* key, eng::Quat& out) {
        const ReadJson* o = Object(key, true);
        if (!o) return false;
        return Number(*o, "x", out.x, key) && Number(*o, "y", out.y, key) &&
               Number(*o, "z", out.z, key) && Number(*o, "w", out.w, key);
    }

    bool Read(JsonBlock& b) {
        if (!String("objName", b.objName, true) || !String("iD", b.iD, true)) return false;
        if (b.objName.empty()) return why = "empty objName", false;
        auto kind = ParseNodeID(b.iD);
        if (!kind) return why = "unknown iD \"" + b.iD + "\"", false;
        // None has no row and Magnet no template: neither can stand in a map.
        if (!IsMapBlockKind(*kind)) return why = "iD \"" + b.iD + "\" is not a map block", false;
        if (!Vec2("pos", b.pos, false) || !Quat("rot", b.rot) || !Vec3("scale", b.scale)) return false;
        float qn = b.rot.x * b.rot.x + b.rot.y * b.rot.y + b.rot.z * b.rot.z + b.rot.w * b.rot.w;
        if (qn < 1e-6f) return why = "zero rotation", false;
        if (b.scale.x == 0 || b.scale.y == 0) return why = "zero scale", false;
        // The joint fields are optional: a block that holds nothing may leave them out.
        if (!String("connectedRbName", b.connectedRbName, false) || !Vec2("connectedAnchor", b.connectedAnchor, false))
            return false;
        return Within("pos", b.pos, SaveData::kMaxPositionReach, "out of the world's reach") && Scale("x", b.scale.x) &&
               Scale("y", b.scale.y) &&
               Within("connectedAnchor", b.connectedAnchor, SaveData::kMaxAnchorReach, "too far from its block");
    }
    bool Within(const char* field, eng::Vec2 v, float reach, const char* what) {
        if (std::fabs(v.x) <= reach && std::fabs(v.y) <= reach) return true;
        why = eng::Log::Format("{0} ({1}, {2}) is {3} (at most {4} each way)", field, v.x, v.y, what, reach);
        return false;
    }
    bool Scale(const char* axis, float s) {
        const float a = std::fabs(s);
        if (a >= SaveData::kMinBlockScale && a <= SaveData::kMaxBlockScale) return true;
        why = eng::Log::Format("scale.{0} {1} is not between {2} and {3}", axis, s, SaveData::kMinBlockScale,
                               SaveData::kMaxBlockScale);
        return false;
    }
};

}  // namespace

std::string SaveData::ToJson() const {
    MapJson blocks = MapJson::array();
    for (const auto& b : jsonBlocks) {
        MapJson o = MapJson::object();
        o["objName"] = b.objName;
        o["iD"] = b.iD;
        o["pos"] = V2(b.pos);
        o["rot"] = Q(b.rot);
        o["scale"] = V3(b.scale);
        o["connectedRbName"] = b.connectedRbName;
        o["connectedAnchor"] = V2(b.connectedAnchor);
        blocks.push_back(std::move(o));
    }
    MapJson root = MapJson::object();
    root["jsonBlocks"] = std::move(blocks);
    // Replace invalid UTF-8 in names rather than throw halfway through a save.
    return root.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
}

SaveData SaveData::FromJson(std::string_view text, SaveDataReadReport* report) {
    SaveData out;
    SaveDataReadReport rep;
    ReadJson root = ReadJson::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        eng::Log::Warning("SaveData: map text is not JSON; no blocks read");
    } else if (!root.is_object() || !root.contains("jsonBlocks") || !root["jsonBlocks"].is_array()) {
        eng::Log::Warning("SaveData: map text has no \"jsonBlocks\" list; no blocks read");
    } else {
        rep.parsed = true;
        const ReadJson& list = root["jsonBlocks"];
        for (size_t i = 0; i < list.size(); ++i) {
            ++rep.records;
            const ReadJson& rec = list[i];
            JsonBlock b;
            std::string why;
            if (!rec.is_object()) {
                why = "not an object";
            } else {
                RecordReader r{rec, {}};
                if (!r.Read(b)) why = r.why;
            }
            if (!why.empty()) {
                ++rep.skipped;
                std::string name = rec.is_object() && rec.contains("objName") && rec["objName"].is_string()
                                       ? rec["objName"].get<std::string>()
                                       : std::string("?");
                eng::Log::Warning(eng::Log::Format("SaveData: skipped block {0} \"{1}\": {2}", i, name, why));
                continue;
            }
            out.jsonBlocks.push_back(std::move(b));
        }
    }
    if (report) *report = rep;
    return out;
}

bool SaveData::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string SaveData::AuthoringLoadName(int index) { return "map" + std::to_string(index) + ".json"; }

bool SaveData::SaveMap(const std::filesystem::path& folder, std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) {
        eng::Log::Warning("SaveData: refused map file name \"" + std::string(fileName) + "\"");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path target = folder / std::string(fileName);
    std::filesystem::path temp = target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << ToJson();
        out.close();
        if (!out) {
            eng::Log::Warning("SaveData: could not write " + temp.string());
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        eng::Log::Warning("SaveData: could not replace " + target.string() + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::optional<SaveData> SaveData::LoadMap(const std::filesystem::path& folder, int index,
                                          SaveDataReadReport* report) {
    std::filesystem::path file = folder / AuthoringLoadName(index);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        // No saved map yet is ordinary; one that is there and cannot be read is not.
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) eng::Log::Warning("SaveData: cannot read " + file.string());
        else eng::Log::Debug("File is Empty: " + std::to_string(eng::Time::realtimeSinceStartup()));
        if (report) *report = {};
        return std::nullopt;
    }
    std::ostringstream os;
    os << in.rdbuf();
    return FromJson(os.str(), report);
}
