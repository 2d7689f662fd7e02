#include "platform/MapGuard.h"

#include <atomic>
#include <cstdint>
#include <mutex>

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

// A mapped file cut short while it is played (copying a new sound over it
// truncates it first) leaves pages past its new end that the audio callback
// may still read, and such a read raises SIGBUS. The sound layer keeps the
// ranges it maps in a small registry; its SIGBUS handler maps a zero page
// over a faulting page inside one of them, so the read yields silence and
// the play ends as usual (the next play opens the file as it is now). Any
// other SIGBUS goes on to the handler that was there before.
//
// The handler may run on any thread at any moment, so the registry is a
// fixed array of atomics: no lock, no allocation. A slot is claimed by its
// `begin` and only then given its `end`; it is freed `end` first, so the
// handler never sees a range wider than the one mapped.
namespace mapguard {

namespace {

struct Region {
    std::atomic<std::uintptr_t> begin{0};
    std::atomic<std::uintptr_t> end{0};
};
// More sounds than the clock ever holds open; when all are taken a sound is
// decoded rather than mapped.
constexpr int kRegions = 64;
Region g_regions[kRegions];
struct sigaction g_previous {};
// Read once, outside the handler.
std::uintptr_t g_pageSize = 4096;

bool guards(std::uintptr_t address) {
    for (const Region& region : g_regions) {
        const std::uintptr_t begin = region.begin.load(std::memory_order_acquire);
        if (begin != 0 && address >= begin &&
            address < region.end.load(std::memory_order_acquire)) {
            return true;
        }
    }
    return false;
}

void onBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
    if (guards(address)) {
        // mmap is no async-signal-safe function by the letter of POSIX, but
        // on Linux it is one system call that takes no lock of the caller's.
        void* page = reinterpret_cast<void*>(address & ~(g_pageSize - 1));
        if (mmap(page, g_pageSize, PROT_READ, MAP_FIXED | MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) !=
            MAP_FAILED) {
            return; // the read is made again, of zeros
        }
    }
    if (g_previous.sa_flags & SA_SIGINFO) {
        g_previous.sa_sigaction(signal, info, context);
    } else if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
    } else {
        // The fault is made again on return, and now takes the process down
        // as it would have without this handler.
        sigaction(signal, &g_previous, nullptr);
    }
}

void install() {
    static std::once_flag once;
    std::call_once(once, [] {
        g_pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = &onBusError;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previous);
    });
}

} // namespace

int add(const void* begin, qint64 size) {
    install();
    const auto from = reinterpret_cast<std::uintptr_t>(begin);
    for (int i = 0; i < kRegions; ++i) {
        std::uintptr_t free = 0;
        if (g_regions[i].begin.compare_exchange_strong(free, from, std::memory_order_acq_rel)) {
            g_regions[i].end.store(from + static_cast<std::uintptr_t>(size),
                                   std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void remove(int slot) {
    g_regions[slot].end.store(0, std::memory_order_release);
    g_regions[slot].begin.store(0, std::memory_order_release);
}

} // namespace mapguard
