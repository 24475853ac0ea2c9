#include "ui/app/main_window.h"

#include <QTest>

#include "canvas/raster_layer.h"
#include "tests/support/lesson_access.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

QRgb SurfacePixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

}  // namespace

// The window as a teacher first sees it, and its quit button.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowHasItsCaptionSizeAndColours();
    void startUpShowsTheFigureOnTheSurface();
    void surfaceShowsTheFourColoursPure();
    void everyReadoutTextEndsAtItsPlaceOnThePanel();
    void quitClosesTheWindow();
};

void MainWindowTest::windowHasItsCaptionSizeAndColours() {
    ui::MainWindow window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("円周角の定理\u3000\u3000 by r.Tammis"));
    QCOMPARE(window.size(), QSize(1014, 700));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(window.drawingArea()->geometry(), QRect(16, 56, 878, 630));
    QCOMPARE(window.drawingArea()->surface()->geometry(), QRect(2, 2, 874, 626));
    QCOMPARE(Button(window, "resetButton")->geometry(), QRect(912, 8, 81, 33));
    QCOMPARE(Option(window, kPens[7])->geometry(), QRect(760, 8, 81, 17));
    // A caption too wide for its box widens the box, which keeps its place.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             Box(window, LineSlot(3)), Box(window, "arcBandBox"), Text(window, "eraseOrderNote"),
             Option(window, kLineColours[3])}) {
        QVERIFY(control->width() >= control->sizeHint().width());
    }
    QCOMPARE(Box(window, LineSlot(3))->pos(), QPoint(416, 24));
    QCOMPARE(Box(window, "arcBandBox")->y(), 264);
}

void MainWindowTest::startUpShowsTheFigureOnTheSurface() {
    ui::MainWindow window;
    window.show();
    const QImage image = window.drawingArea()->surface()->grab().toImage();
    QCOMPARE(image.size(), QSize(874, 626));
    QCOMPARE(SurfacePixel(image, 425, 335), QRgb{0x0000FF});  // central mark below O
    QCOMPARE(SurfacePixel(image, 343, 110), QRgb{0xFF0000});  // inscribed mark at P
    QCOMPARE(SurfacePixel(image, 425, 75), QRgb{0x000000});   // the circle's top
    QCOMPARE(SurfacePixel(image, 678, 78), QRgb{0x0000FF});   // the radius handle
    QCOMPARE(SurfacePixel(image, 20, 600), QRgb{0xFFFFFF});
}

// Strokes of the raster's colours, clear of the figure and its letters.
void MainWindowTest::surfaceShowsTheFourColoursPure() {
    ui::MainWindow window;
    window.show();
    ui::MainWindowTestAccess::ChangeLesson(window, [](lesson::Lesson& lesson) {
        lesson.raster().SetDrawWidth(5);
        lesson.raster().StrokeLine(720, 450, 840, 450, model::kBlue);
        lesson.raster().StrokeLine(720, 480, 840, 480, model::kGreen);
        lesson.raster().StrokeLine(720, 510, 840, 510, model::kRed);
    });
    const QImage image = window.drawingArea()->surface()->grab().toImage();
    QCOMPARE(SurfacePixel(image, 780, 450), QRgb{0x0000FF});
    QCOMPARE(SurfacePixel(image, 780, 480), QRgb{0x00FF00});
    QCOMPARE(SurfacePixel(image, 780, 510), QRgb{0xFF0000});
    QCOMPARE(SurfacePixel(image, 780, 540), QRgb{0xFFFFFF});
}

// Both readouts shown, with every central angle from 0 to 359: each text is
// whole, keeps the right edge of its box and stays on the panel, clear
// of the drawing area that would cover its first digits.
void MainWindowTest::everyReadoutTextEndsAtItsPlaceOnThePanel() {
    ui::MainWindow window;
    window.show();
    SetTicked(Box(window, "centralBox"), true);
    SetTicked(Box(window, "inscribedBox"), true);
    const int panelLeft = window.drawingArea()->geometry().right() + 1;
    for (int central = 0; central < 360; ++central) {
        ui::MainWindowTestAccess::ChangeLesson(window, [central](lesson::Lesson& lesson) {
            model::FigureState& state = lesson::LessonTestAccess::figure(lesson);
            state.angleA = 0;
            state.angleB = central + 0.5;
            lesson::LessonTestAccess::UpdateAngleReadouts(lesson);
        });
        const QString texts[2] = {QString::number(central), QString::number(central / 2.0)};
        for (int i = 0; i < 2; ++i) {
            const QLabel* readout = Text(window, kReadouts[i]);
            QCOMPARE(readout->text(), texts[i]);
            QVERIFY2(readout->x() >= panelLeft, qPrintable(texts[i]));
            QCOMPARE(readout->x() + readout->width(), 944 + 38);
            QVERIFY2(readout->width() >= readout->sizeHint().width(), qPrintable(texts[i]));
            QVERIFY(readout->isVisible());
            QVERIFY(Text(window, kDegreeSigns[i])->isVisible());
            QCOMPARE(Text(window, kDegreeSigns[i])->x(), 984);
        }
    }
}

void MainWindowTest::quitClosesTheWindow() {
    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Button(window, "quitButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
