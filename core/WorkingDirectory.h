#pragma once

#include <QString>
#include <functional>

// The folder of an executable's full path, as a working directory: the path
// up to its last separator, or the root itself (separator kept) for a file
// in a root folder ("/bells" gives "/", "D:\bells.exe" gives "D:\").
QString programFolder(const QString& executablePath);

// The folder that holds the program's sounds, made the working directory so
// that relative sound names ("bell.wav") resolve in it. Asked in this order,
// the first holding any of the sounds wins: the executable's own folder (the
// build folder, or a folder the user keeps the program in), then the data
// folder of an installed tree, ../share/tessaly-clock beside it. Holding
// none, the executable's folder is kept, and a sound's error names it.
// Relative to the executable, never a path fixed at build time, so an
// installed tree may be moved or extracted anywhere.
QString soundFolder(const QString& executablePath,
                    const std::function<bool(const QString& file)>& isFile);
