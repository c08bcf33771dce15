// The Windows resource script, compiled by the resource compiler into a .res
// file: which resources it holds, the icon group against the icon file, the
// version block and the manifest.
#include "IcoFile.h"
#include "LittleEndianReader.h"
#include "ResourcePaths.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The standard resource type numbers for icon, version, icon group and manifest, and 1033 as the
// US English language identifier.
constexpr int RtIcon = 3;
constexpr int RtVersion = 16;
constexpr int RtGroupIcon = 14;
constexpr int RtManifest = 24;
constexpr int EnglishUs = 1033;

// One entry of the compiled .res file; type and name are -1 when written as text.
struct Resource {
    int type;
    int name;
    int language;
    QByteArray data;
};

// A type or name: a number after 0xFFFF, otherwise a text, which this
// script never uses (-1).
int readIdentifier(LittleEndianReader& in)
{
    // A first unit of 0xFFFF means the identifier is a 16-bit number that follows.
    if (in.u16() == 0xffff)
        return int(in.u16());
    // Otherwise step back two bytes so text() reads the whole zero-terminated name from its first
    // unit.
    in.seek(in.position() - 2);
    in.text();
    return -1;
}

// Walks the .res file one entry at a time: data size, header size, type and name, padding to four
// bytes, a 32-bit and a 16-bit field that are skipped, then the language. An entry cut short
// throws from the reader.
std::vector<Resource> readResFile()
{
    LittleEndianReader in(ResourcePaths::read(QStringLiteral(SARVIK_RES_FILE)));
    std::vector<Resource> resources;
    while (!in.atEnd()) {
        const qsizetype start = in.position();
        const std::uint32_t dataSize = in.u32();
        const std::uint32_t headerSize = in.u32();
        Resource resource{};
        resource.type = readIdentifier(in);
        resource.name = readIdentifier(in);
        in.alignTo4();
        in.u32();
        in.u16();
        resource.language = int(in.u16());
        // Seeking by the stated header size skips any header fields after the language, however
        // many there are.
        in.seek(start + qsizetype(headerSize));
        resource.data = in.take(qsizetype(dataSize));
        // Each data block is padded to four bytes before the next header.
        in.alignTo4();
        // The file starts with an empty entry that only marks the format.
        if (resource.type != 0)
            resources.push_back(resource);
    }
    return resources;
}

// Returns the first entry with this type and name; a missing one throws, and the test reports the
// exception as a failure.
const Resource& find(const std::vector<Resource>& resources, int type, int name)
{
    for (const Resource& resource : resources)
        if (resource.type == type && resource.name == name)
            return resource;
    throw std::runtime_error("resource missing: type " + std::to_string(type) + " name " + std::to_string(name));
}

// A node of the version block: key, value and children.
struct VersionNode {
    QString key;
    // 1 for a text value, otherwise binary.
    int type = 0;
    // The length as stored: UTF-16 units for text, bytes for binary.
    int valueLength = 0;
    QByteArray value;
    std::vector<VersionNode> children;

    // Returns the first child with this key; when none has it, it throws.
    const VersionNode& child(const QString& name) const
    {
        for (const VersionNode& node : children)
            if (node.key == name)
                return node;
        throw std::runtime_error("no block " + name.toStdString());
    }

    QString text() const
    {
        // The value bytes are read as UTF-16 units and trailing NULs are dropped, so a value that
        // holds only its terminator gives an empty text.
        QString result = QString::fromUtf16(reinterpret_cast<const char16_t*>(value.constData()), value.size() / 2);
        while (result.endsWith(QChar(u'\0')))
            result.chop(1);
        return result;
    }
};

// The node's length covers the node and all its children. After the three 16-bit fields come the
// key text, padding, the value, padding, and then children until that length is used up.
VersionNode readVersionNode(LittleEndianReader& in)
{
    const qsizetype start = in.position();
    const qsizetype length = qsizetype(in.u16());
    VersionNode node;
    node.valueLength = int(in.u16());
    node.type = int(in.u16());
    node.key = in.text();
    in.alignTo4();
    // Text values count UTF-16 units, binary ones bytes.
    node.value = in.take(node.type == 1 ? 2 * node.valueLength : node.valueLength);
    in.alignTo4();
    // Each child starts on a four-byte boundary within the parent's length.
    while (in.position() < start + length) {
        node.children.push_back(readVersionNode(in));
        in.alignTo4();
    }
    return node;
}

class ResourceScriptTest : public testing::Test {
protected:
    // Each test reads and parses the .res file afresh.
    void SetUp() override { resources = readResFile(); }

    std::vector<Resource> resources;
};

TEST_F(ResourceScriptTest, HoldsTheIconsTheVersionAndTheManifestInUsEnglish)
{
    std::vector<std::tuple<int, int, int>> found;
    for (const Resource& resource : resources)
        found.emplace_back(resource.type, resource.name, resource.language);
    // Sorting both sides means the order in the file does not matter, while a duplicate entry
    // would still fail.
    std::sort(found.begin(), found.end());
    std::vector<std::tuple<int, int, int>> expected;
    // Seven icon images, numbered 1 to 7, one for each image in the icon file.
    for (int image = 1; image <= 7; ++image)
        expected.emplace_back(RtIcon, image, EnglishUs);
    expected.emplace_back(RtGroupIcon, 102, EnglishUs);
    expected.emplace_back(RtVersion, 1, EnglishUs);
    expected.emplace_back(RtManifest, 1, EnglishUs);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
}

// The group repeats each directory entry of the icon file, with the number
// of the icon resource that holds that image unchanged.
TEST_F(ResourceScriptTest, IconGroupMatchesTheIconFile)
{
    const IcoFile icon = IcoFile::parse(ResourcePaths::read(ResourcePaths::iconFile()));
    LittleEndianReader group(find(resources, RtGroupIcon, 102).data);
    // The group header mirrors the icon file's: reserved 0, type 1, then the image count.
    EXPECT_EQ(group.u16(), 0u);
    EXPECT_EQ(group.u16(), 1u);
    // Each group entry matches an icon directory entry, except that a 16-bit resource number
    // replaces the 32-bit file offset.
    ASSERT_EQ(group.u16(), icon.entries.size());
    for (const IcoFile::Entry& entry : icon.entries) {
        SCOPED_TRACE(entry.offset);
        EXPECT_EQ(int(group.u8()), entry.width);
        EXPECT_EQ(int(group.u8()), entry.height);
        EXPECT_EQ(int(group.u8()), entry.colourCount);
        EXPECT_EQ(int(group.u8()), entry.reserved);
        EXPECT_EQ(int(group.u16()), entry.planes);
        EXPECT_EQ(int(group.u16()), entry.bitCount);
        EXPECT_EQ(group.u32(), entry.bytesInResource);
        const int id = int(group.u16());
        // The icon resource named by the entry must hold exactly the bytes of that image in the
        // icon file.
        EXPECT_EQ(find(resources, RtIcon, id).data, entry.image);
    }
}

TEST_F(ResourceScriptTest, VersionBlockStatesVersion1000)
{
    LittleEndianReader in(find(resources, RtVersion, 1).data);
    const VersionNode root = readVersionNode(in);
    EXPECT_EQ(root.key, u"VS_VERSION_INFO");
    // The fixed part holds thirteen 32-bit words: 13 * 4 = 52 bytes.
    ASSERT_EQ(root.value.size(), 52);
    LittleEndianReader fixed(root.value);
    // A version word pair holds major and minor in the high and low halves of the first word: 1.0
    // is 1 << 16 = 0x00010000.
    const std::vector<std::uint32_t> expectedFixed{
        0xfeef04bd, // signature
        0x00010000, // structure version
        0x00010000, 0x00000000, // file version 1.0.0.0
        0x00010000, 0x00000000, // product version 1.0.0.0
        0, 0, // flags mask, flags
        4, // VOS__WINDOWS32
        1, // VFT_APP
        0, // subtype
        0, 0, // file date
    };
    for (std::uint32_t value : expectedFixed)
        EXPECT_EQ(fixed.u32(), value);

    const VersionNode& translation = root.child(QStringLiteral("VarFileInfo")).child(QStringLiteral("Translation"));
    // Language 0x0409 and code page 0x04b0, each a little-endian 16-bit value; these match the
    // string table key 040904b0.
    EXPECT_EQ(translation.value, QByteArray("\x09\x04\xb0\x04", 4));
}

TEST_F(ResourceScriptTest, StringTableHoldsElevenEntriesInOrder)
{
    LittleEndianReader in(find(resources, RtVersion, 1).data);
    const VersionNode root = readVersionNode(in);
    const VersionNode& strings = root.child(QStringLiteral("StringFileInfo"));
    // Exactly one string table, so no second language or code page.
    ASSERT_EQ(strings.children.size(), 1u);
    const VersionNode& table = strings.children.front();
    EXPECT_EQ(table.key, u"040904b0");

    const std::vector<std::pair<QString, QString>> expected{
        {QStringLiteral("CompanyName"), QString()},
        {QStringLiteral("LegalCopyright"), QString()},
        {QStringLiteral("FileVersion"), QStringLiteral("1.0.0.0")},
        {QStringLiteral("FileDescription"), QString()},
        {QStringLiteral("ProductVersion"), QString()},
        {QStringLiteral("ProductName"), QString()},
        {QStringLiteral("OriginalFilename"), QStringLiteral("sarvik-diagram.exe")},
        {QStringLiteral("InternalName"), QString()},
        {QStringLiteral("LongVersion"), QString()},
        {QStringLiteral("PackageInfo"), QString()},
        {QStringLiteral("Release"), QStringLiteral("Development")},
    };
    std::vector<std::pair<QString, QString>> found;
    // Entries are collected in file order, so the comparison below checks their order as well as
    // their values.
    for (const VersionNode& entry : table.children) {
        EXPECT_EQ(entry.type, 1) << entry.key.toStdString();
        // An empty text holds at most its terminator.
        if (entry.text().isEmpty()) {
            // valueLength counts UTF-16 units including the terminator, so an empty string stores
            // 0 or 1.
            EXPECT_LE(entry.valueLength, 1) << entry.key.toStdString();
        }
        found.emplace_back(entry.key, entry.text());
    }
    EXPECT_EQ(found, expected);
}

TEST_F(ResourceScriptTest, ManifestIsTheFileByteForByte)
{
    // The manifest is embedded unchanged, so the declaration and CR LF line ends checked in the
    // manifest tests also hold inside the executable.
    EXPECT_EQ(find(resources, RtManifest, 1).data,
        ResourcePaths::read(ResourcePaths::sourceFile("sarvik-diagram.manifest")));
}

} // namespace
