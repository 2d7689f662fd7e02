#pragma once

// The few libxcb calls the X11 pieces make. Qt's X11 platform plugin brings
// libxcb into the process; the program does not link it itself, so the
// calls are looked up at run time.

#include <xcb/xcb.h>

class Xcb {
public:
    // Null when the library cannot be had.
    static const Xcb* get();

    decltype(&xcb_intern_atom) internAtom = nullptr;
    decltype(&xcb_intern_atom_reply) internAtomReply = nullptr;
    decltype(&xcb_get_property) getProperty = nullptr;
    decltype(&xcb_get_property_reply) getPropertyReply = nullptr;
    decltype(&xcb_get_property_value) getPropertyValue = nullptr;
    decltype(&xcb_get_property_value_length) getPropertyValueLength = nullptr;
    decltype(&xcb_change_property) changeProperty = nullptr;
    decltype(&xcb_send_event) sendEvent = nullptr;
    decltype(&xcb_flush) flush = nullptr;
    decltype(&xcb_get_setup) getSetup = nullptr;
    decltype(&xcb_setup_roots_iterator) setupRootsIterator = nullptr;

private:
    Xcb();
    bool m_complete = false;
};
