/*
 * Maps each mode to its radio item's index by its place in kAll, and to the name it is stored
 * under. An index outside the items gives no mode, and a name that is not stored exactly gives
 * Hourly.
 */
#include "core/Mode.h"

#include <iterator>

namespace modes {

std::optional<Mode> fromIndex(int index) {
    // For example, index 4 or -1 gives nothing.
    if (index < 0 || index >= int(std::size(kAll))) {
        return std::nullopt;
    }
    return kAll[index];
}

int toIndex(std::optional<Mode> mode) {
    // The cast gives the radio index because the enum's order matches kAll's.
    return mode ? static_cast<int>(*mode) : -1;
}

QString storedName(Mode mode) {
    switch (mode) {
    case Mode::Hourly:
        return QStringLiteral("Hourly");
    case Mode::Quarters:
        return QStringLiteral("15Minutes");
    case Mode::Westminster:
        return QStringLiteral("Clock");
    case Mode::Random:
        return QStringLiteral("Random");
    }
    // A value outside the enum's cases falls back to Hourly's name.
    return QStringLiteral("Hourly");
}

Mode fromStoredName(const QString& name) {
    for (const Mode mode : kAll) {
        if (name == storedName(mode)) {
            return mode;
        }
    }
    return Mode::Hourly;
}

} // namespace modes
