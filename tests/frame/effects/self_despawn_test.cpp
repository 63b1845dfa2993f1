#include <gtest/gtest.h>

#include <functional>

#include "engine/core/game_object.hpp"
#include "frame/effects/particle_des_spawn.hpp"
#include "frame/effects/particle_suriken.hpp"
#include "frame/pool_member.hpp"
#include "frame/pool_mgr.hpp"
#include "frame/pool_template.hpp"
#include "effects_fixture.hpp"

using namespace eng;

namespace {
// A one-shot burst whose particles live `life` seconds, with an optional child burst.
Prefab BurstPrefab(float life, float childLife = 0) {
    return Prefab{"Test/Burst", "Burst", [life, childLife](GameObject& root) {
                      auto setup = [](ParticleSystem& ps, float l) {
                          ps.main.loop = false;
                          ps.main.duration = 0.1f;
                          ps.main.startLifetime = l;
                          ps.emission.rateOverTime = 0;
                          ps.emission.bursts = {ParticleBurst{0, 5}};
                      };
                      setup(*root.AddComponent<ParticleSystem>(), life);
                      if (childLife > 0)
                          setup(*GameObject::Create("child", &root.transform())->AddComponent<ParticleSystem>(), childLife);
                      root.AddComponent<ParticleDesSpawn>();
                  }};
}

struct SelfDespawnTest : EffectsFixture {
    GameObject* Take(PoolTemplate& pool) {
        GameObject* go = pool.GetPool();
        go->SetActive(true);
        return go;
    }
    bool Waiting(GameObject* go) { return !go->activeSelf() && go->GetComponent<PoolMember>()->inPool; }
};
}  // namespace

TEST_F(SelfDespawnTest, PooledEffectReturnsAtTheFirstCheckAfterItsParticlesDie) {
    struct Case {
        float life, childLife, expected;
    };
    // Dead early: the first check at 3 s. Alive past it: the next 0.1 s check after death.
    // A child still alive holds the parent back.
    for (Case c : {Case{1.0f, 0, 3.0f}, Case{5.05f, 0, 5.1f}, Case{0.5f, 4.02f, 4.1f}}) {
        Time::Reset();
        Prefab prefab = BurstPrefab(c.life, c.childLife);
        PoolTemplate pool(&prefab);
        GameObject* go = Take(pool);
        const float start = Time::time();
        const float back = TimeWhen([&] { return Waiting(go); }, 10.0f);
        EXPECT_NEAR(back - start, c.expected, 1.5f * kDt) << "life " << c.life << " child " << c.childLife;
        EXPECT_EQ(pool.Count(), 1);
    }
}

TEST_F(SelfDespawnTest, EarlyReturnStopsTheWatchAndARespawnWaitsTheFullDelay) {
    Prefab prefab = BurstPrefab(1.0f);
    PoolTemplate pool(&prefab);
    GameObject* go = Take(pool);
    Seconds(2.0f);
    PoolMgr::Despawn(go);  // as a map reset does
    ASSERT_TRUE(Waiting(go));
    GameObject* again = Take(pool);
    ASSERT_EQ(again, go);
    const float respawn = Time::time();
    // The old watch would have fired at 3 s; the new one only 3 s after the respawn.
    Seconds(1.5f);
    EXPECT_TRUE(go->activeSelf());
    const float back = TimeWhen([&] { return Waiting(go); }, 10.0f);
    EXPECT_NEAR(back - respawn, 3.0f, 1.5f * kDt);
}

TEST_F(SelfDespawnTest, LoopingEffectStaysOutWhileItEmits) {
    Prefab prefab{"Test/Loop", "Loop", [](GameObject& root) {
                      auto* ps = root.AddComponent<ParticleSystem>();
                      ps->main.loop = true;
                      ps->main.startLifetime = 0.5f;
                      root.AddComponent<ParticleDesSpawn>();
                  }};
    PoolTemplate pool(&prefab);
    GameObject* go = Take(pool);
    Seconds(6.0f);
    EXPECT_TRUE(go->activeSelf());
    go->GetComponent<ParticleSystem>()->Stop();
    const float stop = Time::time();
    const float back = TimeWhen([&] { return Waiting(go); }, 12.0f);
    EXPECT_GT(back, stop + 0.45f);  // the last particles live out first
    EXPECT_LT(back, stop + 0.65f);
}

TEST_F(SelfDespawnTest, SurikenHidesOrDestroysAfterTheLongestStartLifetime) {
    for (bool destroy : {false, true}) {
        Time::Reset();
        scene.BeginBuild();
        GameObject* go = scene.CreateGameObject("suriken");
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.startLifetime = MinMaxCurve(0.5f, 2.0f);
        ps->main.duration = 5;  // the emission's length does not matter
        go->AddComponent<ParticleSuriken>()->isDestroy = destroy;
        scene.EndBuild();
        Handle<GameObject> h(go);
        Seconds(1.95f);
        ASSERT_TRUE(h && h->activeSelf());
        const float gone = TimeWhen([&] { return !h || !h->activeSelf(); }, 5.0f);
        EXPECT_NEAR(gone, 2.0f, 1.5f * kDt) << "destroy " << destroy;
        Frame();
        EXPECT_EQ(static_cast<bool>(h), !destroy);
        if (!destroy) {
            // Shown again, it waits its lifetime again.
            h->SetActive(true);
            const float again = Time::time();
            EXPECT_NEAR(TimeWhen([&] { return !h->activeSelf(); }, 10.0f) - again, 2.0f, 1.5f * kDt);
        }
    }
}

// A blast picture scaled up by a big bomb and cut short by a map reset comes back from the pool
// as the template makes it: its own scale, no particles of the old burst, the full wait ahead.
TEST_F(SelfDespawnTest, BlastPictureTakenAgainStartsAsTheTemplateMakesIt) {
    PoolMgr* pools = scene.CreateGameObject("PoolMgr")->AddComponent<PoolMgr>();
    GameObject* fx = pools->SpawnObject(PrefabsEffectName::RandomExplode1, {0, 0}, Quat(0, 0, 0, 0), false);
    ASSERT_NE(fx, nullptr);
    const Vec3 templateScale = fx->transform().localScale();
    fx->transform().setLocalScale({4, 4, 1});
    fx->SetActive(true);
    Seconds(0.5f);
    auto particles = [&] {
        int n = 0;
        for (ParticleSystem* ps : fx->GetComponentsInChildren<ParticleSystem>(true)) n += ps->particleCount();
        return n;
    };
    ASSERT_GT(particles(), 0);
    pools->DespawnAllPool();
    Frame();
    EXPECT_EQ(particles(), 0);
    GameObject* again = pools->SpawnObject(PrefabsEffectName::RandomExplode1, {10, 5});
    ASSERT_EQ(again, fx);
    EXPECT_EQ(again->transform().localScale(), templateScale);
    Seconds(2.5f);
    EXPECT_TRUE(again->activeSelf());
}
