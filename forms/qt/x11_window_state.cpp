#include "x11_window_state.h"

#include "x11_connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace forms::qt {

namespace {

struct Atoms {
    xcb_atom_t netSupported, netWmState, skipTaskbar, skipPager, requestFrameExtents, frameExtents;
};

// Interned once, all in one round trip to the server.
const Atoms& atoms(xcb_connection_t* connection)
{
    static const Atoms interned = [connection] {
        constexpr std::array<std::string_view, 6> names = {
            "_NET_SUPPORTED", "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
            "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};
        std::array<xcb_intern_atom_cookie_t, names.size()> cookies{};
        for (std::size_t i = 0; i < names.size(); ++i)
            cookies[i] = xcb_intern_atom(connection, 0, uint16_t(names[i].size()), names[i].data());
        std::array<xcb_atom_t, names.size()> values{};
        for (std::size_t i = 0; i < names.size(); ++i) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
            values[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(reply);
        }
        return Atoms{values[0], values[1], values[2], values[3], values[4], values[5]};
    }();
    return interned;
}

xcb_get_property_cookie_t askProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    return xcb_get_property(connection, 0, window, name, type, 0, 1024);
}

// The values of a property of 32-bit items, empty where it is not set.
std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_get_property_cookie_t cookie, xcb_atom_t type)
{
    std::vector<std::uint32_t> values;
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->type == type && reply->format == 32) {
            const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    return values;
}

std::vector<std::uint32_t> property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                                      xcb_atom_t type)
{
    return property32(connection, askProperty(connection, window, name, type), type);
}

xcb_window_t rootOf(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Questions about a window sent ahead of need and not yet read: of its
// states, or of whether the window manager can tell its frame extents.
struct Asked {
    xcb_window_t window;
    xcb_atom_t about;
    xcb_get_property_cookie_t cookie;
};

std::vector<Asked>& askedQuestions()
{
    static std::vector<Asked> asked;
    return asked;
}

void ask(xcb_window_t window, xcb_atom_t about, xcb_get_property_cookie_t cookie)
{
    askedQuestions().push_back({window, about, cookie});
}

// The question asked ahead about a window, taken from those waiting.
std::optional<xcb_get_property_cookie_t> takeAsked(xcb_window_t window, xcb_atom_t about)
{
    auto& asked = askedQuestions();
    const auto found = std::ranges::find_if(asked, [&](const Asked& a) { return a.window == window && a.about == about; });
    if (found == asked.end())
        return std::nullopt;
    const xcb_get_property_cookie_t cookie = found->cookie;
    asked.erase(found);
    return cookie;
}

} // namespace

// Nothing sets the states of a window that has never been shown, so the
// states read while it is made still stand when it is first shown.
void askWindowStates(QWidget& window)
{
    if (xcb_connection_t* connection = x11Connection()) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        ask(id, atoms(connection).netWmState, askProperty(connection, id, atoms(connection).netWmState, XCB_ATOM_ATOM));
    }
}

// Set on the window before it is mapped, where the window manager reads it;
// Qt keeps the states it finds there when it adds its own.
void skipTaskbar(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const Atoms& atom = atoms(connection);
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto asked = takeAsked(id, atom.netWmState);
    std::vector<xcb_atom_t> states = asked ? property32(connection, *asked, XCB_ATOM_ATOM)
                                           : property32(connection, id, atom.netWmState, XCB_ATOM_ATOM);
    for (xcb_atom_t state : {atom.skipTaskbar, atom.skipPager})
        if (std::find(states.begin(), states.end(), state) == states.end())
            states.push_back(state);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom.netWmState, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_flush(connection);
}

// The window manager answers by setting the extents on the still unmapped
// window. One that cannot answer ignores the question; whether it can is
// asked at the same time, and read with the answer, so that nothing here
// waits for the server.
void askFrameExtents(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto supported = askProperty(connection, rootOf(connection), atoms(connection).netSupported, XCB_ATOM_ATOM);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = atoms(connection).requestFrameExtents;
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    ask(id, atoms(connection).netSupported, supported);
}

std::optional<QMargins> frameExtents(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto supported = takeAsked(id, atoms(connection).netSupported);
    if (!supported)
        return std::nullopt;
    const auto hints = property32(connection, *supported, XCB_ATOM_ATOM);
    if (std::ranges::find(hints, atoms(connection).requestFrameExtents) == hints.end())
        return std::nullopt;

    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 100ms;
    do {
        const auto values = property32(connection, id, atoms(connection).frameExtents, XCB_ATOM_CARDINAL);
        if (values.size() == 4) // left, right, top, bottom
            return QMargins(int(values[0]), int(values[2]), int(values[1]), int(values[3]));
        std::this_thread::sleep_for(200us);
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

void forgetQuestions(QWidget& window)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    std::erase_if(askedQuestions(), [&](const Asked& asked) {
        if (asked.window != id)
            return false;
        xcb_discard_reply(connection, asked.cookie.sequence);
        return true;
    });
}

} // namespace forms::qt
