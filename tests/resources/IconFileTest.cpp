// The drawn Windows icon file: its directory, each image's bitmap header and
// data length, and the pixels compared with the PNGs drawn at the same size.
#include "IcoFile.h"
#include "LittleEndianReader.h"
#include "ResourcePaths.h"

#include <QImage>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// One expected directory entry: its pixel size and its bits per pixel.
struct ExpectedImage {
    int size;
    int bitCount;
};

// The icon file's directory order: three 8-bit palette images first, then four 32-bit images, so
// the tests treat indices 0 to 2 and 3 to 6 differently.
constexpr std::array<ExpectedImage, 7> ExpectedImages{{
    {48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32},
}};

// Bytes in a bitmap row padded to four: 48 pixels at 8 bits is 384 bits, (384 + 31) / 32 * 4 = 48
// bytes; a 16-pixel mask row of 16 bits takes 4 bytes.
int paddedRow(int bits) { return (bits + 31) / 32 * 4; }

// One icon image read back: colours (opaque for palette images) and the AND
// mask (true = transparent).
struct DecodedImage {
    QImage colours;
    std::vector<bool> transparent;
};

// The 40-byte info header gives the width, the height doubled to cover colour rows plus mask rows,
// and the bit depth. Any depth other than 8 is read as one 32-bit value per pixel. Rows are stored
// bottom-up, so picture row y is read from stored row height - 1 - y.
DecodedImage decode(const QByteArray& bytes)
{
    LittleEndianReader in(bytes);
    in.seek(4);
    const int width = int(in.u32());
    const int height = int(in.u32()) / 2;
    in.seek(14);
    const int bitCount = int(in.u16());
    in.seek(32);
    const std::uint32_t coloursUsed = in.u32();
    in.seek(40);
    std::vector<QRgb> palette;
    if (bitCount == 8) {
        // A count of zero means a full palette of 256 entries.
        for (std::uint32_t i = 0; i < (coloursUsed ? coloursUsed : 256); ++i) {
            const std::uint32_t bgrx = in.u32();
            // Each palette entry is stored B, G, R, unused, so blue is the low byte; qRgb makes
            // every palette colour opaque.
            palette.push_back(qRgb(int(bgrx >> 16 & 0xff), int(bgrx >> 8 & 0xff), int(bgrx & 0xff)));
        }
    }
    // The mask is kept row-major, pixel (x, y) at y * width + x.
    DecodedImage image{QImage(width, height, QImage::Format_ARGB32), std::vector<bool>(std::size_t(width * height))};
    // The colour rows start right after the palette: at 40 for a 32-bit image, at 40 + 1024 for an
    // 8-bit image with 256 entries.
    const qsizetype xorStart = in.position();
    const int xorRow = paddedRow(width * bitCount);
    for (int y = 0; y < height; ++y) {
        in.seek(xorStart + qsizetype(height - 1 - y) * xorRow);
        for (int x = 0; x < width; ++x) {
            // Little-endian B, G, R, A is the QRgb value 0xAARRGGBB.
            image.colours.setPixel(x, y, bitCount == 8 ? palette.at(in.u8()) : in.u32());
        }
    }
    // The AND mask follows the colour rows, one bit per pixel.
    const qsizetype andStart = xorStart + qsizetype(height) * xorRow;
    const int andRow = paddedRow(width);
    for (int y = 0; y < height; ++y) {
        in.seek(andStart + qsizetype(height - 1 - y) * andRow);
        // Pixel x sits in byte x / 8, counted from the most significant bit: pixel 10 is byte 1,
        // bit 7 - 2 = 5.
        const QByteArray row = in.take(andRow);
        for (int x = 0; x < width; ++x)
            image.transparent[std::size_t(y * width + x)] = (std::uint8_t(row[x / 8]) >> (7 - x % 8) & 1) != 0;
    }
    return image;
}

// Converting to ARGB32 makes the PNG's pixel values directly comparable with the decoded ones.
QImage drawnPng(int size)
{
    return QImage(ResourcePaths::pngFile(size)).convertToFormat(QImage::Format_ARGB32);
}

// Each test reads and parses the icon file afresh; the ASSERT in SetUp ends the test before its
// body when the count differs, so the bodies may index entries through ExpectedImages.
class IconFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        bytes = ResourcePaths::read(ResourcePaths::iconFile());
        icon = IcoFile::parse(bytes);
        ASSERT_EQ(icon.entries.size(), ExpectedImages.size());
    }

    QByteArray bytes;
    IcoFile icon;
};

TEST_F(IconFileTest, DirectoryListsTheSevenImagesInOrder)
{
    EXPECT_EQ(icon.reserved, 0);
    EXPECT_EQ(icon.type, 1);
    for (std::size_t i = 0; i < ExpectedImages.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& entry = icon.entries[i];
        // The directory stores a side of 256 as 0, because the field is a single byte.
        const int written = ExpectedImages[i].size == 256 ? 0 : ExpectedImages[i].size;
        EXPECT_EQ(entry.width, written);
        EXPECT_EQ(entry.height, written);
        EXPECT_EQ(entry.colourCount, 0);
        EXPECT_EQ(entry.reserved, 0);
        EXPECT_EQ(entry.planes, 1);
        EXPECT_EQ(entry.bitCount, ExpectedImages[i].bitCount);
    }
}

TEST_F(IconFileTest, ImagesFollowTheDirectoryBackToBack)
{
    // The six-byte header plus sixteen bytes per entry: 6 + 16 * 7 = 118, where the first image
    // must start.
    std::uint32_t expectedOffset = 6 + 16 * std::uint32_t(ExpectedImages.size());
    for (const auto& entry : icon.entries) {
        EXPECT_EQ(entry.offset, expectedOffset);
        expectedOffset = entry.offset + entry.bytesInResource;
    }
    // The last image must end exactly at the end of the file, leaving no gap and no trailing
    // bytes.
    EXPECT_EQ(expectedOffset, std::uint32_t(bytes.size()));
}

TEST_F(IconFileTest, EveryImageIsAnUncompressedBitmapWithItsMask)
{
    const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    for (std::size_t i = 0; i < ExpectedImages.size(); ++i) {
        SCOPED_TRACE(i);
        const int size = ExpectedImages[i].size;
        const int bitCount = ExpectedImages[i].bitCount;
        const QByteArray& image = icon.entries[i].image;
        EXPECT_FALSE(image.startsWith(pngSignature));

        LittleEndianReader in(image);
        EXPECT_EQ(in.u32(), 40u);
        EXPECT_EQ(in.u32(), std::uint32_t(size));
        // The header height counts colour rows and mask rows together, so it is twice the size.
        EXPECT_EQ(in.u32(), std::uint32_t(2 * size));
        EXPECT_EQ(in.u16(), 1u);
        EXPECT_EQ(in.u16(), std::uint32_t(bitCount));
        EXPECT_EQ(in.u32(), 0u) << "BI_RGB";
        in.seek(32);
        const std::uint32_t coloursUsed = in.u32();
        int paletteBytes = 0;
        if (bitCount == 8) {
            EXPECT_TRUE(coloursUsed == 0 || coloursUsed == 256) << coloursUsed;
            // The palette always takes 1024 bytes, because a count of 0 and a count of 256 both
            // mean 256 four-byte entries.
            paletteBytes = 256 * 4;
        } else {
            EXPECT_EQ(coloursUsed, 0u);
        }
        const int colourBytes = paddedRow(size * bitCount) * size;
        const int maskBytes = paddedRow(size) * size;
        // For the 48-pixel 8-bit image: 40 + 1024 + 48 * 48 + 8 * 48 = 40 + 1024 + 2304 + 384 =
        // 3752 bytes.
        EXPECT_EQ(image.size(), 40 + paletteBytes + colourBytes + maskBytes);
    }
}

TEST_F(IconFileTest, TrueColourImagesAreTheDrawnPictures)
{
    // Entries 3 to 6 are the 32-bit images, compared exactly, alpha included.
    for (std::size_t i = 3; i < ExpectedImages.size(); ++i) {
        const int size = ExpectedImages[i].size;
        SCOPED_TRACE(size);
        const DecodedImage image = decode(icon.entries[i].image);
        const QImage png = drawnPng(size);
        ASSERT_EQ(png.size(), QSize(size, size));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(image.colours.pixel(x, y), png.pixel(x, y)) << x << "," << y;
                // The mask must set exactly the pixels whose drawn alpha is below 128.
                ASSERT_EQ(image.transparent[std::size_t(y * size + x)], qAlpha(png.pixel(x, y)) < 128)
                    << x << "," << y;
            }
    }
}

// The palette images keep the shape exactly and each colour within half a
// step of the 6 x 6 x 6 cube; masked pixels are black so they leave the
// background unchanged.
TEST_F(IconFileTest, PaletteImagesApproximateTheDrawnPictures)
{
    // Half of a cube step of 51 rounds up to 26 in each channel, so the squared distance may reach
    // 3 * 676 = 2028.
    constexpr int largestDistanceSquared = 3 * 26 * 26;
    for (std::size_t i = 0; i < 3; ++i) {
        const int size = ExpectedImages[i].size;
        SCOPED_TRACE(size);
        const DecodedImage image = decode(icon.entries[i].image);
        const QImage png = drawnPng(size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const QRgb drawn = png.pixel(x, y);
                const QRgb stored = image.colours.pixel(x, y);
                const bool transparent = qAlpha(drawn) < 128;
                ASSERT_EQ(image.transparent[std::size_t(y * size + x)], transparent) << x << "," << y;
                if (transparent) {
                    ASSERT_EQ(stored, qRgb(0, 0, 0)) << x << "," << y;
                    continue;
                }
                const int dr = qRed(drawn) - qRed(stored);
                const int dg = qGreen(drawn) - qGreen(stored);
                const int db = qBlue(drawn) - qBlue(stored);
                // The squared colour distance between drawn and stored pixel.
                ASSERT_LE(dr * dr + dg * dg + db * db, largestDistanceSquared) << x << "," << y;
            }
    }
}

// For each installed size, the corners must be fully transparent and the centre fully opaque; at
// size 16 the centre is (8, 8).
TEST(HicolorIcons, EverySizeIsASquareTileOnTransparency)
{
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage png = drawnPng(size);
        ASSERT_EQ(png.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(png.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(png.pixel(size - 1, size - 1)), 0);
        EXPECT_EQ(qAlpha(png.pixel(size / 2, size / 2)), 255);
    }
}

} // namespace
