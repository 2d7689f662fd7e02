// Where fonts are not known to be safe to load from a second thread: the
// first text laid out loads them, as usual.

#include "platform/FontWarmUp.h"

#include <QThread>

FontWarmUp::FontWarmUp() = default;

FontWarmUp::~FontWarmUp() = default;
