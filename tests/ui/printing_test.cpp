#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFocusFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <tuple>
#include <vector>

#include "tests/ui/pdf_file_target.h"
#include "tests/ui/printed_page.h"
#include "tests/ui/window_session.h"
#include "ui/app/name_prompt.h"
#include "ui/app/print_dialogs.h"
#include "ui/print/pdf_page.h"
#include "ui/print/print_target.h"
#include "ui/surface/overlay_view.h"

using namespace panel_widgets;

// The print button: the name prompt, the name label, the background snapshot
// and the landscape page, with the prompt and the printer replaced by a
// scripted answer and a PDF file, and the real dialogs where no printer is.
class PrintingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void pageShowsTheWindowInLandscapeWithTheName_data();
    void pageShowsTheWindowInLandscapeWithTheName();
    void nameIsPrintedAsPlainText_data();
    void nameIsPrintedAsPlainText();
    void longNameLeavesTheDrawingUnderItInSight();
    void nothingChangesWithoutAPrintedPage_data();
    void nothingChangesWithoutAPrintedPage();
    void everyClearBringsBackThePrintedRaster_data();
    void everyClearBringsBackThePrintedRaster();
    void secondPrintTakesANewSnapshot();
    void promptShowsItsMessageAsPlainLines_data();
    void promptShowsItsMessageAsPlainLines();
    void withoutAPrinterThePageCanBeSavedAsPdf_data();
    void withoutAPrinterThePageCanBeSavedAsPdf();
    void focusMarksStayOffThePaper_data();
    void focusMarksStayOffThePaper();
    void printUnderWayShowsAndKeepsTheFocus();
    void answerOnItsWayAsTheWindowClosesIsDropped();

  private:
    QTemporaryDir scratch_;
};

namespace {

const QString kPrefix = QString::fromUtf8("名前：");

// The window with a scripted prompt and a PDF file in place of the printer.
class PrintSession : public WindowSession {
  public:
    PrintSession() { printInto(pagePath()); }

    QString pagePath() const { return dir.filePath(QStringLiteral("page.pdf")); }

    PdfFileTarget& printInto(const QString& path) {
        auto owned = std::make_unique<PdfFileTarget>(path);
        target = owned.get();
        ui::MainWindowTestAccess::SetPrintTarget(window, std::move(owned));
        return *target;
    }

    // Clicks the print button and gives this answer at the prompt.
    void print(const QString& answer) {
        ui::MainWindowTestAccess::SetNamePrompt(
            window, [this, answer](QWidget*, const QString& title, const QString& text) {
                ++prompted;
                promptTitle = title;
                promptMessage = text;
                return answer;
            });
        click(Button(window, "printButton"));
        QVERIFY(awaitPrint());
    }

    // A red memo stroke along a row below the circle.
    void memoStroke(float y) {
        Button(window, "memoButton")->click();
        ui::MainWindowTestAccess::Drag(window, {20, y}, {120, y});
        Button(window, "memoButton")->click();
    }

    std::vector<canvas::Rgb> pixels() { return canvas_test::Pixels(window.raster()); }
    std::vector<canvas::Rgb> background() {
        return canvas_test::Pixels(window.raster().background());
    }
    const std::string& caption() { return window.items().nameLabel.caption; }

    // A point of the drawing surface in client-area coordinates.
    QPointF inWindow(QPointF onSurface) const { return surface()->mapTo(&window, onSurface); }

    // The name label's box in client-area coordinates.
    QRectF nameBox() const {
        return ui::LabelBox(window.items().nameLabel).translated(inWindow({0, 0}));
    }

    QTemporaryDir dir;
    PdfFileTarget* target = nullptr;
    int prompted = 0;
    QString promptTitle;
    QString promptMessage;
};

// A print system that answers when the test says so.
class HeldTarget : public ui::PrintTarget {
  public:
    void Print(const QImage&, Answer answer) override { answer_ = std::move(answer); }
    void Tell(const ui::PrintOutcome&) override {}
    void Answer(const ui::PrintOutcome& outcome) { answer_(outcome); }

  private:
    PrintTarget::Answer answer_;
};

// The window's prints go to a held print system, and its prompt answers `name`.
HeldTarget& HoldPrints(PrintSession& session, const QString& name) {
    auto owned = std::make_unique<HeldTarget>();
    HeldTarget& target = *owned;
    ui::MainWindowTestAccess::SetPrintTarget(session.window, std::move(owned));
    ui::MainWindowTestAccess::SetNamePrompt(
        session.window, [name](QWidget*, const QString&, const QString&) { return name; });
    return target;
}

bool Near(int value, int expected, int tolerance) {
    return std::abs(value - expected) <= tolerance;
}

bool IsPaleGreen(QColor colour) {
    return Near(colour.red(), 0xC0, 8) && colour.green() >= 0xF0 && Near(colour.blue(), 0xC0, 8);
}

bool IsBlue(QColor colour) {
    return colour.red() < 40 && colour.green() < 40 && colour.blue() > 215;
}

// The central mark, below O.
constexpr QPointF kCentralMark(425, 335);

// Points of the panel that no control covers: between the title and the line
// button, and below the quit button.
std::vector<QPointF> BarePanel(const ui::MainWindow& window) {
    const QRect title = Text(window, "title")->geometry();
    const QRect line = Button(window, "lineButton")->geometry();
    const QRect quit = Button(window, "quitButton")->geometry();
    return {{(title.right() + line.left()) / 2.0, title.center().y() + 0.0},
            {quit.center().x() + 0.0, (quit.bottom() + window.height()) / 2.0}};
}

// Runs the step on the next modal dialog of the given type once it is up;
// the step closes it. The wait belongs to the scope, a test's own object, so
// a dialog that never comes cannot be answered in a later test; it gives up
// after half a minute, as a file dialog comes slowly on a busy machine.
template <class Dialog, class Step>
void AnswerModal(QObject& scope, Step step) {
    auto* timer = new QTimer(&scope);
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ticks, step] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr && ++*ticks < 3000) return;
        timer->deleteLater();
        timer->stop();
        if (dialog != nullptr) step(dialog);
    });
    timer->start(10);
}

}  // namespace

void PrintingTest::initTestCase() {
    QVERIFY(scratch_.isValid());
    // No print server here, so the system target finds no printer.
    qputenv("CUPS_SERVER", scratch_.filePath(QStringLiteral("no-cupsd.sock")).toLocal8Bit());
}

void PrintingTest::pageShowsTheWindowInLandscapeWithTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a name") << QStringLiteral("Taro");
    QTest::newRow("blanks count as a name") << QStringLiteral("  ");
}

void PrintingTest::pageShowsTheWindowInLandscapeWithTheName() {
    QFETCH(QString, name);
    PrintSession session;
    session.print(name);

    QCOMPARE(session.promptTitle, QString::fromUtf8("印刷"));
    QCOMPARE(session.promptMessage,
             QString::fromUtf8("名前を入力してください。\r\r名前を入力しないと印刷できません。"));
    QCOMPARE(QString::fromStdString(session.caption()), kPrefix + name);
    QVERIFY(session.target->told.isEmpty());

    const PrintedPage page(session.pagePath());
    QCOMPARE(page.pages(), 1);
    const QImage& sheet = page.image();
    QVERIFY(sheet.width() > sheet.height());
    // The whole window, its shape kept, in the middle of the sheet.
    const QRect box = page.windowBox();
    const QSize client = ui::MainWindow::kClientSize;
    QVERIFY2(
        std::abs(box.width() / double(box.height()) - client.width() / double(client.height())) <
            0.01,
        qPrintable(QStringLiteral("window printed as %1x%2").arg(box.width()).arg(box.height())));
    const QSizeF printable =
        ui::LandscapeSheet(QPageSize(QPageSize::A4)).paintRect(QPageLayout::Inch).size() *
        PrintedPage::kDotsPerInch;
    QVERIFY(Near(box.width(), qRound(printable.width()), 2) ||
            Near(box.height(), qRound(printable.height()), 2));
    QVERIFY(Near(box.left(), sheet.width() - 1 - box.right(), 2));
    QVERIFY(Near(box.top(), sheet.height() - 1 - box.bottom(), 2));
    for (const QPointF bare : BarePanel(session.window)) {
        QVERIFY(session.window.childAt(bare.toPoint()) == nullptr);
        QVERIFY(IsPaleGreen(page.at(bare)));
    }
    QVERIFY(IsBlue(page.at(session.inWindow(kCentralMark))));
    QVERIFY2(page.darkPixelsIn(session.nameBox()) > 40, "the name does not show on paper");

    // The screen keeps the name white on white.
    const QImage screen = session.surface()->grab().toImage();
    const QRect onScreen = ui::LabelBox(session.window.items().nameLabel).toAlignedRect();
    for (int y = onScreen.top(); y <= onScreen.bottom(); ++y) {
        for (int x = onScreen.left(); x <= onScreen.right(); ++x)
            QCOMPARE(screen.pixel(x, y) & 0xFFFFFF, QRgb{0xFFFFFF});
    }
}

void PrintingTest::nameIsPrintedAsPlainText_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("bold markup") << QStringLiteral("<b>x</b>");
    QTest::newRow("image markup") << QStringLiteral("<img src=\"x.png\">");
    QTest::newRow("entity") << QStringLiteral("&lt;&amp;");
    QTest::newRow("thousands of characters") << QString(5000, u'W');
}

void PrintingTest::nameIsPrintedAsPlainText() {
    QFETCH(QString, name);
    PrintSession session;
    session.print(name);
    QCOMPARE(QString::fromStdString(session.caption()), kPrefix + name);

    const PrintedPage page(session.pagePath());
    QCOMPARE(page.pages(), 1);
    // Drawn literally, the ink reaches the end of the caption's own width,
    // or the drawing surface's right edge where the caption runs past it.
    const QRectF box = session.nameBox();
    const QRect surface(session.surface()->mapTo(&session.window, QPoint(0, 0)),
                        session.surface()->size());
    const double inkEnd = page.rightmostDarkX(box.intersected(surface));
    const double captionEnd = std::min(box.right(), double(surface.right()));
    QVERIFY2(inkEnd > captionEnd - 12 && inkEnd <= surface.right() + 2,
             qPrintable(
                 QStringLiteral("ink ends at %1, the caption at %2").arg(inkEnd).arg(captionEnd)));
}

// A name as wide as the surface lies over the top rows of the drawing: the
// strokes there stay in sight on the screen and on the page, save where a
// letter of the name crosses them.
void PrintingTest::longNameLeavesTheDrawingUnderItInSight() {
    PrintSession session;
    constexpr float kUnderTheName = 16;
    constexpr float kClearOfIt = 600;
    session.button("memoButton")->click();
    for (const float y : {kUnderTheName, kClearOfIt}) {
        ui::MainWindowTestAccess::Drag(session.window, {20, y}, {850, y});
    }
    session.button("memoButton")->click();
    session.print(QString(1000, u'W'));
    QVERIFY(session.nameBox().contains(session.inWindow({400, kUnderTheName})));

    // Red, or red blended with a neighbouring letter or the paper where the
    // page is scaled.
    const auto isRed = [](QColor c) { return c.red() - std::max(c.green(), c.blue()) > 60; };
    const QImage screen = session.surface()->grab().toImage();
    const PrintedPage page(session.pagePath());
    const auto redAlong = [&](float y, const auto& colourAt) {
        int red = 0;
        for (int x = 20; x <= 850; ++x)
            red += isRed(colourAt(x, y));
        return red;
    };
    const auto onScreen = [&](int x, float y) { return QColor(screen.pixel(x, int(y))); };
    const auto onPaper = [&](int x, float y) { return page.at(session.inWindow({x + 0.0, y})); };
    for (const auto& [where, red, reference] :
         {std::tuple{"screen", redAlong(kUnderTheName, onScreen), redAlong(kClearOfIt, onScreen)},
          std::tuple{"paper", redAlong(kUnderTheName, onPaper), redAlong(kClearOfIt, onPaper)}}) {
        QVERIFY(reference > 700);
        QVERIFY2(red > reference / 2, qPrintable(QStringLiteral("on the %1, %2 of %3 red pixels")
                                                     .arg(where)
                                                     .arg(red)
                                                     .arg(reference)));
    }
}

void PrintingTest::nothingChangesWithoutAPrintedPage_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("pdfName");  // empty: nowhere to print
    QTest::addColumn<int>("opened");
    QTest::addColumn<int>("failures");
    QTest::newRow("cancelled prompt") << QString() << "second.pdf" << 0 << 0;
    QTest::newRow("empty answer") << QStringLiteral("") << "second.pdf" << 0 << 0;
    QTest::newRow("no printer and no file") << QStringLiteral("Hanako") << "" << 1 << 0;
    QTest::newRow("file cannot be written")
        << QStringLiteral("Hanako") << "missing/second.pdf" << 1 << 1;
}

void PrintingTest::nothingChangesWithoutAPrintedPage() {
    QFETCH(QString, answer);
    QFETCH(QString, pdfName);
    QFETCH(int, opened);
    QFETCH(int, failures);
    PrintSession session;
    session.print(QStringLiteral("Taro"));
    session.memoStroke(600);
    const std::string caption = session.caption();
    const std::vector<canvas::Rgb> background = session.background();
    const std::vector<canvas::Rgb> pixels = session.pixels();
    QVERIFY(background != pixels);

    const QString pdf = pdfName.isEmpty() ? QString() : session.dir.filePath(pdfName);
    PdfFileTarget& target = session.printInto(pdf);
    session.print(answer);

    QCOMPARE(session.prompted, 2);
    QCOMPARE(target.opened, opened);
    QCOMPARE(target.told.size(), failures);
    QCOMPARE(session.caption(), caption);
    QVERIFY(session.background() == background);
    QVERIFY(session.pixels() == pixels);
    QVERIFY(pdf.isEmpty() || !QFileInfo::exists(pdf));
}

void PrintingTest::everyClearBringsBackThePrintedRaster_data() {
    QTest::addColumn<bool>("reset");
    QTest::newRow("reset") << true;
    QTest::newRow("right press") << false;
}

void PrintingTest::everyClearBringsBackThePrintedRaster() {
    QFETCH(bool, reset);
    PrintSession session;
    const std::vector<canvas::Rgb> startUp = session.pixels();
    session.drag(session.p(), session.onCircle(30));
    session.memoStroke(600);
    const std::vector<canvas::Rgb> printed = session.pixels();
    session.print(QStringLiteral("Taro"));
    QVERIFY(session.background() == printed);

    session.memoStroke(610);
    QCOMPARE(session.pixel(70, 610), kRedPixel);
    if (reset) {
        session.button("resetButton")->click();
        QCOMPARE(session.state().angleP, 110.0);
    } else {
        ui::MainWindowTestAccess::PointerDown(session.window, {lesson::kRightButton, 0, 300, 300});
        ui::MainWindowTestAccess::PointerUp(session.window, {lesson::kRightButton, 0, 300, 300});
    }

    QCOMPARE(session.pixel(70, 600), kRedPixel);    // drawn before the print
    QCOMPARE(session.pixel(70, 610), kWhitePixel);  // drawn after it
    QVERIFY(session.background() == printed);
    // The inscribed mark of the printed position, where the start-up figure
    // paints none, stays under the figure.
    const std::vector<canvas::Rgb> now = session.pixels();
    int printedMark = 0;
    int kept = 0;
    for (size_t i = 0; i < canvas::kRasterWidth * size_t{580}; ++i) {
        if (printed[i] != kRedPixel || startUp[i] != kWhitePixel) continue;
        ++printedMark;
        kept += now[i] == kRedPixel;
    }
    QVERIFY(printedMark > 100);
    QCOMPARE(kept, printedMark);
}

void PrintingTest::secondPrintTakesANewSnapshot() {
    PrintSession session;
    session.memoStroke(600);
    session.print(QStringLiteral("Taro"));
    session.memoStroke(610);
    session.printInto(session.dir.filePath(QStringLiteral("second.pdf")));
    session.print(QStringLiteral("Hanako"));
    QCOMPARE(QString::fromStdString(session.caption()), kPrefix + QStringLiteral("Hanako"));
    QVERIFY(session.background() == session.pixels());

    ui::MainWindowTestAccess::PointerDown(session.window, {lesson::kRightButton, 0, 300, 300});
    QCOMPARE(session.pixel(70, 600), kRedPixel);
    QCOMPARE(session.pixel(70, 610), kRedPixel);
    QCOMPARE(PrintedPage(session.dir.filePath(QStringLiteral("second.pdf"))).pages(), 1);
}

void PrintingTest::promptShowsItsMessageAsPlainLines_data() {
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancel") << false << QStringLiteral("Taro") << QString();  // no answer
    QTest::newRow("blanks are kept")
        << true << QStringLiteral("  Taro ") << QStringLiteral("  Taro ");
}

void PrintingTest::promptShowsItsMessageAsPlainLines() {
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    WindowSession session;
    QString title;
    QStringList texts;
    QList<Qt::TextFormat> formats;
    QString defaultText = QStringLiteral("unread");
    QObject answers;
    AnswerModal<QInputDialog>(answers, [&](QInputDialog* dialog) {
        title = dialog->windowTitle();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            texts << label->text();
            formats << label->textFormat();
        }
        defaultText = dialog->textValue();
        dialog->findChild<QLineEdit*>()->setText(typed);
        accept ? dialog->accept() : dialog->reject();
    });

    std::optional<QString> got;
    bool answered = false;
    ui::OpenNamePrompt(
        &session.window, QString::fromUtf8("印刷"),
        QString::fromUtf8("名前を入力してください。\r\r<b>名前</b>を入力しないと印刷できません。"),
        [&](const std::optional<QString>& name) {
            got = name;
            answered = true;
        });

    QTRY_VERIFY(answered);
    QCOMPARE(got.has_value(), accept);
    if (accept) QCOMPARE(*got, answer);
    QCOMPARE(title, QString::fromUtf8("印刷"));
    QCOMPARE(texts, QStringList{QString::fromUtf8(
                        "名前を入力してください。\n\n<b>名前</b>を入力しないと印刷できません。")});
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    QCOMPARE(defaultText, QString());
}

void PrintingTest::withoutAPrinterThePageCanBeSavedAsPdf_data() {
    QTest::addColumn<bool>("saveAsPdf");
    QTest::addColumn<bool>("chooseFile");
    QTest::newRow("saved") << true << true;
    QTest::newRow("declined") << false << false;
    QTest::newRow("no file chosen") << true << false;
}

void PrintingTest::withoutAPrinterThePageCanBeSavedAsPdf() {
    QFETCH(bool, saveAsPdf);
    QFETCH(bool, chooseFile);
    PrintSession session;
    ui::MainWindowTestAccess::SetPrintTarget(
        session.window,
        std::make_unique<ui::SystemPrintTarget>(ui::WindowPrintDialogs(&session.window)));
    const QString pdf = session.dir.filePath(QString::fromUtf8("名前.pdf"));
    QString offer;
    QStringList chosen;
    QObject answers;
    AnswerModal<QMessageBox>(answers, [&](QMessageBox* box) {
        offer = box->text();
        box->button(saveAsPdf ? QMessageBox::Save : QMessageBox::Cancel)->click();
        if (!saveAsPdf) return;
        AnswerModal<QFileDialog>(answers, [&](QFileDialog* files) {
            // The dialog keeps its name field as it is while the field has
            // the focus, and a file still selected in its list would win over
            // the field; so nothing stays selected and the whole path is
            // typed into the field, as a user may.
            files->selectFile(pdf);
            files->findChild<QAbstractItemView*>(QStringLiteral("listView"))->clearSelection();
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(pdf);
            chosen = files->selectedFiles();
            // The dialog's own accept() may first wait for its folder to
            // load, and under load it stays open; ending it with the typed
            // file is what a click on 保存 comes to. QDialog's done() is
            // public where the file dialog's is not.
            QDialog* dialog = files;
            dialog->done(chooseFile ? QDialog::Accepted : QDialog::Rejected);
        });
    });

    session.print(QStringLiteral("Taro"));

    // A save that fails says so in a box of its own.
    QStringList told;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* box = qobject_cast<const QMessageBox*>(widget);
        if (box != nullptr && box->isVisible()) told << box->text();
    }
    QCOMPARE(told, QStringList());
    QVERIFY2(offer.contains(QStringLiteral("PDF")), qPrintable(offer));
    if (chooseFile) QCOMPARE(chosen, QStringList{pdf});
    QCOMPARE(QFileInfo::exists(pdf), chooseFile);
    QCOMPARE(QString::fromStdString(session.caption()),
             chooseFile ? kPrefix + QStringLiteral("Taro") : QString());
    if (!chooseFile) return;
    const PrintedPage page(pdf);
    QCOMPARE(page.pages(), 1);
    QVERIFY(page.image().width() > page.image().height());
    QVERIFY(IsBlue(page.at(session.inWindow(kCentralMark))));
}

void PrintingTest::focusMarksStayOffThePaper_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("print button clicked, its ring on") << false;
    QTest::newRow("drawing area focused, P selected, print run from the keyboard") << true;
}

void PrintingTest::focusMarksStayOffThePaper() {
    QFETCH(bool, byKeyboard);
    PrintSession session;
    const auto shownMarks = [&] {
        int shown = 0;
        for (QFocusFrame* mark : session.window.findChildren<QFocusFrame*>())
            shown += mark->isVisible() ? 1 : 0;
        return shown;
    };
    if (byKeyboard) {
        session.surface()->setFocus();
        QTest::keyClick(session.surface(), Qt::Key_P);
        ui::MainWindowTestAccess::SetNamePrompt(
            session.window,
            [](QWidget*, const QString&, const QString&) { return QStringLiteral("x"); });
        session.button("printButton")->click();
        QVERIFY(session.awaitPrint());
    } else {
        session.print(QStringLiteral("x"));
        QCOMPARE(QApplication::focusWidget(), session.button("printButton"));
    }
    QVERIFY(shownMarks() > 0);

    const PrintedPage page(session.pagePath());
    QCOMPARE(page.pages(), 1);
    // The ring's orange comes out of the PDF a little darker; red letters
    // blended into the panel keep blue near green, orange keeps it far below.
    int orange = 0;
    for (int y = 0; y < page.image().height(); ++y) {
        for (int x = 0; x < page.image().width(); ++x) {
            const QColor colour(page.image().pixel(x, y));
            orange += colour.red() > 190 && colour.green() >= 60 && colour.green() <= 150 &&
                      2 * colour.blue() < colour.green();
        }
    }
    QCOMPARE(orange, 0);
}

// While the print system thinks it over, the window shows a busy cursor and
// the print button waits; the focus it had waits on the window meanwhile, so
// that a second Space presses nothing (the next control is 終了), and comes
// back with the answer.
void PrintingTest::printUnderWayShowsAndKeepsTheFocus() {
    PrintSession session;
    QVERIFY(QTest::qWaitForWindowActive(&session.window));
    HeldTarget& target = HoldPrints(session, QStringLiteral("Taro"));
    QPushButton* print = session.button("printButton");
    print->setFocus();
    const auto space = [&] { QTest::keyClick(session.window.windowHandle(), Qt::Key_Space); };
    space();

    QVERIFY(!print->isEnabled());
    QCOMPARE(session.window.cursor().shape(), Qt::BusyCursor);
    QCOMPARE(QApplication::focusWidget(), &session.window);
    space();
    QVERIFY(session.window.isVisible());
    QCOMPARE(session.caption(), std::string());

    target.Answer({ui::PrintOutcome::kPrinted, {}});
    QVERIFY(session.awaitPrint());
    QCOMPARE(session.window.cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QApplication::focusWidget(), print);
    QCOMPARE(QString::fromStdString(session.caption()), kPrefix + QStringLiteral("Taro"));
}

// 終了 at the moment the print system answers: the answer, already on its
// way to the window, finds the window closed and its print target gone, and
// is dropped; nothing is told.
void PrintingTest::answerOnItsWayAsTheWindowClosesIsDropped() {
    PrintSession session;
    HeldTarget& target = HoldPrints(session, QStringLiteral("Taro"));
    session.click(session.button("printButton"));
    QCoreApplication::sendPostedEvents(&session.window, QEvent::MetaCall);
    QVERIFY(!session.button("printButton")->isEnabled());

    target.Answer({ui::PrintOutcome::kFailed, QStringLiteral("the printer did not answer")});
    session.click(session.button("quitButton"));
    QVERIFY(!session.window.isVisible());
    QCoreApplication::sendPostedEvents(&session.window, QEvent::MetaCall);
    QCOMPARE(session.caption(), std::string());
}

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
