/*
 * Reads the window through Qt's accessibility interfaces, as assistive software would, and
 * compares roles, names and descriptions with what the window shows. Two helpers flatten the
 * interface tree, two more fetch the name or description of a single object. Each test builds its
 * own session, so clicks, key steps and drags in one do not carry over to another.
 */
#include <QAccessible>
#include <QTest>
#include <map>
#include <vector>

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

}  // namespace

// What a screen reader finds in the window.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasItsRoleAndAName();
    void namesSayWhatTheControlsShow();
    void drawingAreaDescribesTheFigure();
};

void AccessibilityTest::everyControlHasItsRoleAndAName() {
    WindowSession session;
    std::map<QAccessible::Role, int> roles;
    std::map<QString, int> names;
    for (QAccessibleInterface* node : Tree(&session.window)) {
        ++roles[node->role()];
        const QString name = node->text(QAccessible::Name);
        // Null for an interface that has no widget behind it; that one still counts towards roles
        // and names.
        auto* widget = qobject_cast<QWidget*>(node->object());
        // Only widgets that can take the focus must have a name; the class name in the message
        // helps to find the one without.
        if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) {
            QVERIFY2(!name.isEmpty(), widget->metaObject()->className());
        }
        // Unnamed interfaces are left out, or two of them would count as a duplicate name.
        if (!name.isEmpty()) ++names[name];
    }
    // Exact totals, so adding or removing a control means changing these numbers.
    QCOMPARE(roles[QAccessible::RadioButton], 12);
    QCOMPARE(roles[QAccessible::CheckBox], 10);
    QCOMPARE(roles[QAccessible::Button], 8);
    QCOMPARE(roles[QAccessible::Canvas], 1);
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

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
