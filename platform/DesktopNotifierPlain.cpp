/*
 * Hands out a bell notifier that drops every notice, where no notification service is used.
 */
#include "platform/DesktopNotifier.h"

namespace {

class NoNotifier : public BellNotifier {
public:
    void show(const BellNotice&) override {}
};

} // namespace

std::unique_ptr<BellNotifier> desktopNotifier() {
    return std::make_unique<NoNotifier>();
}
