#include <QAccessible>
#include <QTest>
#include <map>
#include <vector>

#include "tests/ui/window_session.h"

using namespace panel_widgets;

namespace {

// Every interface below the window, depth first.
void Walk(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) continue;
        out.push_back(child);
        Walk(child, out);
    }
}

std::vector<QAccessibleInterface*> Tree(QWidget* window) {
    std::vector<QAccessibleInterface*> all;
    Walk(QAccessible::queryAccessibleInterface(window), all);
    return all;
}

QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QString DescriptionOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
}

// The rows of options in namesTellTheRowsApart.
enum OptionRow { kLineColour, kPen, kSlot };

}  // namespace

// What a screen reader finds in the window.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void everyControlHasItsRoleAndAName();
    void namesTellTheRowsApart_data();
    void namesTellTheRowsApart();
    void toolButtonsSayWhenTheirToolIsOn();
    void readoutsTellTheirMeaningAndValueAfterADrag();
    void drawingAreaDescribesTheFigure();
};

void AccessibilityTest::everyControlHasItsRoleAndAName() {
    WindowSession session;
    std::map<QAccessible::Role, int> roles;
    std::map<QString, int> names;
    for (QAccessibleInterface* node : Tree(&session.window)) {
        ++roles[node->role()];
        const QString name = node->text(QAccessible::Name);
        auto* widget = qobject_cast<QWidget*>(node->object());
        if (widget != nullptr && widget->focusPolicy() != Qt::NoFocus) {
            QVERIFY2(!name.isEmpty(), widget->metaObject()->className());
        }
        if (!name.isEmpty()) ++names[name];
    }
    QCOMPARE(roles[QAccessible::RadioButton], 12);
    QCOMPARE(roles[QAccessible::CheckBox], 10);
    QCOMPARE(roles[QAccessible::Button], 8);
    QCOMPARE(roles[QAccessible::Canvas], 1);
    // Labels included: no two things in the window answer to one name.
    for (const auto& [name, count] : names)
        QVERIFY2(count == 1, qPrintable(name));
}

void AccessibilityTest::namesTellTheRowsApart_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("line colour red") << int(kLineColour) << 0 << "直線の色 赤";
    QTest::newRow("line colour white") << int(kLineColour) << 3 << "直線の色 白";
    QTest::newRow("thin red pen") << int(kPen) << 0 << "メモ 細字 赤";
    QTest::newRow("thick red pen") << int(kPen) << 4 << "メモ 太字 赤";
    QTest::newRow("thin eraser") << int(kPen) << 3 << "メモ 細字 消しゴム";
    QTest::newRow("thick eraser") << int(kPen) << 7 << "メモ 太字 消しゴム";
    QTest::newRow("first slot") << int(kSlot) << 0 << "直線 1";
    QTest::newRow("last slot") << int(kSlot) << 4 << "直線 5";
}

void AccessibilityTest::namesTellTheRowsApart() {
    QFETCH(int, row);
    QFETCH(int, index);
    QFETCH(QString, name);
    WindowSession session;
    QObject* control = row == kLineColour
                           ? static_cast<QObject*>(session.option(kLineColours[index]))
                       : row == kPen ? static_cast<QObject*>(session.option(kPens[index]))
                                     : static_cast<QObject*>(session.box(LineSlot(index)));
    QCOMPARE(NameOf(control), name);
}

void AccessibilityTest::toolButtonsSayWhenTheirToolIsOn() {
    WindowSession session;
    QCOMPARE(NameOf(session.button("memoButton")), QStringLiteral("メモ"));
    session.click(session.button("memoButton"));
    QCOMPARE(NameOf(session.button("memoButton")), QStringLiteral("メモ オン"));
    // Straight-line mode takes over: memo goes off, the line tool comes on.
    session.click(session.button("lineButton"));
    QCOMPARE(NameOf(session.button("memoButton")), QStringLiteral("メモ"));
    QCOMPARE(NameOf(session.button("lineButton")), QStringLiteral("直線 オン"));
    session.click(session.button("gridButton"));
    QCOMPARE(NameOf(session.button("gridButton")), QStringLiteral("方眼 オン"));
    // A reset ends the tools but leaves the grid showing, and says so.
    session.click(session.button("resetButton"));
    QCOMPARE(NameOf(session.button("gridButton")), QStringLiteral("方眼 オン"));
    QCOMPARE(NameOf(session.button("lineButton")), QStringLiteral("直線"));
}

void AccessibilityTest::readoutsTellTheirMeaningAndValueAfterADrag() {
    WindowSession session;
    QCOMPARE(NameOf(session.text("centralReadout")), QStringLiteral("中心角 100°"));
    QCOMPARE(NameOf(session.text("inscribedReadout")), QStringLiteral("円周角 50°"));
    session.drag({session.state().aX, session.state().aY}, session.onCircle(200));
    const QString central = session.text("centralReadout")->text();
    QVERIFY(central != QStringLiteral("100"));
    QCOMPARE(NameOf(session.text("centralReadout")), QStringLiteral("中心角 %1°").arg(central));
    QCOMPARE(NameOf(session.text("inscribedReadout")),
             QStringLiteral("円周角 %1°").arg(session.text("inscribedReadout")->text()));
}

void AccessibilityTest::drawingAreaDescribesTheFigure() {
    WindowSession session;
    QWidget* surface = session.surface();
    QCOMPARE(NameOf(surface), QStringLiteral("円周角の図"));
    const QString start = DescriptionOf(surface);
    for (const char* part : {"点P 110°", "点A 220°", "点B 320°", "半径 250", "中心角 100°",
                             "円周角 50°", "選択中: なし"}) {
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
    const QString near = DescriptionOf(surface);
    QVERIFY2(near.contains(QString::fromUtf8("円周角の印はない")), qPrintable(near));
    QVERIFY2(!near.contains(QString::fromUtf8("円周角 45°")), qPrintable(near));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
