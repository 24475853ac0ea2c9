#include <QStringList>
#include <QTest>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "lesson/panel_controls.h"
#include "panel_widgets.h"
#include "ui/app/main_window.h"

// The window's look is a contract, and this is its one place: the window's
// size, the drawing area's and every panel control's place and size as the
// window shows them at start-up, the readouts, hidden then, as they show
// once ticked on. Every other test finds a control by its id or its name,
// and no other test holds a place or a count of controls.
class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowAndDrawingAreaHaveTheirSizes();
    void everyControlIsAtItsPlace_data();
    void everyControlIsAtItsPlace();
    void everyControlOfThePanelHasItsPlaceHere();

  private:
    std::unique_ptr<ui::MainWindow> window_;
};

namespace {

struct Place {
    std::string_view id;
    QRect box;
};

// Where a caption set wider than the box was measured for, the box is wider
// (a line slot, an option, arcBandBox); a readout is as wide as its start-up
// angle needs.
const Place kPlaces[] = {
    {"title", {32, 8, 99, 33}},
    {"thickRowLabel", {608, 10, 24, 12}},
    {"thinRowLabel", {608, 27, 24, 12}},
    {"inscribedReadout", {942, 144, 40, 37}},
    {"inscribedDegreeSign", {984, 144, 17, 17}},
    {"centralReadout", {922, 216, 60, 37}},
    {"centralDegreeSign", {984, 216, 10, 17}},
    {"arcBandNote", {920, 318, 81, 17}},
    {"traceLimitNote", {912, 348, 81, 17}},
    {"eraseOrderNote", {912, 412, 82, 17}},
    {"lineButton", {256, 8, 57, 33}},
    {"lineColourRed", {320, 8, 37, 17}},
    {"lineColourGreen", {360, 8, 37, 17}},
    {"lineColourBlue", {400, 8, 37, 17}},
    {"lineColourWhite", {440, 8, 37, 17}},
    {"lineSlot1", {320, 24, 33, 17}},
    {"lineSlot2", {352, 24, 33, 17}},
    {"lineSlot3", {384, 24, 33, 17}},
    {"lineSlot4", {416, 24, 33, 17}},
    {"lineSlot5", {448, 24, 33, 17}},
    {"memoButton", {544, 8, 57, 33}},
    {"thinPenRed", {640, 24, 57, 17}},
    {"thickPenRed", {640, 8, 57, 17}},
    {"thinPenGreen", {680, 24, 57, 17}},
    {"thickPenGreen", {680, 8, 57, 17}},
    {"thinPenBlue", {720, 24, 57, 17}},
    {"thickPenBlue", {720, 8, 57, 17}},
    {"thinEraser", {760, 24, 81, 17}},
    {"thickEraser", {760, 8, 81, 17}},
    {"resetButton", {912, 8, 81, 33}},
    {"gridButton", {928, 64, 65, 33}},
    {"inscribedBox", {920, 120, 73, 25}},
    {"centralBox", {920, 192, 73, 25}},
    {"arcBandBox", {920, 264, 88, 49}},
    {"leaveTraceButton", {912, 360, 81, 33}},
    {"eraseTraceButton", {912, 424, 81, 33}},
    {"auxiliaryLineBox", {920, 488, 73, 25}},
    {"keepMarksBox", {920, 536, 78, 25}},
    {"printButton", {928, 584, 65, 33}},
    {"quitButton", {912, 640, 81, 33}},
};

QString Text(std::string_view id) {
    return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
}

}  // namespace

void LayoutTest::initTestCase() {
    window_ = std::make_unique<ui::MainWindow>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // A readout's face is fitted when it is first shown.
    for (const char* box : {"centralBox", "inscribedBox"})
        panel_widgets::SetTicked(panel_widgets::Box(*window_, box), true);
}

void LayoutTest::cleanupTestCase() {
    window_.reset();
}

void LayoutTest::windowAndDrawingAreaHaveTheirSizes() {
    QCOMPARE(window_->size(), QSize(1014, 700));
    QCOMPARE(window_->drawingArea()->geometry(), QRect(16, 56, 878, 630));
    QCOMPARE(window_->drawingArea()->surface()->geometry(), QRect(2, 2, 874, 626));
}

void LayoutTest::everyControlIsAtItsPlace_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRect>("box");
    for (const Place& place : kPlaces)
        QTest::newRow(Text(place.id).toUtf8().constData()) << Text(place.id) << place.box;
}

void LayoutTest::everyControlIsAtItsPlace() {
    QFETCH(QString, id);
    QFETCH(QRect, box);
    QCOMPARE(window_->panelView().widget(id.toStdString())->geometry(), box);
}

// A control added to the panel, or taken from it, changes the contract here.
void LayoutTest::everyControlOfThePanelHasItsPlaceHere() {
    std::multiset<std::string_view> placed;
    for (const Place& place : kPlaces)
        placed.insert(place.id);
    QStringList apart;
    lesson::ForEachControl(window_->panel(), [&](const lesson::ControlEntry& name, const auto&...) {
        const std::size_t places = placed.erase(name.id);
        if (places != 1) apart << Text(name.id) + QStringLiteral(": %1 places here").arg(places);
    });
    for (const std::string_view id : placed)
        apart << Text(id) + QStringLiteral(": no such control on the panel");
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QStringLiteral(", "))));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
