#include "world/data_nature.hpp"
