#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>
#include <string>

#include "canvas/overlay_items.h"
#include "ui/look/fonts.h"

// The lesson's faces are the IPA P faces whatever the desktop's language:
// ctest runs this under C.UTF-8 and under ja_JP.UTF-8, where the installed
// families are listed by their Japanese names. The letters' face is the
// program's own cut of IPAPMincho, which letters_face_test holds to the
// installed face's pixels.
class FontsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachFaceIsItsIpaFace_data();
    void eachFaceIsItsIpaFace();
};

void FontsTest::eachFaceIsItsIpaFace_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("ipaFace");
    QTest::newRow("the letters") << QString::fromUtf8(canvas::kMinchoFace) << true
                                 << "Letters Mincho";
    QTest::newRow("a bold caption")
        << QString::fromUtf8(canvas::kGothicFace) << true << "IPAPGothic";
    QTest::newRow("a caption") << QString::fromUtf8(canvas::kGothicFace) << false << "IPAPGothic";
}

void FontsTest::eachFaceIsItsIpaFace() {
    QFETCH(QString, face);
    QFETCH(bool, bold);
    QFETCH(QString, ipaFace);
    const QFontInfo shown(ui::LessonFont(face.toStdString(), 21.75, bold));
    // The family as the desktop's language names the IPA face.
    QCOMPARE(shown.family(), QFontInfo(QFont(ipaFace)).family());
    QCOMPARE(shown.bold(), bold);
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
