#include <qpa/qplatformbackingstore.h>
#include <QApplication>
#include <QBackingStore>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "tests/support/startup_figure.h"
#include "tests/ui/inside_one_colour.h"
#include "tests/ui/main_window_access.h"
#include "tests/ui/panel_widgets.h"
#include "ui/app/main_window.h"
#include "ui/screens/shrunk_window.h"

using namespace panel_widgets;

// The window shrunk for a screen smaller than itself, on Qt's offscreen
// platform: the raster as the means of what each device pixel covers,
// partial repaints that leave the full picture, the pointer, the panel, the
// keys, the dialogs and quitting, all through the view.
class ShrunkWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDevicePixelShowsTheMeanUnderIt_data();
    void everyDevicePixelShowsTheMeanUnderIt();
    void insideOneColourShowsThatColour_data();
    void insideOneColourShowsThatColour();
    void partialRepaintsLeaveTheFullPicture_data();
    void partialRepaintsLeaveTheFullPicture();
    void pointerLandsUnderTheDevicePixelCentre_data();
    void pointerLandsUnderTheDevicePixelCentre();
    void panelAndKeysWorkThroughTheView();
    void namePromptOpensAsAWindowOfItsOwn();
    void quitClosesTheView();
};

namespace {

// An 800 x 600 projector's scale under a title bar, and one where a device
// pixel covers two raster pixels each way.
constexpr double kProjectorScale = 0.7869;

struct ShrunkSession {
    explicit ShrunkSession(double scale = kProjectorScale)
        : view(window, ui::MainWindow::kClientSize, scale) {
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
    }

    QWidget* surface() const { return window.drawingArea()->surface(); }
    // Where a point of the window shows in the view's device pixels.
    QPointF onView(QPointF inWindow) const { return view.viewportTransform().map(inWindow); }
    // geometry() is relative to the control's parent, so this fits controls placed directly in the
    // window; the surface is mapped with mapTo() instead.
    QPoint centreOf(const QWidget* control) const {
        return onView(QRectF(control->geometry()).center()).toPoint();
    }
    // Kept as a fraction, since the pixel tests need the exact edge; onSurface() rounds because
    // the simulated mouse takes whole device pixels.
    QPointF surfaceOrigin() const { return onView(surface()->mapTo(&window, QPointF(0, 0))); }
    // A surface point in the view's device pixels, for the pointer.
    QPoint onSurface(QPointF at) const { return onView(surface()->mapTo(&window, at)).toPoint(); }
    void click(const QWidget* control) {
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, centreOf(control));
    }
    // The path must not be empty. Events are processed after each move so that every step is
    // painted by itself, which the partial repaint test depends on; without it several steps could
    // merge into one repaint.
    void drag(const std::vector<QPointF>& path) {
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, onSurface(path.front()));
        for (QPointF at : path) {
            QTest::mouseMove(view.viewport(), onSurface(at));
            QCoreApplication::processEvents();
        }
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, onSurface(path.back()));
    }
    QPointF onCircle(double angle) const {
        const model::Point point = model::PlacePoint(window.figure(), angle);
        return {point.x, point.y};
    }
    // The path starts where P is now, and its points are worked out before the press, from the
    // figure as it stands then.
    void dragP(std::initializer_list<double> angles) {
        std::vector<QPointF> path{{window.figure().pX, window.figure().pY}};
        for (double angle : angles)
            path.push_back(onCircle(angle));
        drag(path);
    }
    // Pending repaints have to reach the backing store before it is read, or the picture would lag
    // behind the last action.
    QImage screen() {
        QCoreApplication::processEvents();
        return view.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Members are built in this order, and the view's constructor is given the window, so the
    // window has to come first.
    ui::MainWindow window;
    ui::ShrunkWindow view;
};

// The share of [from, to) that lies in [pixel, pixel + 1).
double Overlap(double from, double to, int pixel) {
    // For the span 1.27 to 2.54, pixel 1 gets 2 - 1.27 = 0.73 and pixel 2 gets 2.54 - 2 = 0.54. A
    // pixel outside the span would come out negative and is held at 0.
    return std::max(0.0, std::min(to, pixel + 1.0) - std::max(from, double(pixel)));
}

// The mean colour of the raster under the device pixel (dx, dy), each
// raster pixel weighted by the area of it that the device pixel covers.
QRgb MeanUnder(const canvas::RasterLayer& raster, int dx, int dy, QPointF origin, double scale) {
    // Undoes the view's scaling: a device pixel spans 1 / scale raster pixels, about 1.27 at
    // 0.7869. With the origin at 0, device pixel 1 covers 1.27 to 2.54, so raster pixels 1 and 2
    // both count.
    const double left = (dx - origin.x()) / scale;
    const double right = (dx + 1 - origin.x()) / scale;
    const double top = (dy - origin.y()) / scale;
    const double bottom = (dy + 1 - origin.y()) / scale;
    double sums[3] = {0, 0, 0};
    double area = 0;
    // The cast equals a floor only for values from 0 up, and the indices must stay inside the
    // raster. Both hold because the caller passes device pixels wholly inside the surface.
    for (int y = static_cast<int>(top); y < bottom; ++y) {
        for (int x = static_cast<int>(left); x < right; ++x) {
            const double weight = Overlap(left, right, x) * Overlap(top, bottom, y);
            const QRgb pixel = raster.pixel(x, y);
            sums[0] += qRed(pixel) * weight;
            sums[1] += qGreen(pixel) * weight;
            sums[2] += qBlue(pixel) * weight;
            area += weight;
        }
    }
    // Dividing by the summed weights turns the totals into a mean at any scale. At 0.5 with a
    // whole-numbered origin, four raster pixels of weight 1 give an area of 4.
    return qRgb(static_cast<int>(std::lround(sums[0] / area)),
                static_cast<int>(std::lround(sums[1] / area)),
                static_cast<int>(std::lround(sums[2] / area)));
}

// One step per channel is allowed for rounding: 127 against 128 passes, 126 against 128 does not.
bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
           std::abs(qBlue(a) - qBlue(b)) <= 1;
}

}  // namespace

void ShrunkWindowTest::everyDevicePixelShowsTheMeanUnderIt_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("dragged");
    QTest::newRow("projector, start-up") << kProjectorScale << false;
    QTest::newRow("projector, after a drag of P, band on") << kProjectorScale << true;
    QTest::newRow("half size, after a drag of P, band on") << 0.5 << true;
}

void ShrunkWindowTest::everyDevicePixelShowsTheMeanUnderIt() {
    QFETCH(double, scale);
    QFETCH(bool, dragged);
    ShrunkSession session(scale);
    ui::MainWindowTestAccess::ChangeLesson(session.window, [](lesson::Lesson& lesson) {
        canvas::ForEachItem(lesson.items(), [](auto& item) { item.visible = false; });
    });
    session.surface()->repaint();
    if (dragged) {
        SetTicked(Box(session.window, "arcBandBox"), true);
        session.dragP({105, 95, 80, 62, 47, 33});
    }
    const QImage screen = session.screen();
    const QPointF origin = session.surfaceOrigin();
    // Every device pixel wholly inside the surface.
    const int left = static_cast<int>(std::ceil(origin.x()));
    const int top = static_cast<int>(std::ceil(origin.y()));
    const int right = static_cast<int>(std::floor(origin.x() + canvas::kRasterWidth * scale));
    const int bottom = static_cast<int>(std::floor(origin.y() + canvas::kRasterHeight * scale));
    QVERIFY(screen.width() >= right && screen.height() >= bottom);
    int mixed = 0;
    for (int dy = top; dy < bottom; ++dy) {
        for (int dx = left; dx < right; ++dx) {
            const QRgb expected = MeanUnder(session.window.raster(), dx, dy, origin, scale);
            const QRgb shown = screen.pixel(dx, dy);
            if (!Near(shown, expected)) {
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) is %3, the mean under it %4")
                                     .arg(dx)
                                     .arg(dy)
                                     .arg(shown, 8, 16)
                                     .arg(expected, 8, 16)));
            }
            const QColor colour(expected);
            if (colour.saturation() > 0 && colour.saturation() < 255) ++mixed;
        }
    }
    // The marks' edges were there to be mixed at all.
    QVERIFY(mixed > 100);
}

void ShrunkWindowTest::insideOneColourShowsThatColour_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("dragged");
    // An 800 x 600 and a 640 x 480 projector's scales under a title bar.
    for (const double scale : {kProjectorScale, 0.629}) {
        QTest::addRow("%.4g, start-up", scale) << scale << false;
        QTest::addRow("%.4g, after drags of P, A and B, band on", scale) << scale << true;
    }
}

// The picture at scale 1, lines and letters included, holds in the shrunk
// window wherever it is of one colour: the mean under a device pixel there
// is that colour, and no white of the raster under a line shows through the
// same line drawn at the screen's resolution.
void ShrunkWindowTest::insideOneColourShowsThatColour() {
    QFETCH(double, scale);
    QFETCH(bool, dragged);
    ShrunkSession session(scale);
    if (dragged) {
        SetTicked(Box(session.window, "arcBandBox"), true);
        session.dragP({105, 95, 80, 62, 47, 33});
        session.drag({session.onCircle(220), session.onCircle(200), session.onCircle(187)});
        session.drag({session.onCircle(320), session.onCircle(300), session.onCircle(291)});
    }
    const QImage screen = session.screen();
    QImage scaleOne(session.window.size(), QImage::Format_RGB32);
    session.window.render(&scaleOne);
    const QRect surface(session.surface()->mapTo(&session.window, QPoint(0, 0)),
                        session.surface()->size());
    const QString off =
        FirstPixelOffItsColour(screen, scaleOne, session.onView(QPointF(0, 0)), scale, surface);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void ShrunkWindowTest::partialRepaintsLeaveTheFullPicture_data() {
    QTest::addColumn<bool>("gridAfterTheMemo");
    QTest::newRow("drags of P and of the memo pen") << false;
    QTest::newRow("the grid after a memo stroke") << true;
}

// The picture that the steps of a lesson leave, each repainting only what
// it changed, is exactly the picture painted whole.
void ShrunkWindowTest::partialRepaintsLeaveTheFullPicture() {
    QFETCH(bool, gridAfterTheMemo);
    ShrunkSession session;
    if (!gridAfterTheMemo) {
        SetTicked(Box(session.window, "auxiliaryLineBox"), true);
        session.dragP({100, 85, 64, 40, 200, 250});
    }
    session.click(Button(session.window, "memoButton"));
    session.drag({QPointF(100, 100), QPointF(140, 120), QPointF(300, 400), QPointF(310, 80)});
    if (gridAfterTheMemo) {
        session.click(Button(session.window, "memoButton"));
        session.click(Button(session.window, "gridButton"));
    }
    const QImage afterSteps = session.screen();
    session.view.viewport()->repaint();
    const QImage fullRepaint = session.screen();
    QCOMPARE(afterSteps.size(), fullRepaint.size());
    int differing = 0;
    QString first;
    for (int y = 0; y < afterSteps.height(); ++y) {
        for (int x = 0; x < afterSteps.width(); ++x) {
            if (afterSteps.pixel(x, y) == fullRepaint.pixel(x, y)) continue;
            if (differing++ == 0) {
                first = QStringLiteral("(%1, %2): %3 after the steps, %4 painted whole")
                            .arg(x)
                            .arg(y)
                            .arg(afterSteps.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(fullRepaint.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
            }
        }
    }
    QVERIFY2(
        differing == 0,
        qPrintable(QStringLiteral("%1 device pixels differ, first %2").arg(differing).arg(first)));
}

void ShrunkWindowTest::pointerLandsUnderTheDevicePixelCentre_data() {
    // Device pixels as offsets from the surface's device edge: a run of
    // them falls at every place of a raster pixel's share.
    QTest::addColumn<QPoint>("device");
    // Each step moves about 1.27 raster pixels, so the place within a raster pixel shifts by about
    // 0.27 and five steps go once round.
    for (int step = 0; step < 5; ++step) {
        QTest::addRow("near the top left, %d", step) << QPoint(2 + step, 3 + step);
        QTest::addRow("middle, %d", step) << QPoint(340 + step, 245 + step);
    }
}

void ShrunkWindowTest::pointerLandsUnderTheDevicePixelCentre() {
    QFETCH(QPoint, device);
    ShrunkSession session;
    const QPointF origin = session.surfaceOrigin();
    const QPoint at =
        QPoint(static_cast<int>(std::floor(origin.x())), static_cast<int>(std::floor(origin.y()))) +
        device;
    QTest::mouseClick(session.view.viewport(), Qt::LeftButton, {}, at);
    const double scale = kProjectorScale;
    const model::PointerPosition landed =
        ui::MainWindowTestAccess::Lesson(session.window).lastPointer();
    QCOMPARE(landed.x, static_cast<float>(std::floor((at.x() + 0.5 - origin.x()) / scale)));
    QCOMPARE(landed.y, static_cast<float>(std::floor((at.y() + 0.5 - origin.y()) / scale)));
}

void ShrunkWindowTest::panelAndKeysWorkThroughTheView() {
    ShrunkSession session;
    const model::FigureState startup = test_support::StartupFigure();
    session.dragP({100, 80, 60, 40});
    QVERIFY(std::abs(session.window.figure().angleP - 40) < 2);
    session.click(Button(session.window, "resetButton"));
    QCOMPARE(session.window.figure().angleP, startup.angleP);
    QTest::keyClick(&session.view, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(ui::MainWindowTestAccess::Lesson(session.window).gridShown());
}

void ShrunkWindowTest::namePromptOpensAsAWindowOfItsOwn() {
    ShrunkSession session;
    bool ownWindow = false;
    QSize size;
    // Queued before the click because the prompt is modal and holds the click up until it closes.
    // The timer fires meanwhile, measures the prompt and closes it. A failed QVERIFY in here
    // leaves just the lambda, but ownWindow then stays false and fails the test.
    QTimer::singleShot(0, [&] {
        QWidget* prompt = QApplication::activeModalWidget();
        QVERIFY(prompt != nullptr);
        // Qt embeds a dialog opened from a widget in a graphics scene into that scene as well,
        // where it would be shrunk too. No proxy and a native window handle show that this did not
        // happen.
        ownWindow = prompt->isWindow() && prompt->graphicsProxyWidget() == nullptr &&
                    prompt->windowHandle() != nullptr;
        size = prompt->size();
        prompt->close();
    });
    session.click(Button(session.window, "printButton"));
    QVERIFY(ownWindow);
    // Unshrunk: as wide as its own layout needs, more than its shrunk width.
    QVERIFY2(size.width() >= 200, qPrintable(QStringLiteral("%1 wide").arg(size.width())));
}

void ShrunkWindowTest::quitClosesTheView() {
    ShrunkSession session;
    session.click(Button(session.window, "quitButton"));
    QTRY_VERIFY(!session.view.isVisible());
}

QTEST_MAIN(ShrunkWindowTest)
#include "shrunk_window_test.moc"
