// A minimal program around SingleInstance, started as a real process by
// single_instance_test. It reports on stdout what it became:
//   "primary"   then one "activated" per activation request; it runs until
//               killed, or exits 0 after the number of activations given as
//               its optional argument;
//   "secondary" after asking the running instance to show itself; exits 0;
//   nothing on stdout, the reason on stderr and exit 1 when the lock cannot
//   be made.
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
    if (!instance.becomeOnlyInstance()) {
        // As the program does: a lock that cannot be made is said and fails.
        if (!instance.failure().isEmpty()) {
            std::fprintf(stderr, "cannot start: %s\n", qPrintable(instance.failure()));
            return 1;
        }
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
