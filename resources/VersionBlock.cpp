#include <cstdint>

// The executable carries its version as a fixed record after a signature,
// so that a look at the file tells which version it is: the package checks
// and the tests read it there. The program itself takes its version from
// core/ProductIdentity.h and never reads this record.
//
// The layout: the 16 bytes of the signature, then the file version's two
// 32-bit halves in the machine's order, major << 16 | minor and then
// patch << 16 | build.

namespace {

struct VersionRecord {
    char signature[16];
    std::uint32_t fileVersionMS;
    std::uint32_t fileVersionLS;
};

// Nothing refers to the record; `used` makes the compiler emit it all the
// same, and CMake links this file into the executable itself rather than
// from a library, so the linker keeps it.
[[gnu::used]] const VersionRecord kVersionRecord = {
    {'T', 'E', 'S', 'S', 'A', 'L', 'Y', '-', 'V', 'E', 'R', 'S', 'I', 'O', 'N', '\1'},
    (std::uint32_t(TESSALY_VERSION_MAJOR) << 16) | std::uint32_t(TESSALY_VERSION_MINOR),
    (std::uint32_t(TESSALY_VERSION_PATCH) << 16) | std::uint32_t(TESSALY_VERSION_BUILD),
};

} // namespace
