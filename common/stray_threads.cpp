#include "common/stray_threads.h"

#include <QThread>

#include <mutex>
#include <vector>

namespace stray_threads {
namespace {
std::mutex &list_mutex()
{
    static std::mutex mutex;
    return mutex;
}

// Deliberately never freed: see the header.
std::vector<QThread *> &adopted()
{
    static auto *threads = new std::vector<QThread *>();
    return *threads;
}
} // namespace

void adopt(QThread *thread)
{
    const std::lock_guard<std::mutex> lock(list_mutex());
    adopted().push_back(thread);
}

bool any_running()
{
    const std::lock_guard<std::mutex> lock(list_mutex());
    for (const QThread *thread : adopted()) {
        if (thread->isRunning())
            return true;
    }
    return false;
}

} // namespace stray_threads
