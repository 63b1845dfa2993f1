#pragma once
// Aircraft and launcher trucks that enter from the edge of the view.
// Their weapons are not in the game yet: each is a selectable manager that releases nothing.
#include "skills/managers/pending_skill_manager.hpp"

class AH64ApacheManager final : public PendingSkillManager<AH64ApacheManager> {};
class C130HerculesManager final : public PendingSkillManager<C130HerculesManager> {};
class Hwasong12Manager final : public PendingSkillManager<Hwasong12Manager> {};
class K300PBastionManager final : public PendingSkillManager<K300PBastionManager> {};
class UFOManager final : public PendingSkillManager<UFOManager> {};
class A10WarthogManager final : public PendingSkillManager<A10WarthogManager> {};
