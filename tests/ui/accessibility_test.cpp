#include <QAccessible>
#include <QTest>
#include <map>
#include <set>
#include <vector>

#include "lesson/panel_controls.h"
#include "tests/ui/window_session.h"

namespace {

// Every interface below the window, depth first.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // A child index may yield no interface; such a gap is skipped, not followed.
        if (child == nullptr) continue;
        out.push_back(child);
        Walk(child, out);
    }
}

// The window's own interface is left out of the list. Qt owns the interfaces, so the pointers are
// for use while the window lives and are not to be deleted.
std::vector<QAccessibleInterface*> Tree(QWidget* window) {
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(window), all);
    return all;
}

// The object must have an accessible interface, since the query's result is used directly.
QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString DescriptionOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// The widget of every control of the panel, with the role its kind has for
// assistive technology.
struct ControlRoles {
    const ui::MainWindow& window;
    std::map<QObject*, QAccessible::Role>& roles;

    // Labels and readouts.
    void operator()(const lesson::ControlEntry& name, const lesson::Control&) const {
        Add(name, QAccessible::StaticText);
    }
    void operator()(const lesson::ControlEntry& name, const lesson::Button&) const {
        Add(name, QAccessible::Button);
    }
    void operator()(const lesson::ControlEntry& name, const lesson::CheckBox&) const {
        Add(name, QAccessible::CheckBox);
    }
    void operator()(const lesson::ControlEntry& name, const lesson::OptionButton&, int) const {
        Add(name, QAccessible::RadioButton);
    }

  private:
    void Add(const lesson::ControlEntry& name, QAccessible::Role role) const {
        roles[window.panelView().widget(name.id)] = role;
    }
};

}  // namespace

// What a screen reader finds in the window.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasItsRoleAndAName();
    void namesSayWhatTheControlsShow();
    void drawingAreaDescribesTheFigure();
    void undoAndRedoAreDescribedAsADragIs();
};

// Every control of the panel has the role of its kind, and nothing else in
// the window takes a press; the drawing area is the window's one canvas.
void AccessibilityTest::everyControlHasItsRoleAndAName() {
    WindowSession session;
    std::map<QObject*, QAccessible::Role> controls;
    lesson::ForEachControl(session.window.panel(), ControlRoles{session.window, controls});
    std::set<QObject*> found;
    std::set<QObject*> canvases;
    std::map<QString, int> names;
    for (QAccessibleInterface* node : Tree(&session.window)) {
        const QString name = node->text(QAccessible::Name);
        auto* widget = qobject_cast<QWidget*>(node->object());
        const QString what = widget != nullptr ? widget->objectName() + QStringLiteral(" ") +
                                                     widget->metaObject()->className()
                                               : QString::number(node->role());
        if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus)
            QVERIFY2(!name.isEmpty(), qPrintable(what));
        if (!name.isEmpty()) ++names[name];
        const auto control = controls.find(node->object());
        if (control != controls.end()) {
            QVERIFY2(node->role() == control->second, qPrintable(what));
            found.insert(node->object());
            continue;
        }
        for (const QAccessible::Role pressed :
             {QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton})
            QVERIFY2(node->role() != pressed, qPrintable(what));
        if (node->role() == QAccessible::Canvas) canvases.insert(node->object());
    }
    for (const auto& [control, role] : controls)
        QVERIFY2(found.count(control) == 1, qPrintable(control->objectName()));
    QVERIFY(canvases == std::set<QObject*>{session.surface()});
    // Labels included: no two things in the window answer to one name.
    for (const auto& [name, count] : names)
        QVERIFY2(count == 1, qPrintable(name));
}

// A tool's button says when its tool is on, a readout says its angle.
void AccessibilityTest::namesSayWhatTheControlsShow() {
    WindowSession session;
    QCOMPARE(NameOf(session.button("memoButton")), QStringLiteral("メモ"));
    QCOMPARE(NameOf(session.text("centralReadout")), QStringLiteral("中心角 100°"));
    QCOMPARE(NameOf(session.text("inscribedReadout")), QStringLiteral("円周角 50°"));
    session.click(session.button("memoButton"));
    QCOMPARE(NameOf(session.button("memoButton")), QStringLiteral("メモ オン"));
    // The second click switches memo off again before the keys are tried.
    session.click(session.button("memoButton"));
    // A steps 10 degrees on: the arc from A to B narrows from 100 to 90 degrees.
    session.surface()->setFocus();
    QTest::keyClick(session.surface(), Qt::Key_A);
    QTest::keyClick(session.surface(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(NameOf(session.text("centralReadout")), QStringLiteral("中心角 90°"));
    // Half the central angle: 90 / 2 = 45.
    QCOMPARE(NameOf(session.text("inscribedReadout")), QStringLiteral("円周角 45°"));
}

void AccessibilityTest::drawingAreaDescribesTheFigure() {
    WindowSession session;
    QWidget* surface = session.surface();
    QCOMPARE(NameOf(surface), QStringLiteral("円周角の図"));
    const QString start = DescriptionOf(surface);
    for (const char* part : {"点P 110°", "点A 220°", "点B 320°", "半径 250", "中心角 100°",
                             "円周角 50°", "選択中: なし"}) {
        // Looks for parts only, so their order and the words between them are free; a failure
        // prints the whole description.
        QVERIFY2(start.contains(QString::fromUtf8(part)), qPrintable(start));
    }

    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_A);
    QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
    const QString stepped = DescriptionOf(surface);
    for (const char* part : {"点A 230°", "中心角 90°", "円周角 45°", "選択中: 点A"})
        QVERIFY2(stepped.contains(QString::fromUtf8(part)), qPrintable(stepped));

    // P between A and B: no inscribed mark, and the words say so.
    session.drag(session.p(), session.onCircle(270));
    // P at 270 now lies inside the arc from A at 230 to B at 320.
    const QString near = DescriptionOf(surface);
    QVERIFY2(near.contains(QString::fromUtf8("円周角の印はない")), qPrintable(near));
    // The 45 degrees of the step before must be gone, not just joined by the new words.
    QVERIFY2(!near.contains(QString::fromUtf8("円周角 45°")), qPrintable(near));
}

// Taken back or brought again, the figure and the readouts are described
// as they then are, as after a drag.
void AccessibilityTest::undoAndRedoAreDescribedAsADragIs() {
    WindowSession session;
    QWidget* surface = session.surface();
    surface->setFocus();
    QTest::keyClick(surface, Qt::Key_A);
    QTest::keyClick(surface, Qt::Key_Right, Qt::ShiftModifier);
    const auto describes = [&](const char* point, const char* central) {
        const QString description = DescriptionOf(surface);
        return description.contains(QString::fromUtf8(point)) &&
               NameOf(session.text("centralReadout")) == QString::fromUtf8(central);
    };
    QVERIFY(describes("点A 230°", "中心角 90°"));
    QTest::keySequence(surface, QKeySequence(Qt::CTRL | Qt::Key_Z));
    QVERIFY2(describes("点A 220°", "中心角 100°"), qPrintable(DescriptionOf(surface)));
    QTest::keySequence(surface, QKeySequence(Qt::CTRL | Qt::Key_Y));
    QVERIFY2(describes("点A 230°", "中心角 90°"), qPrintable(DescriptionOf(surface)));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
