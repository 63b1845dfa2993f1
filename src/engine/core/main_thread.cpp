/*
 * Holds callbacks in a mutex-guarded list until their due time, then runs them on whichever thread
 * calls Drain.
 */
#include "engine/core/main_thread.hpp"

#include <chrono>
#include <mutex>
#include <vector>

#include "engine/core/log.hpp"

namespace eng {
namespace {
using Clock = std::chrono::steady_clock;
struct Item {
    Clock::time_point due;
    std::function<void()> fn;
};
std::mutex g_mu;
std::vector<Item> g_items;
}  // namespace

void MainThread::Post(std::function<void()> fn) { PostDelayed(0, std::move(fn)); }

void MainThread::PostDelayed(float seconds, std::function<void()> fn) {
    if (!fn) return;
    // Zero, negative and NaN delays all become 0, which makes the callback due at the next Drain.
    auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(seconds > 0 ? seconds : 0));
    std::lock_guard<std::mutex> lock(g_mu);
    g_items.push_back({due, std::move(fn)});
}

void MainThread::Drain() {
    std::vector<Item> due;
    {
        std::lock_guard<std::mutex> lock(g_mu);
        if (g_items.empty()) return;
        auto now = Clock::now();
        std::vector<Item> keep;
        // Both lists keep posting order, so due callbacks run as posted, not by due time: a 2 s
        // item posted before a 1 s one runs first if both are due.
        for (auto& it : g_items) (it.due <= now ? due : keep).push_back(std::move(it));
        g_items = std::move(keep);
    }
    // Run outside the lock so a callback may post more work.
    for (auto& it : due) it.fn();
}

size_t MainThread::pending() {
    std::lock_guard<std::mutex> lock(g_mu);
    return g_items.size();
}

// Drops only what is still queued; a batch that Drain has already taken out runs to its end.
void MainThread::Clear() {
    std::lock_guard<std::mutex> lock(g_mu);
    g_items.clear();
}

}  // namespace eng
