#include <qpa/qplatformbackingstore.h>
#include <QBackingStore>
#include <QTest>
#include <cmath>
#include <vector>

#include "tests/ui/inside_one_colour.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

// What the window puts on the screen, at whatever scale the test runs with
// (ctest runs it at several QT_SCALE_FACTOR values): the raster shown as
// solid blocks of its exact colours, partial repaints that leave the same
// picture as a full one, and a pointer that lands on the pixel it shows.
class ScreenPixelsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDevicePixelShowsItsRasterPixel_data();
    void everyDevicePixelShowsItsRasterPixel();
    void insideOneColourShowsThatColour_data();
    void insideOneColourShowsThatColour();
    void partialRepaintsLeaveTheFullPicture_data();
    void partialRepaintsLeaveTheFullPicture();
    void keptPixelsAreWhatQtPaints_data();
    void keptPixelsAreWhatQtPaints();
    void keptPixelsFollowTheScale();
    void selectionRingLeavesNoTraceOfADrag();
    void pointerLandsOnThePixelItShows_data();
    void pointerLandsOnThePixelItShows();
};

namespace {

// The window's pixels as they go to the screen, at device resolution.
QImage ScreenOf(QWidget& window) {
    QCoreApplication::processEvents();
    return window.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}

double Scale(QWidget& window) {
    return window.devicePixelRatioF();
}

// The device coordinate of the surface's top-left edge in the window.
QPointF SurfaceOrigin(WindowSession& session) {
    return session.surface()->mapTo(&session.window, QPointF(0, 0)) * Scale(session.window);
}

// The raster pixel whose block, at this scale, holds the device pixel's centre.
int BlockOwner(int devicePixel, double origin, double scale) {
    return static_cast<int>(std::floor((devicePixel + 0.5 - origin) / scale));
}

// The window painted by Qt's painter alone into an image of its own at a
// scale: a format that the drawing area cannot write into directly, so every
// item is stroked and the raster drawn by QPainter, or one that it can.
QImage RenderedAt(QWidget& window, double scale, QImage::Format format) {
    QImage image((QSizeF(window.size()) * scale).toSize(), format);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    window.render(&image);
    return image.convertToFormat(QImage::Format_RGB32);
}

// The device pixels wholly inside the surface at a scale.
QRect SurfaceDevicePixels(WindowSession& session, double scale) {
    const QPointF origin = session.surface()->mapTo(&session.window, QPointF(0, 0)) * scale;
    const QPoint topLeft(static_cast<int>(std::ceil(origin.x())),
                         static_cast<int>(std::ceil(origin.y())));
    const QPoint end(static_cast<int>(std::floor(origin.x() + canvas::kRasterWidth * scale)),
                     static_cast<int>(std::floor(origin.y() + canvas::kRasterHeight * scale)));
    return {topLeft, end - QPoint(1, 1)};
}

// The first device pixel of the surface where two pictures differ, if any.
QString FirstDifference(const QImage& shown, const QImage& painted, const QRect& surface) {
    for (int y = surface.top(); y <= surface.bottom(); ++y) {
        for (int x = surface.left(); x <= surface.right(); ++x) {
            if (shown.pixel(x, y) != painted.pixel(x, y)) {
                return QStringLiteral("device pixel (%1, %2) is %3, Qt paints %4")
                    .arg(x)
                    .arg(y)
                    .arg(shown.pixel(x, y), 8, 16)
                    .arg(painted.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

// The first device pixel of the surface where the screen differs from Qt's
// painter painting the window at the window's own scale, if any.
QString ScreenDifferenceFromQtPainting(WindowSession& session) {
    const double scale = Scale(session.window);
    return FirstDifference(ScreenOf(session.window),
                           RenderedAt(session.window, scale, QImage::Format_RGB888),
                           SurfaceDevicePixels(session, scale));
}

void HideEveryItem(canvas::OverlayItems& items) {
    canvas::ForEachItem(items, [](auto& item) { item.visible = false; });
}

// Each step is painted before the next, as on a desktop.
void DragAlong(WindowSession& session, QPointF from, const std::vector<QPointF>& path) {
    session.press(from);
    for (QPointF to : path) {
        session.move(to);
        QCoreApplication::processEvents();
    }
    session.release(path.back());
}

void DragP(WindowSession& session, std::initializer_list<double> angles) {
    std::vector<QPointF> path;
    for (double angle : angles)
        path.push_back(session.onCircle(angle));
    DragAlong(session, session.p(), path);
}

}  // namespace

void ScreenPixelsTest::everyDevicePixelShowsItsRasterPixel_data() {
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<bool>("arcBand");
    QTest::newRow("start-up") << false << false;
    QTest::newRow("after a drag of P") << true << false;
    QTest::newRow("after a drag of P, band on") << true << true;
}

void ScreenPixelsTest::everyDevicePixelShowsItsRasterPixel() {
    QFETCH(bool, dragged);
    QFETCH(bool, arcBand);
    WindowSession session;
    ui::MainWindowTestAccess::ChangeLesson(
        session.window, [](lesson::Lesson& lesson) { HideEveryItem(lesson.items()); });
    session.window.drawingArea()->surface()->repaint();
    if (arcBand) SetTicked(session.box("arcBandBox"), true);
    if (dragged) DragP(session, {105, 95, 80, 62, 47, 33});
    const QImage screen = ScreenOf(session.window);
    const QPointF origin = SurfaceOrigin(session);
    const double scale = Scale(session.window);
    // Every device pixel wholly inside the surface.
    const int left = static_cast<int>(std::ceil(origin.x()));
    const int top = static_cast<int>(std::ceil(origin.y()));
    const int right = static_cast<int>(std::floor(origin.x() + canvas::kRasterWidth * scale));
    const int bottom = static_cast<int>(std::floor(origin.y() + canvas::kRasterHeight * scale));
    QVERIFY2(screen.width() >= right && screen.height() >= bottom,
             qPrintable(QStringLiteral("%1x%2 %3 %4")
                            .arg(screen.width())
                            .arg(screen.height())
                            .arg(right)
                            .arg(bottom)));
    int marked = 0;
    for (int dy = top; dy < bottom; ++dy) {
        const int y = BlockOwner(dy, origin.y(), scale);
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(dy));
        for (int dx = left; dx < right; ++dx) {
            const int x = BlockOwner(dx, origin.x(), scale);
            const canvas::Rgb expected = session.pixel(x, y);
            if (row[dx] != expected) {
                QFAIL(
                    qPrintable(QStringLiteral("device pixel (%1, %2) is %3, raster (%4, %5) is %6")
                                   .arg(dx)
                                   .arg(dy)
                                   .arg(row[dx], 8, 16)
                                   .arg(x)
                                   .arg(y)
                                   .arg(expected, 8, 16)));
            }
            if (expected != kWhitePixel) ++marked;
        }
    }
    // The marks were on the screen to be compared at all.
    QVERIFY(marked > 1000);
}

void ScreenPixelsTest::insideOneColourShowsThatColour_data() {
    QTest::addColumn<bool>("dragged");
    QTest::newRow("start-up") << false;
    QTest::newRow("after drags of P, A and B, band on") << true;
}

// The picture at scale 1, lines and letters included, holds at this scale
// wherever it is of one colour: no white of the raster under a line shows
// through the same line drawn at the screen's resolution.
void ScreenPixelsTest::insideOneColourShowsThatColour() {
    QFETCH(bool, dragged);
    WindowSession session;
    if (dragged) {
        SetTicked(session.box("arcBandBox"), true);
        DragP(session, {105, 95, 80, 62, 47, 33});
        DragAlong(session, session.onCircle(220), {session.onCircle(200), session.onCircle(187)});
        DragAlong(session, session.onCircle(320), {session.onCircle(300), session.onCircle(291)});
    }
    const QImage screen = ScreenOf(session.window);
    const QImage scaleOne = RenderedAt(session.window, 1, QImage::Format_RGB32);
    const QRect surface(session.surface()->mapTo(&session.window, QPoint(0, 0)),
                        session.surface()->size());
    const QString off =
        FirstPixelOffItsColour(screen, scaleOne, QPointF(0, 0), Scale(session.window), surface);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void ScreenPixelsTest::partialRepaintsLeaveTheFullPicture_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("drag of P") << "P";
    QTest::newRow("drag of A") << "A";
    QTest::newRow("drag of the radius handle") << "handle";
    QTest::newRow("memo stroke") << "memo";
    QTest::newRow("straight line") << "line";
}

void ScreenPixelsTest::partialRepaintsLeaveTheFullPicture() {
    QFETCH(QString, action);
    WindowSession session;
    SetTicked(session.box("auxiliaryLineBox"), true);  // the diameter and C move with P too
    QCoreApplication::processEvents();
    if (action == "P") {
        DragP(session, {100, 85, 64, 40, 200, 250});
    } else if (action == "A") {
        DragAlong(session, session.onCircle(220),
                  {session.onCircle(230), session.onCircle(260), session.onCircle(300),
                   session.onCircle(180)});
    } else if (action == "handle") {
        DragAlong(session, QPointF(679, 79),
                  {QPointF(660, 90), QPointF(630, 120), QPointF(690, 70)});
    } else if (action == "memo") {
        session.click(session.button("memoButton"));
        session.click(session.option(kPens[6]));
        DragAlong(session, QPointF(100, 100),
                  {QPointF(140, 120), QPointF(300, 400), QPointF(310, 80)});
    } else {
        session.click(session.button("lineButton"));
        DragAlong(session, QPointF(50, 600),
                  {QPointF(200, 500), QPointF(700, 100), QPointF(800, 300)});
    }
    const QImage afterSteps = ScreenOf(session.window);
    session.window.repaint();
    const QImage fullRepaint = ScreenOf(session.window);
    QCOMPARE(afterSteps.size(), fullRepaint.size());
    for (int y = 0; y < afterSteps.height(); ++y) {
        for (int x = 0; x < afterSteps.width(); ++x) {
            if (afterSteps.pixel(x, y) != fullRepaint.pixel(x, y)) {
                QFAIL(qPrintable(QStringLiteral("device pixel (%1, %2) differs").arg(x).arg(y)));
            }
        }
    }
}

// Lines and the circle that stay put are painted from the pixels Qt painted
// for them before. Each row changes what those pixels were taken from, after
// a drag has repainted everything that stays at least twice.
void ScreenPixelsTest::keptPixelsAreWhatQtPaints_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("the radius") << "radius";
    QTest::newRow("a letter's place and a radius") << "A";
    QTest::newRow("the grid shown, then hidden") << "grid";
    QTest::newRow("a straight line and a trace, then the radius") << "line and trace";
}

void ScreenPixelsTest::keptPixelsAreWhatQtPaints() {
    QFETCH(QString, change);
    WindowSession session;
    SetTicked(session.box("auxiliaryLineBox"), true);
    if (change == "line and trace") {
        session.click(session.button("lineButton"));
        DragAlong(session, QPointF(60, 500), {QPointF(300, 300), QPointF(820, 120)});
        session.click(session.button("lineButton"));
        session.click(session.button("leaveTraceButton"));
    }
    if (change == "grid") session.click(session.button("gridButton"));
    DragP(session, {100, 80, 60, 40, 60, 80});
    if (change == "radius" || change == "line and trace") {
        DragAlong(session, QPointF(679, 79), {QPointF(660, 90), QPointF(640, 110)});
    } else if (change == "A") {
        DragAlong(session, session.onCircle(220), {session.onCircle(235), session.onCircle(250)});
    } else {
        session.click(session.button("gridButton"));
    }
    DragP(session, {70, 50, 30, 50});
    const QString difference = ScreenDifferenceFromQtPainting(session);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Painted at another scale, a kept item is taken again at that scale.
void ScreenPixelsTest::keptPixelsFollowTheScale() {
    WindowSession session;
    session.click(session.button("gridButton"));
    DragP(session, {100, 80, 60, 80});
    const double other = Scale(session.window) == 2 ? 1.5 : 2;
    for (int time = 0; time < 2; ++time) {
        const QImage kept = RenderedAt(session.window, other, QImage::Format_RGB32);
        const QImage painted = RenderedAt(session.window, other, QImage::Format_RGB888);
        const QString difference =
            FirstDifference(kept, painted, SurfaceDevicePixels(session, other));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    DragP(session, {60, 40});
    const QString difference = ScreenDifferenceFromQtPainting(session);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Device pixels of the keys' selection ring's colour within the ring's reach
// of a surface point.
int RingPixelsAround(const QImage& screen, WindowSession& session, QPointF at) {
    const double scale = Scale(session.window);
    const QPointF centre = SurfaceOrigin(session) + at * scale;
    const int reach = static_cast<int>(std::ceil(18 * scale));
    const QRgb ring = QColor(0xFF, 0x66, 0x00).rgb();
    int found = 0;
    for (int y = static_cast<int>(centre.y()) - reach; y <= centre.y() + reach; ++y)
        for (int x = static_cast<int>(centre.x()) - reach; x <= centre.x() + reach; ++x)
            if (screen.pixel(x, y) == ring) ++found;
    return found;
}

void ScreenPixelsTest::selectionRingLeavesNoTraceOfADrag() {
    WindowSession session;
    session.surface()->setFocus();
    QTest::keyClick(session.surface(), Qt::Key_P);
    const QPointF start = session.p();
    QVERIFY(RingPixelsAround(ScreenOf(session.window), session, start) > 20);
    DragP(session, {100, 85, 64, 40});
    const QImage screen = ScreenOf(session.window);
    QCOMPARE(RingPixelsAround(screen, session, start), 0);
    QVERIFY(RingPixelsAround(screen, session, session.p()) > 20);
}

void ScreenPixelsTest::pointerLandsOnThePixelItShows_data() {
    // Device pixels as offsets from the surface's device edge, so that at a
    // fractional scale some fall in the first and some in the second device
    // pixel of a block.
    QTest::addColumn<QPoint>("device");
    QTest::newRow("near the top left") << QPoint(3, 4);
    QTest::newRow("middle") << QPoint(640, 467);
    QTest::newRow("one further") << QPoint(641, 468);
    QTest::newRow("two further") << QPoint(642, 469);
}

void ScreenPixelsTest::pointerLandsOnThePixelItShows() {
    QFETCH(QPoint, device);
    WindowSession session;
    session.click(session.button("lineButton"));  // a straight line ends where the pointer is
    const QPointF origin = SurfaceOrigin(session);
    const double scale = Scale(session.window);
    const QPointF at =
        QPointF(std::floor(origin.x()) + device.x(), std::floor(origin.y()) + device.y());
    // The pointer's position on the surface, as a pointer over that device
    // pixel reports it.
    const QPointF local = (at - origin) / scale;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, session.surface()->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(session.surface(), &event);
    }
    const canvas::LineItem& line = session.window.items().straightLines[0];
    QCOMPARE(line.x2, static_cast<float>(BlockOwner(static_cast<int>(at.x()), origin.x(), scale)));
    QCOMPARE(line.y2, static_cast<float>(BlockOwner(static_cast<int>(at.y()), origin.y(), scale)));
}

QTEST_MAIN(ScreenPixelsTest)
#include "screen_pixels_test.moc"
