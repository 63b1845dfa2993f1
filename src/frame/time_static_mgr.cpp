#include "frame/time_static_mgr.hpp"

#include "engine/core/time.hpp"

// Through the engine clock so tests and headless runs can inject the time.
int64_t TimeStaticMgr::GetTotalTimeInSeconds() { return eng::Time::UtcNowSeconds(); }
