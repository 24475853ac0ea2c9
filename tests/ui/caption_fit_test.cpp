#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "canvas/overloaded.h"
#include "lesson/figure_description.h"
#include "lesson/panel_controls.h"
#include "tests/support/shown_language.h"
#include "ui/app/main_window.h"

// Every caption of the panel whole inside its control and clear of every
// other control's, measured from the text as the widgets' style lays it out,
// and the names a screen reader reads in the window's language: for each
// language shipped and for the pseudo-language, whose every text is 40 %
// longer than the English.
class CaptionFitTest : public QObject {
    Q_OBJECT

  private slots:
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
};

namespace {

void LanguageRows() {
    QTest::addColumn<QString>("language");
    for (const std::string_view language : lesson::Languages()) {
        const std::string name(language);
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
    }
    const std::string pseudo(lesson::kPseudoLanguage);
    QTest::newRow(pseudo.c_str()) << QString::fromStdString(pseudo);
}

// What a control shows, in the window's pixels: its caption's text as laid
// out, and, with a box's or an option's indicator, everything it draws.
struct Drawn {
    QRect text;
    QRect whole;
};

QRect InWindow(const QWidget* widget, const QRect& rect) {
    return rect.translated(widget->pos());
}

// Whether the text lies whole inside the control: from its first
// character's advance to its last's, and, for a caption of several lines,
// from the top of its first line to the bottom of its last. A line of one
// is taller than some labels, as the readouts' units are, whose sign lies
// at the top, in the table as in the window it was drawn from.
bool Inside(const QRect& text, const QRect& control, bool lines) {
    const bool across = text.left() >= control.left() && text.right() <= control.right();
    return across && (!lines || (text.top() >= control.top() && text.bottom() <= control.bottom()));
}

Drawn DrawnOf(const QWidget* widget) {
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const QString text = button ? button->text() : qobject_cast<const QLabel*>(widget)->text();
    const QFontMetrics metrics(widget->font());
    if (button == nullptr) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const QRect laidOut =
            metrics.boundingRect(label->contentsRect(), static_cast<int>(label->alignment()), text);
        return {InWindow(widget, laidOut), InWindow(widget, laidOut)};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    if (qobject_cast<const QPushButton*>(button)) {
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect laidOut = metrics.boundingRect(contents, Qt::AlignCenter, text);
        return {InWindow(widget, laidOut), InWindow(widget, widget->rect())};
    }
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    const QRect laidOut = metrics.boundingRect(contents, Qt::AlignLeft | Qt::AlignVCenter, text);
    return {InWindow(widget, laidOut), InWindow(widget, laidOut.united(indicator))};
}

std::unique_ptr<ui::MainWindow> ShownWindow() {
    auto window = std::make_unique<ui::MainWindow>();
    window->show();
    // The readouts and their units show once their boxes are ticked.
    for (const char* box : {"inscribedBox", "centralBox"})
        window->panelView().widget<QCheckBox>(box)->click();
    return window;
}

}  // namespace

void CaptionFitTest::captionsFitTheirControls_data() {
    LanguageRows();
}

void CaptionFitTest::captionsFitTheirControls() {
    QFETCH(QString, language);
    const test_support::ShownLanguage shown(language.toStdString());
    const std::unique_ptr<ui::MainWindow> window = ShownWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    struct Placed {
        QString id;
        Drawn drawn;
    };
    std::vector<Placed> placed;
    QStringList faults;
    lesson::ForEachControl(window->panel(), [&](const lesson::ControlEntry& entry, auto&&...) {
        const QWidget* widget = window->panelView().widget(entry.id);
        const QString id = QString::fromUtf8(entry.id.data(), qsizetype(entry.id.size()));
        const Drawn drawn = DrawnOf(widget);
        const bool lines = drawn.text.height() > widget->fontMetrics().lineSpacing() + 1;
        if (!Inside(drawn.text, widget->geometry(), lines))
            faults << id + QStringLiteral(" is cut off");
        if (!window->rect().contains(drawn.whole))
            faults << id + QStringLiteral(" leaves the window");
        for (const Placed& other : placed) {
            if (other.drawn.whole.intersects(drawn.whole)) {
                faults << id + QStringLiteral(" overlaps ") + other.id;
            }
        }
        placed.push_back({id, drawn});
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
}

void CaptionFitTest::namesFollowTheLanguage_data() {
    LanguageRows();
}

// Each control says its name in the language shown, which is not its source
// text where the language is not the source's; the drawing area too.
void CaptionFitTest::namesFollowTheLanguage() {
    QFETCH(QString, language);
    const test_support::ShownLanguage shown(language.toStdString());
    const std::unique_ptr<ui::MainWindow> window = ShownWindow();
    const bool source = language == QString::fromUtf8(lesson::kSourceLanguage.data());
    QStringList faults;
    const auto check = [&](const lesson::ControlEntry& entry, const std::string& spoken) {
        const QString name = window->panelView().widget(entry.id)->accessibleName();
        const QString said = QString::fromStdString(spoken);
        const bool translated = !name.startsWith(
            QString::fromUtf8(entry.spoken.data(), qsizetype(entry.spoken.size())));
        if (name != said || translated == source) faults << name;
    };
    lesson::ForEachControl(
        window->panel(),
        canvas::Overloaded{[&](const lesson::ControlEntry& entry, const lesson::Button& button) {
                               check(entry, lesson::SpokenName(entry, button));
                           },
                           [&](const lesson::ControlEntry& entry, const lesson::Readout& readout) {
                               check(entry, lesson::SpokenName(entry, readout));
                           },
                           [&](const lesson::ControlEntry& entry, const lesson::Control&,
                               auto&&...) { check(entry, lesson::SpokenName(entry)); }});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    QCOMPARE(window->drawingArea()->surface()->accessibleName(),
             QString::fromStdString(lesson::Tr(lesson::kFigureName)));
}

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
