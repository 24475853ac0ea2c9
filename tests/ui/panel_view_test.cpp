// The panel's widgets as a view of the lesson's panel data: in every state a
// lesson reaches, each widget shows what its control holds, and each widget's
// click does to the lesson what the control's own click does to a twin
// lesson that has no toolkit at all.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "canvas/overlay_items.h"
#include "lesson/panel_controls.h"
#include "tests/canvas/raster_inspection.h"
#include "tests/support/recording_front_end.h"
#include "tests/support/tool_on.h"
#include "tests/ui/main_window_access.h"
#include "tests/ui/panel_widgets.h"
#include "tests/ui/pdf_file_target.h"
#include "ui/app/main_window.h"

namespace {

// What the user does: clicks a control, or drags with the left button on
// the drawing area.
struct Step {
    std::string_view control;  // empty for a drag
    QPointF from;
    QPointF to;
};

Step Click(std::string_view id) {
    return {id, {}, {}};
}

Step Drag(QPointF from, QPointF to) {
    return {{}, from, to};
}

// The line tool, and a line drawn into every slot, one below the other.
std::vector<Step> LineInEverySlot() {
    std::vector<Step> steps{Click("lineButton")};
    for (int k = 0; k < canvas::kLineSlots; ++k)
        steps.push_back(Drag({60, 30.0 + 30 * k}, {160, 30.0 + 30 * k}));
    return steps;
}

// States of the lesson that set many flags of the panel at once. Between
// them every control's click changes something in at least one.
struct Scene {
    const char* name;
    std::vector<Step> steps;
};

const std::vector<Scene> kScenes = {
    {"start-up", {}},
    {"memo tool on", {Click("memoButton")}},
    {"thick green memo drawn",
     {Click("memoButton"), Click("thickPenGreen"), Drag({700, 500}, {820, 560})}},
    {"line tool on", {Click("lineButton")}},
    {"blue line drawn",
     {Click("lineButton"), Click("lineColourBlue"), Drag({100, 100}, {300, 140})}},
    {"a line in every slot", LineInEverySlot()},
    {"everything shown, traces left, figure moved",
     {Click("centralBox"), Click("inscribedBox"), Click("arcBandBox"), Click("auxiliaryLineBox"),
      Click("keepMarksBox"), Click("gridButton"), Click("leaveTraceButton"),
      Drag({339.724, 89.994}, {700, 300}), Drag({233.176, 485.324}, {150, 300}),
      Click("leaveTraceButton"), Drag({675, 75}, {600, 75})}},
};

// Runs a control's click in the panel data, as its widget's click runs it.
struct ClickData {
    std::string_view id;
    lesson::Panel& panel;

    void operator()(const lesson::ControlEntry&, const lesson::Control&) const {}
    void operator()(const lesson::ControlEntry& name, const lesson::Button& button) const {
        if (name.id == id) button.Click();
    }
    void operator()(const lesson::ControlEntry& name, lesson::CheckBox& box) const {
        if (name.id == id) box.Click();
    }
    void operator()(const lesson::ControlEntry& name, const lesson::OptionButton&,
                    int number) const {
        if (name.id == id) panel.options.Select(number);
    }
};

QString NameHeard(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Where a widget shows something else than its control's data, as
// "id: what the widget shows, what the data holds".
class ShownApart {
  public:
    ShownApart(const ui::MainWindow& window, QStringList& faults)
        : window_(window), faults_(faults) {}

    void operator()(const lesson::ControlEntry& name, const lesson::Control& label) {
        if (auto* widget = Find<QLabel>(name)) CheckControl(name, label, widget, name.spoken);
    }

    void operator()(const lesson::ControlEntry& name, const lesson::Readout& readout) {
        if (auto* widget = Find<QLabel>(name)) {
            CheckControl(name, readout, widget, lesson::SpokenName(name, readout));
        }
    }

    void operator()(const lesson::ControlEntry& name, const lesson::Button& button) {
        if (auto* widget = Find<QPushButton>(name)) {
            CheckControl(name, button, widget, lesson::SpokenName(name, button));
            Check(name, "bold", widget->font().bold(), button.bold);
        }
    }

    void operator()(const lesson::ControlEntry& name, const lesson::CheckBox& box) {
        if (auto* widget = Find<QCheckBox>(name)) {
            CheckControl(name, box, widget, name.spoken);
            Check(name, "ticked", widget->isChecked(), box.Ticked());
        }
    }

    void operator()(const lesson::ControlEntry& name, const lesson::OptionButton& option,
                    int number) {
        if (auto* widget = Find<QRadioButton>(name)) {
            CheckControl(name, option, widget, name.spoken);
            Check(name, "selected", widget->isChecked(),
                  window_.panel().options.Selected() == number);
        }
    }

  private:
    template <class Widget>
    Widget* Find(const lesson::ControlEntry& name) {
        auto* widget = window_.panelView().widget<Widget>(name.id);
        if (widget == nullptr) faults_ << Text(name.id) + QStringLiteral(": no widget of its kind");
        return widget;
    }

    // What every control shows: its caption, its flags and the name
    // assistive technology reads.
    template <class Widget>
    void CheckControl(const lesson::ControlEntry& name, const lesson::Control& data, Widget* widget,
                      std::string_view spoken) {
        Check(name, "caption", widget->text(), Text(data.caption));
        Check(name, "enabled", widget->isEnabled(), data.enabled);
        Check(name, "visible", !widget->isHidden(), data.visible);
        Check(name, "name", NameHeard(widget), Text(spoken));
    }

    template <class Value>
    void Check(const lesson::ControlEntry& name, const char* what, const Value& shown,
               const Value& held) {
        if (shown == held) return;
        faults_ << QStringLiteral("%1: %2 shows %3, the data holds %4")
                       .arg(Text(name.id), QString::fromUtf8(what), QVariant(shown).toString(),
                            QVariant(held).toString());
    }

    const ui::MainWindow& window_;
    QStringList& faults_;
};

QStringList WidgetsShownApart(const ui::MainWindow& window) {
    QStringList faults;
    if (window.windowTitle() != Text(window.panel().windowTitle)) faults << "window title";
    lesson::ForEachControl(window.panel(), ShownApart(window, faults));
    return faults;
}

// The panel data as text, a line a control, to compare two panels by.
class PanelLines {
  public:
    explicit PanelLines(std::vector<std::string>& lines) : lines_(lines) {}

    void operator()(const lesson::ControlEntry& name, const lesson::Control& control) {
        Add(Start(name, control));
    }
    void operator()(const lesson::ControlEntry& name, const lesson::Button& button) {
        Add(Start(name, button) << ", bold " << button.bold);
    }
    void operator()(const lesson::ControlEntry& name, const lesson::CheckBox& box) {
        Add(Start(name, box) << ", value " << box.Value());
    }
    void operator()(const lesson::ControlEntry& name, const lesson::OptionButton& option, int) {
        Add(Start(name, option));
    }

  private:
    std::ostringstream& Start(const lesson::ControlEntry& name, const lesson::Control& control) {
        text_.str({});
        text_ << name.id << ": " << control.caption << ", enabled " << control.enabled
              << ", visible " << control.visible;
        return text_;
    }
    void Add(const std::ostream&) { lines_.push_back(text_.str()); }

    std::vector<std::string>& lines_;
    std::ostringstream text_;
};

std::vector<std::string> Describe(const lesson::Panel& panel) {
    std::vector<std::string> lines{panel.windowTitle,
                                   "selected option " + std::to_string(panel.options.Selected())};
    lesson::ForEachControl(panel, PanelLines{lines});
    return lines;
}

// The tools' state and what the lesson keeps beside it.
std::string DescribeTools(const lesson::Lesson& lesson) {
    const lesson::Tools& tools = lesson.tools();
    std::ostringstream text;
    text.precision(9);
    text << "tool " << test_support::ToolOn(tools) << ", pen down " << tools.memoPen.penDown()
         << ", line dragging " << tools.line.dragging() << ", line slot "
         << tools.line.slot().value_or(-1) << ", pen colour " << int{tools.memoPen.colour()}
         << ", line colour " << int{tools.line.colour()} << ", grid " << lesson.gridShown()
         << ", traces " << lesson.traceCount() << ", last " << lesson.lastPointer().x << ", "
         << lesson.lastPointer().y;
    return text.str();
}

std::string Describe(const model::FigureState& s) {
    std::ostringstream text;
    text.precision(17);
    text << "P " << s.angleP << " (" << s.pX << ", " << s.pY << "), A " << s.angleA << " (" << s.aX
         << ", " << s.aY << ") turns " << s.turnsA << ", B " << s.angleB << " (" << s.bX << ", "
         << s.bY << ") turns " << s.turnsB << ", O (" << s.centerX << ", " << s.centerY
         << "), radius " << s.radius << ", handle (" << s.handleX << ", " << s.handleY
         << "), grabbed " << static_cast<int>(s.dragTarget);
    return text.str();
}

using AnyItem = std::variant<canvas::LineItem, canvas::ShapeItem, canvas::LabelItem>;

// What a lesson holds and what it asked of its front end, to compare two
// lessons by.
struct LessonState {
    std::vector<std::string> panel;
    std::string tools;
    std::string figure;
    std::vector<AnyItem> items;
    std::vector<canvas::Rgb> pixels;
    bool closed = false;
    int prompts = 0;

    bool operator==(const LessonState&) const = default;
};

LessonState StateOf(const lesson::Lesson& lesson) {
    LessonState state;
    state.panel = Describe(lesson.panel());
    state.tools = DescribeTools(lesson);
    state.figure = Describe(lesson.figure());
    canvas::ForEachItem(lesson.items(),
                        [&state](const auto& item) { state.items.emplace_back(item); });
    state.pixels = canvas_test::Pixels(lesson.raster());
    return state;
}

// Where the window's lesson and the twin part.
QStringList Apart(const LessonState& window, const LessonState& twin) {
    QStringList apart;
    for (std::size_t i = 0; i < window.panel.size(); ++i) {
        if (window.panel[i] != twin.panel[i]) {
            apart << QString::fromStdString("panel " + window.panel[i] + " | twin " +
                                            twin.panel[i]);
        }
    }
    if (window.tools != twin.tools) {
        apart << QString::fromStdString("tools " + window.tools + " | twin " + twin.tools);
    }
    if (window.figure != twin.figure) {
        apart << QString::fromStdString("figure " + window.figure + " | twin " + twin.figure);
    }
    for (std::size_t i = 0; i < window.items.size(); ++i) {
        if (window.items[i] != twin.items[i]) apart << QStringLiteral("overlay item %1").arg(i);
    }
    if (window.pixels != twin.pixels) apart << "raster";
    if (window.closed != twin.closed) apart << "closed";
    if (window.prompts != twin.prompts) apart << "prompts";
    return apart;
}

// The Qt window, shown, and a lesson of its own beside it, both answering
// the print prompt with one name and having the page taken: the window's
// as a PDF file.
class Twins {
  public:
    Twins() {
        ui::MainWindowTestAccess::SetNamePrompt(window_,
                                                [this](QWidget*, const QString&, const QString&) {
                                                    ++prompts_;
                                                    return QStringLiteral("山田");
                                                });
        ui::MainWindowTestAccess::SetPrintTarget(
            window_, std::make_unique<PdfFileTarget>(pages_.filePath("page.pdf")));
        window_.show();
        (void)QTest::qWaitForWindowExposed(&window_);
    }

    // The step done by the user on the window, and on the twin's data.
    void Do(const Step& step) {
        if (step.control.empty()) {
            ui::MainWindowTestAccess::Drag(window_, step.from, step.to);
            twin_.Drag(static_cast<float>(step.from.x()), static_cast<float>(step.from.y()),
                       static_cast<float>(step.to.x()), static_cast<float>(step.to.y()));
            return;
        }
        auto* widget = window_.panelView().widget<QAbstractButton>(step.control);
        // A disabled widget takes no click: the user cannot run its
        // control's click.
        const bool enabled = widget->isEnabled();
        QTest::mouseClick(widget, Qt::LeftButton, {}, panel_widgets::ClickPoint(widget));
        if (!enabled) return;
        lesson::Panel& panel = twin_.lesson.panel();
        lesson::ForEachControl(panel, ClickData{step.control, panel});
        // The prompt's answer and then the page taken: the window hears of
        // each once the call before is over, the twin at once.
        QCoreApplication::sendPostedEvents();
        twin_.lesson.NameGiven("山田");
        twin_.lesson.PrintTaken();
    }

    LessonState windowState() const {
        LessonState state = StateOf(ui::MainWindowTestAccess::Lesson(window_));
        state.closed = !window_.isVisible();
        state.prompts = prompts_;
        return state;
    }

    LessonState twinState() const {
        LessonState state = StateOf(twin_.lesson);
        state.closed = twin_.frontEnd.quits > 0;
        state.prompts = static_cast<int>(twin_.frontEnd.prompts.size() / 2);
        return state;
    }

    QStringList apart() const { return Apart(windowState(), twinState()); }

    const ui::MainWindow& window() const { return window_; }

  private:
    QTemporaryDir pages_;
    ui::MainWindow window_;
    test_support::LessonSession twin_;
    int prompts_ = 0;
};

}  // namespace

class PanelViewTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWidgetShowsItsControl_data();
    void everyWidgetShowsItsControl();
    void everyWidgetsClickReachesTheLesson();
    void valuesSetByCodeStayOutOfTheLesson();
};

void PanelViewTest::everyWidgetShowsItsControl_data() {
    QTest::addColumn<int>("scene");
    for (std::size_t i = 0; i < kScenes.size(); ++i)
        QTest::newRow(kScenes[i].name) << static_cast<int>(i);
}

void PanelViewTest::everyWidgetShowsItsControl() {
    QFETCH(int, scene);
    Twins twins;
    for (const Step& step : kScenes[static_cast<std::size_t>(scene)].steps)
        twins.Do(step);
    const QStringList faults = WidgetsShownApart(twins.window());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The scene's clicks reached the lesson as the twin's did.
    const QStringList apart = twins.apart();
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join('\n')));
}

// In every scene, every control: its widget clicked in the window, its data
// clicked in the twin, the two lessons must stay alike, and the widgets show
// what the click left. A click that changed nothing in the twin proves
// nothing, so each control must change it in some scene.
void PanelViewTest::everyWidgetsClickReachesTheLesson() {
    QStringList faults;
    std::set<std::string_view> acted;
    const std::vector<std::string_view> controls = panel_widgets::ClickableIds();
    for (const Scene& scene : kScenes) {
        for (const std::string_view id : controls) {
            Twins twins;
            for (const Step& step : scene.steps)
                twins.Do(step);
            const LessonState before = twins.twinState();

            twins.Do(Click(id));

            const QString where = QStringLiteral("%1, %2: ").arg(scene.name, Text(id));
            for (const QString& fault : twins.apart() + WidgetsShownApart(twins.window()))
                faults << where + fault;
            if (twins.twinState() != before) acted.insert(id);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    for (const std::string_view id : controls)
        QVERIFY2(acted.count(id) == 1, qPrintable(Text(id) + " changed nothing in any scene"));
}

// The view sets its widgets' values from the data; a value set by code,
// unlike a user's click, must not run the control's click in the lesson.
void PanelViewTest::valuesSetByCodeStayOutOfTheLesson() {
    Twins twins;
    twins.window().panelView().widget<QCheckBox>("centralBox")->setChecked(true);
    twins.window().panelView().widget<QRadioButton>("thickEraser")->setChecked(true);
    const QStringList apart = twins.apart();
    QVERIFY2(apart.isEmpty(), qPrintable(apart.join('\n')));
}

QTEST_MAIN(PanelViewTest)
#include "panel_view_test.moc"
