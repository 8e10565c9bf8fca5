// The real program started where it cannot show its window as it should: what it tells the player.
#include "tests/support/game/test_names.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto Patience = 30s;
constexpr auto GoingOn = 2s;
const QString NoDisplay = QStringLiteral("No display: start the game from a desktop session.");
const QString NotInstalled = QStringLiteral("is not installed");
const QString NoJapaneseFont =
    QStringLiteral("No Japanese font: the window's texts cannot be drawn; install the Debian "
                   "package fonts-ipafont-gothic.");

struct Outcome {
    QString stderrText;
    bool exitedByItself = false;
    int exitCode = -1;
};

class TheProgram : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }

    // What a desktop session would have set is taken away; the case sets its own.
    QProcessEnvironment environment(const std::vector<std::pair<QString, QString>>& set) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "FONTCONFIG_FILE",
                                 "XDG_SESSION_TYPE", "QT_PLUGIN_PATH"}) {
            env.remove(QLatin1String(name));
        }
        // A private runtime directory, so that no compositor of this machine is found.
        const QString runtime = scratch.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        for (const auto& [name, value] : set) {
            env.insert(name, value);
        }
        return env;
    }

    // Starts the program and waits until it has ended, or has said `awaited` on
    // standard error; a program still running then is ended by the test.
    Outcome run(const QString& program, const QProcessEnvironment& env, const QString& awaited = {},
                const QStringList& arguments = {}) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setReadChannel(QProcess::StandardError);
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted()) << program.toStdString();
        Outcome outcome;
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (process.state() == QProcess::Running &&
               std::chrono::steady_clock::now() < deadline &&
               (awaited.isEmpty() || !outcome.stderrText.contains(awaited))) {
            process.waitForReadyRead(100);
            outcome.stderrText += QString::fromUtf8(process.readAllStandardError());
        }
        // Having said it, the program is given a moment to show that it goes on.
        if (!awaited.isEmpty()) {
            process.waitForFinished(std::chrono::milliseconds(GoingOn).count());
        }
        if (process.state() == QProcess::Running) {
            process.kill();
            process.waitForFinished();
        } else {
            outcome.exitedByItself = process.exitStatus() == QProcess::NormalExit;
            outcome.exitCode = process.exitCode();
        }
        outcome.stderrText += QString::fromUtf8(process.readAllStandardError());
        return outcome;
    }

    QTemporaryDir scratch;
};

struct PlatformCase {
    const char* name;
    std::vector<std::pair<QString, QString>> environment;
    QString says;
    QString neverSays;
    friend void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }
};

class WithoutAPlatform : public TheProgram, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(WithoutAPlatform, SaysWhyAndStopsWithoutCrashing) {
    const Outcome outcome =
        run(QStringLiteral(YORUBENA_PROGRAM), environment(GetParam().environment));
    EXPECT_TRUE(outcome.exitedByItself) << "it crashed or hung:\n"
                                        << outcome.stderrText.toStdString();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.stderrText.contains(GetParam().says)) << outcome.stderrText.toStdString();
    EXPECT_FALSE(outcome.stderrText.contains(GetParam().neverSays))
        << outcome.stderrText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WithoutAPlatform,
    ::testing::Values(
        PlatformCase{"a_platform_qt_has_no_plugin_for",
                     {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus")}},
                     QStringLiteral("The Qt platform plugin \"bogus\" is not installed."),
                     NoDisplay},
        PlatformCase{"x11_with_no_server_at_the_display",
                     {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                      {QStringLiteral("DISPLAY"), QStringLiteral(":99")}},
                     NoDisplay,
                     NotInstalled},
        PlatformCase{"wayland_with_no_compositor_at_the_socket",
                     {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
                      {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("no-compositor-here")}},
                     NoDisplay,
                     NotInstalled},
        PlatformCase{"a_missing_plugin_before_one_that_finds_no_display",
                     {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("bogus;xcb")},
                      {QStringLiteral("DISPLAY"), QStringLiteral(":99")}},
                     QStringLiteral("The Qt platform plugin \"bogus\" is not installed.\n") +
                         QStringLiteral("画面がありません"),
                     QStringLiteral("xcb\" is not installed")}),
    support::ByName);

// Under limits of the address space from too little to load the program's libraries to enough
// to load Qt's X11 plugin, with no X server there: the program says there is no display only
// where the plugin loaded and found none, never where the plugin itself could not be loaded.
// Some limit in the range is one where it cannot, whatever the size of this build.
TEST_F(TheProgram, ShortOfMemorySaysNoDisplayOnlyWhereTheDisplayIsMissing) {
#ifdef YORUBENA_SANITIZED
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    const QProcessEnvironment env =
        environment({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
                     {QStringLiteral("DISPLAY"), QStringLiteral(":99")}});
    const QString notLoaded = QStringLiteral("Could not load the Qt platform plugin \"xcb\"");
    const QString notConnected = QStringLiteral("could not connect to display");
    int pluginNotLoaded = 0;
    for (int megabytes = 40; megabytes <= 240; megabytes += 4) {
        const Outcome outcome =
            run(QStringLiteral("bash"), env, {},
                {QStringLiteral("-c"),
                 QStringLiteral("ulimit -v %1 && exec \"$0\"").arg(megabytes * 1000),
                 QStringLiteral(YORUBENA_PROGRAM)});
        const bool connected = outcome.stderrText.contains(notConnected);
        if (outcome.stderrText.contains(notLoaded) && !connected) {
            ++pluginNotLoaded;
        }
        EXPECT_TRUE(!outcome.stderrText.contains(NoDisplay) || connected)
            << "under " << megabytes << " MB:\n"
            << outcome.stderrText.toStdString();
    }
    EXPECT_GT(pluginNotLoaded, 0) << "no limit tried left the plugin unloaded";
}

TEST_F(TheProgram, WithoutQtsWaylandPluginNamesThePackageThatHasIt) {
    // A copy of the program beside a qt.conf that points Qt at this Qt's platform
    // plugins less the Wayland ones: a machine without qt6-wayland.
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    const QString hidden = scratch.filePath(QStringLiteral("plugins/platforms"));
    ASSERT_TRUE(QDir().mkpath(hidden));
    for (const QString& plugin : platforms.entryList(QDir::Files)) {
        if (!plugin.contains(QLatin1String("wayland"))) {
            ASSERT_TRUE(
                QFile::link(platforms.filePath(plugin), hidden + QLatin1Char('/') + plugin));
        }
    }
    const QString program = scratch.filePath(QStringLiteral("yorubena"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YORUBENA_PROGRAM), program));
    QFile conf(scratch.filePath(QStringLiteral("qt.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write("[Paths]\nPlugins = plugins\n");
    conf.close();

    const Outcome outcome =
        run(program, environment({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")}}));
    EXPECT_TRUE(outcome.exitedByItself) << outcome.stderrText.toStdString();
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_TRUE(outcome.stderrText.contains(
        QStringLiteral("The Qt platform plugin \"wayland\" is not installed: install the Debian "
                       "package qt6-wayland.")))
        << outcome.stderrText.toStdString();
    EXPECT_FALSE(outcome.stderrText.contains(NoDisplay)) << outcome.stderrText.toStdString();
}

TEST_F(TheProgram, WithOnlyALatinFontSaysWhichPackageToInstallAndGoesOn) {
    // Where fonts-dejavu-core puts its faces: fonts that every Qt machine has, none Japanese.
    const QString latinFaces = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    ASSERT_TRUE(QDir(latinFaces).exists()) << "fonts-dejavu-core is not installed";
    QFile conf(scratch.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n"
                              "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                              "<fontconfig>\n  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                              "</fontconfig>\n")
                   .arg(latinFaces, scratch.filePath(QStringLiteral("font-cache")))
                   .toUtf8());
    conf.close();

    const Outcome outcome =
        run(QStringLiteral(YORUBENA_PROGRAM),
            environment({{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
                         {QStringLiteral("FONTCONFIG_FILE"), conf.fileName()}}),
            NoJapaneseFont);
    EXPECT_TRUE(outcome.stderrText.contains(NoJapaneseFont + QLatin1Char('\n')))
        << outcome.stderrText.toStdString();
    EXPECT_FALSE(outcome.exitedByItself) << "the game goes on: the window is still usable";
}

} // namespace
