#include "screen_fit.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "window_manager_frame.h"

namespace ui {

namespace {

// Qt rounds the scaled window to whole device pixels; a scale cut to four
// decimals keeps that rounding from pushing the window a pixel over the edge.
double CutToFourDecimals(double scale) {
    return std::floor(scale * 10000) / 10000;
}

// On a screen smaller still (or an available area that a frame fills) the
// window stays at a quarter of its size, partly off the screen, where a
// scale of nothing would leave no window at all.
constexpr double kSmallestScale = 0.25;

}  // namespace

double LargestFittingScale(QSize client, FrameExtents frame, QSize available) {
    const double across =
        static_cast<double>(available.width() - frame.left - frame.right) / client.width();
    const double down =
        static_cast<double>(available.height() - frame.top - frame.bottom) / client.height();
    return std::max(kSmallestScale, CutToFourDecimals(std::min(across, down)));
}

double ScaleToFitScreen(int argc, char** argv, QSize client) {
    // The screen is asked with Qt's own screen list, the one the window will
    // open on: the platform's available area (without panels and task bars)
    // and its own pixel ratio. A throw-away application object asks it, since
    // the scale has to be known before the real one is made.
    qunsetenv("QT_SCALE_FACTOR");
    double fit = 1;
    double ratio = 1;
    {
        int probeArgc = argc;
        std::vector<char*> probeArgv(argv, argv + argc);
        probeArgv.push_back(nullptr);
        const QGuiApplication probe(probeArgc, probeArgv.data());
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) return 1;
        ratio = screen->devicePixelRatio();
        const QSize available = (QSizeF(screen->availableGeometry().size()) * ratio).toSize();
        const FrameExtents frame = QGuiApplication::platformName() == QStringLiteral("xcb")
                                       ? WindowManagerFrame()
                                       : FrameExtents{};
        fit = LargestFittingScale(client, frame, available);
    }
    // Qt paints widgets at no fewer device pixels than logical ones; a
    // smaller window is painted at one device pixel each and shrunk.
    const double painted = std::max(fit, 1.0);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(CutToFourDecimals(painted / ratio), 'f', 4));
    return fit / painted;
}

}  // namespace ui
