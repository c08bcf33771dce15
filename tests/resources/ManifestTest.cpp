// The process manifest as it goes into the Windows executable: its bytes
// (declaration and line ends) and its elements with namespaces and attributes.
#include "ResourcePaths.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Read as raw bytes, so the declaration and the line ends are checked exactly as the file holds
// them.
QByteArray manifest() { return ResourcePaths::read(ResourcePaths::sourceFile("sarvik-diagram.manifest")); }

// Every element start as one line: namespace|name, then the namespace
// declarations and the attributes in document order.
QStringList elementStarts(const QByteArray& bytes)
{
    QStringList starts;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        // Only element starts are collected; text, comments and end elements are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Each line begins with the resolved namespace URI, so a wrong namespace shows up even
        // where the element name is right.
        QString line = xml.namespaceUri().toString() + u'|' + xml.name().toString();
        // The default namespace declaration has an empty prefix, so it prints as "xmlns:="
        // followed by its URI.
        for (const auto& declaration : xml.namespaceDeclarations())
            line += QStringLiteral(" xmlns:%1=%2").arg(declaration.prefix(), declaration.namespaceUri());
        // qualifiedName keeps any prefix, while an attribute without a prefix prints as its bare
        // name.
        for (const auto& attribute : xml.attributes())
            line += QStringLiteral(" %1=%2").arg(attribute.qualifiedName(), attribute.value());
        starts.append(line);
    }
    // A parse error stops the loop early, so a malformed manifest fails here as well as in the
    // comparison of the shortened list.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return starts;
}

TEST(Manifest, DeclaresXml10WithoutAnEncoding)
{
    const QByteArray bytes = manifest();
    // The exact opening bytes: no encoding or standalone attribute, with CR LF straight after the
    // declaration.
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\"?>\r\n"));
    QXmlStreamReader xml(bytes);
    ASSERT_EQ(xml.readNext(), QXmlStreamReader::StartDocument);
    EXPECT_EQ(xml.documentVersion(), u"1.0");
    EXPECT_TRUE(xml.documentEncoding().isEmpty());
}

TEST(Manifest, EveryLineEndsWithCarriageReturnAndLineFeed)
{
    const QByteArray bytes = manifest();
    // The last line must also end in CR LF right after the closing tag.
    ASSERT_TRUE(bytes.endsWith("</assembly>\r\n"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Each LF must have a CR before it.
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        // Each CR must have an LF after it; between the two checks a lone CR and a lone LF both
        // fail.
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
}

// Nothing else: in particular no DPI-awareness setting.
TEST(Manifest, HoldsExactlyTheListedElements)
{
    const QString v1 = QStringLiteral("urn:schemas-microsoft-com:asm.v1");
    const QString v2 = QStringLiteral("urn:schemas-microsoft-com:asm.v2");
    const QString compatibility = QStringLiteral("urn:schemas-microsoft-com:compatibility.v1");
    // QStringList equality is ordered, so the elements must come in this order, and the attributes
    // within each line in document order.
    const QStringList expected{
        v1 + "|assembly xmlns:=" + v1 + " xmlns:asmv3=urn:schemas-microsoft-com:asm.v3 manifestVersion=1.0",
        v1 + "|assemblyIdentity version=1.0.0.0 processorArchitecture=* type=win32 name=sarvik-diagram.exe",
        compatibility + "|compatibility xmlns:=" + compatibility,
        compatibility + "|application",
        compatibility + "|supportedOS Id={35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
        compatibility + "|supportedOS Id={4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
        compatibility + "|supportedOS Id={1f676c76-80e1-4239-95bb-83d0f6d0da78}",
        compatibility + "|supportedOS Id={8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",
        v2 + "|trustInfo xmlns:=" + v2,
        v2 + "|security",
        v2 + "|requestedPrivileges",
        v2 + "|requestedExecutionLevel level=asInvoker uiAccess=False",
        v1 + "|dependency",
        v1 + "|dependentAssembly",
        v1 + "|assemblyIdentity name=Microsoft.Windows.Common-Controls version=6.0.0.0 type=win32"
             " processorArchitecture=* language=* publicKeyToken=6595b64144ccf1df",
    };
    // Whole-list equality: any extra, missing or reordered element fails.
    EXPECT_EQ(elementStarts(manifest()), expected);
}

} // namespace
