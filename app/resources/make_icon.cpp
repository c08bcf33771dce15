// Build tool: draws the program icon and writes it as the Windows icon file
// (seven uncompressed bitmaps with masks) and as PNGs in the hicolor sizes
// that the build lists (Resources.cmake passes them, so they live there alone).
//
//     make_icon <output folder> <size>...
//
// Raster drawing and PNG writing need no application object, so the tool
// runs on a build machine without a display.
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

const char* const IconName = "sarvik-diagram";

// The picture on a 16-unit grid: a white tile with a thin grey rim, the light
// line at 45 degrees, the red observer's axes tilted towards it (speed 0.5)
// and the black observer's axes on top. Half units put 1-pixel lines on pixel
// centres at 16 x 16; larger sizes get lines a little thinner than a unit.
QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double unit = size / 16.0;
    painter.scale(unit, unit);
    const double rimWidth = std::max(1, qRound(size / 40.0)) / unit;
    const double lineWidth = std::max(1, qRound(size / 18.0)) / unit;

    painter.setPen(QPen(QColor(153, 153, 153), rimWidth));
    painter.setBrush(Qt::white);
    const double inset = rimWidth / 2;
    painter.drawRoundedRect(QRectF(inset, inset, 16 - 2 * inset, 16 - 2 * inset), 3.0, 3.0);

    const QPointF origin(3.5, 12.5);
    auto line = [&](const QColor& colour, Qt::PenCapStyle cap, QPointF end) {
        painter.setPen(QPen(colour, lineWidth, Qt::SolidLine, cap));
        painter.drawLine(origin, end);
    };
    line(QColor(102, 204, 255), Qt::FlatCap, QPointF(12.5, 3.5));
    line(QColor(204, 0, 0), Qt::FlatCap, QPointF(8.0, 3.5));
    line(QColor(204, 0, 0), Qt::FlatCap, QPointF(12.5, 8.0));
    line(Qt::black, Qt::SquareCap, QPointF(3.5, 2.5));
    line(Qt::black, Qt::SquareCap, QPointF(13.5, 12.5));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A fixed palette for the 8-bit images: the 6 x 6 x 6 colour cube (black
// first, so masked pixels are black) and 40 greys between the cube's greys.
std::array<QRgb, 256> palette()
{
    std::array<QRgb, 256> colours{};
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                colours[i++] = qRgb(r * 51, g * 51, b * 51);
    for (int k = 1; i < 256; ++k) {
        const int grey = (k * 255 + 20) / 41;
        colours[i++] = qRgb(grey, grey, grey);
    }
    return colours;
}

int nearestIndex(const std::array<QRgb, 256>& colours, QRgb pixel)
{
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const int dr = qRed(pixel) - qRed(colours[i]);
        const int dg = qGreen(pixel) - qGreen(colours[i]);
        const int db = qBlue(pixel) - qBlue(colours[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

class LittleEndian {
public:
    void u8(int value) { bytes.append(char(value & 0xff)); }
    void u16(int value)
    {
        u8(value);
        u8(value >> 8);
    }
    void u32(std::uint32_t value)
    {
        u16(int(value & 0xffff));
        u16(int(value >> 16));
    }
    QByteArray bytes;
};

bool opaque(QRgb pixel) { return qAlpha(pixel) >= 128; }

int paddedRow(int bits) { return (bits + 31) / 32 * 4; }

// One icon image: BITMAPINFOHEADER with the doubled height, the palette for
// 8 bits, the colour rows and the 1-bit mask (set = transparent), both bottom
// up with rows padded to four bytes.
QByteArray dibImage(const QImage& image, int bitCount)
{
    const int size = image.width();
    const int xorRow = paddedRow(size * bitCount);
    const int andRow = paddedRow(size);
    LittleEndian out;
    out.u32(40);
    out.u32(std::uint32_t(size));
    out.u32(std::uint32_t(2 * size));
    out.u16(1);
    out.u16(bitCount);
    out.u32(0); // BI_RGB
    out.u32(std::uint32_t((xorRow + andRow) * size));
    out.u32(0);
    out.u32(0);
    out.u32(0);
    out.u32(0);

    const auto colours = palette();
    if (bitCount == 8) {
        for (QRgb colour : colours) {
            out.u8(qBlue(colour));
            out.u8(qGreen(colour));
            out.u8(qRed(colour));
            out.u8(0);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = line[x];
            if (bitCount == 8) {
                out.u8(opaque(pixel) ? nearestIndex(colours, pixel) : 0);
            } else {
                out.u8(qBlue(pixel));
                out.u8(qGreen(pixel));
                out.u8(qRed(pixel));
                out.u8(qAlpha(pixel));
            }
        }
        for (int pad = size * bitCount / 8; pad < xorRow; ++pad)
            out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::vector<std::uint8_t> row(std::size_t(andRow), 0);
        for (int x = 0; x < size; ++x)
            if (!opaque(line[x]))
                row[std::size_t(x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        for (std::uint8_t byte : row)
            out.u8(byte);
    }
    return out.bytes;
}

struct IconEntry {
    int size;
    int bitCount;
};

// Classic palette images first, then the true-colour ones, largest first.
constexpr std::array<IconEntry, 7> IconEntries{{
    {48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32},
}};

QByteArray icoFile()
{
    std::vector<QByteArray> images;
    for (const IconEntry& entry : IconEntries)
        images.push_back(dibImage(drawIcon(entry.size), entry.bitCount));

    LittleEndian out;
    out.u16(0);
    out.u16(1);
    out.u16(int(IconEntries.size()));
    std::uint32_t offset = std::uint32_t(6 + 16 * IconEntries.size());
    for (std::size_t i = 0; i < IconEntries.size(); ++i) {
        const int size = IconEntries[i].size;
        out.u8(size == 256 ? 0 : size);
        out.u8(size == 256 ? 0 : size);
        out.u8(0); // 256 colours and more count as 0
        out.u8(0);
        out.u16(1);
        out.u16(IconEntries[i].bitCount);
        out.u32(std::uint32_t(images[i].size()));
        out.u32(offset);
        offset += std::uint32_t(images[i].size());
    }
    for (const QByteArray& image : images)
        out.bytes.append(image);
    return out.bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A PNG size in pixels, 1 to 1024; 0 for any other text.
int pngSize(const char* text)
{
    bool ok = false;
    const int size = QString::fromLocal8Bit(text).toInt(&ok);
    return ok && size >= 1 && size <= 1024 ? size : 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> pngSizes;
    for (int i = 2; i < argc; ++i)
        pngSizes.push_back(pngSize(argv[i]));
    if (argc < 3 || std::find(pngSizes.begin(), pngSizes.end(), 0) != pngSizes.end()) {
        std::fprintf(stderr, "usage: make_icon <output folder> <size>...\n");
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral(".")))
        return 1;
    if (!writeFile(output.filePath(QStringLiteral("%1.ico").arg(IconName)), icoFile()))
        return 1;

    for (int size : pngSizes) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        const QString path = output.filePath(folder + QStringLiteral("/%1.png").arg(IconName));
        if (!output.mkpath(folder) || !drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "make_icon: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
