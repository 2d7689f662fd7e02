#pragma once

// The program's icon, from the GUI library's resources. The library is
// static, so its resources are registered by hand before the first use;
// registering again does nothing.
void registerAppIconResource();
