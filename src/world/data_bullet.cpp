#include "world/data_bullet.hpp"
