#include "skills/tags_skill.hpp"
