/*
 * Turns a list of blocks into JSON text and back, and moves that text to and from disk. Reading
 * goes through stages: the file size is checked, the records are counted without building a tree,
 * the tree is parsed, then each record is validated and compared with the blocks already kept. A
 * bad record is skipped with a reason while the rest of the map still loads, and a weld that
 * cannot be held is dropped from a block that stays. Saving writes a temporary file beside the
 * target and renames it over the old one.
 */
#include "world/save_data.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

// A brace list of pairs that start with a string becomes a JSON object, not an array, which these
// three helpers rely on.
MapJson V2(eng::Vec2 v) { return MapJson{{"x", v.x}, {"y", v.y}}; }
MapJson V3(eng::Vec3 v) { return MapJson{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
MapJson Q(eng::Quat q) { return MapJson{{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }

// A record that cannot be used says why in `why`.
struct RecordReader {
    // Held by reference, so the record must outlive its reader.
    const ReadJson& j;
    std::string why;

    // The range is checked on the double before the cast: 1e39 is finite as a double but exceeds
    // the largest float, about 3.4e38, so it is refused. On failure `out` keeps its old value.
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
    // Null can mean absent or of the wrong type. An absent optional key leaves `why` empty, and
    // that is how callers tell the two apart.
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
    // An absent optional key counts as success and leaves `out` as it was.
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
        // An empty `why` means the optional key was simply absent. This holds because Read stops
        // at the first failure, so no older reason can still be in there.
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

    // `dropped` says why the weld was left out of a record that is otherwise kept.
    std::string dropped;

    // Fills `b` as it goes, so after a failure the block is partly filled and must be thrown away.
    // Checks run from syntax to meaning: kinds first, then numbers, then ranges, and the weld last
    // because its failure does not cost the block.
    bool Read(JsonBlock& b) {
        // A block without a name is still a block; no weld can name it.
        if (!String("objName", b.objName, false) || !String("iD", b.iD, true)) return false;
        auto kind = ParseNodeID(b.iD);
        if (!kind) return why = "unknown iD \"" + b.iD + "\"", false;
        // None has no row and Magnet no template: neither can stand in a map.
        if (!IsMapBlockKind(*kind)) return why = "iD \"" + b.iD + "\" is not a map block", false;
        if (!Vec2("pos", b.pos, false) || !Quat("rot", b.rot) || !Vec3("scale", b.scale)) return false;
        // Squared length, so the limit of 1e-6 refuses rotations shorter than 0.001. Longer ones
        // pass without being normalised; FootprintOf copes with that because it uses just the
        // ratio of z to w.
        float qn = b.rot.x * b.rot.x + b.rot.y * b.rot.y + b.rot.z * b.rot.z + b.rot.w * b.rot.w;
        if (qn < 1e-6f) return why = "zero rotation", false;
        // An exact zero gets its own message before the range check below. The z scale is read but
        // not tested.
        if (b.scale.x == 0 || b.scale.y == 0) return why = "zero scale", false;
        // The joint fields are optional: a block that holds nothing may leave them out.
        if (!String("connectedRbName", b.connectedRbName, false) || !Vec2("connectedAnchor", b.connectedAnchor, false))
            return false;
        if (!Within("pos", b.pos, SaveData::kMaxPositionReach, "out of the world's reach") || !Scale("x", b.scale.x) ||
            !Scale("y", b.scale.y))
            return false;
        // The block is sound; only a weld whose anchor lies far outside it cannot be held.
        if (!Within("connectedAnchor", b.connectedAnchor, SaveData::kMaxAnchorReach, "too far from its block")) {
            // Moving the reason out of `why` turns a refusal into a note. `why` must then be
            // cleared explicitly, since a moved-from string has no guaranteed content and the
            // caller takes any text there as a skipped record.
            dropped = std::move(why);
            why.clear();
            b.connectedRbName.clear();
            b.connectedAnchor = {};
        }
        return true;
    }
    // The reach is a square around the origin, tested on each axis, and its edge still counts as
    // inside.
    bool Within(const char* field, eng::Vec2 v, float reach, const char* what) {
        if (std::fabs(v.x) <= reach && std::fabs(v.y) <= reach) return true;
        why = eng::Log::Format("{0} ({1}, {2}) is {3} (at most {4} each way)", field, v.x, v.y, what, reach);
        return false;
    }
    // Works on the absolute value, so a mirrored block with scale -1 is judged like one with scale
    // 1.
    bool Scale(const char* axis, float s) {
        const float a = std::fabs(s);
        if (a >= SaveData::kMinBlockScale && a <= SaveData::kMaxBlockScale) return true;
        why = eng::Log::Format("scale.{0} {1} is not between {2} and {3}", axis, s, SaveData::kMinBlockScale,
                               SaveData::kMaxBlockScale);
        return false;
    }
};

// What a kept block covers: the box around it at its kind's size, scale and turn, as the
// physics' broad phase sees it.
struct Footprint {
    float x0, y0, x1, y1;
    eng::Vec2 centre;
    size_t record;  // its number in the text
    float Area() const { return (x1 - x0) * (y1 - y0); }
};

// A kind's size at scale 1, as the catalogue gives it (its own, else its overlay's).
struct KindSize {
    NodeID id;
    float w, h;
};
// Uses the same fallback as the catalogue's own table (own size if sw is above 0, else the
// overlay's). Change both together, or overlap checks will measure blocks differently from
// BlockSize.
constexpr KindSize kKindSizes[] = {
#define DEMOLISH_KIND_SIZE(id, name, root, icon, crack, dirt, fire, hasOv, ow, oh, ox, oy, sw, sh, debris) \
    {NodeID::name, (sw) > 0 ? (sw) : (ow), (sw) > 0 ? (sh) : (oh)},
    DEMOLISH_NODE_KINDS(DEMOLISH_KIND_SIZE)
#undef DEMOLISH_KIND_SIZE
};

// An unknown name gives a default vector instead of an error; FootprintOf raises small sizes to
// its minimum.
eng::Vec2 KindSizeOf(std::string_view name) {
    const auto kind = ParseNodeID(name);
    if (kind)
        for (const KindSize& k : kKindSizes)
            if (k.id == *kind) return {k.w, k.h};
    return {};
}

// Computes the upright box around a turned block. A 2 by 1 block turned 90 degrees has z = w =
// 0.7071, so turn is pi/2, c is 0 and s is 1; the half extents become 0.5 and 1, a box 1 wide and
// 2 high.
Footprint FootprintOf(const JsonBlock& b, size_t record) {
    const eng::Vec2 size = KindSizeOf(b.iD);
    // Kinds without a size still take some room.
    const float w = std::max(size.x, SaveData::kMinFootprint) * std::fabs(b.scale.x);
    const float h = std::max(size.y, SaveData::kMinFootprint) * std::fabs(b.scale.y);
    // Takes the turn about the z axis. atan2 depends on the ratio of its arguments, so the
    // quaternion need not have unit length.
    const float turn = 2 * std::atan2(b.rot.z, b.rot.w);
    const float c = std::fabs(std::cos(turn)), s = std::fabs(std::sin(turn));
    const float hw = (w * c + h * s) / 2, hh = (w * s + h * c) / 2;
    return {b.pos.x - hw, b.pos.y - hh, b.pos.x + hw, b.pos.y + hh, b.pos, record};
}

// The kept blocks' footprints by the cells of a coarse grid they cover; the few that cover
// very many cells are looked at one by one instead.
class FootprintIndex {
public:
    struct Near {
        long on = -1;  // the record a new block lies on, or -1
        int deep = 0;  // kept blocks it overlaps by more than kDeepOverlap of the smaller
    };
    // Compares a footprint with the stored ones without storing it; the caller decides whether to
    // Add it afterwards.
    Near Look(const Footprint& f) {
        Near out;
        // A block is listed in every cell it covers and can come up several times in one look. The
        // fresh stamp marks who was visited in this look, which counts each block once without
        // clearing seen_.
        ++stamp_;
        auto visit = [&](size_t k) {
            if (seen_[k] == stamp_) return;
            seen_[k] = stamp_;
            const Footprint& e = all_[k];
            // Among several blocks at the same spot the lowest record number wins, so the answer
            // does not depend on the order in which cells are visited.
            if (eng::Vec2::Distance(e.centre, f.centre) <= SaveData::kSameSpot &&
                (out.on < 0 || e.record < static_cast<size_t>(out.on)))
                out.on = static_cast<long>(e.record);
            const float ix = std::min(f.x1, e.x1) - std::max(f.x0, e.x0);
            const float iy = std::min(f.y1, e.y1) - std::max(f.y0, e.y0);
            // Boxes that merely touch have an overlap of 0 and do not count, so stacked blocks are
            // fine.
            if (ix <= 0 || iy <= 0) return;
            // Measured against the smaller box: a small block wholly inside a big one overlaps by
            // its full area, however little of the big one it covers.
            if (ix * iy > SaveData::kDeepOverlap * std::min(f.Area(), e.Area())) ++out.deep;
        };
        // Large blocks are in no cell, so they must be visited separately in every look.
        for (size_t k : large_) visit(k);
        ForCells(f, [&](std::int64_t key) {
            auto it = cells_.find(key);
            if (it != cells_.end())
                for (size_t k : it->second) visit(k);
        });
        return out;
    }
    // all_ and seen_ grow together because one index serves both. A new entry starts at 0, which
    // no look uses, since the stamp is raised before its first use.
    void Add(const Footprint& f) {
        const size_t k = all_.size();
        all_.push_back(f);
        seen_.push_back(0);
        if (CellsOf(f) > kLargeCells) {
            large_.push_back(k);
            return;
        }
        ForCells(f, [&](std::int64_t key) { cells_[key].push_back(k); });
    }

private:
    static constexpr float kCell = 4.0f;
    // A block covering more than 64 cells, such as one 40 by 40 units in size, goes on the
    // separate list instead of into every cell's list.
    static constexpr long kLargeCells = 64;
    // Floor, not a plain cast: -0.5 belongs to cell -1, while truncation would put it in cell 0
    // together with +0.5.
    static long Cell(float v) { return static_cast<long>(std::floor(v / kCell)); }
    // Both end cells count: a box from x 3 to 5 covers cells 0 and 1, so it is two cells wide.
    static long CellsOf(const Footprint& f) {
        return (Cell(f.x1) - Cell(f.x0) + 1) * (Cell(f.y1) - Cell(f.y0) + 1);
    }
    template <class Fn>
    static void ForCells(const Footprint& f, Fn&& fn) {
        // The key holds x in its upper 32 bits and y in its lower ones. The cast to unsigned keeps
        // a negative y from spreading into x's half: x = 1, y = -1 gives 0x00000001FFFFFFFF.
        for (long x = Cell(f.x0); x <= Cell(f.x1); ++x)
            for (long y = Cell(f.y0); y <= Cell(f.y1); ++y)
                fn((static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y));
    }
    std::vector<Footprint> all_;
    std::vector<unsigned> seen_;
    unsigned stamp_ = 0;
    std::vector<size_t> large_;
    std::unordered_map<std::int64_t, std::vector<size_t>> cells_;
};

// Counts the elements of the top-level "jsonBlocks" array and gives up past a limit, so an
// oversized file costs a scan, never a tree of it in memory.
struct RecordCounter : nlohmann::json_sax<ReadJson> {
    long limit;
    long count = 0;
    int depth = 0;
    int blocksDepth = -1;
    bool rootKeyIsBlocks = false;
    explicit RecordCounter(long l) : limit(l) {}

    // Runs for every value at the depth where it stands, before a container raises that depth. A
    // block record therefore counts once, and the fields inside it, one level deeper, do not.
    // Returning false ends the parse, leaving count at limit + 1.
    bool Value() {
        if (depth == blocksDepth && ++count > limit) return false;
        return true;
    }
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        if (!Value()) return false;
        ++depth;
        return true;
    }
    bool key(string_t& k) override {
        // Looks at the root's own keys alone, so a "jsonBlocks" inside a record changes nothing.
        if (depth == 1) rootKeyIsBlocks = k == "jsonBlocks";
        return true;
    }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override {
        if (!Value()) return false;
        // The root object is depth 1, so the list's elements are seen at depth 2, and that is the
        // depth Value compares with.
        if (depth == 1 && rootKeyIsBlocks && blocksDepth < 0) blocksDepth = depth + 1;
        ++depth;
        return true;
    }
    bool end_array() override {
        if (depth == blocksDepth) blocksDepth = -2;  // counted: later arrays of that name are not
        --depth;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Marks malformed text. Stopping at the limit does not come through here, so -1 and limit
        // + 1 stay distinct results.
        count = -1;
        return false;
    }
};

}  // namespace

// Works the other way round from FromJson: the index holds just the new block, and each placed
// block is looked up against it. Overlap is symmetric, so the answers agree. An empty result means
// the block may be placed.
std::string SaveData::PlaceConflict(const std::vector<JsonBlock>& placed, const JsonBlock& b) {
    FootprintIndex one;
    one.Add(FootprintOf(b, 0));
    int deep = 0;
    for (size_t i = 0; i < placed.size(); ++i) {
        const FootprintIndex::Near near = one.Look(FootprintOf(placed[i], i));
        // near.on is the record number in the index, which is 0 for the new block, so its sign is
        // what matters; the name comes from placed[i].
        if (near.on >= 0) return "it would lie on " + (placed[i].objName.empty() ? std::string("a block") : placed[i].objName);
        // Each look can add at most 1 here, so the sum is the number of placed blocks that overlap
        // deeply. It is judged after the loop because it needs them all.
        deep += near.deep;
    }
    if (deep >= kMaxDeepOverlaps) return eng::Log::Format("it would lie deep inside {0} blocks", deep);
    return {};
}

// Gives -1 for malformed text and limit + 1 when there are too many records. The last argument
// turns strict mode off, so text after the root value goes unnoticed here; the full parse in
// FromJson refuses it.
long SaveData::CountRecords(std::string_view text, long limit) {
    RecordCounter counter(limit);
    ReadJson::sax_parse(text.begin(), text.end(), &counter, nlohmann::detail::input_format_t::json, false);
    return counter.count;
}

// Fills `error` on every failure and leaves `text` untouched until the read is done. The file
// system calls take an error code, so they report trouble without throwing.
bool SaveData::ReadMapFile(const std::filesystem::path& file, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        error = "not found file: " + file.string();
        return false;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "map file " + file.string() + " cannot be read";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "map file " + file.string() + " cannot be read";
        return false;
    }
    // Checked before reading, so an oversized file is never pulled into memory.
    if (size > kMaxMapFileBytes) {
        error = eng::Log::Format("map file {0} is {1} bytes; a map file holds at most {2}", file.string(), size,
                                 kMaxMapFileBytes);
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "map file " + file.string() + " cannot be read";
        return false;
    }
    std::ostringstream os;
    os << in.rdbuf();
    // An empty file also ends here, with empty text and success; FromJson then reports it as not
    // JSON.
    text = os.str();
    return true;
}

std::string SaveData::ToJson() const {
    // Created explicitly as an array, so a map without blocks is written as [] and not as null,
    // which FromJson would not accept as a list.
    MapJson blocks = MapJson::array();
    for (const auto& b : jsonBlocks) {
        MapJson o = MapJson::object();
        // The key names here must match those RecordReader asks for.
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

// Returns a map in every case, perhaps an empty one. Callers who need to tell an empty map from
// unreadable text must pass a report and look at `parsed` and `overBudget`.
SaveData SaveData::FromJson(std::string_view text, SaveDataReadReport* report, bool quiet) {
    SaveData out;
    SaveDataReadReport rep;
    auto warn = [quiet](std::string line) {
        if (!quiet) eng::Log::Warning(std::move(line));
    };
    const long counted = CountRecords(text, kMaxMapBlocks);
    ReadJson root;
    if (counted > kMaxMapBlocks) {
        rep.overBudget = true;
        warn(eng::Log::Format("SaveData: map text holds more than {0} blocks; no blocks read", kMaxMapBlocks));
        if (report) *report = rep;
        return out;
    }
    // A negative count already proves the text malformed, so the second parse is skipped. The
    // final false makes parse return a discarded value instead of throwing.
    if (counted >= 0) root = ReadJson::parse(text.begin(), text.end(), nullptr, false);
    else root = ReadJson(ReadJson::value_t::discarded);
    if (root.is_discarded()) {
        warn("SaveData: map text is not JSON; no blocks read");
    } else if (!root.is_object() || !root.contains("jsonBlocks") || !root["jsonBlocks"].is_array()) {
        warn("SaveData: map text has no \"jsonBlocks\" list; no blocks read");
    } else {
        rep.parsed = true;
        const ReadJson& list = root["jsonBlocks"];
        // Holds kept blocks alone, so a skipped record cannot push out a later one. Of two blocks
        // in conflict, the earlier in the text stays.
        FootprintIndex placed;
        std::vector<size_t> keptFrom;  // the record number of each kept block
        for (size_t i = 0; i < list.size(); ++i) {
            ++rep.records;
            const ReadJson& rec = list[i];
            JsonBlock b;
            std::string why, dropped;
            if (!rec.is_object()) {
                why = "not an object";
            } else {
                RecordReader r{rec, {}, {}};
                if (!r.Read(b)) why = r.why;
                dropped = std::move(r.dropped);
            }
            Footprint foot{};
            // The footprint needs a known kind and checked numbers, so it is computed just for
            // records that passed Read.
            if (why.empty()) {
                foot = FootprintOf(b, i);
                const FootprintIndex::Near near = placed.Look(foot);
                if (near.on >= 0)
                    why = eng::Log::Format("lies on block {0}", near.on);
                else if (near.deep >= kMaxDeepOverlaps)
                    why = eng::Log::Format("it lies deep inside {0} blocks already placed", near.deep);
            }
            // Taken from the raw record because `b` may be unfilled when Read failed early or the
            // record is not an object.
            std::string name = rec.is_object() && rec.contains("objName") && rec["objName"].is_string()
                                   ? rec["objName"].get<std::string>()
                                   : std::string("?");
            if (!why.empty()) {
                ++rep.skipped;
                // Shared by skipped blocks and dropped welds: whichever comes first in the text
                // gives the name.
                if (rep.firstLeftOut.empty()) rep.firstLeftOut = name;
                warn(eng::Log::Format("SaveData: skipped block {0} \"{1}\": {2}", i, name, why));
                continue;
            }
            if (!dropped.empty()) {
                ++rep.droppedWelds;
                if (rep.firstLeftOut.empty()) rep.firstLeftOut = name;
                warn(eng::Log::Format("SaveData: block {0} \"{1}\" kept without its weld: {2}", i, name, dropped));
            }
            placed.Add(foot);
            // Grows in step with out.jsonBlocks. If record 1 is skipped, kept block 1 comes from
            // record 2, and warnings name it as 2.
            keptFrom.push_back(i);
            out.jsonBlocks.push_back(std::move(b));
        }
        // A weld must name another block of the map; the loaders pass over one that does not
        // (the game holds it to the ground), but the author hears of it.
        std::unordered_map<std::string_view, size_t> firstOf;
        // emplace keeps the first block of a repeated name. The keys are views into the blocks'
        // own strings, so the list must not grow or change names while this map is in use.
        for (size_t k = 0; k < out.jsonBlocks.size(); ++k) firstOf.emplace(out.jsonBlocks[k].objName, k);
        for (size_t k = 0; k < out.jsonBlocks.size(); ++k) {
            const JsonBlock& b = out.jsonBlocks[k];
            if (b.connectedRbName.empty()) continue;
            auto it = firstOf.find(b.connectedRbName);
            // With blocks 0 and 3 both named "Beam", a weld to "Beam" on block 3 finds block 0 and
            // is fine, while the same weld on block 0 finds itself and is loose.
            if (it != firstOf.end() && it->second != k) continue;
            // The weld stays in the returned block; it is counted and reported, not removed.
            ++rep.looseWelds;
            warn(eng::Log::Format("SaveData: block {0} \"{1}\": its weld names {2}", keptFrom[k], b.objName,
                                               it == firstOf.end() ? "no block \"" + b.connectedRbName + "\" of the map"
                                                                   : std::string("the block itself")));
        }
    }
    if (report) *report = rep;
    return out;
}

// Separators and colons are refused so the name cannot lead out of the map folder, and a NUL
// because it would cut the path short in the system calls. Names starting with a dot are refused
// as well.
bool SaveData::IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.front() == '.') return false;
    return name.find_first_of("/\\:") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// Index 3 gives "map3.json".
std::string SaveData::AuthoringLoadName(int index) { return "map" + std::to_string(index) + ".json"; }

namespace {

// Returns true once the text has been written, synced and closed. On failure the partly written
// file is left for the caller to remove.
bool WriteDurably(const std::filesystem::path& file, const std::string& text) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than offered, so the loop continues from what was done; an
        // interruption by a signal is simply retried.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // close can overwrite errno, so the cause is saved around it for the caller's message.
            const int e = errno;
            ::close(fd);
            errno = e;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    // A failing close counts as a failed write, because some file systems report a late write
    // error there.
    return ::close(fd) == 0;
}

// Makes the rename itself durable. Failures are ignored: by now the new file is already in place
// under its name.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool SaveData::SaveMap(const std::filesystem::path& folder, std::string_view fileName) const {
    if (!IsPlainFileName(fileName)) {
        eng::Log::Warning("SaveData: refused map file name \"" + std::string(fileName) + "\"");
        return false;
    }
    std::error_code ec;
    // The result is not checked here, because a folder that could not be made shows up as a failed
    // open just below.
    std::filesystem::create_directories(folder, ec);
    std::filesystem::path target = folder / std::string(fileName);
    std::filesystem::path temp = target;
    // "map3.json" is first written as "map3.json.tmp" in the same folder, which keeps both on one
    // file system so that the rename can replace the old file in one step.
    temp += ".tmp";
    // The new text reaches the disk before it takes the old one's name, and the rename reaches
    // it after: a power cut at any point leaves the old file or the new one, never a part.
    if (!WriteDurably(temp, ToJson())) {
        eng::Log::Warning("SaveData: could not write " + temp.string() + ": " + std::strerror(errno));
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        eng::Log::Warning("SaveData: could not replace " + target.string() + ": " + ec.message());
        // This call reuses ec, so the rename's message has to be logged before it.
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(folder);
    return true;
}

// Gives nothing when the file is absent or unreadable, but a file that is read and holds no valid
// JSON still gives an empty SaveData, as FromJson does.
std::optional<SaveData> SaveData::LoadMap(const std::filesystem::path& folder, int index,
                                          SaveDataReadReport* report) {
    std::filesystem::path file = folder / AuthoringLoadName(index);
    std::error_code ec;
    std::string text, error;
    if (!std::filesystem::exists(file, ec)) {
        // No saved map yet is ordinary; one that is there and cannot be read is not.
        eng::Log::Debug("File is Empty: " + std::to_string(eng::Time::realtimeSinceStartup()));
        // Resets the caller's report, so results of an earlier load cannot be mistaken for this
        // one.
        if (report) *report = {};
        return std::nullopt;
    }
    if (!ReadMapFile(file, text, error)) {
        eng::Log::Warning("SaveData: " + error);
        if (report) *report = {};
        return std::nullopt;
    }
    return FromJson(text, report);
}
