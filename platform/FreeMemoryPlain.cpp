#include "platform/FreeMemory.h"

// Allocators elsewhere give memory back on their own, or offer no way to ask.
void returnFreeMemory() {}
