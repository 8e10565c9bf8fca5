// The real program's window on an X screen of the test's own, as the window manager reads it: the
// bird in its _NET_WM_ICON at each size the icon is given, pixel for pixel the package's renders.
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int PatienceMs = 30'000;

// The sizes a window manager picks from: the title bar's and the task bar's small ones, a
// switcher's larger ones.
constexpr std::array IconSizes{16, 24, 32, 48, 64};

QString packageRender(int size) {
    return QStringLiteral(YORUBENA_ICONS "/hicolor/%1x%1/apps/" YORUBENA_APP_ID ".png").arg(size);
}

using Connection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit items of a window's property; none where it has not the property.
std::optional<std::vector<uint32_t>> cardinals(xcb_connection_t* x, xcb_window_t window,
                                               xcb_atom_t property) {
    constexpr uint32_t Longest = 1U << 20U; // in 32-bit items: more than any icon here
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            x, xcb_get_property(x, 0, window, property, XCB_ATOM_CARDINAL, 0, Longest), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_CARDINAL) {
        return std::nullopt;
    }
    const auto* items = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return std::vector<uint32_t>(items, items + xcb_get_property_value_length(reply.get()) / 4);
}

// The top-level window of the process `pid` that is on the screen, once it is.
std::optional<xcb_window_t> viewableWindowOf(xcb_connection_t* x, uint32_t pid) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t pidAtom = atom(x, "_NET_WM_PID");
    const Owned<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr), &std::free);
    if (!tree) {
        return std::nullopt;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const auto owner = cardinals(x, children[i], pidAtom);
        if (!owner || owner->empty() || owner->front() != pid) {
            continue;
        }
        const Owned<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, children[i]), nullptr),
            &std::free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
            return children[i];
        }
    }
    return std::nullopt;
}

// _NET_WM_ICON: for each picture its width, its height, then its pixels in rows, each pixel
// one item of non-premultiplied ARGB. Keyed by width; a malformed list fails the test.
std::map<int, QImage> iconPictures(const std::vector<uint32_t>& items) {
    std::map<int, QImage> pictures;
    size_t at = 0;
    while (at + 2 <= items.size()) {
        const auto width = static_cast<int>(items[at]);
        const auto height = static_cast<int>(items[at + 1]);
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        at += 2;
        if (width <= 0 || height <= 0 || at + pixels > items.size()) {
            ADD_FAILURE() << "a picture of " << width << "x" << height << " overruns the icon";
            return pictures;
        }
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int xx = 0; xx < width; ++xx) {
                row[xx] = items[at + static_cast<size_t>(y * width + xx)];
            }
        }
        at += pixels;
        EXPECT_EQ(width, height) << "a picture of " << width << "x" << height;
        EXPECT_FALSE(pictures.contains(width)) << "two pictures of " << width << " pixels";
        pictures.emplace(width, picture);
    }
    EXPECT_EQ(at, items.size()) << "items left over after the last picture";
    return pictures;
}

// Where a pixel differs beyond a step of rounding, compared premultiplied: Qt carries the
// icon premultiplied on its way to the X server, which loses the colour of a pixel that is
// all but transparent, and only that.
std::optional<QPoint> firstDifference(const QImage& shown, const QImage& render) {
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = render.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qAlpha(p) - qAlpha(q)) > 1 || std::abs(qRed(p) - qRed(q)) > 1 ||
                std::abs(qGreen(p) - qGreen(q)) > 1 || std::abs(qBlue(p) - qBlue(q)) > 1) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// The image-format plugins mapped into the process `pid`: reading the renders as the PNGs
// they are opens none, where guessing their format would open every one installed.
std::string imageFormatPluginsOf(qint64 pid) {
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return "(its maps cannot be read)";
    }
    std::string found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const std::string path = line.mid(line.indexOf('/')).toStdString() + "\n";
        if (line.contains("/imageformats/") && found.find(path) == std::string::npos) {
            found += path;
        }
    }
    return found;
}

TEST(TheWindowOnX11, CarriesTheBirdAtEachSizeOfItsIconForTheWindowManager) {
    const Connection x(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(x.get()), 0) << "no X screen to start the program on";

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A runtime folder of the test's own, where Qt would otherwise make one in /tmp.
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    // No session bus: the machine's is none of the test's business.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/dev/null"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(YORUBENA_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());

    std::optional<xcb_window_t> window;
    QElapsedTimer clock;
    clock.start();
    while (!window && program.state() == QProcess::Running && clock.elapsed() < PatienceMs) {
        window = viewableWindowOf(x.get(), static_cast<uint32_t>(program.processId()));
        if (!window) {
            program.waitForFinished(50);
        }
    }
    const auto icon =
        window ? cardinals(x.get(), *window, atom(x.get(), "_NET_WM_ICON")) : std::nullopt;
    const std::string plugins = window ? imageFormatPluginsOf(program.processId()) : "";
    program.kill();
    program.waitForFinished();
    ASSERT_TRUE(window) << "no window on the screen; standard error:\n"
                        << program.readAllStandardError().toStdString();
    ASSERT_TRUE(icon) << "the window carries no _NET_WM_ICON";
    EXPECT_EQ(plugins, "") << "image-format plugins opened for the icon";

    const std::map<int, QImage> pictures = iconPictures(*icon);
    std::vector<int> sizes;
    for (const auto& [size, picture] : pictures) {
        sizes.push_back(size);
    }
    EXPECT_EQ(sizes, std::vector<int>(IconSizes.begin(), IconSizes.end()));
    for (const int size : IconSizes) {
        const QImage render(packageRender(size));
        ASSERT_EQ(render.size(), QSize(size, size)) << packageRender(size).toStdString();
        if (const auto shown = pictures.find(size); shown != pictures.end()) {
            const std::optional<QPoint> differs = firstDifference(shown->second, render);
            EXPECT_FALSE(differs) << "the " << size << "-pixel picture differs from the render at ("
                                  << differs->x() << ", " << differs->y() << ")";
        }
    }
}

} // namespace
