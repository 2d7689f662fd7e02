#pragma once

// Hands the pages that the C library's allocator holds free back to the
// system. Start-up works through much more memory than a clock waiting in
// the tray keeps, and the allocator would otherwise hold on to all of it.
void returnFreeMemory();
