/*
 * Drives the palette from two kinds of press. A category press closes whatever is open and then
 * shows the panel at the same index; a skill press goes to SkillsToggle, directly or after an
 * unlock, and moves the select frame. currenTagSelect and selectingSkillButton hold the open
 * category and the framed button, and the lists filled on awake must exist before a press can find
 * its panel.
 */
#include "skills/tags_skill.hpp"

#include "engine/core/log.hpp"
#include "engine/ui/grid_layout_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "frame/audio.hpp"
#include "frame/camera_touch_event.hpp"
#include "frame/tolve_function.hpp"
#include "skills/skill_button.hpp"
#include "skills/skills_toggle.hpp"

using namespace eng;

namespace {
GameObject* ChildNamed(Transform* under, const char* name) {
    Transform* t = under ? TolveFunction::FindFirstChildWithName(under, name) : nullptr;
    return t ? t->gameObject() : nullptr;
}
void SetActive(const Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}
void PlayClick() {
    if (Audio* a = Audio::instance()) a->PlayButtonAudio();
}
}  // namespace

void TagsSkill::InitOnAwakeFuction() {
    isCloseAllTag = true;
    InitTagButton();
    InitSkillButton();
}

void TagsSkill::InitOnStartFuction() {
    warringShowInterPopup = ChildNamed(InGameDisplay::Root(), "warringShowInterPopup");
    SetActive(warringShowInterPopup, false);
}

void TagsSkill::InitTagButton() {
    GameObject* tags = ChildNamed(transform(), "tagButtons");
    if (!tags) {
        Log::Warning("The skill palette has no \"tagButtons\"; no category can be opened");
        return;
    }
    const int n = tags->transform().childCount();
    for (int i = 0; i < n; ++i) {
        GameObject* child = tags->transform().GetChild(i)->gameObject();
        Button* b = child->GetComponent<Button>();
        // A slot is added even when the child has no Button or no "select", so index i means the
        // same category in both lists.
        buttonChangerTag.emplace_back(b);
        GameObject* select = ChildNamed(child->transformPtr(), "select");
        selectingButtonChangerTag.emplace_back(select);
        if (b) b->onClick.AddListener(this, [this, i] { OnButtonChangerTag(i); });
    }
    // One column tall enough for every category, whatever the layout's spacing and padding.
    if (auto* grid = tags->GetComponent<GridLayoutGroup>())
        if (auto* rt = tags->GetComponent<RectTransform>())
            rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, n * grid->spacing.y + grid->padding.top +
                                                                  grid->padding.bottom + n * grid->cellSize.y);
}

void TagsSkill::InitSkillButton() {
    GameObject* skills = ChildNamed(transform(), "skillButtons");
    if (!skills) {
        Log::Warning("The skill palette has no \"skillButtons\"; no skill can be chosen");
        return;
    }
    // Panels pair with category buttons purely by child order, so the two groups must be kept in
    // the same order in the scene.
    for (Transform* panel : skills->transform().children()) {
        tagsSkill.emplace_back(panel->gameObject());
        panel->gameObject()->SetActive(false);
    }
    // The true includes inactive objects; the panels were hidden just above, and their buttons
    // would otherwise get no listener.
    for (Button* b : skills->GetComponentsInChildren<Button>(true)) {
        Handle<Button> h(b);
        b->onClick.AddListener(this, [this, h] {
            if (h) OnButtonSelectSkill(h.get());
        });
    }
}

void TagsSkill::CloseSelectingSkill() {
    // With no category open (-1) the visuals are skipped, but the skill below is still switched
    // off.
    if (currenTagSelect >= 0) {
        const size_t i = static_cast<size_t>(currenTagSelect);
        if (i < selectingButtonChangerTag.size()) SetActive(selectingButtonChangerTag[i], false);
        if (i < tagsSkill.size()) SetActive(tagsSkill[i], false);
        SetButtonToNotPressStatus(selectingSkillButton.get());
        selectingSkillButton.Reset();
        currenTagSelect = -1;
    }
    isCloseAllTag = true;
    if (SkillsToggle* toggle = SkillsToggle::instance()) {
        toggle->DisableCurrenSkill();
        toggle->ResetSkillID();
    } else {
        // The id is static and can be cleared even when no toggle object exists.
        SkillsToggle::skillID = SkillID::none;
    }
}

void TagsSkill::OnButtonChangerTag(int index) {
    // Read before closing, because CloseSelectingSkill sets currenTagSelect to -1. Pressing 2
    // while 2 is open closes it, finds index == wasOpen and leaves it closed; pressing 3 instead
    // closes 2 and goes on to open panel 3.
    const int wasOpen = currenTagSelect;
    CloseSelectingSkill();
    if (index == wasOpen) {
        if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->blockCameraMove = false;
    } else if (index >= 0 && static_cast<size_t>(index) < tagsSkill.size()) {
        // An index that has no panel never gets here: it only closes what was open.
        const size_t i = static_cast<size_t>(index);
        if (i < selectingButtonChangerTag.size()) SetActive(selectingButtonChangerTag[i], true);
        SetActive(tagsSkill[i], true);
        currenTagSelect = index;
        isCloseAllTag = false;
    }
    PlayClick();
}

void TagsSkill::OnButtonSelectSkill(Button* button) {
    PlayClick();
    if (!button) return;
    SkillButton* sb = button->GetComponent<SkillButton>();
    if (!sb) {
        Log::Warning(Log::Format("Palette button {0} carries no skill", button->name()));
        return;
    }
    // Tested before canUse, so a second press on the framed button drops the skill without asking
    // for an unlock.
    if (selectingSkillButton == button) {
        DeselectCurrenSkillButton();
        return;
    }
    if (sb->canUse) {
        ActiveSkill(button, sb->skillID);
        return;
    }
    // Locked: a rewarded ad; a time-locked skill opens and is selected on success.
    Handle<TagsSkill> self(this);
    // The answer may come after the palette or the button is destroyed, so both are held by handle
    // and checked before use; the id is copied now.
    Handle<Button> pressed(button);
    const SkillID id = sb->skillID;
    sb->AskForUnlock([self, pressed, id] {
        if (self && pressed) self->ActiveSkill(pressed.get(), id);
    });
}

void TagsSkill::ActiveSkill(Button* button, SkillID id) {
    if (SkillsToggle* toggle = SkillsToggle::instance()) toggle->ActiveSkill(id);
    SetButtonToPressStatus(button);
    // Skipped when the same button is activated again, as it would take away the frame just shown.
    if (selectingSkillButton != button) SetButtonToNotPressStatus(selectingSkillButton.get());
    selectingSkillButton = button;
}

// Drops only the skill; unlike CloseSelectingSkill, the category panel stays open.
void TagsSkill::DeselectCurrenSkillButton() {
    SetButtonToNotPressStatus(selectingSkillButton.get());
    selectingSkillButton.Reset();
    if (CameraTouchEvent* cam = CameraTouchEvent::instance()) cam->blockCameraMove = false;
    if (SkillsToggle* toggle = SkillsToggle::instance()) toggle->DisableCurrenSkill();
}

bool TagsSkill::ChooseSkill(SkillID id) {
    GameObject* skills = ChildNamed(transform(), "skillButtons");
    if (!skills) return false;
    for (size_t i = 0; i < tagsSkill.size(); ++i) {
        GameObject* panel = tagsSkill[i].get();
        if (!panel) continue;
        // Closed panels are searched too, hence the true for inactive objects.
        for (Button* b : panel->GetComponentsInChildren<Button>(true)) {
            SkillButton* sb = b->GetComponent<SkillButton>();
            if (!sb || sb->skillID != id) continue;
            // Both presses are toggles, so each is sent only when needed: pressing the open
            // category would close it, and pressing the framed button would deselect it. Opening
            // another category clears selectingSkillButton before the next line compares it.
            if (currenTagSelect != static_cast<int>(i)) OnButtonChangerTag(static_cast<int>(i));
            if (selectingSkillButton != b) OnButtonSelectSkill(b);
            // True means a button was found and handled, not that the skill is awake: a locked one
            // has only started its unlock request.
            return true;
        }
    }
    Log::Warning(Log::Format("No palette button offers {0}", SkillIDs::Name(id)));
    return false;
}

void TagsSkill::SelectTitanv2() {
    GameObject* tags = ChildNamed(transform(), "tagButtons");
    GameObject* titans = tags ? ChildNamed(tags->transformPtr(), "CaterogyTitanv2") : nullptr;
    Button* b = titans ? titans->GetComponent<Button>() : nullptr;
    if (!b) {
        Log::Warning("The skill palette has no \"CaterogyTitanv2\" category");
        return;
    }
    // Goes through the button's own listener, so invoking it while this category is open closes
    // it, as a press would.
    b->onClick.Invoke();
}

void TagsSkill::SetButtonToPressStatus(Button* button) { ShowSelect(button, true); }
void TagsSkill::SetButtonToNotPressStatus(Button* button) { ShowSelect(button, false); }

void TagsSkill::ShowSelect(Button* button, bool on) {
    if (!button) return;
    if (GameObject* select = ChildNamed(button->transform(), "select")) select->SetActive(on);
}
