/*
 * Decides whether a palette button may be used and shows its lock. On waking it reads its row of
 * the lock table and either opens or puts up the lock; a multi-ad lock then weighs the ads watched
 * and the time left of an earlier unlock. An earned ad opens a time lock directly or adds one to
 * the row's counter, and reaching the maximum stores an unlock time. That counter lives in the
 * shared table, so other buttons must refresh to show a change.
 */
#include "skills/skill_button.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "frame/game_config2.hpp"
#include "frame/save_player_prefs.hpp"
#include "frame/time_static_mgr.hpp"
#include "frame/tolve_function.hpp"

using namespace eng;

namespace {
// A missing child gives an empty handle, which is why each label is tested before use; inactive
// objects are searched too.
template <class T>
Handle<T> ChildComponent(Transform* root, const char* name) {
    Transform* t = TolveFunction::FindFirstChildWithName(root, name);
    return Handle<T>(t ? t->gameObject()->GetComponentInChildren<T>(true) : nullptr);
}
}  // namespace

void SkillButton::Awake() {
    buttonData = LockSkillData::Shared().Row(skillID);
    if (Transform* lock = TolveFunction::FindFirstChildWithName(transform(), "lockSkill")) lockSkill = lock->gameObject();
    countDown = ChildComponent<Text>(transform(), "countDownText");
    adsRequest = ChildComponent<Text>(transform(), "adsRequest");
    remainTimeUnlock = ChildComponent<Text>(transform(), "remainTimeUnlock");
    if (adsRequest) adsRequest->gameObject()->SetActive(false);
    if (remainTimeUnlock) remainTimeUnlock->gameObject()->SetActive(false);
    // Runs last because it may turn back on the labels hidden just above.
    SetUnlockInStart();
}

void SkillButton::SetUnlockInStart() {
    // A button opened before it woke keeps that state.
    if (canUse) return;
    if (!buttonData || buttonData->lockType == NewLockType::none) {
        UnlockButton();
        return;
    }
    newLockType = buttonData->lockType;
    if (lockSkill) lockSkill->SetActive(true);
    if (newLockType == NewLockType::LockByMultiAds) SetStatusMultiAds();
}

void SkillButton::UnlockButton() {
    if (lockSkill) lockSkill->SetActive(false);
    StopAllRoutines();
    canUse = true;
}

void SkillButton::SetStatusMultiAds() {
    if (!buttonData) return;
    // A counter at its maximum has just stored a new unlock time (the menu's character
    // buttons share the counter): the time left is read again, not kept from the start.
    if (remainTimeUnlockItem == -1 || IsHaveWatchedEnoughRequiredAds()) CaculatorRemainTimeUnlockItem();
    // Locked while ads are missing and no time is left: 1 of 3 watched with 0 seconds left locks,
    // 1 of 3 with 3600 seconds left opens.
    if (buttonData->adsWatchUnlockHasWatch < buttonData->adsWatchUnlockMax && remainTimeUnlockItem <= 0) {
        canUse = false;
        if (lockSkill) lockSkill->SetActive(true);
        UpdateAdsRequest();
        return;
    }
    UnlockButton();
    if (remainTimeUnlockItem > 0) SetRemainTimeUnlockText();
    // A counter already up shows the count that opened it, not the one before.
    if (adsRequest && adsRequest->gameObject()->activeSelf()) UpdateAdsRequest();
}

void SkillButton::CaculatorRemainTimeUnlockItem() {
    const int64_t stored = SavePlayerPrefs::GetTimeUnlockTitan(SkillIDs::Name(skillID));
    const int64_t now = TimeStaticMgr::GetTotalTimeInSeconds();
    // With a stored time of 1,000, a length of 604,800 and a present time of 87,400, this leaves
    // 518,400 seconds, six days. An unlock that has run out comes to zero or less.
    remainTimeUnlockItem = stored + GameConfig2::timeUnlockTitanCharacterWatchAds - now;
    // A stored time in the future (the clock was turned back) never grants more than the
    // seven days an unlock lasts.
    remainTimeUnlockItem = std::min<int64_t>(remainTimeUnlockItem, GameConfig2::timeUnlockTitanCharacterWatchAds);
}

std::string SkillButton::RemainText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    // 540,000 seconds give 6 days and 21,600 over, so "06:06". Minutes are dropped: the last hour
    // reads "00:00", as does a negative time.
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(seconds / 86400),
                  static_cast<long long>((seconds % 86400) / 3600));
    return buf;
}

void SkillButton::SetRemainTimeUnlockText() {
    if (!remainTimeUnlock) return;
    remainTimeUnlock->gameObject()->SetActive(true);
    remainTimeUnlock->setText(RemainText(remainTimeUnlockItem));
}

void SkillButton::UpdateAdsRequest() {
    if (!buttonData) return;
    if (adsRequest) {
        adsRequest->gameObject()->SetActive(true);
        adsRequest->setText(std::to_string(buttonData->adsWatchUnlockHasWatch) + "/" +
                            std::to_string(buttonData->adsWatchUnlockMax));
    }
    if (countDown) countDown->gameObject()->SetActive(false);
}

void SkillButton::IncreateAdsInMultiAds() {
    if (!buttonData) return;
    // At 2 of 3 this gives 3 and the time is stored; a further call stays at 3 and stores it
    // again.
    buttonData->adsWatchUnlockHasWatch =
        std::clamp(buttonData->adsWatchUnlockHasWatch + 1, 0, buttonData->adsWatchUnlockMax);
    if (buttonData->adsWatchUnlockHasWatch == buttonData->adsWatchUnlockMax)
        SavePlayerPrefs::SetTimeUnlockTitan(SkillIDs::Name(skillID));
}

bool SkillButton::IsHaveWatchedEnoughRequiredAds() const {
    return buttonData && buttonData->adsWatchUnlockHasWatch >= buttonData->adsWatchUnlockMax;
}

void SkillButton::CallOnClickButton() {
    if (auto* b = gameObject()->GetComponent<Button>()) b->onClick.Invoke();
}

void SkillButton::AskForUnlock(std::function<void()> onTimeUnlock) {
    if (newLockType != NewLockType::lockByTime && newLockType != NewLockType::LockByMultiAds) return;
    if (!requestRewardedAd) return;
    // The answer may come after the button is gone, so the callback holds a handle and tests it
    // before touching anything.
    Handle<SkillButton> self(this);
    requestRewardedAd([self, onTimeUnlock = std::move(onTimeUnlock)](bool success) {
        if (!self || !success) return;  // a failed or unavailable ad changes nothing
        SkillButton* b = self.get();
        if (b->newLockType == NewLockType::lockByTime) {
            b->UnlockButton();
            if (onTimeUnlock) onTimeUnlock();
            return;
        }
        b->IncreateAdsInMultiAds();
        // The canUse test keeps the automatic click to the ad that opens the button.
        if (b->IsHaveWatchedEnoughRequiredAds() && !b->canUse) {
            // Opened before the click is replayed, since a press on a locked button is answered
            // with another ad request.
            b->UnlockButton();
            b->CaculatorRemainTimeUnlockItem();
            b->SetRemainTimeUnlockText();
            b->CallOnClickButton();
        }
        b->UpdateAdsRequest();
    });
}

void SkillButton::RefreshAllMultiAds() {
    if (!Scene::HasCurrent()) return;
    // A button that has not woken still has lock type none and is passed over; it reads the
    // counter when it wakes.
    for (SkillButton* b : Scene::Current().FindObjectsOfType<SkillButton>(true))
        if (b->newLockType == NewLockType::LockByMultiAds) b->SetStatusMultiAds();
}

int SkillButton::LockedCount() {
    if (!Scene::HasCurrent()) return 0;
    int n = 0;
    // A button of a panel never opened has not looked at its lock yet: its row says.
    for (SkillButton* b : Scene::Current().FindObjectsOfType<SkillButton>(true)) {
        const ButtonSkill* row = LockSkillData::Shared().Row(b->skillID);
        if (!b->canUse && row && row->lockType != NewLockType::none) ++n;
    }
    return n;
}

std::pair<int, int> SkillButton::LockCounts() {
    if (!Scene::HasCurrent()) return {0, 0};
    int locked = 0, open = 0;
    for (SkillButton* b : Scene::Current().FindObjectsOfType<SkillButton>(true)) {
        const ButtonSkill* row = LockSkillData::Shared().Row(b->skillID);
        // Skills without a lock count on neither side.
        if (!row || row->lockType == NewLockType::none) continue;
        if (b->canUse) ++open;
        else ++locked;
    }
    return {locked, open};
}
