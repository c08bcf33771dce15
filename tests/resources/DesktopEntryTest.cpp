// The Linux desktop entry: its group, its keys, and that it names the
// installed program and the drawn icon.
#include "ResourcePaths.h"

#include <QFileInfo>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The parsed file: the single group header line, the last value written for each key, and each
// repeat of a key (a key written three times is listed twice).
struct DesktopEntry {
    QString group;
    QMap<QString, QString> values;
    QStringList duplicates;
};

// Comment lines are skipped, a bracketed line becomes the group, and any other line splits at its
// first '=' into key and value; empty lines never reach the loop because of SkipEmptyParts.
DesktopEntry readDesktopEntry()
{
    DesktopEntry entry;
    const QString text = QString::fromUtf8(ResourcePaths::read(ResourcePaths::sourceFile("sarvik-diagram.desktop")));
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // Only one group header is allowed; a second one fails the test but still replaces the
            // first.
            EXPECT_TRUE(entry.group.isEmpty()) << "second group " << line.toStdString();
            entry.group = line;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // A line with no '=' gives -1 and a line starting with '=' gives 0, and both fail here;
        // reading carries on with the next line.
        EXPECT_GT(equals, 0) << line.toStdString();
        const QString key = line.left(equals);
        // insert overwrites, so the map keeps the last value, while the repeat is recorded for the
        // duplicates check.
        if (entry.values.contains(key))
            entry.duplicates.append(key);
        entry.values.insert(key, line.mid(equals + 1));
    }
    return entry;
}

TEST(DesktopEntry, DescribesTheApplication)
{
    const DesktopEntry entry = readDesktopEntry();
    EXPECT_EQ(entry.group, u"[Desktop Entry]");
    EXPECT_TRUE(entry.duplicates.isEmpty()) << entry.duplicates.join(u' ').toStdString();
    const QMap<QString, QString> expected{
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), QStringLiteral("Sarvik Diagram")},
        {QStringLiteral("Exec"), QStringLiteral("sarvik-diagram")},
        {QStringLiteral("Icon"), QStringLiteral("sarvik-diagram")},
        {QStringLiteral("Categories"), QStringLiteral("Education;Science;Physics;")},
    };
    // Only the listed keys are compared; any other key in the file passes unchecked.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(entry.values.value(it.key()), it.value()) << it.key().toStdString();
}

TEST(DesktopEntry, NamesTheBuiltProgramAndTheDrawnIcon)
{
    const DesktopEntry entry = readDesktopEntry();
    EXPECT_EQ(entry.values.value(QStringLiteral("Exec")), QStringLiteral(SARVIK_PROGRAM_FILE_NAME));
    const QString icon = entry.values.value(QStringLiteral("Icon"));
    ASSERT_FALSE(icon.isEmpty());
    // Only the 48-pixel installed size is checked for a PNG named after the Icon value.
    EXPECT_TRUE(QFileInfo::exists(
        QStringLiteral(SARVIK_ICON_DIR "/icons/hicolor/48x48/apps/%1.png").arg(icon)));
}

} // namespace
