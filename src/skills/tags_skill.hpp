#pragma once
// The skill palette: a column of category buttons ("tagButtons"), one panel of skill buttons per
// category ("skillButtons"), a frame on the open category and on the selected skill. Opening a
// category, choosing a skill, choosing it again to drop it; a map load or a titan's drop
// closes everything.
#include <vector>

#include "engine/core/object.hpp"
#include "engine/ui/button.hpp"
#include "frame/in_game_display.hpp"
#include "frame/singleton.hpp"
#include "skills/skill_id.hpp"

class TagsSkill : public Singleton<TagsSkill> {
public:
    // No category is open. Taps on device blocks act only while this holds (kept with the
    // display's state, where the devices read it).
    static inline bool& isCloseAllTag = InGameDisplay::isCloseAllTag;

    void InitOnAwakeFuction() override;
    void InitOnStartFuction() override;

    // Closes the open category and the selected skill, and switches the skill off.
    void CloseSelectingSkill();
    // Opens the second-generation titan category as if its button were pressed.
    void SelectTitanv2();
    // Category button i: opens its panel; the open one again closes all.
    void OnButtonChangerTag(int index);
    // A skill button: selects its skill; the selected one again deselects it.
    void OnButtonSelectSkill(eng::Button* button);
    // Opens the skill's category and selects it, as a player would; a skill already selected
    // stays selected. False when no button of the palette offers it.
    bool ChooseSkill(SkillID id);

    void ActiveSkill(eng::Button* button, SkillID id);
    void DeselectCurrenSkillButton();
    static void SetButtonToPressStatus(eng::Button* button);
    static void SetButtonToNotPressStatus(eng::Button* button);

    int currenTagSelect = -1;
    std::vector<eng::Handle<eng::Button>> buttonChangerTag;
    std::vector<eng::Handle<eng::GameObject>> selectingButtonChangerTag;
    std::vector<eng::Handle<eng::GameObject>> tagsSkill;
    eng::Handle<eng::Button> selectingSkillButton;
    eng::Handle<eng::GameObject> warringShowInterPopup;

private:
    void InitTagButton();
    void InitSkillButton();
    static void ShowSelect(eng::Button* button, bool on);
};
