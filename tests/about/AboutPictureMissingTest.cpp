// Without the picture beside the program the About window opens all the
// same: the canvas shows nothing of its own and both links work. A picture
// that appears later is shown by the next new About window.
#include "AboutFixture.h"

#include "AboutFacts.h"
#include "UrlCatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The picture file beside this test program, removed again however the test ends.
class PictureBesideTheProgram {
public:
    PictureBesideTheProgram()
        : path_(QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(AboutFacts::PictureFileName)))
    {
        QFile::remove(path_);
    }
    ~PictureBesideTheProgram() { QFile::remove(path_); }
    PictureBesideTheProgram(const PictureBesideTheProgram&) = delete;
    PictureBesideTheProgram& operator=(const PictureBesideTheProgram&) = delete;

    bool put() const { return QFile::copy(QStringLiteral(SARVIK_BUILT_PICTURE), path_); }

private:
    QString path_;
};

TEST_F(AboutFixture, WithoutThePictureTheWindowOpensEmptyWithWorkingLinksAndALaterPictureIsShown)
{
    PictureBesideTheProgram picture;
    Ref<Window2> first = openAbout();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->host().isVisible());
    EXPECT_EQ(first->Canvas1()->Backdrop(), nullptr);
    EXPECT_EQ(first->StaticText2()->Caption(), AboutFacts::LinkText) << "the texts are there";

    // The canvas shows nothing of its own: one colour all over.
    const QImage empty = first->Canvas1()->widget().grab().toImage();
    ASSERT_EQ(empty.size(), QSize(194, 251));
    EXPECT_EQ(empty.pixel(0, 0), empty.pixel(97, 125));
    EXPECT_EQ(empty.pixel(0, 0), empty.pixel(193, 250));

    UrlCatcher web(QStringLiteral("http"));
    UrlCatcher mail(QStringLiteral("mailto"));
    for (const char* name : {"StaticText2", "Canvas1"}) {
        QWidget& widget = first->ControlByName(name)->widget();
        QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(10, 10));
    }
    ASSERT_EQ(web.urls.size(), 1u);
    EXPECT_EQ(web.urls[0].toString(), QStringLiteral("http://www.example.org"));
    ASSERT_EQ(mail.urls.size(), 1u);
    EXPECT_EQ(mail.urls[0].toString(), QStringLiteral("mailto:author@example.org"));

    // The file appears: the open window stays as it was, the next new one shows it.
    ASSERT_TRUE(picture.put());
    chooseAboutItem();
    EXPECT_EQ(RuntimeGetImplicitWindow(Window2::runtimeClassName).get(), first.get());
    EXPECT_EQ(first->Canvas1()->Backdrop(), nullptr);

    closeByCloseBox(*first);
    Ref<Window2> second = openAbout();
    ASSERT_TRUE(second);
    ASSERT_NE(second->Canvas1()->Backdrop(), nullptr);
    EXPECT_EQ(second->Canvas1()->Backdrop()->size(), QSize(194, 251));
}
} // namespace
