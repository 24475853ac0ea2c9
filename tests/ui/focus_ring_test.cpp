#include <QApplication>
#include <QFocusFrame>
#include <QStringList>
#include <QTest>
#include <set>
#include <string_view>

#include "tests/ui/window_session.h"

using namespace panel_widgets;

// Tab goes round every control that takes focus, and each shows a clear
// ring while it has the focus: push buttons too, the drawing area on its
// frame. The pointer's clicks leave the window's look alone.
class FocusRingTest : public QObject {
    Q_OBJECT

  private slots:
    void everyFocusedControlShowsTheRing_data();
    void everyFocusedControlShowsTheRing();
    void ringShowsOnlyWhileTheKeyboardIsInUse();
};

namespace {

const QColor kOrange(0xFF, 0x66, 0x00);

int OrangePixels(QWidget& window) {
    const QImage shown = window.grab().toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            count += QColor(shown.pixel(x, y)) == kOrange;
    }
    return count;
}

}  // namespace

// A tool's options take the Tab by the selected one, wherever the focus
// went among the options before: a tool switched on, the focus on one of its
// options, another tool switched on.
void FocusRingTest::everyFocusedControlShowsTheRing_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("focusedOption");
    QTest::addColumn<QString>("nextTool");
    QTest::newRow("start-up") << QString() << QString() << QString();
    QTest::newRow("memo pen") << "memoButton" << QString() << QString();
    QTest::newRow("straight line after a pen had the focus") << "memoButton"
                                                             << "thinPenRed"
                                                             << "lineButton";
    QTest::newRow("memo pen after a line colour had the focus") << "lineButton"
                                                                << "lineColourRed"
                                                                << "memoButton";
}

// Tab from the drawing area, the last stop, goes round every stop once.
void FocusRingTest::everyFocusedControlShowsTheRing() {
    QFETCH(QString, tool);
    QFETCH(QString, focusedOption);
    QFETCH(QString, nextTool);
    WindowSession session;
    session.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    if (!tool.isEmpty()) session.click(session.button(tool.toStdString()));
    if (!focusedOption.isEmpty())
        session.option(focusedOption.toStdString())->setFocus(Qt::TabFocusReason);
    if (!nextTool.isEmpty()) session.click(session.button(nextTool.toStdString()));
    session.surface()->setFocus();
    QTest::keyClick(session.surface(), Qt::Key_Tab);

    QStringList order;
    std::set<QWidget*> visited;
    for (QWidget* focused = QApplication::focusWidget(); visited.insert(focused).second;
         focused = QApplication::focusWidget()) {
        QWidget* ringed = focused == session.surface() ? session.window.drawingArea() : focused;
        const QRect box(ringed->mapTo(&session.window, QPoint(0, 0)), ringed->size());
        const QImage shown = session.window.grab().toImage();
        // The ring lies on the control's own edge, on all four sides.
        for (QPoint at :
             {QPoint(box.center().x(), box.top()), QPoint(box.center().x(), box.bottom()),
              QPoint(box.left(), box.center().y()), QPoint(box.right(), box.center().y())}) {
            QVERIFY2(QColor(shown.pixel(at)) == kOrange,
                     qPrintable(focused->accessibleName() +
                                QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y())));
        }
        order << (focused == session.surface() ? QStringLiteral("drawing area")
                                               : focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // Every enabled button and box of the panel and the selected option, in
    // the table's order, then the drawing area: the option buttons are
    // disabled outside their tool, and the arrows go among them.
    QStringList stops;
    for (const std::string_view id : ClickableIds()) {
        const QWidget* control = session.window.panelView().widget(id);
        const auto* option = qobject_cast<const QRadioButton*>(control);
        if (control->isEnabled() && (option == nullptr || option->isChecked()))
            stops << QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    }
    QCOMPARE(order, stops << QStringLiteral("drawing area"));
    // Nothing else in the window takes the focus by Tab.
    std::set<QWidget*> expected{session.surface()};
    for (QWidget* child : session.window.findChildren<QWidget*>()) {
        if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
            qobject_cast<QFocusFrame*>(child) == nullptr) {
            expected.insert(child);
        }
    }
    QVERIFY(visited == expected);
}

void FocusRingTest::ringShowsOnlyWhileTheKeyboardIsInUse() {
    WindowSession session;
    session.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    QPushButton* grid = session.button("gridButton");
    session.click(grid);
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(OrangePixels(session.window), 0);
    session.press(QPointF(700, 500));
    session.release(QPointF(700, 500));
    QCOMPARE(QApplication::focusWidget(), session.surface());
    QCOMPARE(OrangePixels(session.window), 0);

    QTest::keyClick(session.surface(), Qt::Key_P);
    QVERIFY(OrangePixels(session.window) > 0);
    session.click(grid);
    QCOMPARE(OrangePixels(session.window), 0);
}

QTEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"
