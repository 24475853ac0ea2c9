#include "ui/app/main_window.h"

#include <QStringList>
#include <QTest>
#include <algorithm>

#include "canvas/raster_layer.h"
#include "lesson/panel_controls.h"
#include "tests/support/lesson_access.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

// Masks off the alpha byte, so an opaque red 0xFFFF0000 compares equal to the plain 0xFF0000 in
// the tests.
QRgb SurfacePixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

// Where a widget of the panel lies apart from its place on the window, as
// "id: what it is, what the place makes it".
struct WidenedInPlace {
    const ui::MainWindow& window;
    QStringList& faults;

    void operator()(const lesson::ControlEntry&, const lesson::Readout&) const {}
    void operator()(const lesson::ControlEntry& name, const lesson::Button&) const {
        Expect(name, Box(name.box));
    }
    void operator()(const lesson::ControlEntry& name, const lesson::Control&) const {
        ExpectWidened(name);
    }
    void operator()(const lesson::ControlEntry& name, const lesson::OptionButton&, int) const {
        ExpectWidened(name);
    }

  private:
    const QWidget* Widget(const lesson::ControlEntry& name) const {
        return window.panelView().widget(name.id);
    }

    static QRect Box(const lesson::Box& box) {
        return {box.left, box.top, box.width, box.height};
    }

    void ExpectWidened(const lesson::ControlEntry& name) const {
        const QRect place = Box(name.box);
        const int width = std::max(place.width(), Widget(name)->sizeHint().width());
        QRect box(place.topLeft(), QSize(width, place.height()));
        if (name.alignment == lesson::Alignment::kRight) box.moveRight(place.right());
        // Widened by an odd number of pixels, a centred box gives the odd
        // one to its right.
        if (name.alignment == lesson::Alignment::kCentre)
            box.moveLeft(place.left() - (width - place.width()) / 2);
        Expect(name, box);
    }

    void Expect(const lesson::ControlEntry& name, const QRect& box) const {
        const QRect shown = Widget(name)->geometry();
        if (shown == box) return;
        const auto text = [](const QRect& r) {
            return QStringLiteral("(%1, %2) %3 x %4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        faults << QString::fromUtf8(name.id.data(), static_cast<qsizetype>(name.id.size())) +
                      QStringLiteral(": %1, its place %2").arg(text(shown), text(box));
    }
};

}  // namespace

// The window as a teacher first sees it, and its quit button.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowHasItsCaptionFixedSizeAndColours();
    void captionTooWideWidensItsBoxInPlace();
    void startUpShowsTheFigureOnTheSurface();
    void surfaceShowsTheFourColoursPure();
    void everyReadoutTextEndsAtItsPlaceOnThePanel();
    void quitClosesTheWindow();
};

void MainWindowTest::windowHasItsCaptionFixedSizeAndColours() {
    ui::MainWindow window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("円周角の定理\u3000\u3000 by r.Tammis"));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
}

// A caption too wide for its box widens the box, which keeps the edge, or
// the middle, that the caption is aligned to; a push button keeps its box.
// Readouts size to their texts, as the test below has them.
void MainWindowTest::captionTooWideWidensItsBoxInPlace() {
    ui::MainWindow window;
    QStringList faults;
    lesson::ForEachControl(window.panel(), WidenedInPlace{window, faults});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void MainWindowTest::startUpShowsTheFigureOnTheSurface() {
    ui::MainWindow window;
    window.show();
    const QImage image = window.drawingArea()->surface()->grab().toImage();
    // A grab is measured in device pixels, so this holds only at a pixel ratio of 1, which the
    // coordinates below rely on as well.
    QCOMPARE(image.size(), QSize(874, 626));
    QCOMPARE(SurfacePixel(image, 425, 335), QRgb{0x0000FF});  // central mark below O
    QCOMPARE(SurfacePixel(image, 343, 110), QRgb{0xFF0000});  // inscribed mark at P
    // With the start-up radius of 250, a top at y 75 puts the centre at (425, 325). The handle is
    // then at (675, 75), and the sample at (678, 78) falls inside it.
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
    // The start-up figure's readouts end where every text must end, and
    // their signs start where they must stay.
    int rights[2];
    int signs[2];
    for (int i = 0; i < 2; ++i) {
        rights[i] = Text(window, kReadouts[i])->geometry().right();
        signs[i] = Text(window, kDegreeSigns[i])->x();
    }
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
            QCOMPARE(readout->geometry().right(), rights[i]);
            QVERIFY2(readout->width() >= readout->sizeHint().width(), qPrintable(texts[i]));
            QVERIFY(readout->isVisible());
            QVERIFY(Text(window, kDegreeSigns[i])->isVisible());
            QCOMPARE(Text(window, kDegreeSigns[i])->x(), signs[i]);
        }
    }
}

void MainWindowTest::quitClosesTheWindow() {
    ui::MainWindow window;
    window.show();
    // The window is up before the click, so its being invisible afterwards comes from the quit
    // button.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(Button(window, "quitButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
