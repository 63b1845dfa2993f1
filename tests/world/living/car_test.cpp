#include "living_fixture.hpp"
#include "world/vehicle/car_part.hpp"
#include "world/vehicle/police_light.hpp"
#include "world/vehicle/vehicle_control.hpp"

namespace {
struct CarTest : LivingFixture {
    VehicleControl* Car(NodeID kind, eng::Vec2 pos) {
        eng::GameObject* go = pools->zzSpawnBlock(pools->GetBuildingBlockPrefabs(static_cast<int>(kind)), pos,
                                                  eng::Quat::identity());
        return go ? go->GetComponent<VehicleControl>() : nullptr;
    }
    static CarPart* Body(VehicleControl* v) { return v->parts().front(); }
    static GasTank* Tank(VehicleControl* v) { return v->GetComponentInChildren<GasTank>(); }
};
}  // namespace

TEST_F(CarTest, PushesAreClampedAndTheSpinIsBounded) {
    Ground();
    VehicleControl* car = Car(NodeID::Sedan, {0, 1.6f});
    Frame();
    struct Case {
        eng::Vec2 push, expected;
    };
    for (Case c : {Case{{30, 0}, {18, 10}}, Case{{-30, -40}, {-18, -20}}, Case{{0, 20}, {0, 15}}})
        for (int i = 0; i < 20; ++i) {
            Body(car)->ISetVelocity(c.push);
            EXPECT_NEAR(Body(car)->rb2->velocity().x, c.expected.x, 1e-3f);
            EXPECT_NEAR(Body(car)->rb2->velocity().y, c.expected.y, 1e-3f);
            EXPECT_LE(std::abs(Body(car)->rb2->angularVelocity()), 100.0f + 1e-3f);
        }
}

// The tank's blast treats the first seven objects in reach (the car's own parts among them),
// throws the tank away from the car and sets the whole car burning; the tank stays on the car.
TEST_F(CarTest, TheFuelTankBlows) {
    Ground();
    VehicleControl* car = Car(NodeID::Sedan, {0, 1.6f});
    Frame();
    GasTank* tank = Tank(car);
    const eng::Vec3 t = tank->transform()->position();
    std::vector<BlockBase*> around;
    for (int i = 0; i < 10; ++i) around.push_back(SpawnFree(NodeID::Bottle1, {t.x - 2.5f + i * 0.5f, 4.0f}));
    Frame();
    tank->IDamage(1000, {});
    int hurt = 0;
    for (BlockBase* b : around) hurt += b->health() < b->maxHealth;
    for (CarPart* p : car->parts())
        if (p != tank) hurt += p->health() < p->maxHealth;
    EXPECT_EQ(hurt, GasTank::blocksAffectedCount);
    const eng::Vec3 r = car->transform()->position();
    const eng::Vec2 away{t.x - r.x, t.y - r.y};
    EXPECT_GT(eng::Vec2::Dot(tank->rb2->velocity(), away), 0.0f) << "the tank is thrown away from the car";
    for (CarPart* p : car->parts()) EXPECT_TRUE(p->isBurning) << p->gameObject()->name();
    EXPECT_TRUE(tank->gameObject()->activeInHierarchy()) << "a broken tank stays on the car";
    EXPECT_TRUE(car->getDamageFirstTime);
}

// A car back from the pool after a reset moves again, with no old overlays and not burnt.
TEST_F(CarTest, AReusedCarMovesAgainAndStartsClean) {
    Ground();
    VehicleControl* car = Car(NodeID::Sedan, {0, 1.6f});
    Frames(2);
    for (eng::Rigidbody2D* rb : car->bodies()) ASSERT_EQ(rb->bodyType(), eng::RigidbodyType2D::Dynamic);
    Body(car)->IStartErosive(false);
    ASSERT_NE(car->acid(), nullptr);
    car->GetDamage();
    ASSERT_TRUE(car->getDamageFirstTime);
    Body(car)->IDamage(1000, {});
    pools->DespawnBuildingBlockHolderChild();
    Frame();

    VehicleControl* again = Car(NodeID::Sedan, {20, 1.6f});
    ASSERT_EQ(again, car) << "the pool gives the same car back";
    Frames(2);
    for (eng::Rigidbody2D* rb : again->bodies()) EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(again->getDamageFirstTime);
    EXPECT_FALSE(again->isErosiveByAcid);
    EXPECT_EQ(again->acid(), nullptr);
    EXPECT_FALSE(again->isBurningAny());
    EXPECT_EQ(Body(again)->health(), Body(again)->maxHealth);
    const float x0 = Body(again)->rb2->position().x;
    Body(again)->ISetVelocity({10, 0});
    Seconds(0.5f);
    EXPECT_GT(Body(again)->rb2->position().x, x0 + 1) << "the car is not frozen";
}

// A car piece standing alone is a plain block: it breaks and goes back to its pool.
TEST_F(CarTest, ALoneCarPartBreaksLikeAPlainBlock) {
    Ground();
    for (NodeID kind : {NodeID::YellowSedanFront, NodeID::SedanTire, NodeID::TruckEngine}) {
        BlockBase* part = SpawnFree(kind, {0, 2});
        ASSERT_NE(dynamic_cast<CarPart*>(part), nullptr);
        Frames(2);
        EXPECT_EQ(part->rb2->bodyType(), eng::RigidbodyType2D::Dynamic) << "alone, it falls like any block";
        part->IDamage(10000, {});
        Frame();
        EXPECT_FALSE(part->gameObject()->activeSelf()) << NodeIDName(kind);
    }
}

TEST_F(CarTest, PoliceLampsChaseUntilTheirPartDies) {
    Ground();
    VehicleControl* car = Car(NodeID::PoliceCar, {0, 1.7f});
    auto* lights = car->GetComponentInChildren<PoliceLight>();
    Frame();
    const int first = lights->litLamp();
    Seconds(0.55f);
    EXPECT_NE(lights->litLamp(), first);
    Body(car)->IDamage(10000, {});
    EXPECT_TRUE(lights->isStopLight);
    EXPECT_EQ(lights->litLamp(), -1);
    // Back from the pool, the lamps run again.
    pools->DespawnBuildingBlockHolderChild();
    Frame();
    ASSERT_EQ(Car(NodeID::PoliceCar, {0, 1.7f}), car);
    Seconds(0.6f);
    EXPECT_FALSE(lights->isStopLight);
    EXPECT_NE(lights->litLamp(), -1);
}

// Loading a map again takes its cars from the pool: every one of them can move again.
TEST_F(CarTest, AfterAMapReloadTheCarsAreFreeAgain) {
    LoadMap(1);
    Seconds(0.5f);
    auto cars = [&] { return pools->buildingBlockHolder->gameObject()->GetComponentsInChildren<VehicleControl>(); };
    const std::vector<VehicleControl*> first = cars();
    ASSERT_FALSE(first.empty());
    LoadMap(1);
    Seconds(0.5f);
    const std::vector<VehicleControl*> second = cars();
    ASSERT_EQ(second.size(), first.size());
    int reused = 0;
    for (VehicleControl* v : second) {
        reused += std::find(first.begin(), first.end(), v) != first.end();
        for (eng::Rigidbody2D* rb : v->bodies())
            EXPECT_EQ(rb->bodyType(), eng::RigidbodyType2D::Dynamic) << v->gameObject()->name();
    }
    EXPECT_EQ(reused, static_cast<int>(second.size())) << "the reload reuses the pooled cars";
}

// A part eaten by the biology weapon is destroyed when the car goes back to the pool; the car
// taken again lives on without it.
TEST_F(CarTest, ACarThatLostAPartStillWorks) {
    Ground();
    VehicleControl* car = Car(NodeID::Sedan, {0, 1.6f});
    Frames(2);
    const size_t parts = car->parts().size();
    Tank(car)->HitBiologyMelt({0, 0}, 1);
    pools->DespawnBuildingBlockHolderChild();
    Frames(2);
    ASSERT_EQ(Car(NodeID::Sedan, {0, 1.6f}), car);
    Frames(2);
    EXPECT_EQ(car->parts().size(), parts - 1);
    car->GetDamage();
    for (CarPart* p : car->parts()) EXPECT_TRUE(p->isBurning);
    Body(car)->ISetVelocity({5, 0});
}
