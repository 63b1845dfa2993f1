// The field weapons on small fixtures: the black hole's swallowing and collapse, the gate's
// transport, the shock wave's pass, the gravity weapon's run, the vine nut's planting, the
// yo-yo's string and the magnet's field, and each pooled object starting clean when reused.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/physics/circle_collider2d.hpp"
#include "engine/resources/resources.hpp"
#include "engine/physics/fixed_joint2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "frame/audio.hpp"
#include "frame/pool_member.hpp"
#include "skills/managers/field_managers.hpp"
#include "weapons/field/black_hole.hpp"
#include "weapons/field/field_templates.hpp"
#include "weapons/field/gravity_weapon.hpp"
#include "weapons/field/magnet.hpp"
#include "weapons/field/shock_wave.hpp"
#include "weapons/field/teleport_gate.hpp"
#include "weapons/field/yo_yo.hpp"
#include "weapons_fixture.hpp"
#include "world/block_base.hpp"
#include "world/vines/vines_spear_auto_manager.hpp"

using namespace eng;

namespace {

struct FieldFixture : WeaponsFixture {
    Audio* audio = nullptr;
    void SetUp() override {
        WeaponsFixture::SetUp();
        FieldTemplates::Register();
        scene.AddSystem<AudioSystem>();
        for (const SoundRow& r : kSoundRows)  // silent clips: the tests count what was asked for
            Resources::RegisterClip(std::string(r.clipPath), [p = std::string(r.clipPath)] {
                return AudioClip::Create(p, std::vector<float>(AudioClip::kFrequency / 10, 0.0f));
            });
        Audio::SoundVolumeValue = 60;
        audio = scene.CreateGameObject("Audio")->AddComponent<Audio>();
        audio->InitAudioClip();
    }
    int Played(audioEnum id) {
        AudioClipInfo* i = audio->Info(id);
        return i ? i->timesPlayed : 0;
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    // A plain block: a weightless dynamic box on the building layer, welded to `weldTo` when
    // given (its own weld, as the map would make it).
    BlockBase* MakeBlock(Vec2 at, Rigidbody2D* weldTo = nullptr, Vec2 size = {1, 1}) {
        GameObject* go = scene.CreateGameObject("block");
        go->setLayer(Layer(TagAndLayer::buildingLayerMask));
        go->transform().setPosition({at.x, at.y, 0});
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setGravityScale(0);
        go->AddComponent<BoxCollider2D>()->setSize(size);
        if (weldTo) go->AddComponent<FixedJoint2D>()->setConnectedBody(weldTo);
        auto* b = go->AddComponent<BlockBase>();
        b->maxHealth = 1000;
        b->setHealth(1000);
        b->BlockAttachDeclare();
        return b;
    }
    static bool Welded(BlockBase* b) {
        FixedJoint2D* j = b->GetFixedJoint();
        return j && j->enabled();
    }
    static Vec2 Pos(const Component* c) {
        const Vec3 p = c->transform()->position();
        return {p.x, p.y};
    }
};

// ---------------- black hole ----------------

TEST_F(FieldFixture, BlackHoleSwallowsBombsForGoodAndThrowsKeptBodiesOutWhenItCollapses) {
    BlackHole* hole = Spawn<BlackHole>(PrefabsSkillName::BlackHole, {0, 0});
    ASSERT_NE(hole, nullptr);
    hole->StartBlackHole();
    BlackHoleSuck* core = hole->blackHoleSuck.get();
    ASSERT_NE(core, nullptr);

    // Bombs are never kept, whatever the draw.
    for (int i = 0; i < 6; ++i) {
        Dummy* bomb = MakeDummy({30.0f + 2 * i, 0});
        bomb->gameObject()->setTag(std::string(TagAndLayer::bombTag));
        Handle<GameObject> h(bomb->gameObject());
        core->OnTriggerEnter2D(bomb->cl2 ? bomb->cl2 : bomb->GetComponent<Collider2D>());
        Frames(1);
        EXPECT_FALSE(h) << "a bomb that reaches the core is removed";
    }
    EXPECT_TRUE(core->holdBackAfewItem.empty());

    // About two in seven others stay hidden inside.
    std::vector<Handle<GameObject>> kept;
    for (int i = 0; i < 28; ++i) {
        Dummy* d = MakeDummy({30.0f + 2 * i, 10});
        Handle<GameObject> h(d->gameObject());
        core->OnTriggerEnter2D(d->GetComponent<Collider2D>());
        Frames(1);
        if (h) {
            EXPECT_FALSE(h->activeSelf());
            kept.push_back(h);
        }
    }
    ASSERT_GE(kept.size(), 3u);
    EXPECT_LE(kept.size(), 16u);
    EXPECT_EQ(core->holdBackAfewItem.size(), kept.size());
    const int booms = Played(audioEnum::MediumExplosion);

    Seconds(hole->remainMainTime - 0.2f);
    EXPECT_TRUE(hole->gameObject()->activeSelf()) << "still pulling before its ten seconds";
    for (int i = 0; i < 30 && hole->gameObject()->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(hole->gameObject()->activeSelf()) << "collapsed and back in its pool";
    EXPECT_EQ(Played(audioEnum::MediumExplosion), booms + 1);
    EXPECT_TRUE(core->holdBackAfewItem.empty());
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::BlackHoleExplodeEffect), 1);
    // Thrown out around the core, then caught by the collapse's distortion wave, which sends
    // them on outward at up to its own force.
    const float fastest = std::max(BlackHoleSuck::kRadialSpeedMax,
                                   BlackHoleDistostion::explodeInfo.force * ShockWaveExplode::kForceSpreadMax);
    for (auto& h : kept) {
        ASSERT_TRUE(h);
        EXPECT_TRUE(h->activeSelf()) << "thrown out again";
        const Vec3 p = h->transform().position();
        EXPECT_LE(std::fabs(p.x), BlackHoleSuck::kThrowSpread + 3.0f);
        EXPECT_LE(std::fabs(p.y), BlackHoleSuck::kThrowSpread + 3.0f);
        const float speed = h->GetComponent<Rigidbody2D>()->velocity().magnitude();
        EXPECT_LE(speed, fastest + 0.5f);
    }
}

TEST_F(FieldFixture, ThrowOutWithNothingKeptOnlySoundsAndSkipsBodiesGoneMeanwhile) {
    BlackHole* hole = Spawn<BlackHole>(PrefabsSkillName::BlackHole, {0, 0});
    BlackHoleSuck* core = hole->blackHoleSuck.get();
    const int before = Played(audioEnum::MediumExplosion);
    core->Explode();
    EXPECT_EQ(Played(audioEnum::MediumExplosion), before + 1);

    Dummy* d = MakeDummy({3, 3});
    core->holdBackAfewItem.push_back({Handle<GameObject>(d->gameObject()), Handle<Rigidbody2D>(d->GetComponent<Rigidbody2D>())});
    d->gameObject()->SetActive(false);
    Destroy(d->gameObject());
    Seconds(0.2f);  // past the sound's own cooldown
    core->Explode({1, 0});
    EXPECT_TRUE(core->holdBackAfewItem.empty());
    EXPECT_EQ(Played(audioEnum::MediumExplosion), before + 2);
}

// A hole returned early (a reset) gives its kept bodies back to their pools; the same pooled
// hole's next collapse, after those bodies were reused elsewhere, leaves them alone.
TEST_F(FieldFixture, BlackHoleResetReturnsKeptBodiesAndItsNextCollapseLeavesReusedOnesAlone) {
    BlackHole* hole = Spawn<BlackHole>(PrefabsSkillName::BlackHole, {0, 0});
    hole->StartBlackHole();
    BlackHoleSuck* core = hole->blackHoleSuck.get();
    // Pooled bodies of the pull set (magnets are steel blocks from a pool).
    std::vector<Handle<GameObject>> kept;
    for (int i = 0; i < 40 && kept.empty(); ++i) {
        GameObject* m = pools->SpawnObject(PrefabsSkillName::Magnet, {50.0f + 5 * i, 50});
        m->GetComponent<Rigidbody2D>()->setGravityScale(0);
        Handle<GameObject> h(m);
        core->OnTriggerEnter2D(m->GetComponent<BoxCollider2D>());
        if (h->activeSelf()) continue;
        if (!core->holdBackAfewItem.empty() && core->holdBackAfewItem.back().object.get() == m) kept.push_back(h);
    }
    ASSERT_EQ(kept.size(), 1u);

    pools->DespawnAllPool();
    Frames(2);
    EXPECT_TRUE(core->holdBackAfewItem.empty()) << "the kept list is cleared with the hole";
    ASSERT_TRUE(kept[0]);
    ASSERT_NE(kept[0]->GetComponent<PoolMember>(), nullptr);
    EXPECT_TRUE(kept[0]->GetComponent<PoolMember>()->inPool) << "the kept body went back to its pool";

    // The body is reused (another map), and the same hole opens again and collapses.
    GameObject* reused = pools->SpawnObject(PrefabsSkillName::Magnet, {-80, 40});
    reused->GetComponent<Rigidbody2D>()->setGravityScale(0);
    EXPECT_EQ(reused, kept[0].get());
    BlackHole* again = Spawn<BlackHole>(PrefabsSkillName::BlackHole, {0, 0});
    EXPECT_EQ(again, hole);
    again->StartBlackHole();
    Seconds(BlackHole::lifeTime + 0.2f);
    const Vec3 p = reused->transform().position();
    EXPECT_NEAR(p.x, -80, 0.5f) << "a reused body is not thrown out of an old hole";
}

TEST_F(FieldFixture, BlackHoleCoreMeetsOnlyWhatItPulls) {
    const int hole = FieldTemplates::kBlackHoleLayer;
    for (std::string_view n : {TagAndLayer::groundLayerMask, TagAndLayer::limitColliderLayerMask,
                               TagAndLayer::waterLayerMask, TagAndLayer::bombLayerMask, TagAndLayer::bulletLayerMask})
        EXPECT_FALSE(Physics2D::LayersCollide(hole, Layer(n))) << n;
    for (std::string_view n : {TagAndLayer::buildingLayerMask, TagAndLayer::buildingIronLayerMask,
                               TagAndLayer::shardsLayerMask, TagAndLayer::vehicleLayerMask, TagAndLayer::humanLayerMask})
        EXPECT_TRUE(Physics2D::LayersCollide(hole, Layer(n))) << n;

    // In a scene: the ground under the hole and a titan part beside it stay; a block goes.
    GameObject* ground = MakeGround(-0.5f);
    Dummy* titan = MakeDummy({0.5f, 0});
    titan->gameObject()->setTag(std::string(TagAndLayer::titanTag));
    Dummy* block = MakeDummy({-0.5f, 0.3f}, {0.3f, 0.3f});
    Handle<GameObject> blockH(block->gameObject());
    Spawn<BlackHole>(PrefabsSkillName::BlackHole, {0, 0})->StartBlackHole();
    Frames(3);
    EXPECT_TRUE(ground->activeSelf());
    EXPECT_TRUE(titan->gameObject()->activeSelf());
    EXPECT_TRUE(!blockH || !blockH->activeSelf()) << "the block in the core was swallowed";
}

// ---------------- teleport gates ----------------

TEST_F(FieldFixture, GateExitMirrorsTheEntryOffset) {
    struct Case {
        Vec2 entry, exit, obj, expect;
    };
    const Case cases[] = {
        {{0, 0}, {10, 5}, {0, 0}, {10, 5}},     // at the centre: out at the exact centre
        {{0, 0}, {10, 5}, {-1, 0}, {11, 5}},    // from the left: out on the right
        {{2, 2}, {-4, 1}, {2, 3}, {-4, 0}},     // from above: out below
    };
    for (const Case& c : cases) {
        const Vec2 t = TeleportSuck::ExitPoint(c.entry, c.exit, c.obj);
        EXPECT_NEAR(t.x, c.expect.x, 1e-5f);
        EXPECT_NEAR(t.y, c.expect.y, 1e-5f);
    }
}

TEST_F(FieldFixture, GateCarriesObjectsAcrossWithTheirVelocityAfterItOpens) {
    const Vec2 a{0, 0}, b{20, 6};
    auto* gate = Spawn<TeleportGate>(PrefabsSkillName::TeleportGate, {});
    gate->SetStart();
    gate->SetPortIn(a);
    gate->SetPortOut(b);
    gate->OpenGate();
    EXPECT_EQ(Played(audioEnum::TeleportGate), 1);

    // During the first 0.4 s the gate takes nothing.
    Dummy* early = MakeDummy(b, {0.3f, 0.3f});
    early->GetComponent<Rigidbody2D>()->setVelocity({0, 0.01f});
    Seconds(0.3f);
    EXPECT_NEAR(Pos(early).x, b.x, 0.1f);
    Destroy(early->gameObject());
    Seconds(0.2f);
    ASSERT_TRUE(gate->isOpen());

    // Entry at the second port's centre comes out at the first's, moving on as before.
    Dummy* d = MakeDummy(b, {0.3f, 0.3f});
    d->GetComponent<Rigidbody2D>()->setVelocity({3, 0});
    Dummy* tagged = MakeDummy({b.x, b.y + 0.5f}, {0.3f, 0.3f});
    tagged->gameObject()->setTag(std::string(TagAndLayer::notTeleportTag));
    Frames(2);
    EXPECT_NEAR(Pos(d).x, a.x, 0.2f);
    EXPECT_NEAR(Pos(d).y, a.y, 0.2f);
    EXPECT_NEAR(d->GetComponent<Rigidbody2D>()->velocity().x, 3, 0.05f);
    EXPECT_NEAR(Pos(tagged).x, b.x, 0.1f) << "\"notTeleport\" objects pass untouched";
}

// One way: what comes out of the first port, or is put on it, stays there; only the second
// port takes objects in. A gate placed inside a building used to pass its blocks back and forth.
TEST_F(FieldFixture, GatesAreOneWay) {
    const Vec2 a{0, 0}, b{20, 6};
    auto* gate = Spawn<TeleportGate>(PrefabsSkillName::TeleportGate, {});
    gate->SetStart();
    gate->SetPortIn(a);
    gate->SetPortOut(b);
    gate->OpenGate();
    Seconds(0.5f);
    ASSERT_TRUE(gate->isOpen());
    WeaponStats::Reset();
    struct Case {
        const char* what;
        Vec2 at, velocity;
        Vec2 expect;
        int teleports;
    };
    const Case cases[] = {
        {"put on the exit port, drifting", a, {0.5f, 0}, a, 0},
        {"through the entry, out at the exit and on", b, {0.5f, 0}, a, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WeaponStats::Reset();
        Dummy* d = MakeDummy(c.at, {0.3f, 0.3f});
        d->GetComponent<Rigidbody2D>()->setVelocity(c.velocity);
        Seconds(1.0f);
        // The entry port's suction speeds what it takes in; the ports stand 20 apart.
        EXPECT_NEAR(Pos(d).x, c.expect.x, 2.5f);
        EXPECT_NEAR(Pos(d).y, c.expect.y, 2.5f);
        EXPECT_EQ(WeaponStats::teleports(), c.teleports);
        Destroy(d->gameObject());
        Frames(1);
    }
    EXPECT_EQ(TolveFunction::FindFirstChildWithName(gate->transform(), "TeleportSuckReturn"), nullptr);
    int triggers = 0;
    for (TeleportSuck* s : gate->gameObject()->GetComponentsInChildren<TeleportSuck>(true)) {
        ++triggers;
        EXPECT_EQ(s->portIn.get(), gate->portOut.get()) << "objects enter by the second port";
        EXPECT_EQ(s->portOut.get(), gate->portIn.get()) << "and leave by the first";
    }
    EXPECT_EQ(triggers, 1);
}

TEST_F(FieldFixture, GateManagerPlacesTwoTouchesAndClosesAHalfPlacedGateWhenSwitchedOff) {
    auto* mgr = scene.CreateGameObject("TeleportGateManager")->AddComponent<TeleportGateManager>();
    Frames(1);
    EXPECT_FALSE(PlayerPrefs::HasKey(TeleportGateManager::kFirstTimeKey));
    mgr->ActiveSkill();
    EXPECT_EQ(PlayerPrefs::GetInt(TeleportGateManager::kFirstTimeKey), 1) << "first selection ever";
    PlayerPrefs::SetInt(TeleportGateManager::kFirstTimeKey, 7);
    mgr->ActiveSkill();
    EXPECT_EQ(PlayerPrefs::GetInt(TeleportGateManager::kFirstTimeKey), 7) << "stored once";

    mgr->PlaceAt({0, 0});
    TeleportGate* half = mgr->currenTeleportGate.get();
    ASSERT_NE(half, nullptr);
    EXPECT_TRUE(half->portIn->gameObject()->activeSelf());
    EXPECT_FALSE(half->portOut->gameObject()->activeSelf());
    // Another skill is picked before the second touch: the half gate closes and goes back.
    mgr->DisableSkill();
    Seconds(0.6f);
    EXPECT_FALSE(half->gameObject()->activeSelf());
    mgr->ActiveSkill();
    mgr->PlaceAt({10, 0});
    TeleportGate* fresh = mgr->currenTeleportGate.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->portOut->gameObject()->activeSelf()) << "the next touch starts a new gate";
    mgr->PlaceAt({20, 0});
    EXPECT_EQ(mgr->currenTeleportGate.get(), nullptr);
    Seconds(0.5f);
    EXPECT_TRUE(fresh->isOpen());
}

TEST_F(FieldFixture, TeleportedBlockLosesEveryJointBothWays) {
    GameObject* ground = MakeGround(-2);
    Rigidbody2D* groundBody = ground->AddComponent<Rigidbody2D>();
    groundBody->setBodyType(RigidbodyType2D::Static);
    BlockBase* base = MakeBlock({10, 0}, groundBody);
    BlockBase* onTop = MakeBlock({10, 1.2f}, base->GetComponent<Rigidbody2D>());
    ASSERT_TRUE(Welded(base));
    ASSERT_TRUE(Welded(onTop));
    auto* gate = Spawn<TeleportGate>(PrefabsSkillName::TeleportGate, {});
    gate->SetStart();
    gate->SetPortIn({-10, 10});
    gate->SetPortOut({10, 0});
    auto* suck = TolveFunction::FindFirstChildWithName(gate->transform(), "TeleportSuck")->gameObject()->GetComponent<TeleportSuck>();
    ASSERT_TRUE(suck->Teleport(base->GetComponent<Collider2D>()));
    EXPECT_FALSE(Welded(base)) << "free of what it stood on";
    EXPECT_FALSE(Welded(onTop)) << "what stood on it is free";
    EXPECT_NEAR(Pos(base).x, -10, 0.01f);
}

// ---------------- shock wave ----------------

TEST_F(FieldFixture, ShockWavePassStopsAtTheFirstObjectOverItsLimit) {
    GameObject* anchor = scene.CreateGameObject("anchor");
    auto* anchorBody = anchor->AddComponent<Rigidbody2D>();
    anchorBody->setBodyType(RigidbodyType2D::Static);
    // Four blocks in reach, each with a partner welded onto it from out of reach.
    std::vector<BlockBase*> inReach, partners;
    for (int i = 0; i < 4; ++i) {
        // The pass walks them nearest first.
        inReach.push_back(MakeBlock({0.5f + 1.5f * i, 0}, anchorBody, {0.5f, 0.5f}));
        partners.push_back(MakeBlock({0.5f + 1.5f * i, 30}, inReach.back()->GetComponent<Rigidbody2D>()));
    }
    auto* wave = Spawn<ShockWaveExplode>(PrefabsSkillName::ShockWaveExplode, {0, 0});
    wave->maxBlocksAffected = 2;
    wave->BeginShockWave();
    EXPECT_EQ(wave->ShockWavePhysic(), 2);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(inReach[i]->health() < 1000, i < 2) << "only the first two are damaged";
        // The third is loosened before it is counted; the fourth is never reached.
        EXPECT_EQ(Welded(partners[i]), i == 3);
    }
    EXPECT_EQ(Explosions("ShockWaveExplode"), 1);
    // The ring grows and the wave goes back to its pool after two seconds.
    auto* ring = TolveFunction::FindFirstChildWithName(wave->transform(), "smoke");
    Seconds(0.5f);
    EXPECT_NEAR(ring->localScale().x, ShockWaveExplode::kRingScale, 0.5f);
    Seconds(1.6f);
    EXPECT_FALSE(wave->gameObject()->activeSelf());
}

// The collapse of a black hole sets off its distortion wave where the hole stood: a wide, heavy
// circle pass (radius 25, force 110, at most 100 objects, 30 to 50 damage each) with a ring
// that grows to 2.5 in 0.3 s, and the effect goes back to its pool; the next collapse does it
// all again from a clean start.
TEST_F(FieldFixture, ACollapsingBlackHoleSetsOffItsDistortionWave) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        WeaponStats::Reset();
        const Vec2 at{200.0f * round, 0};
        // Outside the hole's pull, inside the wave; one beyond it.
        Dummy* near = MakeDummy({at.x + 20, at.y}, {0.5f, 0.5f});
        Dummy* far = MakeDummy({at.x + 27, at.y}, {0.5f, 0.5f});
        BlackHole* hole = Spawn<BlackHole>(PrefabsSkillName::BlackHole, at);
        hole->StartBlackHole();
        hole->remainMainTime = 0.05f;
        for (int i = 0; i < 30 && hole->gameObject()->activeSelf(); ++i) Frames(1);
        ASSERT_FALSE(hole->gameObject()->activeSelf());
        EXPECT_EQ(Explosions("BlackHoleDistostion"), 1);
        const float lost = 1000 - near->health();
        EXPECT_GE(lost, 30.0f);
        EXPECT_LE(lost, 50.0f);
        EXPECT_GT(near->GetComponent<Rigidbody2D>()->velocity().x, 50.0f) << "thrown outward";
        EXPECT_EQ(far->health(), 1000) << "beyond its reach";

        BlackHoleDistostion* wave = nullptr;
        for (Transform* t : pools->skillObjHolder->children())
            if (auto* w = t->GetComponent<BlackHoleDistostion>(); w && t->gameObject()->activeSelf()) wave = w;
        ASSERT_NE(wave, nullptr) << "the hole's explosion effect carries the wave";
        EXPECT_NEAR(wave->transform()->position().x, at.x, 0.01f);
        ASSERT_NE(wave->smoke.get(), nullptr);
        Seconds(0.35f);
        EXPECT_NEAR(wave->smoke->transform()->localScale().x, BlackHoleDistostion::kRingScale, 0.05f);
        Seconds(2.0f);
        EXPECT_FALSE(wave->gameObject()->activeSelf()) << "back in its pool";
        Destroy(near->gameObject());
        Destroy(far->gameObject());
        Frames(1);
    }
}

// However many lie in its reach, the wave damages a hundred.
TEST_F(FieldFixture, DistortionWaveDamagesAtMostAHundred) {
    GameObject* anchor = scene.CreateGameObject("anchor");
    auto* anchorBody = anchor->AddComponent<Rigidbody2D>();
    anchorBody->setBodyType(RigidbodyType2D::Static);
    for (int i = 0; i < 120; ++i) MakeBlock({-20.0f + (i % 40), -6.0f + 2 * (i / 40)}, anchorBody, {0.4f, 0.4f});
    GameObject* go = scene.CreateGameObject("distortion");
    auto* wave = go->AddComponent<BlackHoleDistostion>();
    Frames(1);
    EXPECT_EQ(wave->ShockWavePhysic(), 100) << "120 in reach";
}

// ---------------- gravity weapon ----------------

TEST_F(FieldFixture, GravityWeaponRunsFourLiftAndSmashCyclesThenLeaves) {
    GameObject* mgrGo = scene.CreateGameObject("GravityWeaponManager");
    auto* mgr = mgrGo->AddComponent<GravityWeaponManager>();
    Seconds(1);
    GameObject* first = mgr->CreateGravityArea(5);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->transform().position().y, GravityWeaponManager::kGroundLine, 1e-4f);
    Seconds(0.5f);
    EXPECT_EQ(mgr->CreateGravityArea(40), nullptr) << "within the cooldown";
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::GravityWeapon), 1);
    Seconds(0.3f);
    EXPECT_NE(mgr->CreateGravityArea(80), nullptr);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::GravityWeapon), 2);

    auto* w = first->GetComponent<GravityWeapon>();
    const int craters = WeaponStats::craters();
    // Cycle timings: smash at 3.65 s into each 6.65 s cycle.
    Seconds(3.0f + 0.65f - 0.8f + 0.1f);
    EXPECT_EQ(w->cyclesStarted, 1);
    EXPECT_EQ(w->smashes, 1);
    Seconds(6.65f * 3 - 0.3f);
    EXPECT_EQ(w->cyclesStarted, 4) << "four cycles, not three";
    Seconds(0.6f);
    EXPECT_EQ(w->smashes, 4);
    // No diggable ground in this fixture: the smashes take no ground away, so no craters.
    EXPECT_EQ(WeaponStats::craters() - craters, 0);
    Seconds(3.5f);
    EXPECT_FALSE(first->activeSelf()) << "gone after the fourth smash";
}

TEST_F(FieldFixture, GravityLiftLoosensBlocksAndSetsThemSpinning) {
    GameObject* anchor = scene.CreateGameObject("anchor");
    auto* anchorBody = anchor->AddComponent<Rigidbody2D>();
    anchorBody->setBodyType(RigidbodyType2D::Static);
    std::vector<BlockBase*> blocks;
    for (int i = 0; i < 24; ++i) blocks.push_back(MakeBlock({-3.0f + (i % 6), -20.0f + 1.2f * (i / 6)}, anchorBody));
    auto* w = Spawn<GravityWeapon>(PrefabsSkillName::GravityWeapon, {0, GravityWeaponManager::kGroundLine});
    EXPECT_EQ(w->RemoveLinkOfBuildingInPullArea(), 24);
    int noDebris = 0, spinning = 0;
    for (BlockBase* b : blocks) {
        noDebris += b->dontCreatePartWhenBreak;
        spinning += std::fabs(b->GetComponent<Rigidbody2D>()->angularVelocity()) > 50;
    }
    EXPECT_EQ(spinning, 24);
    EXPECT_GE(noDebris, 14);
    EXPECT_LT(noDebris, 24);
}

// ---------------- vine nut ----------------

TEST_F(FieldFixture, NutPlantsOnTheBlockUnderTheTouchAndVinesEveryBlockAround) {
    scene.CreateGameObject("VinesSpearAutoManager")->AddComponent<VinesSpearAutoManager>();
    auto* mgr = scene.CreateGameObject("NutOfVinesManager")->AddComponent<NutOfVinesManager>();
    std::vector<BlockBase*> row;
    for (int i = 0; i < 5; ++i) row.push_back(MakeBlock({1.5f * i, 0}));
    BlockBase* far = MakeBlock({20, 0});
    Frames(1);

    GameObject* nut = mgr->SetNutOfVines({1.5f, 0});
    ASSERT_NE(nut, nullptr);
    EXPECT_EQ(nut->transform().parent()->gameObject(), row[1]->gameObject()) << "rides on its block";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row[i]->holdVines(), std::fabs(1.5f * i - 1.5f) <= 2.4f) << i;
    EXPECT_FALSE(far->holdVines());
    EXPECT_EQ(VinesSpearAutoManager::instance()->dameByVines.size(), 3u);

    // Another touch within 2 of a live nut does nothing, even on another block.
    EXPECT_EQ(mgr->SetNutOfVines({3.0f, 0}), nullptr);
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::NutOfVines), 1);
    EXPECT_FALSE(row[4]->holdVines());
    // Empty space: only a leaf puff, enlarged.
    EXPECT_EQ(mgr->SetNutOfVines({10, 10}), nullptr);
    EXPECT_EQ(ActiveCopies(PrefabsEffectName::VinesEffect) >= 1, true);
    bool enlarged = false;
    for (Transform* t : pools->effectHolder->children())
        if (t->gameObject()->activeSelf() && std::fabs(t->localScale().x - NutOfVinesManager::kLeafPuffScale) < 1e-4f) enlarged = true;
    EXPECT_TRUE(enlarged);
    // Far enough from the first nut, a second one is planted.
    EXPECT_NE(mgr->SetNutOfVines({20, 0}), nullptr);
}

TEST_F(FieldFixture, OneSpreadingStepVinesAtMostTenHolders) {
    auto* vines = scene.CreateGameObject("VinesSpearAutoManager")->AddComponent<VinesSpearAutoManager>();
    std::vector<BlockBase*> blocks;
    for (int i = 0; i < 12; ++i) blocks.push_back(MakeBlock({-1.5f + 0.6f * (i % 6), -0.5f + (i / 6)}, nullptr, {0.4f, 0.4f}));
    Frames(1);
    vines->VineSpear({0, 0});
    int vined = 0;
    for (BlockBase* b : blocks) vined += b->holdVines();
    EXPECT_EQ(vined, VinesSpearAutoManager::kMaxHoldersPerStep);
    // Holders without an overlay join both lists but pass nothing on.
    EXPECT_EQ(vines->dameByVines.size(), 10u);
    EXPECT_EQ(vines->vinesWailSpear.size(), 10u);
}

TEST_F(FieldFixture, NutOnSomethingThatCannotHoldVinesStillVinesTheBlocksAround) {
    scene.CreateGameObject("VinesSpearAutoManager")->AddComponent<VinesSpearAutoManager>();
    auto* mgr = scene.CreateGameObject("NutOfVinesManager")->AddComponent<NutOfVinesManager>();
    MakeDummy({0, 0}, {0.8f, 0.8f});  // on the vine layers, but no vine holder
    BlockBase* beside = MakeBlock({1.5f, 0});
    Frames(1);
    EXPECT_EQ(mgr->SetNutOfVines({0, 0}), nullptr) << "no nut is drawn";
    EXPECT_EQ(ActiveCopies(PrefabsSkillName::NutOfVines), 0);
    EXPECT_TRUE(beside->holdVines());
}

// ---------------- yo-yo ----------------

TEST_F(FieldFixture, YoYoBallBeyondItsReachIsDrawnBackAtTenUnitsASecond) {
    auto* mgr = scene.CreateGameObject("Yo_YoManager")->AddComponent<Yo_YoManager>();
    GameObject* go = mgr->HangAt({0, 20});
    ASSERT_NE(go, nullptr);
    auto* yo = go->GetComponent<Yo_Yo>();
    Rigidbody2D* ball = yo->yoyoBallRb2.get();
    ball->setPosition({0, 20 - 60});
    EXPECT_TRUE(yo->Leash());
    EXPECT_NEAR(ball->velocity().x, 0, 1e-4f);
    EXPECT_NEAR(ball->velocity().y, Yo_Yo::kLeashSpeed, 1e-3f);
    ball->setPosition({0, 20 - 40});
    ball->setVelocity({1, 2});
    EXPECT_FALSE(yo->Leash()) << "within reach nothing is done";
    EXPECT_NEAR(ball->velocity().x, 1, 1e-4f);
}

TEST_F(FieldFixture, YoYoStartsOnceOnItsFirstUseAndIsGoneAfterFifteenSeconds) {
    auto* mgr = scene.CreateGameObject("Yo_YoManager")->AddComponent<Yo_YoManager>();
    Handle<GameObject> go(mgr->HangAt({0, 20}));
    auto* yo = go->GetComponent<Yo_Yo>();
    Seconds(10);
    // One jerk routine: a jerk every 2 to 2.4 s, so four in ten seconds (two routines: eight).
    EXPECT_GE(yo->jerks, 4);
    EXPECT_LE(yo->jerks, 5);
    Seconds(5.2f);
    EXPECT_FALSE(go) << "destroyed 15 s after it started";
}

// ---------------- magnet ----------------

TEST_F(FieldFixture, MagnetLosesItsFieldToAcidMeltingAndBurningBlack) {
    struct Case {
        const char* what;
        void (*hit)(Magnet*);
    };
    const Case cases[] = {
        {"acid", [](Magnet* m) { m->IStartErosive(false); }},
        {"acid while burning", [](Magnet* m) {
             m->isBurning = true;
             m->IStartErosive(false);
         }},
        {"melting", [](Magnet* m) { m->IStartMelt(3, 0.5f); }},
        {"burnt black", [](Magnet* m) {
             for (auto& f : m->onActionBlackByBurn) f();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = pools->SpawnObject(PrefabsSkillName::Magnet, {0, 0});
        go->GetComponent<Rigidbody2D>()->setGravityScale(0);
        auto* m = go->GetComponent<Magnet>();
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->HasField());
        c.hit(m);
        EXPECT_FALSE(m->HasField());
        m->isBurning = false;
        PoolMgr::Despawn(go, true);
        Frames(1);
    }
}

TEST_F(FieldFixture, MagnetPullsSteelButNotWood) {
    GameObject* steel = MakeDummy({6, 0})->gameObject();
    steel->setLayer(Layer(TagAndLayer::buildingIronLayerMask));
    GameObject* wood = MakeDummy({-6, 0})->gameObject();
    GameObject* m = pools->SpawnObject(PrefabsSkillName::Magnet, {0, 0});
    m->GetComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    Seconds(0.5f);
    EXPECT_LT(steel->transform().position().x, 5.5f);
    EXPECT_NEAR(wood->transform().position().x, -6, 0.01f);
}

// ---------------- pooled objects start clean ----------------

TEST_F(FieldFixture, EveryFieldObjectTakenAgainStartsClean) {
    // Black hole: a second life starts with its full time and an empty core.
    {
        BlackHole* h = Spawn<BlackHole>(PrefabsSkillName::BlackHole, {0, 0});
        h->StartBlackHole();
        Seconds(BlackHole::lifeTime + 0.2f);
        BlackHole* again = Spawn<BlackHole>(PrefabsSkillName::BlackHole, {5, 5});
        EXPECT_EQ(again, h);
        again->StartBlackHole();
        EXPECT_FALSE(again->isExploded);
        EXPECT_FLOAT_EQ(again->remainMainTime, BlackHole::lifeTime);
        EXPECT_TRUE(again->blackHoleSuck->holdBackAfewItem.empty());
        PoolMgr::Despawn(again->gameObject());
    }
    // Gate: hidden and inert again.
    {
        auto* g = Spawn<TeleportGate>(PrefabsSkillName::TeleportGate, {});
        g->SetStart();
        g->SetPortIn({0, 0});
        g->SetPortOut({5, 0});
        g->OpenGate();
        Seconds(1);
        ASSERT_TRUE(g->isOpen());
        pools->DespawnAllPool();
        auto* again = Spawn<TeleportGate>(PrefabsSkillName::TeleportGate, {});
        EXPECT_EQ(again, g);
        again->SetStart();
        EXPECT_FALSE(again->isOpen());
        EXPECT_FALSE(again->TeleportSuckCl2->enabled());
        EXPECT_FALSE(again->portOut->gameObject()->activeSelf());
        PoolMgr::Despawn(again->gameObject());
    }
    // Gravity weapon: counts and switches from the start.
    {
        auto* w = Spawn<GravityWeapon>(PrefabsSkillName::GravityWeapon, {0, -22.15f});
        w->RenovationProcess({0, -22.15f});
        Seconds(4);
        pools->DespawnAllPool();
        EXPECT_FALSE(w->inRenovationProcess);
        EXPECT_FALSE(w->pull->gameObject()->activeSelf());
        auto* again = Spawn<GravityWeapon>(PrefabsSkillName::GravityWeapon, {0, -22.15f});
        EXPECT_EQ(again, w);
        again->RenovationProcess({0, -22.15f});
        EXPECT_EQ(again->cyclesStarted, 1);
        EXPECT_EQ(again->smashes, 0);
        pools->DespawnAllPool();
    }
    // Yo-yo: the ball hangs at rest below its anchor, no jerks counted, started once.
    {
        auto* mgr = scene.CreateGameObject("Yo_YoManager")->AddComponent<Yo_YoManager>();
        GameObject* go = mgr->HangAt({0, 20});
        auto* yo = go->GetComponent<Yo_Yo>();
        Seconds(5);
        ASSERT_GT(yo->jerks, 0);
        pools->DespawnAllPool();
        Frames(1);
        GameObject* again = mgr->HangAt({30, 20});
        EXPECT_EQ(again, go);
        EXPECT_EQ(yo->jerks, 0);
        EXPECT_TRUE(yo->started);
        EXPECT_NEAR(yo->yoyoBallRb2->velocity().magnitude(), 0, 1e-4f);
        EXPECT_NEAR(yo->yoyoBallRb2->position().x, 30, 0.01f);
        pools->DespawnAllPool();
    }
    // Shock wave: the ring starts again from nothing at its first alpha.
    {
        auto* w = Spawn<ShockWaveExplode>(PrefabsSkillName::ShockWaveExplode, {0, 0});
        w->BeginShockWave();
        Seconds(2.2f);
        ASSERT_FALSE(w->gameObject()->activeSelf());
        auto* again = Spawn<ShockWaveExplode>(PrefabsSkillName::ShockWaveExplode, {0, 0});
        EXPECT_EQ(again, w);
        again->BeginShockWave();
        EXPECT_NEAR(again->circle->transform()->localScale().x, 0, 1e-4f);
        EXPECT_NEAR(again->circle->color().a, ShockWaveExplode::kRingAlpha, 1e-4f);
        pools->DespawnAllPool();
    }
    // Magnet: its field is back on.
    {
        GameObject* m = pools->SpawnObject(PrefabsSkillName::Magnet, {0, 0});
        m->GetComponent<Magnet>()->LostMagnetic();
        PoolMgr::Despawn(m, true);
        GameObject* again = pools->SpawnObject(PrefabsSkillName::Magnet, {0, 0});
        EXPECT_EQ(again, m);
        EXPECT_TRUE(again->GetComponent<Magnet>()->HasField());
    }
}

}  // namespace
