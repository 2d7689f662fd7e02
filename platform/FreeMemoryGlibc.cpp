#include "platform/FreeMemory.h"

#include <malloc.h>

void returnFreeMemory() {
    // Free pages in the middle of the heap go back too, not only its top.
    malloc_trim(0);
}
