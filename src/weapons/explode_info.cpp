#include "weapons/explode_info.hpp"
