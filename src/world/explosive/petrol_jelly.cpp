#include "world/explosive/petrol_jelly.hpp"
