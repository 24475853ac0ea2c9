#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTest>
#include <array>
#include <vector>

#include "tests/ui/taught_lesson.h"
#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

enum class Device { kFinger, kPen };

// One finger of a touch screen or the pen of a tablet, entering through the
// window system layer as the platform's own events do, so that Qt's routing
// (touch and tablet delivery, mouse synthesis, implicit grab) is the real one.
// Positions are in the coordinates of the widget named with them.
class Contact {
  public:
    Contact(QWidget& window, Device device) : window_(window), device_(device) {}

    void press(QWidget* on, QPointF at) { send(on, at, Qt::TouchPointPressed); }
    void move(QWidget* on, QPointF at) { send(on, at, Qt::TouchPointMoved); }
    void release(QWidget* on, QPointF at) { send(on, at, Qt::TouchPointReleased); }
    // There is a single move, straight to the end point, so whatever lies between the two points
    // gets no event of its own.
    void drag(QWidget* on, QPointF from, QPointF to) {
        press(on, from);
        move(on, to);
        release(on, to);
    }
    void tap(QWidget* control) {
        const QPointF middle = control->rect().center();
        press(control, middle);
        release(control, middle);
    }

    // One device serves the whole process. It is public because the two-finger test builds its own
    // touch sequence on it.
    static QPointingDevice* touchScreen() {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

  private:
    // Built and registered once, when the first pen event is sent, and never deleted, since Qt
    // goes on referring to a registered device. The mouse synthesis setting made along with it
    // holds for the whole process.
    static const QPointingDevice* stylus() {
        static const QPointingDevice* device = [] {
            auto* pen = new QPointingDevice(
                QStringLiteral("test pen"), 0x5e11, QInputDevice::DeviceType::Stylus,
                QPointingDevice::PointerType::Pen,
                QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
            QWindowSystemInterface::registerInputDevice(pen);
            // As on X11, where pens come through XInput 2: Qt itself, not
            // the platform, turns pen events no widget takes into mouse
            // events.
            QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(false);
            return pen;
        }();
        return device;
    }

    void send(QWidget* on, QPointF at, Qt::TouchPointState state) {
        // Rounded to whole pixels, so a point on the circle is met only nearly; the angles are
        // therefore checked to within half a degree.
        const QPoint local = on->mapTo(&window_, at.toPoint());
        if (device_ == Device::kFinger) {
            // The temporary sequence sends its event when it is destroyed at the return, so each
            // call delivers one touch event for finger 0.
            auto touch = QTest::touchEvent(&window_, touchScreen());
            if (state == Qt::TouchPointPressed) touch.press(0, local, &window_);
            if (state == Qt::TouchPointMoved) touch.move(0, local, &window_);
            if (state == Qt::TouchPointReleased) touch.release(0, local, &window_);
            return;
        }
        // A moving pen keeps its button and pressure, or it would count as hovering; lifting it
        // reports neither.
        const bool down = state != Qt::TouchPointReleased;
        QWindow* handle = window_.windowHandle();
        QWindowSystemInterface::handleTabletEvent(
            handle, stylus(), QPointF(local), handle->mapToGlobal(QPointF(local)),
            down ? Qt::LeftButton : Qt::NoButton, down ? 0.5 : 0, 0, 0, 0, 0, 0);
        // Tablet events may wait in the window system queue, so they are delivered now, before the
        // caller checks their effect.
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QWidget& window_;
    Device device_;
};

using Lesson = void (*)(WindowSession&, Contact&);

void DragP(WindowSession& session, Contact& contact) {
    contact.drag(session.surface(), session.p(), session.onCircle(60));
    QVERIFY(qAbs(session.state().angleP - 60) < 0.5);
    // No drag target left means that the release arrived as well as the move.
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
}

void DragA(WindowSession& session, Contact& contact) {
    contact.drag(session.surface(), {session.state().aX, session.state().aY},
                 session.onCircle(200));
    QVERIFY(qAbs(session.state().angleA - 200) < 0.5);
    // The overlay radius has to end at the point's new place, so a drag that changed the state
    // without updating the items fails here.
    QCOMPARE(session.window.items().radiusOA.x2, static_cast<float>(session.state().aX));
}

void DragB(WindowSession& session, Contact& contact) {
    contact.drag(session.surface(), {session.state().bX, session.state().bY},
                 session.onCircle(340));
    QVERIFY(qAbs(session.state().angleB - 340) < 0.5);
    QCOMPARE(session.window.items().radiusOB.x2, static_cast<float>(session.state().bX));
}

void DragHandle(WindowSession& session, Contact& contact) {
    contact.drag(session.surface(), QPointF(678, 78), QPointF(600, 60));
    QCOMPARE(session.state().radius, 175.0F);
}

void MemoStroke(WindowSession& session, Contact& contact) {
    contact.tap(session.button("memoButton"));
    QVERIFY(session.tools().IsOn(session.tools().memoPen));
    contact.drag(session.surface(), QPointF(100, 600), QPointF(300, 600));
    QCOMPARE(session.pixel(200, 600), kRedPixel);
    QCOMPARE(session.tools().memoPen.penDown(), false);
}

void EraseMemo(WindowSession& session, Contact& contact) {
    MemoStroke(session, contact);
    contact.tap(session.option(kPens[3]));
    QCOMPARE(session.tools().memoPen.colour(), model::kWhite);
    contact.drag(session.surface(), QPointF(200, 580), QPointF(200, 620));
    QCOMPARE(session.pixel(200, 600), kWhitePixel);
    QCOMPARE(session.pixel(150, 600), kRedPixel);
}

void StraightLine(WindowSession& session, Contact& contact) {
    contact.tap(session.button("lineButton"));
    QVERIFY(session.tools().IsOn(session.tools().line));
    contact.drag(session.surface(), QPointF(100, 500), QPointF(400, 550));
    const canvas::LineItem& line = session.window.items().straightLines[0];
    QCOMPARE(QPointF(line.x1, line.y1), QPointF(100, 500));
    QCOMPARE(QPointF(line.x2, line.y2), QPointF(400, 550));
    QCOMPARE(session.box(LineSlot(0))->isChecked(), true);
}

void TapReset(WindowSession& session, Contact& contact) {
    // P is first moved with the mouse, so that the tap alone is under test and the reset has
    // something to undo: 40 degrees back to 110.
    session.drag(session.p(), session.onCircle(40));
    contact.tap(session.button("resetButton"));
    QCOMPARE(session.state().angleP, 110.0);
}

void TapCheckBox(WindowSession& session, Contact& contact) {
    contact.tap(session.box("centralBox"));
    // A tap that acted twice, once as touch and once as a synthesised mouse click, would tick the
    // box and untick it again.
    QCOMPARE(session.box("centralBox")->isChecked(), true);
    QVERIFY(session.text("centralReadout")->isVisible());
}

// Fingers landing one after the other at the places on the widget and
// lifting together, as a whiteboard's fingers tap.
void TapFingers(QWidget& window, QWidget* on, const std::vector<QPointF>& places) {
    QTest::QTouchEventWidgetSequence touch =
        QTest::touchEvent(&window, Contact::touchScreen(), false);
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j)
            touch.stationary(static_cast<int>(j));
        touch.press(static_cast<int>(i), on->mapTo(&window, places[i].toPoint()), &window).commit();
    }
    for (std::size_t i = 0; i < places.size(); ++i)
        touch.release(static_cast<int>(i), on->mapTo(&window, places[i].toPoint()), &window);
    touch.commit();
}

const std::vector<QPointF> kTwoFingers = {{300, 300}, {360, 310}};
const std::vector<QPointF> kThreeFingers = {{300, 300}, {360, 310}, {420, 300}};

}  // namespace

// QTest keeps column values in QVariants, which need these types known to the meta-type system.
// The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Device)
Q_DECLARE_METATYPE(Lesson)

// Interactive whiteboards send touch and pen events, not mouse events.
class TouchAndPenTest : public QObject {
    Q_OBJECT

  private slots:
    void onePointerActionWorks_data();
    void onePointerActionWorks();
    void secondFingerLeavesTheDragAlone();
    void holdingAFingerStillWipesNothing();
    void fingerTapsTakeAResetBackPixelForPixel();
    void aTapLeavesNothingOfItsFirstFinger();
    void aTapOnThePanelUndoesNothing();
};

void TouchAndPenTest::onePointerActionWorks_data() {
    QTest::addColumn<Device>("device");
    QTest::addColumn<Lesson>("lesson");
    const std::pair<const char*, Lesson> lessons[] = {
        {"drag P", DragP},
        {"drag A", DragA},
        {"drag B", DragB},
        {"drag handle", DragHandle},
        {"memo stroke", MemoStroke},
        {"eraser", EraseMemo},
        {"straight line", StraightLine},
        {"tap 初期画面", TapReset},
        {"tap 中心角", TapCheckBox},
    };
    // Nine lessons for two devices make 18 rows.
    for (const auto& [name, lesson] : lessons) {
        QTest::addRow("finger, %s", name) << Device::kFinger << lesson;
        QTest::addRow("pen, %s", name) << Device::kPen << lesson;
    }
}

void TouchAndPenTest::onePointerActionWorks() {
    QFETCH(Device, device);
    QFETCH(Lesson, lesson);
    WindowSession session;
    Contact contact(session.window, device);
    lesson(session, contact);
}

void TouchAndPenTest::secondFingerLeavesTheDragAlone() {
    WindowSession session;
    QWidget* window = &session.window;
    QWidget* surface = session.surface();
    const auto at = [&](QPointF point) { return surface->mapTo(window, point.toPoint()); };
    QPointingDevice* screen = Contact::touchScreen();

    // One sequence for the whole gesture: it remembers where each finger is.
    QTest::QTouchEventWidgetSequence touch = QTest::touchEvent(window, screen, false);
    // Automatic sending is off for this sequence, so nothing reaches the window until commit(),
    // and both fingers can share one event.
    touch.press(0, at(session.p()), window).commit();
    touch.move(0, at(session.onCircle(100)), window).commit();
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
    // A second finger lands on A, moves and lifts while the first holds P.
    const QPointF a(session.state().aX, session.state().aY);
    // A touch event lists all fingers that are down, so the resting first finger is named as
    // stationary beside the second.
    touch.stationary(0).press(1, at(a), window).commit();
    touch.stationary(0).move(1, at(QPointF(100, 600)), window).commit();
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
    // Compared exactly, since A must not have moved at all, while P was dragged and gets a
    // tolerance.
    QCOMPARE(session.state().angleA, 220.0);
    QVERIFY(qAbs(session.state().angleP - 100) < 0.5);
    touch.stationary(0).release(1, at(QPointF(100, 600)), window).commit();
    QCOMPARE(session.state().dragTarget, model::DragTarget::kP);
    // The first finger goes on dragging P, and its lift ends the drag.
    touch.move(0, at(session.onCircle(70)), window).commit();
    QVERIFY(qAbs(session.state().angleP - 70) < 0.5);
    QCOMPARE(session.state().angleA, 220.0);
    touch.release(0, at(session.onCircle(70)), window).commit();
    QCOMPARE(session.state().dragTarget, model::DragTarget::kNone);
}

void TouchAndPenTest::holdingAFingerStillWipesNothing() {
    WindowSession session;
    Contact finger(session.window, Device::kFinger);
    MemoStroke(session, finger);
    const int red = session.countPixels(model::kRed);
    finger.press(session.surface(), QPointF(500, 600));
    // Waits 200 ms beyond the platform's press-and-hold time, so that anything a long press sets
    // off has happened before the lift.
    QTest::qWait(QGuiApplication::styleHints()->mousePressAndHoldInterval() + 200);
    finger.release(session.surface(), QPointF(500, 600));
    // The memo tool is still chosen here, so an equal count shows that the held finger neither
    // wiped red pixels nor added any.
    QCOMPARE(session.countPixels(model::kRed), red);
    QCOMPARE(session.pixel(200, 600), kRedPixel);
}

// On a whiteboard with no keyboard: two fingers tapped on the drawing area
// bring back what 初期画面 took, as the screen showed it; three take it
// away again.
void TouchAndPenTest::fingerTapsTakeAResetBackPixelForPixel() {
    WindowSession session;
    TeachALesson(session);
    // The fingers' mouse events take the pointer, and with it the hover of a
    // button, to the drawing area.
    session.move(kTwoFingers[0]);
    session.surface()->setFocus();
    const QImage lesson = Screenshot(session);
    session.button("resetButton")->click();
    const QImage reset = Screenshot(session);
    QVERIFY(reset != lesson);
    TapFingers(session.window, session.surface(), kTwoFingers);
    QCOMPARE(Screenshot(session), lesson);
    TapFingers(session.window, session.surface(), kThreeFingers);
    QCOMPARE(Screenshot(session), reset);
}

// The tap's first finger reaches the line tool as a press, which the second
// finger takes back: no line of no length stays, and the line before goes.
void TouchAndPenTest::aTapLeavesNothingOfItsFirstFinger() {
    WindowSession session;
    Contact finger(session.window, Device::kFinger);
    StraightLine(session, finger);
    TapFingers(session.window, session.surface(), kTwoFingers);
    const std::array<canvas::LineItem, canvas::kLineSlots>& lines =
        session.window.items().straightLines;
    QCOMPARE(session.box(LineSlot(0))->isChecked(), false);
    QCOMPARE(lines[0].x1, canvas::kStraightLinePark);
    QCOMPARE(lines[1].x1, canvas::kStraightLinePark);
    QVERIFY(session.tools().IsOn(session.tools().line));
    QCOMPARE(session.tools().line.slot(), 0);
    TapFingers(session.window, session.surface(), kThreeFingers);
    QCOMPARE(session.box(LineSlot(0))->isChecked(), true);
    QCOMPARE(QPointF(lines[0].x1, lines[0].y1), QPointF(100, 500));
    QCOMPARE(lines[1].x1, canvas::kStraightLinePark);
}

// Fingers that land on the panel are the panel's.
void TouchAndPenTest::aTapOnThePanelUndoesNothing() {
    WindowSession session;
    session.click(session.button("gridButton"));
    QWidget* title = session.text("title");
    TapFingers(session.window, title, {{10, 10}, {40, 12}});
    QVERIFY(session.window.items().gridRows[0].visible);
}

QTEST_MAIN(TouchAndPenTest)
#include "touch_and_pen_test.moc"
