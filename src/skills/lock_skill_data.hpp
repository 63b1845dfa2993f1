#pragma once
// Which skills start locked and how many rewarded ads open them. One table for the process:
// its counters are shared by every button of a skill and live as long as the program.
#include <map>

#include "skills/skill_id.hpp"

enum class NewLockType { none = 0, lockByTime = 1, LockByMultiAds = 4 };

struct ButtonSkill {
    NewLockType lockType = NewLockType::none;
    int adsWatchUnlockMax = 0;
    int adsWatchUnlockHasWatch = 0;  // this run, kept within [0, max]
};

class LockSkillData {
public:
    std::map<SkillID, ButtonSkill> lockSkillData;

    LockSkillData();
    static LockSkillData& Shared();
    // Back to the state of a fresh start (the counters of this run forgotten).
    void Reset();
    ButtonSkill* Row(SkillID id);

private:
    void InitializeAndroidSkills();
    void AddSkill(SkillID id, NewLockType kind, int count);
};
