/*
 * Actions gather in one shared queue under a mutex, and Run takes the whole queue in one swap
 * before it calls them.
 */
#include "core/thread_helper.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace bmor::utils {

namespace {

std::mutex queueMutex;
std::vector<ThreadHelper::Action> queue;
std::atomic<bool> queueEmpty = true;  // spares the lock in frames with nothing to do

}  // namespace

void ThreadHelper::RunOnGameThread(Action action) {
    if (!action) return;
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(action));
    queueEmpty = false;
}

void ThreadHelper::RunOnUIThread(const Action& action) {
    if (action) action();
}

void ThreadHelper::Run() {
    if (queueEmpty) return;
    std::vector<Action> batch;
    {
        const std::lock_guard lock(queueMutex);
        // The swap empties the shared queue in one step, so an action can post another without
        // waiting on a mutex its own thread holds.
        batch.swap(queue);
        queueEmpty = true;
    }
    for (const Action& action : batch) action();
}

}  // namespace bmor::utils
