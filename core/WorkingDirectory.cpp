/*
 * Finds the folder of an executable's path and, from it, the folder that holds the sounds to run
 * in.
 */
#include "core/WorkingDirectory.h"

#include "core/ProductIdentity.h"
#include "core/SoundFiles.h"

#include <QDir>

QString programFolder(const QString& executablePath) {
    const qsizetype slash = executablePath.lastIndexOf(QLatin1Char('/'));
    const qsizetype backslash = executablePath.lastIndexOf(QLatin1Char('\\'));
    // Both separators are looked for and the later one wins; a path with neither gives an empty
    // folder, which soundFolder returns as it is.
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

QString soundFolder(const QString& executablePath,
                    const std::function<bool(const QString& file)>& isFile) {
    const QString own = programFolder(executablePath);
    if (own.isEmpty()) {
        return own;
    }
    // The parent of the executable's folder; a root folder is its own.
    const QString installed =
        QDir(programFolder(own))
            .filePath(QStringLiteral("share/") + QString::fromUtf8(product::kDataFolderName));
    // Every sound name is tried in each folder and the first existing file settles it, so the
    // executable's own folder wins whenever it holds any sound.
    for (const QString& folder : {own, installed}) {
        for (const char* name : sounds::kAll) {
            if (isFile(QDir(folder).filePath(QString::fromUtf8(name)))) {
                return folder;
            }
        }
    }
    return own;
}
