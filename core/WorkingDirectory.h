#pragma once

#include <QString>

// The folder of an executable's full path, as a working directory: the path
// up to its last separator, or the root itself (separator kept) for a file
// in a root folder ("/bells" gives "/", "D:\bells.exe" gives "D:\").
QString programFolder(const QString& executablePath);
