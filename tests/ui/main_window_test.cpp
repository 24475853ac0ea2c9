#include "ui/main_window.h"

#include <QTest>

#include "canvas/overlay_placement.h"
#include "canvas/raster_layer.h"
#include "model/angle_readouts.h"
#include "tests/support/lesson_window_access.h"
#include "tests/ui/window_session.h"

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
    void startUpLeavesToolsOffAndRedSelected();
    void startUpCreatesTheHiddenGrid();
    void startUpShowsTheFigureOnTheSurface();
    void everyReadoutTextEndsAtItsPlaceOnThePanel();
    void resetRestoresTheFigureAndLeavesTheRest();
    void resetUntickesSlotsAndParksLinesAndTraces();
    void quitClosesTheWindow();
};

void MainWindowTest::windowHasItsCaptionSizeAndColours() {
    ui::MainWindow window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("円周角の定理\u3000\u3000 by r.Tammis"));
    QCOMPARE(window.size(), QSize(1014, 700));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
    QCOMPARE(window.gamen()->geometry(), QRect(16, 56, 878, 630));
    QCOMPARE(window.gamen()->surface()->geometry(), QRect(2, 2, 874, 626));
    const ui::Panel& panel = window.panel();
    QCOMPARE(panel.Command1->geometry(), QRect(912, 8, 81, 33));
    QCOMPARE(panel.Command2->text(), QString::fromUtf8("終了"));
    QCOMPARE(panel.Option1[7]->geometry(), QRect(760, 8, 81, 17));
    // A caption too wide for its design box widens the box, which keeps its place.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             panel.Check1[3], panel.Check5, panel.Label9, panel.Option2[3]}) {
        QVERIFY(control->width() >= control->sizeHint().width());
    }
    QCOMPARE(panel.Check1[3]->pos(), QPoint(416, 24));
    QCOMPARE(panel.Check5->y(), 264);
}

void MainWindowTest::startUpLeavesToolsOffAndRedSelected() {
    ui::MainWindow window;
    const model::FigureState& state = window.figure();
    const ui::Panel& panel = window.panel();
    QCOMPARE(state.lineColor, model::kRed);
    QCOMPARE(state.penColor, model::kRed);
    QCOMPARE(window.options().Selected(), panel.Option2[0]);
    for (const QRadioButton* option : panel.Option1)
        QVERIFY(!option->isEnabled());
    for (const QRadioButton* option : panel.Option2)
        QVERIFY(!option->isEnabled());
    QCOMPARE(window.raster().drawWidth(), 1);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(!Shown(panel.Label5[i]));
        QVERIFY(!Shown(panel.Label6[i]));
        QCOMPARE(panel.Check2[i]->Value(), 0);
    }
    QCOMPARE(panel.Label5[0]->text(), QStringLiteral("100"));
    QCOMPARE(panel.Label5[1]->text(), QStringLiteral("50"));
    QVERIFY(!window.items().Line1[canvas::kDiameterPC].Visible);
    QVERIFY(!window.items().Label2[canvas::kLetterC].Visible);
    QVERIFY(!window.items().Shape1.Visible);
    for (const QPushButton* button : {panel.Command3, panel.Command4, panel.Command5}) {
        QVERIFY(!ui::FontBold(button));
    }
    QCOMPARE(state.memoMode, false);
    QCOMPARE(state.lineMode, false);
}

void MainWindowTest::startUpCreatesTheHiddenGrid() {
    ui::MainWindow window;
    const canvas::OverlayItems& items = window.items();
    QCOMPARE(items.Line2.size(), size_t{26});
    QCOMPARE(items.Line3.size(), size_t{35});
    for (size_t i = 0; i < items.Line2.size(); ++i) {
        QVERIFY(!items.Line2[i].Visible);
        QCOMPARE(items.Line2[i].Y1, 25.0F * i);
        QCOMPARE(items.Line2[i].X2, 875.0F);
    }
    for (size_t i = 0; i < items.Line3.size(); ++i) {
        QVERIFY(!items.Line3[i].Visible);
        QCOMPARE(items.Line3[i].X1, 25.0F * i);
        QCOMPARE(items.Line3[i].Y2, 625.0F);
    }
}

void MainWindowTest::startUpShowsTheFigureOnTheSurface() {
    ui::MainWindow window;
    window.show();
    const QImage image = window.gamen()->surface()->grab().toImage();
    QCOMPARE(image.size(), QSize(874, 626));
    QCOMPARE(SurfacePixel(image, 425, 335), QRgb{0x0000FF});  // central mark below O
    QCOMPARE(SurfacePixel(image, 343, 110), QRgb{0xFF0000});  // inscribed mark at P
    QCOMPARE(SurfacePixel(image, 425, 75), QRgb{0x000000});   // the circle's top
    QCOMPARE(SurfacePixel(image, 678, 78), QRgb{0x0000FF});   // the radius handle
    QCOMPARE(SurfacePixel(image, 20, 600), QRgb{0xFFFFFF});
}

// Both readouts shown, with every central angle from 0 to 359: each text is
// whole, keeps the right edge of its design box and stays on the panel, clear
// of the drawing area that would cover its first digits.
void MainWindowTest::everyReadoutTextEndsAtItsPlaceOnThePanel() {
    ui::MainWindow window;
    window.show();
    const ui::Panel& panel = window.panel();
    panel.Check2[0]->SetValue(1);
    panel.Check2[1]->SetValue(1);
    const int panelLeft = window.gamen()->geometry().right() + 1;
    for (int central = 0; central < 360; ++central) {
        ui::MainWindowTestAccess::ChangeLogic(window, [central](lesson::LessonWindow& logic) {
            model::FigureState& state = lesson::LessonWindowTestAccess::figure(logic);
            state.angleA = 0;
            state.angleB = central + 0.5;
            lesson::LessonWindowTestAccess::UpdateAngleReadouts(logic);
        });
        const model::AngleReadouts expected = model::ReadoutsOfCentralAngle(central);
        const QString texts[2] = {QString::fromStdString(expected.central),
                                  QString::fromStdString(expected.inscribed)};
        for (int i = 0; i < 2; ++i) {
            const QLabel* readout = panel.Label5[i];
            QCOMPARE(readout->text(), texts[i]);
            QVERIFY2(readout->x() >= panelLeft, qPrintable(texts[i]));
            QCOMPARE(readout->x() + readout->width(), 944 + 38);
            QVERIFY2(readout->width() >= readout->sizeHint().width(), qPrintable(texts[i]));
            QVERIFY(readout->isVisible());
            QVERIFY(panel.Label6[i]->isVisible());
            QCOMPARE(panel.Label6[i]->x(), 984);
        }
    }
    QCOMPARE(model::ReadoutsOfCentralAngle(359).inscribed, std::string("179.5"));
}

void MainWindowTest::resetRestoresTheFigureAndLeavesTheRest() {
    ui::MainWindow window;
    window.show();
    const ui::Panel& panel = window.panel();
    const model::FigureState& state = window.figure();
    // Drag the handle and P, switch the memo pen to thick green, show things.
    ui::MainWindowTestAccess::Drag(window, {675, 75}, {600, 75});
    ui::MainWindowTestAccess::Drag(window, {state.pX, state.pY}, {700, 300});
    panel.Command3->click();
    panel.Option1[5]->setChecked(true);
    panel.Check2[0]->SetValue(1);
    panel.Check2[1]->SetValue(1);
    panel.Check4->SetValue(1);
    panel.Command4->click();
    QVERIFY(state.radius != 250);

    QTest::mouseClick(panel.Command1, Qt::LeftButton);

    QCOMPARE(state.radius, 250.0F);
    QCOMPARE(state.handleX, 675.0F);
    QCOMPARE(state.handleY, 75.0F);
    QCOMPARE(state.angleP, 110.0);
    QVERIFY(qAbs(state.pX - 339.724) < 1e-3);
    QCOMPARE(state.memoMode, false);
    QVERIFY(!ui::FontBold(panel.Command3));
    QVERIFY(!panel.Option1[5]->isEnabled());
    QCOMPARE(window.raster().drawWidth(), 1);
    // Left alone: the pen, the selected option, the boxes and what they show.
    QCOMPARE(state.penColor, model::kGreen);
    QCOMPARE(window.options().Selected(), panel.Option1[5]);
    QVERIFY(Shown(panel.Label5[0]));
    QVERIFY(Shown(panel.Label5[1]));
    QCOMPARE(panel.Label5[0]->text(), QStringLiteral("100"));
    QCOMPARE(panel.Label5[1]->text(), QStringLiteral("50"));
    QVERIFY(window.items().Line1[canvas::kDiameterPC].Visible);
    QCOMPARE(window.items().Line1[canvas::kDiameterPC].X1, static_cast<float>(state.pX));
    QVERIFY(window.items().Line2[3].Visible);
    QCOMPARE(state.gridShown, true);
    QVERIFY(ui::FontBold(panel.Command4));
}

void MainWindowTest::resetUntickesSlotsAndParksLinesAndTraces() {
    ui::MainWindow window;
    const ui::Panel& panel = window.panel();
    panel.Command5->click();
    ui::MainWindowTestAccess::gamenMouseDown(window, {lesson::kLeftButton, 0, 100, 100});
    ui::MainWindowTestAccess::gamenMouseUp(window, {lesson::kLeftButton, 0, 200, 150});
    panel.Command7[0]->click();
    panel.Command7[0]->click();
    QCOMPARE(panel.Check1[0]->Value(), 1);
    QCOMPARE(window.items().Line4[0].X2, 200.0F);

    panel.Command1->click();

    for (const ui::CheckBox* slot : panel.Check1)
        QCOMPARE(slot->Value(), 0);
    QCOMPARE(window.items().Line4[0].X1, canvas::kStraightLinePark);
    QCOMPARE(window.items().Line5[canvas::TraceChordPB(1)].X2, canvas::kTracePark);
    QCOMPARE(window.items().Label3[canvas::TraceLetter(1)].Left, canvas::kRedrawnTraceLabelPark);
    QCOMPARE(window.figure().traceCount, 0);
    QCOMPARE(window.figure().lineMode, false);
    QCOMPARE(window.figure().lineSlot, 0);
    QVERIFY(!ui::FontBold(panel.Command5));
}

void MainWindowTest::quitClosesTheWindow() {
    ui::MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.panel().Command2, Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
