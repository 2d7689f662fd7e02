#pragma once

// Forced into every core source by CMake. The core links Qt Core only, so
// the widget and sound-output headers are not on its include path; the
// sound decoder's header sits in the system's own folder, so its entry
// points are poisoned here: a core file that includes it does not compile.

#pragma GCC poison sf_open sf_open_fd sf_readf_float sf_close
