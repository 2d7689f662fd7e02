/*
 * Opens libxcb by name and looks up each call into the one static Xcb. get hands it out only when
 * every lookup succeeded.
 */
#include "platform/XcbLibrary.h"

#include <QLibrary>

namespace {

template <typename Function> bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

} // namespace

const Xcb* Xcb::get() {
    static const Xcb xcb;
    // The && chain stops at the first missing name and leaves the later pointers null, so a
    // partial table is never handed out.
    return xcb.m_complete ? &xcb : nullptr;
}

Xcb::Xcb() {
    // The 1 asks for the library's major version 1 file name, libxcb.so.1 on Linux.
    QLibrary library(QStringLiteral("xcb"), 1);
    m_complete = resolve(library, "xcb_intern_atom", internAtom) &&
                 resolve(library, "xcb_intern_atom_reply", internAtomReply) &&
                 resolve(library, "xcb_get_property", getProperty) &&
                 resolve(library, "xcb_get_property_reply", getPropertyReply) &&
                 resolve(library, "xcb_get_property_value", getPropertyValue) &&
                 resolve(library, "xcb_get_property_value_length", getPropertyValueLength) &&
                 resolve(library, "xcb_change_property", changeProperty) &&
                 resolve(library, "xcb_send_event", sendEvent) &&
                 resolve(library, "xcb_flush", flush) &&
                 resolve(library, "xcb_get_setup", getSetup) &&
                 resolve(library, "xcb_setup_roots_iterator", setupRootsIterator);
}
