// Long random lessons on the real window: what a room of students does with
// the mouse (presses, drags and releases of any buttons, anywhere, far off the
// surface too), with every control of the panel, and with the keyboard on the
// panel, in the name prompt and in the middle of a drag, with undo and redo by
// the keys and by taps of fingers, in any order, while the printer takes,
// refuses, holds or loses the pages, at once or a while later. After every
// event the window must still keep its invariants, and undoing every step and
// redoing them all must give back the lesson as it was. Sessions are seeded: a
// failure names the seed and the event, and the same seed replays it.
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "lesson/panel_controls.h"
#include "model/pointer_drag.h"
#include "tests/support/shown_lesson.h"
#include "tests/ui/figure_invariants.h"
#include "tests/ui/window_session.h"
#include "ui/print/pdf_file.h"
#include "ui/print/pdf_page.h"
#include "ui/print/print_target.h"

using namespace panel_widgets;

namespace {

constexpr int kEventsPerSession = 25000;

// Which way a pointer event reaches the handlers: through Qt Test's mouse
// events (Qt's own delivery, whole pixels), as a QMouseEvent sent to the
// surface (any position and button state), or straight into the handler
// (any button code, including combinations Qt never reports for a press).
enum class Route { kQtTest, kQMouseEvent, kHandler };

enum class Action { kPress, kMove, kRelease, kDoubleClick };

// What the print system makes of a lesson's page: it takes it, refuses it,
// holds it in a stopped queue, the PDF file cannot be written (a real write
// into a folder that does not exist), there is nowhere to print, the print
// server does not answer until the window gives up, and may take the page
// after all, or the page is taken a while later and then lost. Reports go
// nowhere: no dialog may wait for a click.
enum class PageOutcome {
    kAccepted,
    kRejected,
    kWaiting,
    kWriteFails,
    kNowhereToPrint,
    kNoAnswer,
    kNoAnswerThenTaken,
    kTakenThenLost
};
constexpr int kPageOutcomes = 8;

// The lesson's printer: gives the outcome it is told to give next, and keeps
// what the window looked like when the page was sent. The first two kinds
// of answer come at once; a silent server's and a lost page's come later,
// one by one, as the lesson decides.
class ScriptedPrinter : public ui::PrintTarget {
  public:
    ScriptedPrinter(const QString& folder, const ui::MainWindow& window)
        : folder_(folder), window_(window) {}

    void Print(const QImage& page, Answer answer) override {
        ++calls;
        captionAtPrint = window_.items().nameLabel.caption;
        rasterAtPrint = canvas_test::Pixels(window_.raster());
        answer_ = std::move(answer);
        toCome_ = Answers(page);
        if (next != PageOutcome::kNoAnswer && next != PageOutcome::kNoAnswerThenTaken &&
            next != PageOutcome::kTakenThenLost)
            GiveAnswer();
    }
    void Tell(const ui::PrintOutcome&) override {}

    // Whether an answer is still to come, and gives the next.
    bool AnswerToCome() const { return !toCome_.empty(); }
    void GiveAnswer() {
        const ui::PrintOutcome outcome = toCome_.front();
        toCome_.erase(toCome_.begin());
        ++answers;
        lastAnswer = outcome;
        if (!outcome.late()) ++pagesAnswered;
        answer_(outcome);
    }
    // Whether the page sent last still awaits the print system's answer.
    bool Awaiting() const { return pagesAnswered < calls; }

    PageOutcome next = PageOutcome::kAccepted;
    int calls = 0;
    int answers = 0;
    int pagesAnswered = 0;
    ui::PrintOutcome lastAnswer{ui::PrintOutcome::kNotSent, {}};
    std::string captionAtPrint;
    std::vector<canvas::Rgb> rasterAtPrint;

  private:
    std::vector<ui::PrintOutcome> Answers(const QImage& page) const {
        switch (next) {
            case PageOutcome::kAccepted:
                return {{ui::PrintOutcome::kPrinted, {}}};
            case PageOutcome::kRejected:
                return {{ui::PrintOutcome::kFailed, QStringLiteral("not accepting jobs")}};
            case PageOutcome::kWaiting:
                return {{ui::PrintOutcome::kWaiting, QStringLiteral("queue stopped")}};
            case PageOutcome::kWriteFails:
                return {ui::SavePdfFile(folder_ + QStringLiteral("/missing folder/page.pdf"),
                                        ui::PdfPage(page, QPageSize(QPageSize::A4)))};
            case PageOutcome::kNowhereToPrint:
                break;
            case PageOutcome::kNoAnswer:
                return {{ui::PrintOutcome::kFailed, QStringLiteral("did not answer")}};
            case PageOutcome::kNoAnswerThenTaken:
                return {{ui::PrintOutcome::kFailed, QStringLiteral("did not answer")},
                        {ui::PrintOutcome::kMayStillPrint, QStringLiteral("taken after all")}};
            case PageOutcome::kTakenThenLost:
                return {{ui::PrintOutcome::kPrinted, {}},
                        {ui::PrintOutcome::kLost, QStringLiteral("aborted")}};
        }
        return {{ui::PrintOutcome::kNotSent, {}}};
    }

    const QString folder_;
    const ui::MainWindow& window_;
    Answer answer_;
    std::vector<ui::PrintOutcome> toCome_;
};

// A key and its name in a report.
struct Key {
    Qt::Key key;
    const char* name;
};

class Classroom {
  public:
    explicit Classroom(std::uint64_t seed) : seed_(seed), random_(seed) {
        Open();
        SayWhereOnSanitizerReport(this);
    }
    ~Classroom() { SayWhereOnSanitizerReport(nullptr); }

    // The seed and the event under way: enough to replay the lesson to it.
    std::string Where() const {
        return "seed " + std::to_string(seed_) + ", event " + std::to_string(events_) + " (" +
               lastEvent_ + ")";
    }

    int events() const { return events_; }
    // The first thing that went wrong, with the seed and the event, or empty.
    const std::string& fault() const { return fault_; }

    // One student action: a drag, a single stray pointer event, or a click of
    // a panel control; the window is checked after each event it is made of.
    void Act() {
        if (printer_->AnswerToCome() && Below(20) == 0) {
            PrintSystemAnswers();
            return;
        }
        const int kind = Below(26);
        if (kind < 9) {
            Drag();
        } else if (kind < 14) {
            StrayEvent();
        } else if (kind < 20) {
            ClickControl();
        } else if (kind < 24) {
            PanelKey();
        } else {
            TakeStepBackOrForth();
        }
        if (events_ >= nextRender_) {
            Render();
            CheckPrints(true);
            nextRender_ = events_ + 200;
        }
    }

  private:
    ui::MainWindow& window() { return session_->window; }

    // A fresh window whose printer and prompt are the lesson's, so that a
    // print started from the keyboard never waits for a dialog, and whose
    // surface handlers note whether the last press of the left button that
    // reached them has been released.
    void Open() {
        session_ = std::make_unique<WindowSession>();
        (void)QTest::qWaitForWindowActive(&window());
        auto printer = std::make_unique<ScriptedPrinter>(pages_.path(), window());
        printer_ = printer.get();
        ui::MainWindowTestAccess::SetPrintTarget(window(), std::move(printer));
        ui::MainWindowTestAccess::SetNamePrompt(window(), KeyboardPrompt);
        window().drawingArea()->SetPointerHandlers(
            {.down = [this](const ui::PointerEvent& e) { Down(e); },
             .move =
                 [this](const ui::PointerEvent& e) {
                     ui::MainWindowTestAccess::PointerMove(window(), e);
                 },
             .up = [this](const ui::PointerEvent& e) { Up(e); }});
        leftHeld_ = false;
        seenAnswers_ = 0;
        knownCaption_ = window().items().nameLabel.caption;
        knownBackground_ = canvas_test::Pixels(window().raster().background());
    }

    void Down(const ui::PointerEvent& event) {
        if (event.button == 1) leftHeld_ = true;
        ui::MainWindowTestAccess::PointerDown(window(), event);
    }
    void Up(const ui::PointerEvent& event) {
        leftHeld_ = false;
        ui::MainWindowTestAccess::PointerUp(window(), event);
    }

    void Fault(const std::string& what) {
        if (!fault_.empty()) return;
        fault_ = Where() + ": " + what;
    }

    void Check() {
        // The prompt's answer reaches the window once the call that opened
        // it is over, as the event loop comes round, and the print system's
        // answer for the page it sent once that call is over.
        QCoreApplication::sendPostedEvents(&window(), QEvent::MetaCall);
        QCoreApplication::sendPostedEvents(&window(), QEvent::MetaCall);
        if (!fault_.empty()) return;
        const std::string violation = invariants_.FirstViolation(window());
        if (!violation.empty()) Fault(violation);
        CheckEveryStepBackAndForth();
        const lesson::Tools& t = window().tools();
        if ((t.memoPen.penDown() || t.line.dragging() ||
             window().figure().dragTarget != model::DragTarget::kNone) &&
            !leftHeld_) {
            Fault("ink, a line or a drag follows the pointer with no left button held");
        }
        CheckPrints(false);
    }

    // Undoing every step and redoing them all gives back the lesson as it
    // was: its figure, tools, raster, items and panel.
    // A lesson with no step to take back, or with a press under way, which
    // takes none back, changes nothing and needs no look.
    void CheckEveryStepBackAndForth() {
        const lesson::Lesson& lesson = ui::MainWindowTestAccess::Lesson(window());
        test_support::TakeShown(lesson, before_);
        int steps = 0;
        bool redone = true;
        ui::MainWindowTestAccess::ChangeLesson(window(), [&](lesson::Lesson& changed) {
            while (changed.Undo())
                ++steps;
            for (int i = 0; i < steps; ++i)
                redone = changed.Redo() && redone;
        });
        if (steps == 0) return;
        if (!redone) Fault("a step taken back could not be brought back");
        test_support::TakeShownButPixels(lesson, after_);
        std::string apart = test_support::ApartButPixels(after_, before_);
        if (apart.empty())
            apart = test_support::PixelsApart(lesson.raster().pixels(), before_.pixels);
        if (!apart.empty()) Fault("undoing every step and redoing them all changed " + apart);
    }

    // The name label and the background change only through a print that
    // the printer accepted, and then to the name and the raster of the
    // moment the page was sent; a page lost afterwards changes nothing. The
    // print button waits while a page awaits its answer. Comparing the whole
    // background is left to events that can print and to the regular
    // renders.
    void CheckPrints(bool compareBackground) {
        const std::string& caption = window().items().nameLabel.caption;
        const canvas::Rgb* background = window().raster().background();
        const auto sameBackground = [&](const std::vector<canvas::Rgb>& pixels) {
            return std::equal(pixels.begin(), pixels.end(), background);
        };
        if (session_->button("printButton")->isEnabled() == printer_->Awaiting()) {
            Fault(printer_->Awaiting() ? "the print button takes a click while a page awaits"
                                       : "the print button stays off with no page awaiting");
        }
        if (printer_->answers == seenAnswers_) {
            if (caption != knownCaption_) Fault("the name label changed without a print");
            if (compareBackground && !sameBackground(knownBackground_)) {
                Fault("the background changed without a print");
            }
            return;
        }
        seenAnswers_ = printer_->answers;
        const ui::PrintOutcome& answer = printer_->lastAnswer;
        if (answer.accepted()) {
            if (caption != printer_->captionAtPrint) Fault("the printed name is not in the label");
            if (!sameBackground(printer_->rasterAtPrint)) {
                Fault("the background is not the raster of the page taken");
            }
            knownBackground_ = printer_->rasterAtPrint;
        } else {
            if (caption != knownCaption_) Fault("a print that was not accepted changed the name");
            if (!sameBackground(knownBackground_)) {
                Fault("a snapshot was taken without an accepted print");
            }
        }
        knownCaption_ = caption;
    }

    // The print system's next answer, a while after the page went out.
    void PrintSystemAnswers() {
        ++events_;
        lastEvent_ = "the print system's answer";
        printer_->GiveAnswer();
        Check();
    }

    void Drag() {
        if (Below(3) == 0) {
            DragByQtTest();
            return;
        }
        // Posted events can do what no pointer does: lose a release, or send
        // it for another button than the press.
        const Route route = Below(2) == 0 ? Route::kQMouseEvent : Route::kHandler;
        const std::int16_t button = Below(10) < 8 ? 1 : RandomButton();
        QPointF at = NearTarget();
        Pointer(Action::kPress, route, at, button);
        const int moves = 1 + Below(30);
        for (int i = 0; i < moves; ++i) {
            at = Step(at);
            Pointer(Action::kMove, Below(4) == 0 ? RandomRoute() : route, at, button);
            if (Below(25) == 0) SwitchToolMidDrag();
        }
        if (Below(10) != 0) {
            Pointer(Action::kRelease, route, at, Below(5) == 0 ? RandomButton() : button);
        }
    }

    // A drag as the pointer makes it: every press is released again, and Qt
    // routes the moves to the surface that took the press, also outside it. A
    // second button may come and go during the drag.
    void DragByQtTest() {
        constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::LeftButton, Qt::LeftButton,
                                                Qt::RightButton, Qt::MiddleButton};
        const Qt::MouseButton first = kButtons[Below(std::size(kButtons))];
        Qt::MouseButton second = Qt::NoButton;
        QPointF at = NearTarget();
        ByQtTest(Action::kPress, at, first);
        const int moves = 1 + Below(30);
        for (int i = 0; i < moves; ++i) {
            at = Step(at);
            ByQtTest(Action::kMove, at, Qt::NoButton);
            if (Below(25) == 0) SwitchToolMidDrag();
            if (second == Qt::NoButton && Below(20) == 0) {
                second = first == Qt::RightButton ? Qt::LeftButton : Qt::RightButton;
                ByQtTest(Action::kPress, at, second);
            } else if (second != Qt::NoButton && Below(5) == 0) {
                ByQtTest(Action::kRelease, at, second);
                second = Qt::NoButton;
            }
        }
        if (second != Qt::NoButton) ByQtTest(Action::kRelease, at, second);
        ByQtTest(Action::kRelease, at, first);
    }

    QPointF Step(QPointF from) {
        return Below(6) == 0 ? Position() : from + QPointF(Uniform(-40, 40), Uniform(-40, 40));
    }

    // Single events come by any route; through Qt Test only as moves and
    // double clicks, so that no press is left without its release.
    void StrayEvent() {
        const Route route = RandomRoute();
        if (route == Route::kQtTest) {
            if (Below(4) == 0) {
                ByQtTest(Action::kDoubleClick, NearTarget(),
                         Below(4) == 0 ? Qt::RightButton : Qt::LeftButton);
            } else {
                ByQtTest(Action::kMove, Position(), Qt::NoButton);
            }
        } else {
            Pointer(RandomAction(), route, Position(), RandomButton());
        }
    }

    void Pointer(Action action, Route route, QPointF at, std::int16_t button) {
        Describe(action, route, at, button);
        if (route == Route::kQMouseEvent) ByMouseEvent(action, at, button);
        if (route == Route::kHandler) ByHandler(action, at, button);
        Check();
    }

    void Describe(Action action, Route route, QPointF at, int button) {
        ++events_;
        static constexpr const char* kActions[] = {"press", "move", "release", "double click"};
        static constexpr const char* kRoutes[] = {"Qt Test", "QMouseEvent", "handler"};
        lastEvent_ = std::string(kActions[static_cast<int>(action)]) + " of button " +
                     std::to_string(button) + " at (" + std::to_string(at.x()) + ", " +
                     std::to_string(at.y()) + ") by " + kRoutes[static_cast<int>(route)];
    }

    // Qt Test's events enter at the window, which routes them like the real
    // pointer's. Qt Test only delivers within the window, so a move beyond it
    // is sent to the surface directly, as Qt sends it to the widget holding
    // the press. Presses and releases stay on the surface: one on the panel
    // would be a click of a control that Click() did not choose.
    void ByQtTest(Action action, QPointF at, Qt::MouseButton button) {
        QWidget* client = &window();
        QWidget* surface = session_->surface();
        const QPoint inClient = surface->mapTo(client, at).toPoint();
        // Qt Test also reads the point (0, 0) as "the middle of the widget".
        if (action == Action::kMove && (!client->rect().contains(inClient) || inClient.isNull())) {
            Pointer(action, Route::kQMouseEvent, at, ButtonCode(QTestButtons()));
            return;
        }
        if (action != Action::kMove) {
            at = QPointF(std::clamp(at.x(), 0.0, canvas::kRasterWidth - 1.0),
                         std::clamp(at.y(), 0.0, canvas::kRasterHeight - 1.0));
        }
        const QPoint clamped = surface->mapTo(client, at).toPoint();
        Describe(action, Route::kQtTest, surface->mapFrom(client, QPointF(clamped)),
                 ButtonCode(button));
        if (action == Action::kPress) QTest::mousePress(client, button, {}, clamped);
        if (action == Action::kMove) QTest::mouseMove(client, clamped);
        if (action == Action::kRelease) QTest::mouseRelease(client, button, {}, clamped);
        if (action == Action::kDoubleClick) QTest::mouseDClick(client, button, {}, clamped);
        Check();
    }

    void ByMouseEvent(Action action, QPointF at, std::int16_t button) {
        QWidget* surface = session_->surface();
        const Qt::KeyboardModifiers modifiers = Modifiers();
        const QPointF global = surface->mapToGlobal(at);
        if (action == Action::kMove) {
            QMouseEvent event(QEvent::MouseMove, at, global, Qt::NoButton, QtButtons(button),
                              modifiers);
            QApplication::sendEvent(surface, &event);
            return;
        }
        const QEvent::Type type =
            action == Action::kPress ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        // The other buttons held meanwhile are anyone's guess.
        QMouseEvent event(type, at, global, QtButton(button), QtButtons(Below(8)), modifiers);
        QApplication::sendEvent(surface, &event);
    }

    void ByHandler(Action action, QPointF at, std::int16_t button) {
        const ui::PointerEvent event{button, static_cast<std::int16_t>(Below(8)),
                                     static_cast<float>(at.x()), static_cast<float>(at.y())};
        ui::MainWindow& w = window();
        if (action == Action::kPress) Down(event);
        if (action == Action::kMove) ui::MainWindowTestAccess::PointerMove(w, event);
        if (action == Action::kRelease) Up(event);
        // As the surface does after every event it delivers.
        session_->surface()->update();
    }

    struct Control {
        std::string name;
        QAbstractButton* button;
    };

    // Every button, box and option of the panel but quit and print, which
    // the lesson clicks only now and then.
    std::vector<Control> Controls() {
        std::vector<Control> controls;
        lesson::ForEachControl(
            window().panel(), [&](const lesson::ControlEntry& name, const auto&...) {
                auto* button = qobject_cast<QAbstractButton*>(window().panelView().widget(name.id));
                if (button != nullptr && name.id != "quitButton" && name.id != "printButton") {
                    controls.push_back({std::string(name.id), button});
                }
            });
        return controls;
    }

    void ClickControl() {
        Click();
        Check();
    }

    // A user's click on a control; Qt itself refuses clicks on disabled ones.
    void Click() {
        ++events_;
        // Quit and print are rare, or the lesson would be a string of fresh
        // windows and of pages.
        if (Below(400) == 0) {
            lastEvent_ = "click of quitButton";
            QTest::mouseClick(session_->button("quitButton"), Qt::LeftButton);
            if (window().isVisible()) Fault("the quit button left the window open");
            Open();
            return;
        }
        if (Below(60) == 0) {
            Print();
            return;
        }
        const std::vector<Control> controls = Controls();
        const Control& control = controls[Below(controls.size())];
        lastEvent_ = "click of " + control.name;
        const bool wasChecked = control.button->isChecked();
        QTest::mouseClick(control.button, Qt::LeftButton);
        if (qobject_cast<QCheckBox*>(control.button)) {
            if (control.button->isChecked() == wasChecked) {
                Fault("a click did not toggle a check box");
            }
        } else if (control.button->isCheckable() && control.button->isEnabled()) {
            if (!control.button->isChecked()) Fault("a click did not select an enabled option");
        }
        if (control.button == session_->button("resetButton")) ExpectStartupFigure();
    }

    // The print button, answered by a scripted prompt or with the keyboard
    // in the real prompt, and given one of the printer's outcomes. Whether a
    // page went out follows from the answer; what it may change is
    // CheckPrints' concern.
    void Print() {
        if (printer_->Awaiting()) {
            PrintWhileAwaiting();
            return;
        }
        printer_->next = static_cast<PageOutcome>(Below(kPageOutcomes));
        const int callsBefore = printer_->calls;
        const auto answer = std::make_shared<QString>();
        const auto answered = std::make_shared<bool>(false);
        if (Below(2) == 0) {
            *answer = RandomName();
            *answered = true;
            ui::MainWindowTestAccess::SetNamePrompt(
                window(), [answer](QWidget*, const QString&, const QString&) { return *answer; });
            lastEvent_ = "click of printButton, answer \"" + answer->toStdString() + "\"";
        } else {
            ui::MainWindowTestAccess::SetNamePrompt(window(), ui::OpenNamePrompt);
            lastEvent_ = "click of printButton, keys in the prompt";
            AnswerByKeyboard(answer, answered);
        }
        QTest::mouseClick(session_->button("printButton"), Qt::LeftButton);
        // The window hears the answer once the prompt has closed.
        for (int ticks = 0; !*answered && ticks < 500; ++ticks)
            QTest::qWait(10);
        QCoreApplication::sendPostedEvents();
        ui::MainWindowTestAccess::SetNamePrompt(window(), KeyboardPrompt);

        if (!*answered) Fault("the name prompt did not come up");
        const bool sent = printer_->calls != callsBefore;
        if (sent == answer->isEmpty()) {
            Fault(sent ? "a page went out without a name"
                       : "a name was given but no page went out");
        }
        if (sent &&
            printer_->captionAtPrint != (QString::fromUtf8("名前：") + *answer).toStdString()) {
            Fault("the page does not carry the name given");
        }
    }

    // The print button while a page awaits its answer: no prompt, no page.
    void PrintWhileAwaiting() {
        lastEvent_ = "click of printButton while a page awaits its answer";
        const int callsBefore = printer_->calls;
        bool prompted = false;
        ui::MainWindowTestAccess::SetNamePrompt(
            window(), [&prompted](QWidget*, const QString&, const QString&) {
                prompted = true;
                return QStringLiteral("x");
            });
        QTest::mouseClick(session_->button("printButton"), Qt::LeftButton);
        ui::MainWindowTestAccess::SetNamePrompt(window(), KeyboardPrompt);
        if (prompted || printer_->calls != callsBefore) {
            Fault("a second page went out while the first awaited its answer");
        }
    }

    // Types into the real prompt once it is up: a name or none, keys that move
    // about in it (Tab to its buttons and back, arrows, Backspace), then
    // Return, Escape or Space on the focused button. Keeps the answer the
    // dialog gave.
    void AnswerByKeyboard(std::shared_ptr<QString> answer, std::shared_ptr<bool> answered) {
        auto* timer = new QTimer(qApp);
        const auto ticks = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, timer, [=, this] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr && ++*ticks < 500) return;
            timer->stop();
            timer->deleteLater();
            if (dialog == nullptr) return;
            QObject::connect(dialog, &QDialog::finished, dialog, [=](int result) {
                *answer = result == QDialog::Accepted ? dialog->textValue() : QString();
                *answered = true;
            });
            if (Below(3) != 0) TypeInto(dialog->findChild<QLineEdit*>(), RandomName());
            static constexpr Key kMoves[] = {
                {Qt::Key_Tab, "Tab"},   {Qt::Key_Backtab, "Shift+Tab"},
                {Qt::Key_Left, "Left"}, {Qt::Key_Right, "Right"},
                {Qt::Key_Up, "Up"},     {Qt::Key_Down, "Down"},
                {Qt::Key_Home, "Home"}, {Qt::Key_Backspace, "Backspace"}};
            // The prompt's own focus: a busy machine may not have made the
            // prompt the active window yet, and keys go where the focus is.
            const auto focus = [dialog] {
                QWidget* widget = dialog->focusWidget();
                return widget != nullptr ? widget : static_cast<QWidget*>(dialog);
            };
            for (int i = Below(6); i > 0 && dialog->isVisible(); --i) {
                const Key& move = kMoves[Below(std::size(kMoves))];
                KeyTo(focus(), move.key, std::string(move.name) + " in the prompt");
            }
            if (!dialog->isVisible()) return;
            const bool onButton = qobject_cast<QPushButton*>(focus()) != nullptr;
            const int end = Below(3);
            if (end == 0 && onButton) {
                KeyTo(focus(), Qt::Key_Space, "Space on a prompt button");
            } else if (end < 2) {
                KeyTo(focus(), Qt::Key_Return, "Return in the prompt");
            } else {
                KeyTo(focus(), Qt::Key_Escape, "Escape in the prompt");
            }
            if (dialog->isVisible()) Fault("Return, Escape or Space did not close the prompt");
            if (dialog->isVisible()) dialog->reject();
        });
        timer->start(5);
    }

    // Each character as a key that carries it, as a keyboard with an input
    // method sends Japanese text.
    static void TypeInto(QWidget* field, const QString& text) {
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), {});
    }

    QString RandomName() {
        const char* const kAnswers[] = {"", " ", "山田　花子", "<b>x</b>",
                                        "ひらがなカタカナ漢字ひらがなカタカナ漢字ひらがな"};
        return QString::fromUtf8(kAnswers[Below(std::size(kAnswers))]);
    }

    // The answer of a prompt that a key on the print button opens.
    static QString KeyboardPrompt(QWidget*, const QString&, const QString&) {
        return QString::fromUtf8("鍵盤");
    }

    // One key on the widget that has the focus, as the keyboard sends it.
    void KeyTo(QWidget* focus, Qt::Key key, const std::string& what) {
        ++events_;
        lastEvent_ = "key " + what;
        QTest::keyClick(focus != nullptr ? focus : &window(), key);
    }

    // A key on the panel: Tab and Shift+Tab move the focus, Space presses the
    // focused control (printing and quitting too), arrows move along the
    // option buttons, Escape and Return do nothing there. Now and then the
    // focus has moved to another control first.
    void PanelKey() {
        static constexpr Key kKeys[] = {{Qt::Key_Tab, "Tab"},       {Qt::Key_Backtab, "Shift+Tab"},
                                        {Qt::Key_Space, "Space"},   {Qt::Key_Space, "Space"},
                                        {Qt::Key_Left, "Left"},     {Qt::Key_Right, "Right"},
                                        {Qt::Key_Up, "Up"},         {Qt::Key_Down, "Down"},
                                        {Qt::Key_Escape, "Escape"}, {Qt::Key_Return, "Return"}};
        const std::vector<Control> controls = Controls();
        if (Below(4) == 0) controls[Below(controls.size())].button->setFocus(Qt::TabFocusReason);
        const Key& key = kKeys[Below(std::size(kKeys))];
        if (key.key == Qt::Key_Space) {
            printer_->next = static_cast<PageOutcome>(Below(kPageOutcomes));
        }
        KeyTo(window().focusWidget(), key.key,
              std::string(key.name) + " on " + FocusName(controls));
        // Space on the quit button ends the window, as a click does.
        if (!window().isVisible()) Open();
        Check();
    }

    // Undo or redo: the window's keys wherever the focus is, or two or three
    // fingers tapped on the drawing area, where now and then a finger
    // wanders too far and the tap comes to nothing.
    void TakeStepBackOrForth() {
        ++events_;
        if (Below(2) == 0) {
            static const std::pair<QKeySequence, const char*> kKeys[] = {
                {QKeySequence(Qt::CTRL | Qt::Key_Z), "Ctrl+Z"},
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Ctrl+Shift+Z"},
                {QKeySequence(Qt::CTRL | Qt::Key_Y), "Ctrl+Y"}};
            const auto& [keys, name] = kKeys[Below(std::size(kKeys))];
            lastEvent_ = std::string("keys ") + name + " on " + FocusName(Controls());
            QWidget* focus = window().focusWidget();
            QTest::keySequence(focus != nullptr ? focus : &window(), keys);
        } else {
            FingerTap(2 + Below(2));
        }
        Check();
    }

    void FingerTap(int fingers) {
        static QPointingDevice* const screen = QTest::createTouchDevice();
        QWidget* client = &window();
        std::vector<QPoint> at;
        for (int i = 0; i < fingers; ++i) {
            const QPointF on(Uniform(0, canvas::kRasterWidth), Uniform(0, canvas::kRasterHeight));
            at.push_back(session_->surface()->mapTo(client, on).toPoint());
        }
        const bool wanders = Below(4) == 0;
        lastEvent_ =
            std::to_string(fingers) + "-finger tap" + (wanders ? ", a finger wandering" : "");
        QTest::QTouchEventWidgetSequence touch = QTest::touchEvent(client, screen, false);
        for (int i = 0; i < fingers; ++i) {
            for (int j = 0; j < i; ++j)
                touch.stationary(j);
            touch.press(i, at[i], client).commit();
        }
        if (wanders) {
            at[0] += QPoint(30, 0);
            for (int j = 1; j < fingers; ++j)
                touch.stationary(j);
            touch.move(0, at[0], client).commit();
        }
        for (int i = 0; i < fingers; ++i)
            touch.release(i, at[i], client);
        touch.commit();
    }

    // In the middle of a drag the tool changes: Space on the memo, line or
    // initial-screen button that has the focus, or the handler called as a
    // click calls it.
    void SwitchToolMidDrag() {
        QPushButton* const buttons[] = {session_->button("memoButton"),
                                        session_->button("lineButton"),
                                        session_->button("resetButton")};
        QPushButton* button = buttons[Below(std::size(buttons))];
        if (Below(2) == 0) {
            button->setFocus(Qt::MouseFocusReason);
            KeyTo(button, Qt::Key_Space, "Space on " + FocusName(Controls()) + " during a drag");
        } else {
            ++events_;
            lastEvent_ = "handler of a tool button during a drag";
            button->click();
        }
        Check();
    }

    std::string FocusName(const std::vector<Control>& controls) {
        const QWidget* focus = window().focusWidget();
        for (const Control& control : controls) {
            if (control.button == focus) return control.name;
        }
        return focus == nullptr ? "no focus" : focus->metaObject()->className();
    }

    void ExpectStartupFigure() {
        const model::FigureState& s = window().figure();
        const lesson::Tools& t = window().tools();
        if (!(s.radius == 250 && s.angleP == 110 && s.angleA == 220 && s.angleB == 320 &&
              t.IsOn(t.figure) && ui::MainWindowTestAccess::Lesson(window()).traceCount() == 0)) {
            Fault("the initial-screen button did not restore the start-up figure");
        }
    }

    // What the surface shows, painted the way the screen paints it.
    void Render() {
        const QImage image = session_->surface()->grab().toImage();
        if (image.size() != QSize(canvas::kRasterWidth, canvas::kRasterHeight)) {
            Fault("the surface rendered at the wrong size");
        }
    }

    // Where presses usually land: on or near P, A, B or the radius handle.
    QPointF NearTarget() {
        const model::FigureState& s = window().figure();
        switch (Below(5)) {
            case 0:
                return QPointF(s.pX, s.pY) + Jitter(55);
            case 1:
                return QPointF(s.aX, s.aY) + Jitter(55);
            case 2:
                return QPointF(s.bX, s.bY) + Jitter(55);
            case 3:
                return QPointF(s.handleX, s.handleY) + Jitter(22);
            default:
                return Position();
        }
    }

    // Anywhere: inside the surface, on its edges, just beyond them, far away.
    QPointF Position() {
        const double w = canvas::kRasterWidth;
        const double h = canvas::kRasterHeight;
        switch (Below(8)) {
            case 0: {
                const double edgeX[] = {0, w - 1, -0.5, w - 0.5, w};
                const double edgeY[] = {0, h - 1, -0.5, h - 0.5, h};
                if (Below(2) == 0) return {edgeX[Below(5)], Uniform(-1, h + 1)};
                return {Uniform(-1, w + 1), edgeY[Below(5)]};
            }
            case 1: {
                const double far[] = {-1e6, 1e6};
                if (Below(3) == 0) return {far[Below(2)], far[Below(2)]};
                if (Below(2) == 0) return {far[Below(2)], Uniform(-50, h + 50)};
                return {Uniform(-50, w + 50), far[Below(2)]};
            }
            case 2:
                return {Uniform(-200, w + 200), Uniform(-200, h + 200)};
            case 3: {
                // On a circle about O, as a student traces the figure, out
                // to a little beyond the largest.
                const double angle = Uniform(0, 6.3);
                const double r = Uniform(0, model::kRadiusUpperLimit + 25);
                return {425 + r * std::cos(angle), 325 - r * std::sin(angle)};
            }
            default:
                return {Uniform(0, w), Uniform(0, h)};
        }
    }

    QPointF Jitter(double reach) { return {Uniform(-reach, reach), Uniform(-reach, reach)}; }

    Action RandomAction() { return static_cast<Action>(Below(3)); }
    Route RandomRoute() { return static_cast<Route>(Below(3)); }

    // Left, right and middle, and now and then a combination of them.
    std::int16_t RandomButton() {
        constexpr std::int16_t kButtons[] = {1, 1, 1, 2, 2, 4, 3, 5, 6, 7, 0};
        return kButtons[Below(std::size(kButtons))];
    }

    static std::int16_t ButtonCode(Qt::MouseButtons buttons) {
        return static_cast<std::int16_t>(((buttons & Qt::LeftButton) ? 1 : 0) |
                                         ((buttons & Qt::RightButton) ? 2 : 0) |
                                         ((buttons & Qt::MiddleButton) ? 4 : 0));
    }

    // The buttons Qt Test holds down at the moment.
    static Qt::MouseButtons QTestButtons() { return QTestPrivate::qtestMouseButtons; }

    static Qt::MouseButton QtButton(std::int16_t code) {
        if (code & 1) return Qt::LeftButton;
        if (code & 2) return Qt::RightButton;
        if (code & 4) return Qt::MiddleButton;
        return Qt::NoButton;
    }

    static Qt::MouseButtons QtButtons(std::uint64_t code) {
        Qt::MouseButtons buttons;
        if (code & 1) buttons |= Qt::LeftButton;
        if (code & 2) buttons |= Qt::RightButton;
        if (code & 4) buttons |= Qt::MiddleButton;
        return buttons;
    }

    Qt::KeyboardModifiers Modifiers() {
        const std::uint64_t code = Below(8);
        Qt::KeyboardModifiers modifiers;
        if (code & 1) modifiers |= Qt::ShiftModifier;
        if (code & 2) modifiers |= Qt::ControlModifier;
        if (code & 4) modifiers |= Qt::AltModifier;
        return modifiers;
    }

    int Below(std::uint64_t bound) {
        return static_cast<int>(
            std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random_));
    }
    double Uniform(double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random_);
    }

    const std::uint64_t seed_;
    std::mt19937_64 random_;
    QTemporaryDir pages_;
    std::unique_ptr<WindowSession> session_;
    FigureInvariants invariants_;
    // The lesson before and after undoing every step and redoing them all;
    // the pixels after are read where they lie.
    test_support::ShownLesson before_;
    test_support::ShownLesson after_;
    ScriptedPrinter* printer_ = nullptr;  // owned by the window
    // Whether a left press reached the surface's handlers since the last
    // release that reached them.
    bool leftHeld_ = false;
    // The print system's answers checked so far, and the name label and
    // background that they left.
    int seenAnswers_ = 0;
    std::string knownCaption_;
    std::vector<canvas::Rgb> knownBackground_;
    int events_ = 0;
    int nextRender_ = 0;
    std::string lastEvent_;
    std::string fault_;

    // An AddressSanitizer report ends the process on the spot, before any
    // test output; the lesson under way is said on its way out.
    static void SayWhereOnSanitizerReport(const Classroom* lesson) {
#if defined(__SANITIZE_ADDRESS__)
        static const Classroom* current = nullptr;
        current = lesson;
        __sanitizer_set_death_callback([] {
            if (current) std::fprintf(stderr, "random session: %s\n", current->Where().c_str());
        });
#else
        (void)lesson;
#endif
    }
};

}  // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT

  private slots:
    void lessonKeepsTheWindowSound_data();
    void lessonKeepsTheWindowSound();
};

void RandomSessionTest::lessonKeepsTheWindowSound_data() {
    QTest::addColumn<std::uint64_t>("seed");
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        QTest::newRow(("seed " + std::to_string(seed)).c_str()) << seed;
    }
}

void RandomSessionTest::lessonKeepsTheWindowSound() {
    QFETCH(std::uint64_t, seed);
    Classroom classroom(seed);
    while (classroom.fault().empty() && classroom.events() < kEventsPerSession)
        classroom.Act();
    QVERIFY2(classroom.fault().empty(), classroom.fault().c_str());
}

QTEST_MAIN(RandomSessionTest)
#include "random_session_test.moc"
