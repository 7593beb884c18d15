#pragma once

#include <QThread>

#include <functional>
#include <memory>

// Runs `work` on a thread of its own from construction, beside whatever the caller does
// meanwhile, and is waited for on every way out of the scope that holds it, a throw included.
class SideThread
{
public:
    explicit SideThread(std::function<void()> work);
    ~SideThread();
    SideThread(const SideThread &) = delete;
    SideThread &operator=(const SideThread &) = delete;

    // Until `work` has returned; what it wrote may then be read.
    void wait();

private:
    std::unique_ptr<QThread> thread_;
};
