#include "world/dig_in_ground.hpp"
