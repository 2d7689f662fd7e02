// A minimal program around SingleInstance, started as a real process by
// single_instance_test. It reports on stdout what it became:
//   "primary"   then one "activated" per activation request; it runs until
//               killed, or exits 0 after the number of activations given as
//               its optional argument;
//   "secondary" after asking the running instance to show itself; exits 0;
//   "unguarded", the reason on stderr, when no lock can be made; it then
//   runs until killed.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void say(const char* line) {
    // The test reads these lines while we run, so each must leave at once.
    std::puts(line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int limit = args.size() > 1 ? args.at(1).toInt() : 0;

    SingleInstance instance;
    switch (instance.claim()) {
    case SingleInstance::Role::Only:
        break;
    case SingleInstance::Role::Unguarded:
        // As the program does: said, and it runs all the same.
        std::fprintf(stderr, "runs without its single-instance guard: %s\n",
                     qPrintable(instance.failure()));
        say("unguarded");
        return QCoreApplication::exec();
    case SingleInstance::Role::Second:
        instance.activateRunningInstance();
        say("secondary");
        return 0;
    }

    int activations = 0;
    QObject::connect(&instance, &SingleInstance::activationRequested, &app, [&] {
        say("activated");
        if (++activations == limit) {
            QCoreApplication::exit(0);
        }
    });
    say("primary");
    return QCoreApplication::exec();
}
