// Watches the display for what a user sees of a starting program: prints a
// line when a top-level window is mapped and another when its content is
// first drawn, each with the CLOCK_MONOTONIC time in seconds (the clock of
// Python's time.monotonic), for bench/measure.py:
//   map WINDOW SECONDS
//   paint WINDOW SECONDS
// A line "release" on its standard input makes it release the first mouse
// button, as a user ending a click, and print when it did so:
//   release 0 SECONDS
// WINDOW is the application's own window (inside the window manager's frame).
// A window counts as drawn once its most common colour is not the black of
// the bare screen and covers a fifth of it, and some pixels are dark, as text
// is: a window that is mapped but not painted yet shows the screen's black.
// Drawing anywhere on the screen is reported by one XDamage object on the root
// window; when a drawing touches a window still waiting for its first paint,
// its pixels are read back, and the paint's time is the X server's time of
// that drawing, so that this watcher's own delays do not count. The time of a
// map is when this watcher hears of it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <sys/select.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace {

double now()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

// The X server stamps events with the milliseconds of the same clock, cut to
// 32 bits.
double serverSeconds(Time stamp)
{
    const auto nowMs = static_cast<std::uint64_t>(now() * 1000);
    const std::uint32_t ago = static_cast<std::uint32_t>(nowMs) - static_cast<std::uint32_t>(stamp);
    return (nowMs - ago) / 1000.0;
}

struct Waiting
{
    Window window;
    XRectangle area;  // on the screen
    Time drawnAt = 0; // the first drawing on it since it was last looked at
};

// The window that holds WM_STATE at or below this one: the client's own.
Window clientOf(Display *display, Window window, Atom wmState, int depth = 0)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, wmState, 0, 0, False, AnyPropertyType, &type, &format, &items, &after,
                           &data)
            == Success
        && data)
        XFree(data);
    if (type != None)
        return window;
    if (depth > 3)
        return None;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = clientOf(display, children[i], wmState, depth + 1);
    if (children)
        XFree(children);
    return found;
}

bool isDark(unsigned long pixel)
{
    const unsigned r = (pixel >> 16) & 0xff, g = (pixel >> 8) & 0xff, b = pixel & 0xff;
    return r + g + b < 200;
}

enum class State { Waiting, Drawn, Gone };

State look(Display *display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return State::Gone;
    if (attributes.map_state != IsViewable)
        return State::Waiting;
    XImage *image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return State::Waiting;
    std::unordered_map<unsigned long, int> counts;
    counts.reserve(256);
    int dark = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel =
                (image->bits_per_pixel == 32
                     ? reinterpret_cast<const std::uint32_t *>(image->data + y * image->bytes_per_line)[x]
                     : XGetPixel(image, x, y))
                & 0xffffff;
            ++counts[pixel];
            dark += isDark(pixel);
        }
    }
    const int total = image->width * image->height;
    XDestroyImage(image);
    unsigned long common = 0;
    int most = 0;
    for (const auto &[pixel, count] : counts)
        if (count > most)
            most = count, common = pixel;
    return !isDark(common) && most * 5 >= total && dark >= 20 ? State::Drawn : State::Waiting;
}

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // windows come and go while they are looked at
}

} // namespace

int main()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "paint_watch: no display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "paint_watch: the display has no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const Window root = DefaultRootWindow(display);
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    std::vector<Waiting> waiting;              // mapped, not drawn yet
    bool commands = true;                      // standard input is open
    std::unordered_map<Window, Window> frames; // the window manager's frame -> the client inside
    std::printf("ready 0 %.6f\n", now());

    for (;;) {
        if (!XPending(display)) {
            fd_set ready;
            FD_ZERO(&ready);
            FD_SET(ConnectionNumber(display), &ready);
            if (commands)
                FD_SET(STDIN_FILENO, &ready);
            select(ConnectionNumber(display) + 1, &ready, nullptr, nullptr, nullptr);
            char line[64];
            if (commands && FD_ISSET(STDIN_FILENO, &ready) && !fgets(line, sizeof line, stdin)) {
                commands = false; // watching goes on without them
            } else if (commands && FD_ISSET(STDIN_FILENO, &ready)) {
                const double at = now();
                XTestFakeButtonEvent(display, 1, False, CurrentTime);
                XFlush(display);
                std::printf("release 0 %.6f\n", at);
            }
            if (!XPending(display))
                continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const double at = now();
        if (event.type == ReparentNotify && event.xreparent.event == root) {
            frames[event.xreparent.parent] = event.xreparent.window;
        } else if (event.type == MapNotify && event.xmap.event == root) {
            const auto frame = frames.find(event.xmap.window);
            const Window client = frame != frames.end() ? frame->second : clientOf(display, event.xmap.window, wmState);
            XWindowAttributes attributes;
            Window child;
            int x = 0, y = 0;
            if (client == None || !XGetWindowAttributes(display, client, &attributes)
                || !XTranslateCoordinates(display, client, root, 0, 0, &x, &y, &child))
                continue;
            std::printf("map %lu %.6f\n", client, at);
            waiting.push_back({client, {short(x), short(y), ushort(attributes.width), ushort(attributes.height)}});
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto &drawn = reinterpret_cast<const XDamageNotifyEvent &>(event);
            for (Waiting &w : waiting) {
                if (!w.drawnAt && drawn.area.x < w.area.x + w.area.width && w.area.x < drawn.area.x + drawn.area.width
                    && drawn.area.y < w.area.y + w.area.height && w.area.y < drawn.area.y + drawn.area.height)
                    w.drawnAt = drawn.timestamp;
            }
        }
        if (XPending(display))
            continue; // look at the pixels once the queue is empty
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (!it->drawnAt) {
                ++it;
                continue;
            }
            const State state = look(display, it->window);
            if (state == State::Drawn)
                std::printf("paint %lu %.6f\n", it->window, serverSeconds(it->drawnAt));
            it->drawnAt = 0;
            it = state == State::Waiting ? it + 1 : waiting.erase(it);
        }
    }
}
