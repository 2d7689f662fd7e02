#include "resources/AppIcon.h"

#include <QtGlobal>

// Outside any namespace, as the resource macro requires.
void registerAppIconResource() {
    Q_INIT_RESOURCE(resources);
}
