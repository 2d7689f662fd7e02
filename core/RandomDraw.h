#pragma once

// The random bell's generator, kept free of the window so that its draws can
// be checked exactly: the same seed gives the same bells in every run.

#include <QtGlobal>
#include <algorithm>

// Advances `seed` one step of the linear congruential generator and scales
// it to 0 .. range - 1 by the upper half of the 64-bit product.
inline quint32 randomDraw(quint32& seed, quint32 range) {
    seed = seed * 134775813u + 1u;
    return static_cast<quint32>((quint64(range) * quint64(seed)) >> 32);
}

// The range of the draws for `count` random bells in eight hours. While the
// user is still typing the count can read 0 or negative: it is taken as 1,
// the least the spin edit allows, and never divides by zero. A count above
// 480 gives a range of 1 or 0, which draws only 0 and so rings nothing.
inline quint32 randomRange(int count) {
    return static_cast<quint32>(960 / std::max(count, 1));
}
