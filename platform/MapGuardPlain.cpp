#include "platform/MapGuard.h"

// Where this is built (Windows), a file with a mapped view cannot be cut
// short at all: the truncation is refused, so there is nothing to guard.
namespace mapguard {

int add(const void*, qint64) {
    return 0;
}

void remove(int) {}

} // namespace mapguard
