#pragma once

class QThread;

// Worker threads that did not stop in time when the app quit, stuck in a call they
// cannot leave (a name lookup, a hung file system). They are never deleted, so a
// thread that ends late still finds its own object; the process ends the rest.
namespace stray_threads {

// Takes `thread` over for good; call it once the thread's signals are disconnected.
void adopt(QThread *thread);

// True while an adopted thread still runs: the process should then end without
// running the static destructors such a thread may still use.
bool any_running();

} // namespace stray_threads
