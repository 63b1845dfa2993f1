/*
 * Turns resource paths into prefabs, sprites, clips, materials and text, all kept in one store
 * private to this code. Register calls record how a path is made; Load calls look in a cache
 * first, then run the generator and keep what it made. Sprites and clips can also be made in
 * batches on worker threads, where a Begin call starts the work and the matching Finish call waits
 * and fills the cache. The store has no lock, so calls must not overlap between threads, and
 * workers touch only their own batch.
 */
#include "engine/resources/resources.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/log.hpp"

#ifndef DEMOLISH_CONTENT_DIR
// Used when the build does not define a folder. Being relative, it is looked up from the working
// directory.
#define DEMOLISH_CONTENT_DIR "content"
#endif

namespace eng {

bool Resources::quietMisses = false;

namespace {
// Things being made on worker threads while the caller goes on (BeginLoadingSprites and
// BeginLoadingClips).
template <class Made>
struct Batch {
    std::vector<std::pair<std::string, std::function<Made()>>> todo;  // copies: safe from re-registration
    std::vector<Made> made;
    std::vector<std::thread> workers;
    // The next job nobody has taken. Workers claim jobs by raising it, so no job runs twice.
    std::atomic<size_t> next{0};
    std::set<std::string, std::less<>> paths;
    bool Has(std::string_view path) const { return paths.count(path) > 0; }
    ~Batch() {
        for (std::thread& t : workers)
            if (t.joinable()) t.join();
    }
};

struct Store {
    std::map<std::string, Prefab, std::less<>> prefabs;
    std::map<std::string, Resources::SpriteGenerator, std::less<>> spriteGens;
    std::map<std::string, std::function<std::vector<SpritePtr>()>, std::less<>> sheetGens;
    std::map<std::string, SpritePtr, std::less<>> sprites;
    std::map<std::string, std::vector<SpritePtr>, std::less<>> sheets;
    std::map<std::string, Resources::ClipGenerator, std::less<>> clipGens;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, Resources::MaterialGenerator, std::less<>> matGens;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, std::string, std::less<>> textCache;
    std::set<std::string, std::less<>> missLogged;
    std::string contentDir = DEMOLISH_CONTENT_DIR;
    std::unique_ptr<Batch<SpritePtr>> batch;
    std::unique_ptr<Batch<std::shared_ptr<AudioClip>>> clipBatch;
};
// The store is built on the first call, so static initialisers elsewhere can register resources
// before main runs.
Store& S() {
    static Store s;
    return s;
}
// Warns once per kind and path. A quiet miss returns before it is remembered, so a later miss that
// is not quiet still gets its warning.
void Miss(std::string_view kind, std::string_view path) {
    if (Resources::quietMisses) return;
    std::string key = std::string(kind) + ":" + std::string(path);
    if (!S().missLogged.insert(key).second) return;
    Log::Warning("Resources: no " + std::string(kind) + " at \"" + std::string(path) + "\"");
}
std::string FolderPrefix(std::string_view folder) {
    std::string f(folder);
    // The closing slash keeps "car" from matching "cars/red". An empty folder stays empty and so
    // matches every path.
    if (!f.empty() && f.back() != '/') f += '/';
    return f;
}
template <class M>
std::vector<std::string> Under(const M& m, std::string_view folder) {
    std::string f = FolderPrefix(folder);
    std::vector<std::string> out;
    // The map is sorted, so all keys with the prefix lie side by side: start at the first key not
    // below it and stop at the first that lacks it.
    for (auto it = m.lower_bound(f); it != m.end() && it->first.compare(0, f.size(), f) == 0; ++it)
        out.push_back(it->first);
    return out;
}
// Paths are relative resource names; anything that could climb out of the content folder is
// refused before touching the file system.
bool SafeRelative(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\\') != std::string_view::npos) return false;
    size_t start = 0;
    while (start <= p.size()) {
        size_t e = p.find('/', start);
        std::string_view part = p.substr(start, e == std::string_view::npos ? std::string_view::npos : e - start);
        // Whole segments are compared, so "a/../b" is refused while "a..b" passes.
        if (part == ".." || part == ".") return false;
        if (e == std::string_view::npos) break;
        start = e + 1;
    }
    return true;
}
}  // namespace

void Resources::RegisterPrefab(std::string path, PrefabBuilder build, std::string objectName) {
    // Without a name, the last part of the path is used: "units/truck" gives "truck", and a path
    // with no slash is used whole.
    if (objectName.empty()) {
        auto slash = path.rfind('/');
        objectName = slash == std::string::npos ? path : path.substr(slash + 1);
    }
    Prefab p{path, std::move(objectName), std::move(build)};
    // Registering again overwrites the same map entry, so a pointer handed out by LoadPrefab stays
    // valid but then shows the new prefab.
    S().prefabs[path] = std::move(p);
}

void Resources::RegisterSprite(std::string path, SpriteGenerator gen) {
    // A path in flight keeps what it was registered with until the batch is in.
    if (S().batch && S().batch->Has(path)) FinishLoadingSprites();
    // Drops the sprite made by the earlier generator, so the next load runs the new one. This
    // needs path, so it comes before path is moved from.
    S().sprites.erase(path);
    S().spriteGens[std::move(path)] = std::move(gen);
}

void Resources::RegisterSpriteSheet(std::string path, std::function<std::vector<SpritePtr>()> gen) {
    S().sheets.erase(path);
    S().sheetGens[std::move(path)] = std::move(gen);
}

void Resources::RegisterClip(std::string path, ClipGenerator gen) {
    // Finishing first lets the old clip reach the cache, where the next line removes it. Finished
    // later, the batch would put the old clip back.
    if (S().clipBatch && S().clipBatch->Has(path)) FinishLoadingClips();
    S().clips.erase(path);
    S().clipGens[std::move(path)] = std::move(gen);
}

void Resources::RegisterMaterial(std::string path, MaterialGenerator gen) {
    S().materials.erase(path);
    S().matGens[std::move(path)] = std::move(gen);
}

void Resources::RegisterText(std::string path, std::string text) {
    S().textCache.erase(path);
    S().texts[std::move(path)] = std::move(text);
}

const Prefab* Resources::LoadPrefab(std::string_view path) {
    auto it = S().prefabs.find(path);
    if (it == S().prefabs.end()) {
        Miss("template", path);
        return nullptr;
    }
    return &it->second;
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    auto& s = S();
    // Waits for the whole batch if this path is part of it, instead of running its generator a
    // second time.
    if (s.batch && s.batch->Has(path)) FinishLoadingSprites();
    if (auto it = s.sprites.find(path); it != s.sprites.end()) return it->second;
    size_t comma = path.find(',');
    // A sprite registered under its full "sheet,name" path stands on its own: no sheet needed.
    if (comma != std::string_view::npos && !s.spriteGens.count(path)) {
        // Splits at the first comma: "ui,coin" is the sprite "coin" of the sheet "ui".
        std::string_view sheet = path.substr(0, comma), name = path.substr(comma + 1);
        auto sit = s.sheets.find(sheet);
        if (sit == s.sheets.end()) {
            auto g = s.sheetGens.find(sheet);
            if (g == s.sheetGens.end()) {
                Miss("sprite sheet", sheet);
                return nullptr;
            }
            // The sheet's generator runs once, at the first request for one of its sprites, and
            // its whole list is kept for later names.
            sit = s.sheets.emplace(std::string(sheet), g->second()).first;
        }
        for (auto& sp : sit->second)
            if (sp && sp->name() == name) {
                // Cached under the full path, so the next request skips the search through the
                // sheet. If two sprites share a name, the first is taken.
                s.sprites.emplace(std::string(path), sp);
                return sp;
            }
        Miss("sprite", path);
        return nullptr;
    }
    auto g = s.spriteGens.find(path);
    if (g == s.spriteGens.end()) {
        Miss("sprite", path);
        return nullptr;
    }
    SpritePtr sp = g->second();
    if (!sp) {
        Miss("sprite", path);
        return nullptr;
    }
    // Only a sprite that was really made is cached; after a null the next load runs the generator
    // again.
    s.sprites.emplace(std::string(path), sp);
    return sp;
}

namespace {
// Threads for a batch of this many generators: no more than the processor has, nor than eight.
size_t WorkersFor(size_t jobs) {
    // hardware_concurrency may return 0 when it cannot tell, hence the floor of one. With 16
    // hardware threads, 3 jobs get 3 workers and 100 jobs get 8.
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    return std::min<size_t>({jobs, hw, 8});
}

// Runs each missing generator of the list once, side by side, and caches the results in list
// order on the calling thread, as one-by-one loads would.
template <class Gen, class Made>
void MakeSideBySide(const std::vector<std::string>& paths, std::map<std::string, Gen, std::less<>>& gens,
                    std::map<std::string, Made, std::less<>>& cache, const char* what) {
    std::vector<std::pair<std::string, const Gen*>> todo;
    std::set<std::string, std::less<>> seen;
    for (const std::string& p : paths) {
        // Skips what is cached and repeats within the list, so each generator runs at most once
        // here.
        if (cache.count(p) || !seen.insert(p).second) continue;
        auto g = gens.find(p);
        // A pointer to the generator is enough, since this call does not return until the work is
        // done and map entries do not move. A path without a generator is passed over with no
        // warning.
        if (g != gens.end()) todo.emplace_back(p, &g->second);
    }
    if (todo.empty()) return;
    std::vector<Made> made(todo.size());
    const size_t workers = WorkersFor(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // Each thread takes the next free index until none is left, so a slow generator does not
        // hold up the rest. Each result has its own slot in made, so the slots need no lock.
        for (size_t i = next++; i < todo.size(); i = next++) made[i] = (*todo[i].second)();
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread is a worker too: with 4 workers, 3 threads are
    // started.
    for (size_t w = 1; w < workers; ++w) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (size_t i = 0; i < todo.size(); ++i) {
        if (made[i]) cache.emplace(todo[i].first, made[i]);
        else Miss(what, todo[i].first);
    }
}

// Starts the missing generators of the list on worker threads; null when none is missing.
template <class Made, class Gens, class Cache>
std::unique_ptr<Batch<Made>> BeginBatch(const std::vector<std::string>& paths, const Gens& gens, const Cache& cache) {
    auto b = std::make_unique<Batch<Made>>();
    for (const std::string& p : paths) {
        if (cache.count(p) || b->Has(p)) continue;
        auto g = gens.find(p);
        if (g == gens.end()) continue;
        // The generator is copied because the caller goes on running and may register this path
        // again meanwhile.
        b->todo.emplace_back(p, g->second);
        b->paths.insert(p);
    }
    if (b->todo.empty()) return nullptr;
    // Sized before any thread starts, as growing it later would move the slots the workers write
    // to.
    b->made.resize(b->todo.size());
    const size_t workers = WorkersFor(b->todo.size());
    // The workers keep a plain pointer to the batch. It stays good when the unique_ptr is moved,
    // because the batch itself does not move.
    Batch<Made>* raw = b.get();
    for (size_t w = 0; w < workers; ++w)
        raw->workers.emplace_back([raw] {
            for (size_t i = raw->next++; i < raw->todo.size(); i = raw->next++) raw->made[i] = raw->todo[i].second();
        });
    return b;
}

// Waits for a batch and caches what it made in list order on this thread, as loads one by one
// would leave the cache.
template <class Made, class Cache>
void TakeIn(std::unique_ptr<Batch<Made>> b, Cache& cache, const char* what) {
    if (!b) return;
    // After the joins the results can be read without a lock, and the cache is touched by this
    // thread alone.
    for (std::thread& t : b->workers) t.join();
    b->workers.clear();
    for (size_t i = 0; i < b->todo.size(); ++i) {
        if (b->made[i]) cache.emplace(b->todo[i].first, b->made[i]);
        else Miss(what, b->todo[i].first);
    }
}
}  // namespace

void Resources::LoadClips(const std::vector<std::string>& paths) {
    // Takes in a batch still running first, so clips it has made are found in the cache and not
    // made again.
    FinishLoadingClips();
    MakeSideBySide(paths, S().clipGens, S().clips, "sound");
}

void Resources::BeginLoadingClips(const std::vector<std::string>& paths) {
    // There is room for one clip batch, so an earlier one is finished before its place is taken.
    // This call can therefore block.
    FinishLoadingClips();
    S().clipBatch = BeginBatch<std::shared_ptr<AudioClip>>(paths, S().clipGens, S().clips);
}

// Moving the batch out leaves the place empty, so a second call finds nothing and returns at once.
void Resources::FinishLoadingClips() { TakeIn(std::move(S().clipBatch), S().clips, "sound"); }

void Resources::LoadSprites(const std::vector<std::string>& paths) {
    BeginLoadingSprites(paths);
    FinishLoadingSprites();
}

std::shared_ptr<AudioClip> Resources::LoadClip(std::string_view path) {
    auto& s = S();
    if (s.clipBatch && s.clipBatch->Has(path)) FinishLoadingClips();
    if (auto it = s.clips.find(path); it != s.clips.end()) return it->second;
    auto g = s.clipGens.find(path);
    if (g == s.clipGens.end()) {
        Miss("sound", path);
        return nullptr;
    }
    auto c = g->second();
    if (c) s.clips.emplace(std::string(path), c);
    else Miss("sound", path);
    return c;
}

std::shared_ptr<Material> Resources::LoadMaterial(std::string_view path) {
    auto& s = S();
    if (auto it = s.materials.find(path); it != s.materials.end()) return it->second;
    auto g = s.matGens.find(path);
    if (g == s.matGens.end()) {
        Miss("material", path);
        return nullptr;
    }
    auto m = g->second();
    if (m) s.materials.emplace(std::string(path), m);
    return m;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto& s = S();
    // Registered text wins over a file with the same path, and files are read only once until the
    // cache is cleared.
    if (auto it = s.texts.find(path); it != s.texts.end()) return it->second;
    if (auto it = s.textCache.find(path); it != s.textCache.end()) return it->second;
    if (!SafeRelative(path)) {
        Log::Warning("Resources: refused text path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // The first file that opens wins: "levels/one" tries "levels/one.json", then "levels/one.txt",
    // then the bare name. Binary mode keeps line endings as they are in the file.
    for (const char* ext : {".json", ".txt", ""}) {
        std::string file = s.contentDir + "/" + std::string(path) + ext;
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream os;
        os << in.rdbuf();
        auto [it, ok] = s.textCache.emplace(std::string(path), os.str());
        return it->second;
    }
    // A miss is not cached, so a file that appears later will be found by the next call.
    Miss("text", path);
    return std::nullopt;
}

bool Resources::HasPrefab(std::string_view path) { return S().prefabs.count(path) > 0; }
bool Resources::HasSprite(std::string_view path) {
    auto& s = S();
    if (s.spriteGens.count(path) || s.sprites.count(path)) return true;
    size_t comma = path.find(',');
    if (comma == std::string_view::npos) return false;
    // The probe may miss, which is an answer here and not a problem, so warnings are held back and
    // the caller's setting is put back afterwards.
    bool q = quietMisses;
    quietMisses = true;
    // Knowing the sheet is not enough: the sprite is really loaded, which may run the sheet's
    // generator and leaves the result cached.
    bool ok = s.sheetGens.count(path.substr(0, comma)) && LoadSprite(path) != nullptr;
    quietMisses = q;
    return ok;
}
bool Resources::HasClip(std::string_view path) { return S().clipGens.count(path) > 0; }
bool Resources::HasText(std::string_view path) {
    bool q = quietMisses;
    quietMisses = true;
    // Answers by loading, so a file that is found is read in full and a LoadText after it comes
    // from the cache.
    bool ok = LoadText(path).has_value();
    quietMisses = q;
    return ok;
}

std::vector<std::string> Resources::PrefabPaths(std::string_view folder) { return Under(S().prefabs, folder); }
// Lists paths with their own generator, in sorted order; sprites known only through a sheet do not
// appear.
std::vector<std::string> Resources::SpritePaths(std::string_view folder) { return Under(S().spriteGens, folder); }
std::vector<std::string> Resources::ClipPaths(std::string_view folder) { return Under(S().clipGens, folder); }
std::vector<std::string> Resources::MaterialPaths(std::string_view folder) { return Under(S().matGens, folder); }

void Resources::BeginLoadingSprites(const std::vector<std::string>& paths) {
    FinishLoadingSprites();
    S().batch = BeginBatch<SpritePtr>(paths, S().spriteGens, S().sprites);
}

void Resources::FinishLoadingSprites() { TakeIn(std::move(S().batch), S().sprites, "sprite"); }

// Empties the caches whether or not something is still in use. Objects held elsewhere live on
// through their shared pointers, but the next load makes a new one beside them. Generators,
// prefabs and registered texts stay, so everything registered can be made again.
void Resources::UnloadUnused() {
    auto& s = S();
    // Batches are taken in first, or their results would land in the caches after these were
    // emptied.
    FinishLoadingSprites();
    FinishLoadingClips();
    s.sprites.clear();
    s.sheets.clear();
    s.clips.clear();
    s.materials.clear();
    s.textCache.clear();
}

void Resources::SetContentDir(std::string dir) {
    S().contentDir = std::move(dir);
    // Cached text was read from the old folder, so it must not answer for the new one. Registered
    // texts do not depend on the folder and stay.
    S().textCache.clear();
}
const std::string& Resources::contentDir() { return S().contentDir; }

}  // namespace eng
