#include "core/WorkingDirectory.h"

QString programFolder(const QString& executablePath) {
    const qsizetype slash = executablePath.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = executablePath.lastIndexOf(QLatin1Char('\\'));
    const qsizetype last = std::max(slash, backslash);
    if (last < 0) {
        return {};
    }
    const QString folder = executablePath.left(last);
    // A root folder keeps its separator: "" for "/x", "D:" for "D:\x".
    if (folder.isEmpty() || (folder.size() == 2 && folder[1] == QLatin1Char(':'))) {
        return executablePath.left(last + 1);
    }
    return folder;
}
