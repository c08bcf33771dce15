#pragma once
#include <QHash>
#include <QStaticText>
#include <QString>

class QFont;

// Label texts laid out once per text and font and kept, so a paint draws the
// shaped glyphs instead of shaping every label again.
class TextCache {
public:
    struct Entry {
        QStaticText text;
        double ascent; // from the top of the laid-out text to its baseline
    };

    // fontKey is font.key(), which the caller keeps while the font stays: making it costs more than the look-up.
    const Entry& shaped(const QString& text, const QFont& font, const QString& fontKey);

private:
    // Far more than the diagram's labels; a bound, should other texts come.
    static constexpr qsizetype maxEntries = 4096;
    QHash<QString, Entry> entries_;
};
