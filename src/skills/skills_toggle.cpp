#include "skills/skills_toggle.hpp"
