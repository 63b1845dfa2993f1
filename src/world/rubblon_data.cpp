/*
 * Expands the kind list into a constant table and derives from each row the icon, crack and
 * template paths. Two routes lead to the data: path and size queries read the table alone, while
 * the dictionary queries build full rows and load their resources on first use. Reloading rewrites
 * the resources inside the existing rows, so row addresses stay the same.
 */
#include "world/rubblon_data.hpp"

#include <sstream>

#include "engine/core/log.hpp"
#include "engine/resources/resources.hpp"

namespace {

struct KindRow {
    NodeID id;
    std::string_view name;
    SpriteRoot root;
    std::string_view iconSuffix;
    std::string_view crack;
    bool dirt;
    bool fire;
    bool hasOverlay;
    eng::Vec2 overlaySize, overlayPos, size;
    std::string_view debris;
};

// A row without a width of its own takes its overlay's size: sw 0 with an overlay of 2 by 1 gives
// 2 by 1. The test looks at sw alone.
constexpr KindRow kRows[] = {
#define DEMOLISH_NODE_ROW(id, name, root, icon, crack, dirt, fire, hasOv, ow, oh, ox, oy, sw, sh, debris) \
    {NodeID::name, #name, SpriteRoot::root, icon, crack, dirt, fire, hasOv, {ow, oh}, {ox, oy},           \
     (sw) > 0 ? eng::Vec2{sw, sh} : eng::Vec2{ow, oh}, debris},
    DEMOLISH_NODE_KINDS(DEMOLISH_NODE_ROW)
#undef DEMOLISH_NODE_ROW
};

const KindRow* FindRow(NodeID id) {
    for (const auto& r : kRows)
        if (r.id == id) return &r;
    return nullptr;
}

std::string_view RootPath(SpriteRoot root) {
    switch (root) {
        case SpriteRoot::B: return blockData::pathToBuildingTexture;
        case SpriteRoot::D: return blockData::pathToDecoratedTexture;
        case SpriteRoot::M: return blockData::pathToMachenicTexture;
        case SpriteRoot::S: return blockData::pathToCarFile;
        case SpriteRoot::T:
        case SpriteRoot::N: return {};
    }
    return {};
}

// For a kind named Foo without a suffix, root B gives "Texture/Building,Foo" and root S gives
// "SingleResource/Foo,FooIcon". For root T the suffix is the whole path, and root N means no icon.
std::string IconPathOf(const KindRow& r) {
    std::string name(r.name);
    switch (r.root) {
        case SpriteRoot::N: return {};
        case SpriteRoot::T: return std::string(r.iconSuffix);
        case SpriteRoot::S:
            if (!r.iconSuffix.empty()) return std::string(RootPath(r.root)) + std::string(r.iconSuffix);
            return std::string(RootPath(r.root)) + "/" + name + "," + name + "Icon";
        default:
            if (!r.iconSuffix.empty()) return std::string(RootPath(r.root)) + std::string(r.iconSuffix);
            return std::string(RootPath(r.root)) + "," + name;
    }
}

// "+" derives the path from root and name, as in "Texture/Building,crackedFoo". Other text is
// appended to the car file path whatever the row's root is.
std::string CrackPathOf(const KindRow& r) {
    if (r.crack.empty()) return {};
    if (r.crack == "+") return std::string(RootPath(r.root)) + ",cracked" + std::string(r.name);
    return std::string(blockData::pathToCarFile) + std::string(r.crack);
}

std::string PrefabPathOf(const KindRow& r) {
    if (!IsMapBlockKind(r.id)) return {};
    if (r.id == NodeID::Petro) return "Blocks/Petrol";
    return "Blocks/" + std::string(r.name);
}

// Splits on whitespace, so an empty string gives an empty list.
std::vector<std::string> SplitDebris(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// An empty path gives null. Every resource field is overwritten, so this can run again on a row
// that was resolved before.
void Resolve(blockData& d) {
    d.icon = d.iconPath.empty() ? nullptr : eng::Resources::LoadSprite(d.iconPath);
    d.crackSprite = d.crackSpritePath.empty() ? nullptr : eng::Resources::LoadSprite(d.crackSpritePath);
    d.blockPrefabs = d.prefabPath.empty() ? nullptr : eng::Resources::LoadPrefab(d.prefabPath);
}

// The first call loads everything inside the static's initialiser. Nothing that runs during that
// loading may call back into this function, because re-entering the initialisation is undefined
// behaviour.
std::map<NodeID, blockData>& Dict() {
    static std::map<NodeID, blockData> dict = [] {
        std::map<NodeID, blockData> m;
        for (const auto& r : kRows) {
            blockData d;
            d.id = r.id;
            d.createDirtEffectWhenDead = r.dirt;
            d.spearFireAroundWhenBurning = r.fire;
            d.partBreakName = SplitDebris(r.debris);
            if (r.hasOverlay) d.vineInformation = VineInformation{r.overlaySize, r.overlayPos};
            d.iconPath = IconPathOf(r);
            d.crackSpritePath = CrackPathOf(r);
            d.prefabPath = PrefabPathOf(r);
            d.size = r.size;
            Resolve(d);
            // If an id were listed twice, the first row would win here, as it does in FindRow.
            m.emplace(r.id, std::move(d));
        }
        return m;
    }();
    return dict;
}

}  // namespace

// Built from the table rather than from Dict, so asking for paths loads nothing.
const std::map<NodeID, std::string>& RubblonData::blocksPrefabsPath() {
    static const std::map<NodeID, std::string> paths = [] {
        std::map<NodeID, std::string> m;
        for (const auto& r : kRows)
            if (IsMapBlockKind(r.id)) m.emplace(r.id, PrefabPathOf(r));
        return m;
    }();
    return paths;
}

std::map<NodeID, const eng::Prefab*>& RubblonData::blocksPrefabs() {
    static std::map<NodeID, const eng::Prefab*> prefabs;
    return prefabs;
}

const std::map<NodeID, blockData>& RubblonData::blocksDataDict() { return Dict(); }

// The pointer stays valid after later calls: the map's nodes do not move and no row is erased.
const blockData* RubblonData::TryGetRow(NodeID id) {
    const auto& d = Dict();
    auto it = d.find(id);
    return it == d.end() ? nullptr : &it->second;
}

// Null has two meanings here: no row, which is logged, or a row without a crack sprite, which is
// silent.
eng::SpritePtr RubblonData::CrackSpriteFor(NodeID id, std::string_view objName) {
    const blockData* row = TryGetRow(id);
    if (!row) {
        eng::Log::Debug(std::string(kCrackSpriteWrong) + std::string(objName));
        return nullptr;
    }
    return row->crackSprite;
}

std::string RubblonData::IconPath(NodeID id) {
    const KindRow* r = FindRow(id);
    return r ? IconPathOf(*r) : std::string{};
}

std::string RubblonData::CrackSpritePath(NodeID id) {
    const KindRow* r = FindRow(id);
    return r ? CrackPathOf(*r) : std::string{};
}

std::string RubblonData::PrefabPath(NodeID id) {
    const KindRow* r = FindRow(id);
    return r ? PrefabPathOf(*r) : std::string{};
}

eng::Vec2 RubblonData::BlockSize(NodeID id) {
    const KindRow* r = FindRow(id);
    return r ? r->size : eng::Vec2{};
}

const std::vector<NodeID>& RubblonData::AllKinds() {
    static const std::vector<NodeID> kinds = [] {
        std::vector<NodeID> v;
        for (const auto& r : kRows) v.push_back(r.id);
        return v;
    }();
    return kinds;
}

// Called before any other use, this builds the dictionary and then resolves each row a second
// time.
void RubblonData::ReloadResources() {
    for (auto& [id, d] : Dict()) Resolve(d);
}
