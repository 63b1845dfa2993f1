#pragma once
// A skill button of the palette: which skill it selects, its lock (an icon, the "watched/needed"
// count of rewarded ads, the remaining time of an unlock) and whether it may be used now.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "skills/lock_skill_data.hpp"
#include "skills/skill_id.hpp"

class SkillButton : public eng::Component {
public:
    // Asks the ad service for a rewarded ad; the callback runs once with whether the reward
    // was earned. Set by the game (the service lives above the palette); with none set, a
    // locked skill stays locked.
    static inline std::function<void(std::function<void(bool)>)> requestRewardedAd;

    SkillID skillID = SkillID::none;
    NewLockType newLockType = NewLockType::none;
    bool canUse = false;
    ButtonSkill* buttonData = nullptr;
    eng::Handle<eng::GameObject> lockSkill;
    eng::Handle<eng::Text> countDown;
    eng::Handle<eng::Text> adsRequest;
    eng::Handle<eng::Text> remainTimeUnlock;
    int64_t remainTimeUnlockItem = -1;

    void Awake() override;

    void UnlockButton();
    void SetStatusMultiAds();
    void IncreateAdsInMultiAds();
    bool IsHaveWatchedEnoughRequiredAds() const;
    void CaculatorRemainTimeUnlockItem();
    void SetRemainTimeUnlockText();
    void UpdateAdsRequest();
    // Presses the button's own button, so the palette selects the skill as for a finger.
    void CallOnClickButton();
    // The palette's answer to a press on a locked button: asks for a rewarded ad and applies
    // its outcome to this button only if the button still exists.
    void AskForUnlock(std::function<void()> onTimeUnlock);

    // "06:23": days and hours of an unlock's remaining seconds.
    static std::string RemainText(int64_t seconds);
    // Every live multi-ad button looks at its lock again (an unlock earned in the menu).
    static void RefreshAllMultiAds();
    static int LockedCount();
    // Buttons of locked kinds: (still locked, opened).
    static std::pair<int, int> LockCounts();

private:
    void SetUnlockInStart();
};
