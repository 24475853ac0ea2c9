#include "windowing_platform.h"

#include <dlfcn.h>
#include <wayland-client.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace ui {

namespace {

// A display server that takes the connection and then never answers (a
// stopped or hung one) would keep the program waiting before any window
// shows; each check waits this long for its answer.
constexpr std::chrono::seconds kAnswerWait(5);

std::string NoAnswer(const std::string& display) {
    return display + " takes the connection but gives no answer within " +
           std::to_string(kAnswerWait.count()) + " seconds";
}

// Runs the check on a thread of its own and returns its answer, or nothing
// when there is none within kAnswerWait. A check that never returns is left
// waiting in its read; the program ends soon after.
template <class Answer>
std::optional<Answer> AnswerInTime(std::function<Answer()> check) {
    auto answer = std::make_shared<std::promise<Answer>>();
    std::future<Answer> future = answer->get_future();
    std::thread([answer, check = std::move(check)] { answer->set_value(check()); }).detach();
    if (future.wait_for(kAnswerWait) != std::future_status::ready) return std::nullopt;
    return future.get();
}

// The platforms Qt tries when none is named: an X display where DISPLAY is
// set, Wayland first in a Wayland session, and X as the built-in default.
QList<QByteArray> DefaultPlatforms() {
    QList<QByteArray> order;
    if (qEnvironmentVariableIsSet("DISPLAY")) order << "xcb";
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland") {
        order.prepend("wayland");
    }
    if (!order.contains("xcb")) order << "xcb";
    return order;
}

QList<QByteArray> CandidatePlatforms() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) return DefaultPlatforms();
    QList<QByteArray> order;
    for (const QByteArray& entry : chosen.split(';')) {
        if (!entry.isEmpty()) order << entry;
    }
    return order;
}

QStringList PluginFolders() {
    QStringList folders;
    const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!own.isEmpty()) folders << own;
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

bool NamesPlatform(const QPluginLoader& plugin, const QString& name) {
    const QJsonArray keys = plugin.metaData()
                                .value(QStringLiteral("MetaData"))
                                .toObject()
                                .value(QStringLiteral("Keys"))
                                .toArray();
    for (const QJsonValue& key : keys) {
        if (key.toString().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Why the plugin of the named platform cannot be loaded, or empty text.
std::string PluginProblem(const QString& name) {
    for (const QString& folder : PluginFolders()) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            QPluginLoader plugin(file.absoluteFilePath());
            if (!NamesPlatform(plugin, name)) continue;
            if (plugin.load()) return {};
            return "the Qt platform plugin \"" + name.toStdString() +
                   "\" does not load: " + plugin.errorString().toStdString();
        }
    }
    std::string problem = "no Qt platform plugin \"" + name.toStdString() + "\" is installed";
    if (name.startsWith(QStringLiteral("wayland"))) problem += " (package qt6-wayland)";
    return problem;
}

std::string XProblem() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) return "DISPLAY is not set";
    const std::optional<int> error = AnswerInTime<int>([display] {
        xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
        const int problem = xcb_connection_has_error(connection);
        xcb_disconnect(connection);
        return problem;
    });
    const std::string name = "\"" + display.toStdString() + "\"";
    if (!error) return NoAnswer("the X display " + name);
    if (*error == 0) return {};
    if (*error == XCB_CONN_CLOSED_PARSE_ERR) return "DISPLAY " + name + " is not a display name";
    return "the X display " + name + " does not answer";
}

// The library's function of that name and type, or null.
template <class Function>
Function* Symbol(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

std::string WaylandProblem() {
    // A compositor that started the program hands it its connection in
    // WAYLAND_SOCKET. The connection can be taken only once, and it is Qt's.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return {};
    const QByteArray given = qgetenv("WAYLAND_DISPLAY");
    const std::string name = "\"" + (given.isEmpty() ? "wayland-0" : given.toStdString()) + "\"";
    // A relative name is a socket in the runtime folder; without that folder
    // the library would print its own complaint.
    if (!given.startsWith('/') && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return "XDG_RUNTIME_DIR is not set, where the Wayland display " + name + " would be";
    }
    // The compositor answers a round trip, which Qt's first call waits for.
    // The client library is loaded for the question only; where it is
    // missing, so is Qt's Wayland plugin, which links it.
    const std::optional<bool> answered = AnswerInTime<bool>([] {
        void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) return false;
        const auto connect = Symbol<decltype(wl_display_connect)>(library, "wl_display_connect");
        const auto roundTrip =
            Symbol<decltype(wl_display_roundtrip)>(library, "wl_display_roundtrip");
        const auto disconnect =
            Symbol<decltype(wl_display_disconnect)>(library, "wl_display_disconnect");
        wl_display* display = connect && roundTrip && disconnect ? connect(nullptr) : nullptr;
        const bool answer = display != nullptr && roundTrip(display) >= 0;
        if (display != nullptr) disconnect(display);
        dlclose(library);
        return answer;
    });
    if (!answered) return NoAnswer("the Wayland display " + name);
    if (!*answered) return "the Wayland display " + name + " does not answer";
    return {};
}

// Why the platform cannot open the window, or empty text. Other platforms
// than X11 and Wayland (offscreen, vnc, ...) need nothing beyond their plugin.
std::string PlatformProblem(const QByteArray& entry) {
    // An entry may carry options after a colon: "vnc:size=800x600".
    const QString name = QString::fromLocal8Bit(entry.split(':').front());
    std::string problem = PluginProblem(name);
    if (!problem.empty()) return problem;
    if (name == QStringLiteral("xcb")) return XProblem();
    if (name.startsWith(QStringLiteral("wayland"))) return WaylandProblem();
    return {};
}

}  // namespace

std::string PrepareWindowingPlatform() {
    std::string problems;
    for (const QByteArray& entry : CandidatePlatforms()) {
        const std::string problem = PlatformProblem(entry);
        if (problem.empty()) {
            qputenv("QT_QPA_PLATFORM", entry);
            return {};
        }
        problems += (problems.empty() ? "" : "; ") + problem;
    }
    return problems;
}

}  // namespace ui
