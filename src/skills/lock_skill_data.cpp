/*
 * Fills a table with the lock kind and ad count of each locked skill and looks rows up by skill.
 * The constructor and Reset share one fill routine, so both give the same starting state. A skill
 * that is not listed has no row.
 */
#include "skills/lock_skill_data.hpp"

#include "engine/core/log.hpp"

LockSkillData::LockSkillData() { InitializeAndroidSkills(); }

// Built on the first call, which C++ makes thread-safe; later use of the table has no lock.
LockSkillData& LockSkillData::Shared() {
    static LockSkillData data;
    return data;
}

// Clearing destroys the rows, so a pointer obtained from Row before this call must not be used
// afterwards.
void LockSkillData::Reset() {
    lockSkillData.clear();
    InitializeAndroidSkills();
}

// Null means the skill has no lock entry. The pointer leads into the map itself, so writes through
// it change the shared counters.
ButtonSkill* LockSkillData::Row(SkillID id) {
    auto it = lockSkillData.find(id);
    return it == lockSkillData.end() ? nullptr : &it->second;
}

// Replaces an existing row, which sets its watched count back to 0.
void LockSkillData::AddSkill(SkillID id, NewLockType kind, int count) {
    lockSkillData[id] = ButtonSkill{kind, count, 0};
}

void LockSkillData::InitializeAndroidSkills() {
    eng::Log::Debug("init android skill");
    using S = SkillID;
    for (S id : {S::ClusterBomb, S::AtomBomb, S::FireWorkBox, S::Volcano, S::AcidRain, S::Meteorite, S::LaserSword,
                 S::ShockWave, S::Dragon, S::TitanCameraMan, S::KamikazeSkibidi, S::A10Warthog, S::AH64Apache,
                 S::K300PBastion, S::Hwasong12, S::Loudspeaker, S::Magnet})
        AddSkill(id, NewLockType::lockByTime, 1);
    for (S id : {S::TitanTVMan, S::ClockMan, S::TitanSonar, S::ToiletEmperor, S::ErlangShen, S::Wukong})
        AddSkill(id, NewLockType::LockByMultiAds, 3);
    for (S id : {S::TitanDrillMan, S::TitanAlien}) AddSkill(id, NewLockType::LockByMultiAds, 2);
    for (S id : {S::TVWomen, S::AstroToilet, S::MetalonTitanv2, S::CaelionTitanv2, S::NovaStrikerMkXv2, S::XF00Valkyriev2,
                 S::TRexBerserkerXv2, S::SonarSentinelv2, S::ScreenlordTitanv2, S::ChronoMageTitanv2, S::OptiTitanv2,
                 S::Krampuselv2})
        AddSkill(id, NewLockType::LockByMultiAds, 1);
}
