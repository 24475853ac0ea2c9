#include "ui/main_window.h"

#include <QTest>

#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "tests/support/lesson_window_access.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

QRgb SurfacePixel(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

}  // namespace

// The window as a teacher first sees it, its reset and its quit button.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void windowHasItsCaptionSizeAndColours();
    void startUpLeavesTheFigureToolOnWithRedPens();
    void startUpCreatesTheHiddenGrid();
    void startUpShowsTheFigureOnTheSurface();
    void surfaceShowsTheFourColoursPure();
    void everyReadoutTextEndsAtItsPlaceOnThePanel();
    void resetRestoresTheFigureAndLeavesTheRest();
    void resetParksTheTracesAndEndsTheLineTool();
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

void MainWindowTest::startUpLeavesTheFigureToolOnWithRedPens() {
    ui::MainWindow window;
    QVERIFY(window.tools().tool == lesson::Tool::kFigure);
    QCOMPARE(window.tools().lineColor, model::kRed);
    QCOMPARE(window.tools().penColor, model::kRed);
    QCOMPARE(window.raster().drawWidth(), 1);
    QVERIFY(!window.items().diameterPC.visible);
    QVERIFY(!window.items().letterC.visible);
    QVERIFY(!window.items().eraserCursor.visible);
}

void MainWindowTest::startUpCreatesTheHiddenGrid() {
    ui::MainWindow window;
    const canvas::OverlayItems& items = window.items();
    QCOMPARE(items.gridRows.size(), size_t{26});
    QCOMPARE(items.gridColumns.size(), size_t{35});
    for (size_t i = 0; i < items.gridRows.size(); ++i) {
        QVERIFY(!items.gridRows[i].visible);
        QCOMPARE(items.gridRows[i].y1, 25.0F * i);
        QCOMPARE(items.gridRows[i].x2, 875.0F);
    }
    for (size_t i = 0; i < items.gridColumns.size(); ++i) {
        QVERIFY(!items.gridColumns[i].visible);
        QCOMPARE(items.gridColumns[i].x1, 25.0F * i);
        QCOMPARE(items.gridColumns[i].y2, 625.0F);
    }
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
    ui::MainWindowTestAccess::ChangeLogic(window, [](lesson::LessonWindow& logic) {
        logic.raster().SetDrawWidth(5);
        logic.raster().StrokeLine(720, 450, 840, 450, model::kBlue);
        logic.raster().StrokeLine(720, 480, 840, 480, model::kGreen);
        logic.raster().StrokeLine(720, 510, 840, 510, model::kRed);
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
        ui::MainWindowTestAccess::ChangeLogic(window, [central](lesson::LessonWindow& logic) {
            model::FigureState& state = lesson::LessonWindowTestAccess::figure(logic);
            state.angleA = 0;
            state.angleB = central + 0.5;
            lesson::LessonWindowTestAccess::UpdateAngleReadouts(logic);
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

void MainWindowTest::resetRestoresTheFigureAndLeavesTheRest() {
    ui::MainWindow window;
    window.show();
    const model::FigureState& state = window.figure();
    // Drag the handle and P, switch the memo pen to thick green, show things.
    ui::MainWindowTestAccess::Drag(window, {675, 75}, {600, 75});
    ui::MainWindowTestAccess::Drag(window, {state.pX, state.pY}, {700, 300});
    Button(window, "memoButton")->click();
    Option(window, "thickPenGreen")->click();
    SetTicked(Box(window, "centralBox"), true);
    SetTicked(Box(window, "inscribedBox"), true);
    SetTicked(Box(window, "auxiliaryLineBox"), true);
    Button(window, "gridButton")->click();
    QVERIFY(state.radius != 250);

    QTest::mouseClick(Button(window, "resetButton"), Qt::LeftButton);

    QCOMPARE(state.radius, 250.0F);
    QCOMPARE(state.handleX, 675.0F);
    QCOMPARE(state.handleY, 75.0F);
    QCOMPARE(state.angleP, 110.0);
    QVERIFY(qAbs(state.pX - 339.724) < 1e-3);
    const lesson::Panel& panel = window.panelData();
    QVERIFY(window.tools().tool == lesson::Tool::kFigure);
    QVERIFY(!panel.thickPenOptions[1].enabled);
    QCOMPARE(window.raster().drawWidth(), 1);
    // Left alone: the pen, the selected option, the boxes and what they show.
    QCOMPARE(window.tools().penColor, model::kGreen);
    QCOMPARE(panel.options.Selected(), lesson::ThickPenOption(1));
    QVERIFY(panel.centralReadout.visible);
    QVERIFY(panel.inscribedReadout.visible);
    QCOMPARE(panel.centralReadout.caption, std::string("100"));
    QCOMPARE(panel.inscribedReadout.caption, std::string("50"));
    QVERIFY(window.items().diameterPC.visible);
    QCOMPARE(window.items().diameterPC.x1, static_cast<float>(state.pX));
    QVERIFY(window.items().gridRows[3].visible);
    QCOMPARE(window.tools().gridShown, true);
}

void MainWindowTest::resetParksTheTracesAndEndsTheLineTool() {
    ui::MainWindow window;
    Button(window, "lineButton")->click();
    ui::MainWindowTestAccess::PointerDown(window, {lesson::kLeftButton, 0, 100, 100});
    ui::MainWindowTestAccess::PointerUp(window, {lesson::kLeftButton, 0, 200, 150});
    Button(window, "leaveTraceButton")->click();
    Button(window, "leaveTraceButton")->click();
    QCOMPARE(window.tools().lineSlot, 2);

    Button(window, "resetButton")->click();

    QCOMPARE(window.items().traces[1].chordPB.x2, canvas::kTracePark);
    QCOMPARE(window.items().traces[1].letter.left, canvas::kResetTraceLabelPark);
    QCOMPARE(window.tools().traceCount, 0);
    QVERIFY(window.tools().tool != lesson::Tool::kLine);
    QCOMPARE(window.tools().lineSlot, 0);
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
