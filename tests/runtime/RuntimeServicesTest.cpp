// The small services the windows use: handing a URL to the desktop and
// loading a picture delivered with the program.
#include "UrlCatcher.h"

#include "Runtime.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Tests two runtime services: ShowURL must hand each URL on unchanged, and
// RuntimeGetPictureFromResourceManager must find a picture beside the executable or in its
// resources subfolder and give null otherwise. PictureTest's put writes a file there and records
// its path, png builds the content as a green PNG in memory, and TearDown deletes every recorded
// file.
TEST(ShowURL, HandsTheUrlToTheDesktopUnchanged)
{
    UrlCatcher web(QStringLiteral("http"));
    UrlCatcher mail(QStringLiteral("mailto"));
    ShowURL("http://www.example.org");
    ShowURL("mailto:someone@example.org");
    ASSERT_EQ(web.urls.size(), 1u);
    EXPECT_EQ(web.urls[0].toString(), "http://www.example.org");
    ASSERT_EQ(mail.urls.size(), 1u);
    EXPECT_EQ(mail.urls[0].toString(), "mailto:someone@example.org");
}

// Pictures are looked for beside the executable and in its resources folder;
// the test puts its own files there and removes them again.
class PictureTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (const QString& path : written)
            QFile::remove(path);
        // QDir::rmdir removes only an empty folder, so a resources folder that already held other
        // files stays in place.
        QDir(QCoreApplication::applicationDirPath()).rmdir(QStringLiteral("resources"));
    }

    QString put(const QString& folder, const QString& name, const QByteArray& content)
    {
        // For the folder "." this creates nothing, since the executable's folder already exists.
        QDir(QCoreApplication::applicationDirPath()).mkpath(folder);
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(folder + QLatin1Char('/') + name);
        QFile file(path);
        // EXPECT rather than ASSERT: a fatal assertion can only be used in a function returning
        // void, and put returns the path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // The path is recorded even when the write failed; removing a file that does not exist
        // does no harm.
        written.push_back(path);
        return path;
    }

    static QByteArray png(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QStringList written;
};

TEST_F(PictureTest, LoadsAPictureBesideTheExecutableOrInItsResourcesFolder)
{
    put(QStringLiteral("."), QStringLiteral("runtime-test-beside.png"), png(QSize(7, 5)));
    put(QStringLiteral("resources"), QStringLiteral("runtime-test-resource.png"), png(QSize(3, 4)));

    auto beside = RuntimeGetPictureFromResourceManager("runtime-test-beside.png");
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(beside->size(), QSize(7, 5));
    // The pixel colour shows the content was decoded, not just the size read from the header.
    EXPECT_EQ(beside->pixelColor(0, 0), QColor(Qt::green));

    auto resource = RuntimeGetPictureFromResourceManager("runtime-test-resource.png");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->size(), QSize(3, 4));
}

TEST_F(PictureTest, MissingOrUnreadablePictureIsNone)
{
    // The broken file exists, so its null answer comes from failing to decode, not from failing to
    // find it.
    put(QStringLiteral("."), QStringLiteral("runtime-test-broken.jpg"), QByteArray("this is no picture"));
    EXPECT_EQ(RuntimeGetPictureFromResourceManager("runtime-test-missing.jpg"), nullptr);
    EXPECT_EQ(RuntimeGetPictureFromResourceManager("runtime-test-broken.jpg"), nullptr);
    EXPECT_EQ(RuntimeGetPictureFromResourceManager(""), nullptr);
}
} // namespace
