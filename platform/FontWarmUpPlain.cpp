// Where Qt's fonts do not come from fontconfig: the first text laid out
// loads them, as usual.

#include "platform/FontWarmUp.h"

FontWarmUp::FontWarmUp(bool needed) : m_needed(needed) {}

FontWarmUp::~FontWarmUp() = default;

FontListWarmUp::FontListWarmUp(FontWarmUp&) {}

FontListWarmUp::~FontListWarmUp() = default;
