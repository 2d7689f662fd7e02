#pragma once

// How the clock rings outside a meditation.

#include <QString>
#include <optional>

enum class Mode { Hourly, Quarters, Westminster, Random };

namespace modes {

// The radio items' order: a mode's index is its place here.
inline constexpr Mode kAll[] = {Mode::Hourly, Mode::Quarters, Mode::Westminster, Mode::Random};

// Nothing for an index outside the items (-1: none selected).
std::optional<Mode> fromIndex(int index);
// -1 for none.
int toIndex(std::optional<Mode> mode);

// The value of the "Mode" setting: "Hourly", "15Minutes", "Clock", "Random".
QString storedName(Mode mode);
// Any other text, letter case included, reads as Hourly.
Mode fromStoredName(const QString& name);

} // namespace modes
