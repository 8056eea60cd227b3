/*
 * Finds and activates another process's top-level X11 window through a display connection of its
 * own, opened with XOpenDisplay and closed before returning. ActivateWindowOfProcess polls: each
 * round checks again for a window manager, lists the top-level windows to match, compares each
 * one's _NET_WM_PID with the pid, and activates the first match, by a _NET_ACTIVE_WINDOW client
 * message or by raising and focusing directly. A silent error handler stays installed for the
 * whole loop and is put back only after a final XSync, so errors from windows that vanish mid-scan
 * do not stop the search.
 */
#include "windowactivation.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <optional>
#include <vector>

// Xlib's macros (None, Bool, Status...) clash with Qt's names, so it comes last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

// A window may vanish between being listed and being asked about; that is no reason to stop.
int IgnoreXErrors(Display *, XErrorEvent *)
{
    // Xlib ignores the handler's return value; what matters is not exiting, so a BadWindow from a
    // vanished window lets the scan go on.
    return 0;
}

// The items of a 32-bit list property (Xlib hands them over as longs); empty when it is missing.
std::vector<unsigned long> ListProperty(Display *display, Window window, const char *name,
                                        Atom type)
{
    Atom actualType = 0;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    // Reads up to 65536 items from offset 0 without deleting the property; any items beyond that
    // are not read.
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1L << 16, False,
                           type, &actualType, &actualFormat, &count, &remaining,
                           &data) == Success &&
        data) {
        // Format-32 items arrive as longs even where long is 64 bits, so the buffer is copied as
        // unsigned longs; a property of another type or format yields an empty list.
        if (actualType == type && actualFormat == 32) {
            const auto *values = reinterpret_cast<const unsigned long *>(data);
            items.assign(values, values + count);
        }
        // The buffer belongs to Xlib and is freed whether or not its items were used.
        XFree(data);
    }
    return items;
}

bool HasWindowManager(Display *display, Window root)
{
    // Only the presence of the root property is checked; the window it names is not looked at.
    return !ListProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
}

// The top-level windows: the window manager's client list, or without one the root's children.
std::vector<unsigned long> TopLevelWindows(Display *display, Window root, bool managed)
{
    if (managed)
        return ListProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW);
    Window rootReturn = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    std::vector<unsigned long> windows;
    // XQueryTree gives zero on failure, and `children` may be null when the root has no children,
    // so both are checked before copying.
    if (XQueryTree(display, root, &rootReturn, &parent, &children, &count) && children) {
        windows.assign(children, children + count);
        XFree(children);
    }
    return windows;
}

std::optional<Window> FindWindowOfProcess(Display *display, Window root, bool managed, qint64 pid)
{
    // Windows are tried in list order, so when a process owns several, the first whose _NET_WM_PID
    // matches is chosen.
    for (const unsigned long window : TopLevelWindows(display, root, managed)) {
        const std::vector<unsigned long> owner =
            ListProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
        // Only the first item of the property counts; a window without the property is skipped.
        if (!owner.empty() && static_cast<qint64>(owner.front()) == pid)
            return window;
    }
    return std::nullopt;
}

void Activate(Display *display, Window root, bool managed, Window window)
{
    // With no manager to handle an activation message, the window is raised and focused here;
    // RevertToParent hands focus to its parent if it stops being viewable.
    if (!managed) {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        return;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // the request comes from a pager, that is from the user
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with both substructure masks, which is where a window manager listens for
    // such client requests.
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void WaitKeepingWindowsPainted(std::chrono::milliseconds interval)
{
    QEventLoop loop;
    // The timer is parented to the loop, so it goes away with the loop.
    QTimer::singleShot(interval, &loop, &QEventLoop::quit);
    // A nested loop keeps Qt painting and handling non-input events during the wait, while user
    // input is held back until the search ends.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool ActivateWindowOfProcess(qint64 pid, std::chrono::milliseconds timeout)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    // Xlib keeps one handler per process, so the previous one is saved and restored before
    // returning.
    const auto previousHandler = XSetErrorHandler(IgnoreXErrors);
    const Window root = DefaultRootWindow(display);
    // Started once, so the timeout covers the whole search rather than each round.
    const QDeadlineTimer deadline(timeout);
    bool activated = false;
    while (true) {
        // Checked again each round, since a window manager may start while the search waits.
        const bool managed = HasWindowManager(display, root);
        if (const std::optional<Window> window = FindWindowOfProcess(display, root, managed, pid)) {
            Activate(display, root, managed, *window);
            activated = true;
            break;
        }
        // Checked only after a search, so even a zero timeout gets one look.
        if (deadline.hasExpired())
            break;
        WaitKeepingWindowsPainted(std::chrono::milliseconds(50));
    }
    // Flushes the activation request and collects any errors it causes while the silent handler is
    // still installed.
    XSync(display, False);
    XSetErrorHandler(previousHandler);
    XCloseDisplay(display);
    return activated;
}

} // namespace platform
