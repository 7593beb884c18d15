#include "compression/side_thread.h"

SideThread::SideThread(std::function<void()> work) : thread_(QThread::create(std::move(work)))
{
    thread_->start();
}

SideThread::~SideThread()
{
    wait();
}

void SideThread::wait()
{
    thread_->wait();
}
