#pragma once

#include <QtGlobal>

// Keeps reads of a file's read-only map from crashing the program when the
// file is cut short under it: such reads yield zeros instead.
namespace mapguard {

// Guards [begin, begin + size) until remove(); returns its slot, or -1 when
// the range cannot be guarded (the file is then not to be read through a map).
int add(const void* begin, qint64 size);
// Call before the range is unmapped.
void remove(int slot);

} // namespace mapguard
