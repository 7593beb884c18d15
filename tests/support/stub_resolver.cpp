#include "support/stub_resolver.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>

namespace {
// Held in a function so that its construction order cannot race a lookup made during start-up.
struct HungLookups {
    std::mutex mutex;
    std::condition_variable released_cv;
    bool released = false;
    int started = 0;
};
HungLookups &hung()
{
    static HungLookups lookups;
    return lookups;
}

bool ends_with(const char *name, const char *suffix)
{
    const size_t length = std::strlen(name);
    const size_t suffix_length = std::strlen(suffix);
    return length >= suffix_length && std::strcmp(name + length - suffix_length, suffix) == 0;
}

using GetAddrInfo = int (*)(const char *, const char *, const struct addrinfo *, struct addrinfo **);
using FreeAddrInfo = void (*)(struct addrinfo *);

// One allocation holds the entry and its address; the C library's freeaddrinfo must
// not see it, so freeaddrinfo below looks up which answers are the stub's.
struct LoopEntry {
    struct addrinfo info;
    struct sockaddr_in address;
};
std::mutex answers_mutex;
std::set<const void *> &stub_answers()
{
    static std::set<const void *> answers;
    return answers;
}

int loopback_answer(const char *service, const struct addrinfo *hints, struct addrinfo **result)
{
    if (hints && hints->ai_family != AF_UNSPEC && hints->ai_family != AF_INET)
        return EAI_NONAME;
    auto *entry = static_cast<LoopEntry *>(std::calloc(1, sizeof(LoopEntry)));
    if (!entry)
        return EAI_MEMORY;
    entry->address.sin_family = AF_INET;
    entry->address.sin_port = htons(static_cast<uint16_t>(service ? std::atoi(service) : 0));
    entry->address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    entry->info.ai_family = AF_INET;
    entry->info.ai_socktype = hints && hints->ai_socktype ? hints->ai_socktype : SOCK_STREAM;
    entry->info.ai_protocol = hints ? hints->ai_protocol : 0;
    entry->info.ai_addrlen = sizeof(entry->address);
    entry->info.ai_addr = reinterpret_cast<struct sockaddr *>(&entry->address);
    {
        const std::lock_guard<std::mutex> lock(answers_mutex);
        stub_answers().insert(entry);
    }
    *result = &entry->info;
    return 0;
}
} // namespace

extern "C" int getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                           struct addrinfo **result)
{
    if (node && ends_with(node, ".hung.test")) {
        HungLookups &lookups = hung();
        std::unique_lock<std::mutex> lock(lookups.mutex);
        ++lookups.started;
        lookups.released_cv.wait(lock, [&lookups] { return lookups.released; });
        return EAI_NONAME;
    }
    if (node && ends_with(node, ".loop.test"))
        return loopback_answer(service, hints, result);
    static const auto next = reinterpret_cast<GetAddrInfo>(dlsym(RTLD_NEXT, "getaddrinfo"));
    return next ? next(node, service, hints, result) : EAI_FAIL;
}

extern "C" void freeaddrinfo(struct addrinfo *info)
{
    if (!info)
        return;
    {
        const std::lock_guard<std::mutex> lock(answers_mutex);
        // The entry is the first member, so a stub answer starts where its LoopEntry does.
        if (stub_answers().erase(info) == 1) {
            std::free(info);
            return;
        }
    }
    static const auto next = reinterpret_cast<FreeAddrInfo>(dlsym(RTLD_NEXT, "freeaddrinfo"));
    if (next)
        next(info);
}

namespace stub_resolver {

int hung_lookups_started()
{
    const std::lock_guard<std::mutex> lock(hung().mutex);
    return hung().started;
}

void release_hung_lookups()
{
    {
        const std::lock_guard<std::mutex> lock(hung().mutex);
        hung().released = true;
    }
    hung().released_cv.notify_all();
}

} // namespace stub_resolver
