// Reading the root window's accessibility bus address with xcb.
#include "window/platform/root_window_bus.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace window {

namespace {

// The X connection and screen number are settled once, when the reader is made; the returned
// closure asks the server anew at each call and blocks for its two replies. xcb allocates those
// replies with malloc, so ReplyPtr frees them on every return. A missing atom, screen or property
// comes out as an empty string.
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// As much of the address as the bridge reads, in 32-bit units.
constexpr std::uint32_t LongestAddress = 128;

std::string rootWindowBus(xcb_connection_t* connection, int screenNumber) {
    constexpr std::string_view Name = "AT_SPI_BUS";
    // The 1 asks for an existing atom only: a name nobody has interned gives XCB_ATOM_NONE and is
    // not created.
    const ReplyPtr<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, Name.size(), Name.data()),
                              nullptr),
        &std::free);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screen 1 takes one step; a number past the last screen leaves rem at 0, where data must not
    // be read.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (!atom || atom->atom == XCB_ATOM_NONE || screens.rem == 0) {
        return {};
    }
    const ReplyPtr<xcb_get_property_reply_t> property(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, screens.data->root, atom->atom,
                                                XCB_ATOM_STRING, 0, LongestAddress),
                               nullptr),
        &std::free);
    if (!property) {
        return {};
    }
    // The value has no terminating zero, hence the explicit length, which is 0 for an absent
    // property.
    return {static_cast<const char*>(xcb_get_property_value(property.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(property.get()))};
}

} // namespace

std::function<std::string()> rootWindowBusReader() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The bridge reads the root window of the screen the display names.
    char* host = nullptr;
    int display = 0;
    int screenNumber = 0;
    // A null name makes xcb read DISPLAY: ":0.1" gives screen 1.
    const bool parsed = xcb_parse_display(nullptr, &host, &display, &screenNumber) != 0;
    std::free(host);
    if (x11 == nullptr || !parsed) {
        return [] { return std::string(); };
    }
    return [connection = x11->connection(), screenNumber] {
        return rootWindowBus(connection, screenNumber);
    };
}

} // namespace window
