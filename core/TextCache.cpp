/*
 * Keys each layout by font key and text joined with a newline, laying out a text only on a miss.
 */
#include "TextCache.h"

#include <QFont>
#include <QFontMetricsF>

const TextCache::Entry& TextCache::shaped(const QString& text, const QFont& font, const QString& fontKey)
{
    const QString key = fontKey + QChar(u'\n') + text;
    if (const auto found = entries_.constFind(key); found != entries_.cend())
        return *found;
    // A full cache is emptied at once, not trimmed.
    if (entries_.size() >= maxEntries)
        entries_.clear();
    QStaticText staticText(text);
    staticText.setTextFormat(Qt::PlainText);
    staticText.prepare(QTransform(), font);
    return *entries_.insert(key, Entry{staticText, QFontMetricsF(font).ascent()});
}
