#include "engine/app/app.hpp"

namespace eng {
int RunApp(int, char**) { return 0; }
}  // namespace eng
