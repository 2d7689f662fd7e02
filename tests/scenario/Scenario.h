#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

// One checked script line: its verb, its words and the text that runs to
// the end of the line where the command takes one.
struct ScriptLine {
    int number = 0;
    QString verb;
    QStringList words;
    QString text;
    qint64 ms = 0; // a SECONDS value or a time, in milliseconds
};

struct Script {
    std::vector<ScriptLine> lines;
    QString error; // "line N: why" when the script is malformed
};

Script parseScript(const QString& source);

// Runs a checked script on the real main window over stand-ins for the
// outside world and prints the trace.
void runScript(const Script& script, QTextStream& out);
