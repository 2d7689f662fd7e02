// Must not compile: the core library links Qt Core only.
#include "core/BellClock.h"

#include <SDL.h>
