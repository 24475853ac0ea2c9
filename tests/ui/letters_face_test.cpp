#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QTest>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include "canvas/overlay_items.h"
#include "ui/look/fonts.h"

// The letters are drawn in a copy of the installed Mincho face cut down to
// their characters, which travels inside the program: every letter must
// show exactly the pixels the installed face gives it, at every scale the
// window is painted at (shrunk for a small screen, 1, and the fractional and
// whole scales of --fit-screen and QT_SCALE_FACTOR).
class LettersFaceTest : public QObject {
    Q_OBJECT

  private slots:
    void theCutFaceIsAFaceOfItsOwn();
    void everyLetterKeepsItsPixels_data();
    void everyLetterKeepsItsPixels();
};

namespace {

const QString kInstalledMincho = QStringLiteral("IPAPMincho");

std::vector<canvas::LabelItem> MinchoLetters() {
    std::vector<canvas::LabelItem> letters;
    const canvas::OverlayItems items = canvas::BuildOverlayItems();
    canvas::ForEachItem(items, [&letters](const auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, canvas::LabelItem>) {
            if (item.font.face == canvas::kMinchoFace) letters.push_back(item);
        }
    });
    return letters;
}

// The letter as the drawing area paints it: aliased, through a painter that
// scales as the window's device does.
QImage Painted(const QFont& font, const QString& text, double scale) {
    QImage image(qCeil(64 * scale), qCeil(48 * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setWorldTransform(QTransform::fromScale(scale, scale));
    painter.setFont(font);
    painter.setPen(Qt::black);
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font);
    painter.drawStaticText(QPointF(4, 4), laidOut);
    return image;
}

}  // namespace

void LettersFaceTest::theCutFaceIsAFaceOfItsOwn() {
    const QFont letters = ui::LessonFont(canvas::kMinchoFace, 21.75, true);
    QVERIFY(QFontInfo(letters).family() != kInstalledMincho);
    QCOMPARE(QFontInfo(QFont(kInstalledMincho)).family(), kInstalledMincho);
}

void LettersFaceTest::everyLetterKeepsItsPixels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("scale");
    std::set<std::tuple<std::string, double, bool>> tested;
    for (const canvas::LabelItem& letter : MinchoLetters()) {
        const canvas::LabelFont& font = letter.font;
        if (!tested.emplace(letter.caption, font.points, font.bold).second) continue;
        for (const double scale : {0.7869, 1.0, 1.0671, 1.25, 1.5128, 2.0, 3.0, 3.0552}) {
            QTest::addRow("%s %g pt at %g", letter.caption.c_str(), letter.font.points, scale)
                << QString::fromStdString(letter.caption) << letter.font.points << letter.font.bold
                << scale;
        }
    }
}

void LettersFaceTest::everyLetterKeepsItsPixels() {
    QFETCH(QString, text);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(double, scale);
    QFont installed(kInstalledMincho);
    installed.setPixelSize(canvas::PixelSize(points));
    installed.setBold(bold);
    const QImage cut = Painted(ui::LessonFont(canvas::kMinchoFace, points, bold), text, scale);
    QVERIFY(cut != Painted(QFont(), QString(), scale));
    QCOMPARE(cut, Painted(installed, text, scale));
}

QTEST_MAIN(LettersFaceTest)
#include "letters_face_test.moc"
