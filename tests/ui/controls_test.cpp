/*
 * Exercises ui::CheckBox and ui::OptionGroup from both sides, by setter calls from code and by
 * simulated mouse clicks, and counts how often the attached click handlers run. The check box
 * tests build one box in a local form, while the option tests share TwoRows, which joins radio
 * buttons of two parents in one group and gives each button its own counter. In both controls a
 * handler answers to a change of state, whether code or the mouse caused it.
 */
#include "ui/controls.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <string>

// The click rules of check boxes and option buttons, on real Qt widgets.
class ControlsTest : public QObject {
    Q_OBJECT

  private slots:
    void checkBoxRunsItsClickOnlyWhenTheValueChanges_data();
    void checkBoxRunsItsClickOnlyWhenTheValueChanges();
    void checkBoxClickRunsNestedInsideTheSettingStep();
    void userClickOnCheckBoxRunsItsClick();
    void optionButtonsFormOneGroupAcrossRows();
    void selectingTheSelectedOptionRunsNothing();
    void disabledOptionCanBeSelectedFromCode();
    void userClickOnTheSelectedOptionRunsNothing();
};

void ControlsTest::checkBoxRunsItsClickOnlyWhenTheValueChanges_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("clicks");
    QTest::newRow("tick unticked") << 0 << 1 << 1;
    QTest::newRow("untick ticked") << 1 << 0 << 1;
    QTest::newRow("tick ticked") << 1 << 1 << 0;
    QTest::newRow("untick unticked") << 0 << 0 << 0;
}

void ControlsTest::checkBoxRunsItsClickOnlyWhenTheValueChanges() {
    QFETCH(int, start);
    QFETCH(int, set);
    QFETCH(int, clicks);
    QWidget form;
    ui::CheckBox box(QStringLiteral("1"), &form);
    // The start value goes in before the handler is attached, so reaching it is not counted in
    // `runs`.
    box.SetValue(start);
    int runs = 0;
    box.OnClick([&] { ++runs; });
    box.SetValue(set);
    QCOMPARE(runs, clicks);
    QCOMPARE(box.Value(), set);
}

void ControlsTest::checkBoxClickRunsNestedInsideTheSettingStep() {
    QWidget form;
    ui::CheckBox box(QStringLiteral("1"), &form);
    std::string trace;
    // The handler records the value it sees, so the trace shows that the new value is already
    // stored when it runs. A handler queued for later would leave "before;;after".
    box.OnClick([&] { trace += "click(" + std::to_string(box.Value()) + ")"; });
    trace += "before;";
    box.SetValue(1);
    trace += ";after";
    QCOMPARE(QString::fromStdString(trace), QStringLiteral("before;click(1);after"));
}

void ControlsTest::userClickOnCheckBoxRunsItsClick() {
    QWidget form;
    ui::CheckBox box(QStringLiteral("1"), &form);
    box.setGeometry(0, 0, 40, 20);
    form.show();
    int runs = 0;
    box.OnClick([&] { ++runs; });
    // The point lies inside the 40 by 20 box. Two clicks go 0, 1, 0, so ticking and unticking each
    // add one run.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(box.Value(), 1);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 10));
    QCOMPARE(box.Value(), 0);
    QCOMPARE(runs, 2);
}

namespace {

// Two rows of option buttons with different parents, as the panel has them,
// each counting its clicks.
struct TwoRows {
    // Must stay the first member: the rows are its children but are members too, so they have to
    // be destroyed before it, or it would try to delete them itself.
    QWidget form;
    QWidget upperRow{&form};
    QWidget lowerRow{&form};
    ui::OptionGroup group{&form};
    QRadioButton* upper[3];
    QRadioButton* lower[2];
    int upperClicks[3] = {};
    int lowerClicks[2] = {};

    TwoRows() {
        upperRow.setGeometry(0, 0, 300, 20);
        lowerRow.setGeometry(0, 20, 300, 20);
        for (int i = 0; i < 3; ++i) {
            // The row owns the button and deletes it.
            upper[i] = new QRadioButton(QString::number(i), &upperRow);
            upper[i]->setGeometry(60 * i, 0, 50, 20);
            // Qt makes radio buttons exclusive by itself only among siblings, so across the two
            // rows the group has to do it.
            group.Add(upper[i]);
            // `i` is captured by value because the handler outlives the loop.
            group.OnClick(upper[i], [this, i] { ++upperClicks[i]; });
        }
        for (int i = 0; i < 2; ++i) {
            lower[i] = new QRadioButton(QString::number(i), &lowerRow);
            lower[i]->setGeometry(60 * i, 0, 50, 20);
            group.Add(lower[i]);
            group.OnClick(lower[i], [this, i] { ++lowerClicks[i]; });
        }
    }
};

}  // namespace

void ControlsTest::optionButtonsFormOneGroupAcrossRows() {
    TwoRows rows;
    rows.group.Select(rows.upper[1]);
    rows.group.Select(rows.lower[0]);
    QVERIFY(!rows.upper[1]->isChecked());
    QVERIFY(rows.lower[0]->isChecked());
    QCOMPARE(rows.group.Selected(), rows.lower[0]);
    // The button losing its selection runs nothing.
    QCOMPARE(rows.upperClicks[1], 1);
    QCOMPARE(rows.lowerClicks[0], 1);
}

void ControlsTest::selectingTheSelectedOptionRunsNothing() {
    TwoRows rows;
    rows.group.Select(rows.upper[2]);
    rows.group.Select(rows.upper[2]);
    QCOMPARE(rows.upperClicks[2], 1);
}

void ControlsTest::disabledOptionCanBeSelectedFromCode() {
    TwoRows rows;
    // Disabling stops the user's clicks but not Select, which still checks the button and runs its
    // handler.
    rows.lower[1]->setEnabled(false);
    rows.group.Select(rows.lower[1]);
    QVERIFY(rows.lower[1]->isChecked());
    QCOMPARE(rows.lowerClicks[1], 1);
}

void ControlsTest::userClickOnTheSelectedOptionRunsNothing() {
    TwoRows rows;
    rows.form.show();
    QTest::mouseClick(rows.upper[0], Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(rows.upper[0], Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(rows.upper[0]->isChecked());
    QCOMPARE(rows.upperClicks[0], 1);
    // The position is relative to the button, so the same point works for one placed at x 60.
    QTest::mouseClick(rows.lower[1], Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(!rows.upper[0]->isChecked());
    QCOMPARE(rows.lowerClicks[1], 1);
}

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
