/*
 * Drives the object pool through PoolMgr: copies are taken with SpawnObject or zzSpawnBlock,
 * handed back with Despawn, and the waiting ones are counted per template. The fixture registers
 * small templates first and adds the manager last, so each test starts with the dust pools already
 * filled. Probe components on the copies record when the pool enabled, placed or reset them, which
 * the tests could not see from outside. Bulk returns run through DespawnAllPool, which finishes
 * part of its work a frame later, so those tests call Frame() before the final counts. The last
 * test needs no scene and checks the id tables alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/rigidbody2d.hpp"
#include "engine/resources/resources.hpp"
#include "frame/pool_ids.hpp"
#include "frame/pool_member.hpp"
#include "frame/pool_mgr.hpp"
#include "frame_fixture.hpp"

using namespace eng;

namespace {
// Records where each enable step saw the object.
struct PlaceProbe : Component {
    // Static because the pool creates the components itself and a test has no pointer to them
    // beforehand. The entries of all copies land in one list, in the order they were enabled.
    static inline std::vector<Vec3> seen;
    static inline int disables = 0;
    // The position is read at the moment of enabling, so a pool that woke a copy first and moved
    // it afterwards would leave the template's place in the list.
    void OnEnable() override { seen.push_back(transform()->position()); }
    void OnDisable() override { ++disables; }
};

// Far from every point these tests spawn at, so a copy enabled before it was placed is easy to
// tell apart.
constexpr Vec3 kTemplatePos{100, 100, 0};

void RegisterTestTemplate(std::string_view path) {
    Resources::RegisterPrefab(std::string(path), [](GameObject& root) {
        root.transform().setPosition(kTemplatePos);
        root.AddComponent<PlaceProbe>();
    });
}

struct PoolTest : FrameFixture {
    PoolMgr* pools = nullptr;
    void SetUp() override {
        FrameFixture::SetUp();
        // The statics outlive the fixture. Without this, a check such as "exactly one enable"
        // would depend on which tests ran before.
        PlaceProbe::seen.clear();
        PlaceProbe::disables = 0;
        for (auto id : {PrefabsSkillName::ClusterBomb, PrefabsSkillName::AcidTexture, PrefabsSkillName::Vines,
                        PrefabsSkillName::FrozenTexture})
            RegisterTestTemplate(PoolIdPath(id));
        for (auto id : {PrefabsEffectName::FireBurnBuilding, PrefabsEffectName::DirtFromBuildingBreak1,
                        PrefabsEffectName::DirtFromBuildingBreak2, PrefabsEffectName::DirtFromBuildingBreak3})
            RegisterTestTemplate(PoolIdPath(id));
        RegisterTestTemplate(PoolIdPath(PrefabsBreakPartName::BrickPart1));
        // Must come after the registrations: the dust pools hold 20, 20 and 10 copies by the time
        // SetUp returns, and those copies need their templates.
        pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    }
    // Goes from id to template to that template's pool. Only copies waiting in the pool count, not
    // those out in the scene, so a spawn from a filled pool lowers the number by one.
    int Waiting(PrefabsSkillName id) { return pools->GetPoolCount(pools->GetSkillPrefabs(id)); }
    int Waiting(PrefabsEffectName id) { return pools->GetPoolCount(pools->GetEffectPrefabs(id)); }
};
}  // namespace

TEST_F(PoolTest, HoldersAndPrewarmedDust) {
    for (const char* n : {"skillObjHolder", "effectHolder", "breakPartHolder", "buildingBlockHolder"}) {
        GameObject* h = pools->gameObject()->FindChild(n);
        // ASSERT, not EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(h, nullptr) << n;
        EXPECT_EQ(h->transform().parent(), pools->transform());
    }
    EXPECT_EQ(Waiting(PrefabsEffectName::DirtFromBuildingBreak1), 20);
    EXPECT_EQ(Waiting(PrefabsEffectName::DirtFromBuildingBreak2), 20);
    EXPECT_EQ(Waiting(PrefabsEffectName::DirtFromBuildingBreak3), 10);
    EXPECT_TRUE(PlaceProbe::seen.empty());  // waiting copies never ran a step

    // Counted after the prewarming, so a copy made during the spawn would show up as one object
    // more.
    size_t before = scene.objectCount();
    GameObject* dust = pools->SpawnObject(PrefabsEffectName::DirtFromBuildingBreak1, {1, 2});
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(scene.objectCount(), before);  // taken from the pool, nothing made
    EXPECT_EQ(Waiting(PrefabsEffectName::DirtFromBuildingBreak1), 19);
}

TEST_F(PoolTest, SpawnDespawnSpawnGivesTheSameObjectPlacedAndNeverAtTheTemplatePosition) {
    GameObject* a = pools->SpawnObject(PrefabsSkillName::ClusterBomb, {3, 4});
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), pools->skillObjHolder.get());
    EXPECT_EQ(a->transform().rotation(), Quat::identity());  // the zero default means none
    // One enable and no disable together prove the copy was built inactive, placed, and then woken
    // once. Building it active and switching it off to move it would give two enables and one
    // disable.
    ASSERT_EQ(PlaceProbe::seen.size(), 1u);
    EXPECT_EQ(PlaceProbe::seen[0], (Vec3{3, 4, 0}));
    EXPECT_EQ(PlaceProbe::disables, 0);

    PoolMgr::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    // One copy is waiting, so it has to be reused, and the newest probe entry must be this call's
    // position, not {3, 4, 0} from the earlier life.
    GameObject* b = pools->SpawnObject(PrefabsSkillName::ClusterBomb, {-5, 6}, Quat::Euler(0, 0, 90));
    EXPECT_EQ(a, b);
    EXPECT_EQ(PlaceProbe::seen.back(), (Vec3{-5, 6, 0}));
    EXPECT_NEAR(b->transform().eulerAngles().z, 90, 1e-3);

    // b is still out, so the pool is empty and c is a new copy. The all-zero quaternion asks for
    // no rotation, and the last argument keeps the copy asleep; it must be placed all the same,
    // since the caller may wake it later.
    GameObject* c = pools->SpawnObject(PrefabsSkillName::ClusterBomb, {7, 8}, Quat(0, 0, 0, 0), false);
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->transform().position(), (Vec3{7, 8, 0}));

    // Break parts taken by id hang under the building block holder, not under the holder named
    // after them.
    GameObject* part = pools->SpawnObject(PrefabsBreakPartName::BrickPart1);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->transform().parent(), pools->buildingBlockHolder.get());
}

// Keeps one life's state the pool cannot know about.
struct LifeProbe : Component, IPoolReusable {
    // The test sets this to 7 during the first life; only ResetForReuse brings it back to 0.
    int hits = 0;
    int resets = 0;
    bool wasActiveAtReset = false;
    void ResetForReuse() override {
        ++resets;
        hits = 0;
        // Taken at the moment of the reset, so the test can prove the order: reset first,
        // activation second. The other way round, enable steps would run on the previous life's
        // state.
        wasActiveAtReset = gameObject()->activeInHierarchy();
    }
};

// The pool's one rule for a copy taken again: every body of it stopped and asleep as a new copy
// starts, the template's scale, and each component with state of its own told to reset it.
TEST_F(PoolTest, CopyTakenAgainStartsCleanBodiesScaleAndOwnState) {
    // The root and its arm differ on purpose. The root body starts asleep and the arm's body
    // awake, so one wake state applied to the whole copy would fail on one of them. The scale of 2
    // shows that reuse restores the template's value and not simply 1.
    const Prefab tmpl{"Test/Reusable", "Reusable", [](GameObject& root) {
                          root.transform().setLocalScale({2, 2, 1});
                          root.AddComponent<LifeProbe>();
                          root.AddComponent<Rigidbody2D>()->setSleepMode(RigidbodySleepMode2D::StartAsleep);
                          GameObject* arm = GameObject::Create("arm", &root.transform());
                          arm->AddComponent<LifeProbe>();
                          arm->AddComponent<Rigidbody2D>()->setGravityScale(0);
                      }};
    GameObject* a = pools->zzSpawnBlock(&tmpl, {0, 0}, Quat::identity());
    ASSERT_NE(a, nullptr);
    // Passing true includes inactive objects. The root's component comes first and the arm's
    // second, which the index checks below rely on. The pointers are used again after the return,
    // which works because the pool keeps the object instead of destroying it.
    auto probes = a->GetComponentsInChildren<LifeProbe>(true);
    auto bodies = a->GetComponentsInChildren<Rigidbody2D>(true);
    ASSERT_EQ(probes.size(), 2u);
    ASSERT_EQ(bodies.size(), 2u);
    for (LifeProbe* p : probes) EXPECT_EQ(p->resets, 0) << "a new copy is clean already";
    EXPECT_FALSE(bodies[0]->IsAwake());
    EXPECT_TRUE(bodies[1]->IsAwake());

    // One life: thrown, spun, scaled, hit.
    for (Rigidbody2D* rb : bodies) {
        // The root body would otherwise still be sleeping from its start, and finding it asleep
        // after reuse would prove nothing.
        rb->WakeUp();
        rb->setVelocity({25, 10});
        rb->setAngularVelocity(400);
    }
    a->transform().setLocalScale({5, 5, 1});
    for (LifeProbe* p : probes) p->hits = 7;
    Frame();
    for (Rigidbody2D* rb : bodies) rb->MovePosition({90, 90});  // returned before it was stepped
    PoolMgr::Despawn(a);

    GameObject* b = pools->zzSpawnBlock(&tmpl, {30, 0}, Quat::identity());
    // ASSERT, because the checks below read through probes and bodies that were collected from a.
    ASSERT_EQ(b, a);
    EXPECT_EQ(b->transform().localScale(), (Vec3{2, 2, 1}));
    for (LifeProbe* p : probes) {
        EXPECT_EQ(p->resets, 1);
        EXPECT_EQ(p->hits, 0);
        EXPECT_FALSE(p->wasActiveAtReset) << "reset before the copy wakes";
    }
    for (Rigidbody2D* rb : bodies) {
        EXPECT_EQ(rb->velocity(), Vec2{});
        EXPECT_EQ(rb->angularVelocity(), 0.0f);
    }
    EXPECT_FALSE(bodies[0]->IsAwake());
    EXPECT_TRUE(bodies[1]->IsAwake());
    // A pending move to {90, 90} would take effect in this frame. The arm is the body to check: it
    // is awake, has no gravity, and sits at the root's origin, so its x must stay at 30.
    Frame();
    EXPECT_NEAR(bodies[1]->position().x, 30, 1e-4f) << "no move left over from the last life";
}

TEST_F(PoolTest, DespawnRulesAndForcedDoubleReturn) {
    GameObject* a = pools->SpawnObject(PrefabsSkillName::ClusterBomb);
    // Switched off by hand, so it is inactive without being in the pool. A plain Despawn takes
    // inactive to mean nothing is left to do; the forced form is what brings such a copy back.
    a->SetActive(false);
    PoolMgr::Despawn(a);  // inactive, not forced: left alone
    EXPECT_EQ(Waiting(PrefabsSkillName::ClusterBomb), 0);
    PoolMgr::Despawn(a, true);
    PoolMgr::Despawn(a, true);  // already waiting: must not be pushed twice
    EXPECT_EQ(Waiting(PrefabsSkillName::ClusterBomb), 1);
    // One copy waits, so the first spawn gets it and the second needs a new one. Had the double
    // return stored a twice, x and y would be the same object with two users.
    GameObject* x = pools->SpawnObject(PrefabsSkillName::ClusterBomb);
    GameObject* y = pools->SpawnObject(PrefabsSkillName::ClusterBomb);
    EXPECT_EQ(x, a);
    EXPECT_NE(x, y);

    GameObject* stray = scene.CreateGameObject("stray");
    // The handle turns false once the object is gone, while the raw pointer could no longer be
    // read. The frame below gives the destruction time to happen.
    Handle<GameObject> h(stray);
    PoolMgr::Despawn(stray);  // no pool made it: destroyed
    Frame();
    EXPECT_FALSE(h);
}

TEST_F(PoolTest, IdsWithoutTemplateFailWithTheirTexts) {
    EXPECT_EQ(pools->SpawnObject(PrefabsEffectName::none), nullptr);
    EXPECT_EQ(pools->SpawnObject(PrefabsEffectName::randomExplode), nullptr);
    EXPECT_EQ(CountLog("Invalid object type or prefab"), 2);
    Log::Clear();
    // A static switch shared by the whole test program, so it is put back right after the two
    // misses.
    Resources::quietMisses = true;
    EXPECT_EQ(pools->SpawnObject(PrefabsSkillName::Tornado), nullptr);  // not registered
    EXPECT_EQ(pools->SpawnObject(PrefabsSkillName::Tornado), nullptr);
    Resources::quietMisses = false;
    EXPECT_EQ(CountLog("Invalid object type or prefab: Object/Tornado"), 1);  // once per id
    EXPECT_EQ(pools->zzSpawnBlock(nullptr, {}, Quat::identity()), nullptr);
    EXPECT_EQ(CountLog("SpawnObject failed: Prefab is null."), 1);
}

TEST_F(PoolTest, ReleasePoolClampsThePercent) {
    const Prefab* fire = pools->GetEffectPrefabs(PrefabsEffectName::FireBurnBuilding);
    // Ten copies wait. A percent of -5 counts as 0 and keeps all ten; 150 counts as 100 and
    // removes all ten. The count drops at once, without a frame in between.
    PoolMgr::CreateReadyPool(fire, 10, pools->effectHolder.get());
    PoolMgr::ReleasePool(fire, -5);
    EXPECT_EQ(pools->GetPoolCount(fire), 10);
    PoolMgr::ReleasePool(fire, 150);
    EXPECT_EQ(pools->GetPoolCount(fire), 0);
}

TEST_F(PoolTest, DespawnAllPoolReturnsLiveObjectsThenReleasesOverlaysOneFrameLater) {
    // Three overlay ids, whose pools are emptied later, beside an ordinary skill object and an
    // effect, whose pools must keep their copy.
    GameObject* bomb = pools->SpawnObject(PrefabsSkillName::ClusterBomb);
    GameObject* acid = pools->SpawnObject(PrefabsSkillName::AcidTexture);
    GameObject* vine = pools->SpawnObject(PrefabsSkillName::Vines);
    GameObject* frost = pools->SpawnObject(PrefabsSkillName::FrozenTexture);
    GameObject* fx = pools->SpawnObject(PrefabsEffectName::FireBurnBuilding);
    Frame();
    pools->DespawnAllPool();
    for (GameObject* g : {bomb, acid, vine, frost, fx}) EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(Waiting(PrefabsSkillName::AcidTexture), 1);
    EXPECT_EQ(Waiting(PrefabsSkillName::Vines), 1);
    EXPECT_EQ(Waiting(PrefabsSkillName::FrozenTexture), 1);
    // The overlay copies were counted as waiting just above, so the release is a second stage and
    // not part of the call itself.
    Frame();
    EXPECT_EQ(Waiting(PrefabsSkillName::AcidTexture), 0);
    EXPECT_EQ(Waiting(PrefabsSkillName::Vines), 0);
    EXPECT_EQ(Waiting(PrefabsSkillName::FrozenTexture), 0);
    EXPECT_EQ(Waiting(PrefabsSkillName::ClusterBomb), 1);  // other skill objects stay pooled
    EXPECT_EQ(Waiting(PrefabsEffectName::FireBurnBuilding), 1);
}

TEST_F(PoolTest, DespawnAllPoolAlsoTakesBackSkillObjectsHangingElsewhere) {
    // A skill object re-parented onto something of the world (a dart in a person, a charge on
    // a block) is out of its holder's sight, but still comes back.
    GameObject* bomb = pools->SpawnObject(PrefabsSkillName::ClusterBomb);
    GameObject* other = scene.CreateGameObject("somebody");
    bomb->transform().SetParent(other->transformPtr(), true);
    Frame();
    pools->DespawnAllPool();
    EXPECT_FALSE(bomb->activeSelf());
    // The return also moves the copy back under its own holder, so a waiting copy does not stay a
    // child of whatever it was hanging on.
    EXPECT_EQ(bomb->transform().parent(), pools->skillObjHolder.get());
    EXPECT_EQ(Waiting(PrefabsSkillName::ClusterBomb), 1);
}

// The fire pool is cut by 35 % only above 300 waiting copies.
TEST_F(PoolTest, FireEffectCutAfterReset) {
    const Prefab* fire = pools->GetEffectPrefabs(PrefabsEffectName::FireBurnBuilding);
    struct Case { int waiting, left; };
    // 300 is not above the limit, so nothing is cut. For 301, 35 % is 105.35, of which 105 whole
    // copies go and 196 stay.
    for (Case c : {Case{300, 300}, Case{301, 196}}) {
        // Empties what the previous round left; otherwise its 300 copies would mix with the 301
        // asked for next.
        PoolMgr::ReleasePool(fire, 100);
        PoolMgr::CreateReadyPool(fire, c.waiting, pools->effectHolder.get());
        pools->DespawnAllPool();
        Frame();
        EXPECT_EQ(pools->GetPoolCount(fire), c.left) << c.waiting;
    }
}

TEST_F(PoolTest, SecondPoolMgrDestroysItself) {
    auto* second = scene.CreateGameObject("PoolMgr2")->AddComponent<PoolMgr>();
    // Watches the component through a handle, since the pointer must not be read once the frame
    // has destroyed it.
    Handle<PoolMgr> h(second);
    Frame();
    EXPECT_FALSE(h);
    EXPECT_EQ(PoolMgr::instance(), pools);
}

TEST_F(PoolTest, BlockHolderClearReturnsBlocksAndBreakParts) {
    const Prefab* block = pools->GetBuildingBreakPartPrefabs(PrefabsBreakPartName::BrickPart1);
    pools->SetActiveBuildingBlockHolder(false);
    // The block is active itself but not in the hierarchy. A return that judged by the hierarchy
    // would take it for already returned and leave the pool count at 0.
    GameObject* b = pools->zzSpawnBlock(block, {1, 1}, Quat::identity());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    pools->DespawnBuildingBlockHolderChild();  // active itself though the holder is hidden
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pools->GetPoolCount(block), 1);
}

// The id tables: sizes, and every path unique and well formed.
TEST(PoolIdTableTest, SizesAndPaths) {
    EXPECT_EQ(PoolIdCount<PrefabsSkillName>(), 112u);
    EXPECT_EQ(PoolIdCount<PrefabsEffectName>(), 95u);
    EXPECT_EQ(PoolIdCount<PrefabsBreakPartName>(), 53u);
    // One set for all three tables, so a path used by two different enums fails as well as one
    // repeated within a table.
    std::set<std::string_view> paths;
    int rows = 0;
    auto check = [&](const PoolIdRow& r, std::initializer_list<std::string_view> folders) {
        // An id without a template has an empty path. It is left out of the row count, and leaving
        // early also keeps back() below from running on empty text.
        if (r.path.empty()) return;
        ++rows;
        EXPECT_TRUE(paths.insert(r.path).second) << "duplicate " << r.path;
        // The folder is everything up to and including the last slash: "Effects/BlackHoleSuck"
        // gives "Effects/". Without a slash, rfind returns npos, adding 1 wraps to 0, and the
        // empty result matches no folder.
        bool folderOk = false;
        for (auto f : folders)
            if (r.path.substr(0, r.path.rfind('/') + 1) == f) folderOk = true;
        EXPECT_TRUE(folderOk) << r.path;
        EXPECT_EQ(r.path.find(' '), std::string_view::npos) << r.path;
        EXPECT_NE(r.path.back(), '/') << r.path;
    };
    for (auto& r : kSkillIdRows) check(r, {"Object/", "Effects/"});
    for (auto& r : kEffectIdRows) check(r, {"Effects/"});
    for (auto& r : kBreakPartIdRows)
        check(r, {"BuildingObject/BrokenParts1/", "BuildingObject/BrokenParts2/", "BuildingObject/BrokenParts3/"});
    // Two of the 95 effect ids have no path, hence 93.
    EXPECT_EQ(rows, 112 + 93 + 53);
    // The spelling of a path can differ from that of its id, here in one capital letter, so paths
    // have to come from the table and cannot be built from the id's name.
    EXPECT_EQ(PoolIdPath(PrefabsSkillName::LoudSpeakerBomb), "Object/LoudspeakerBomb");
    EXPECT_EQ(PoolIdPath(PrefabsSkillName::BlackHoleSuck), "Effects/BlackHoleSuck");
    EXPECT_EQ(PoolIdPath(PrefabsEffectName::RemainLighting), "Effects/remainLighting");
    EXPECT_EQ(PoolIdPath(PrefabsBreakPartName::GasPart1), "BuildingObject/BrokenParts1/GasPart1");
    // Pins numeric values as well as names, so a renumbered enum fails here.
    EXPECT_EQ(static_cast<int>(PrefabsSkillName::FrozenTexture), 104);
    EXPECT_EQ(static_cast<int>(PrefabsEffectName::FireBurnBuilding), 64);
    EXPECT_EQ(PoolIdName(PrefabsEffectName::DirtFromBuildingBreak3), "DirtFromBuildingBreak3");
}
