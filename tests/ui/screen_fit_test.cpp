/*
 * Checks how a window scale is picked from a screen's free area and the window frame, and how the
 * command line asks for that scale. The first test passes each row to ui::LargestFittingScale,
 * compares the answer and then verifies that the scaled window still fits. The second builds an
 * argument vector per row for ui::ReadCommandLine. Each _data method names the columns that QFETCH
 * later reads, so names and types have to agree.
 */
#include <QTest>
#include <cmath>

#include "ui/app/command_line.h"
#include "ui/app/main_window.h"
#include "ui/screens/screen_fit.h"

// The scale --fit-screen chooses from the screen's available area and the
// window manager's frame.
class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void largestScaleThatFits_data();
    void largestScaleThatFits();
    void optionIsFoundOnlyAsItself_data();
    void optionIsFoundOnlyAsItself();
};

void ScreenFitTest::largestScaleThatFits_data() {
    QTest::addColumn<QSize>("available");
    QTest::addColumn<int>("frameSides");
    QTest::addColumn<int>("frameTop");
    QTest::addColumn<double>("scale");
    QTest::newRow("1080p, no frame: the height decides") << QSize(1920, 1080) << 0 << 0 << 1.5428;
    // The rows agree with a client 1014 wide and 700 high. Here the frame takes 20 + 1 off the
    // height, 1059 / 700 is 1.51285..., and the expected scale is that cut down, not rounded, to
    // four decimals.
    QTest::newRow("1080p with a title bar") << QSize(1920, 1080) << 1 << 20 << 1.5128;
    QTest::newRow("4K with a title bar") << QSize(3840, 2160) << 1 << 20 << 3.0557;
    QTest::newRow("tall portrait screen: the width decides")
        << QSize(1080, 1920) << 0 << 0 << 1.0650;
    QTest::newRow("exactly the window") << ui::MainWindow::kClientSize << 0 << 0 << 1.0;
    QTest::newRow("an old 800 x 600 projector: shrunk") << QSize(800, 600) << 1 << 20 << 0.7869;
    // The frame needs 121 of 100 pixels, so no scale fits and the lower limit is expected.
    QTest::newRow("a frame that fills the screen: a quarter")
        << QSize(200, 100) << 1 << 120 << 0.25;
}

void ScreenFitTest::largestScaleThatFits() {
    QFETCH(QSize, available);
    QFETCH(int, frameSides);
    QFETCH(int, frameTop);
    QFETCH(double, scale);
    // One column fills three extents: sides 1 and top 20 cost 2 pixels of width and 21 of height.
    const ui::FrameExtents frame{frameSides, frameSides, frameTop, frameSides};
    const double chosen = ui::LargestFittingScale(ui::MainWindow::kClientSize, frame, available);
    QCOMPARE(chosen, scale);
    // Rounded up, the window with its frame stays on a screen it can fit:
    // Qt rounds it to the nearest pixel, the view of a shrunk window up.
    if (chosen > 0.25) {
        const QSize client = ui::MainWindow::kClientSize;
        // For the 800 x 600 row, 1014 * 0.7869 rounds up to 798, and the frame makes it exactly
        // 800; 0.7870 would already give 801.
        QVERIFY(std::ceil(client.width() * chosen) + 2 * frameSides <= available.width());
        QVERIFY(std::ceil(client.height() * chosen) + frameTop + frameSides <= available.height());
    }
}

void ScreenFitTest::optionIsFoundOnlyAsItself_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("exitCode");  // -1: the window opens
    QTest::newRow("none") << QStringList{} << false << -1;
    QTest::newRow("the option") << QStringList{"--fit-screen"} << true << -1;
    QTest::newRow("a longer word") << QStringList{"--fit-screens"} << false << 2;
    QTest::newRow("one dash") << QStringList{"-fit-screen"} << false << 2;
}

void ScreenFitTest::optionIsFoundOnlyAsItself() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, asked);
    QFETCH(int, exitCode);
    std::vector<QByteArray> bytes{"inscribed-angle"};
    for (const QString& argument : arguments)
        bytes.push_back(argument.toUtf8());
    // These pointers borrow the buffers in bytes, which must stay alive and unchanged until the
    // call returns.
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    const ui::CommandLine read = ui::ReadCommandLine(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(read.fitScreen, asked);
    QCOMPARE(read.exitCode.value_or(-1), exitCode);
}

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
