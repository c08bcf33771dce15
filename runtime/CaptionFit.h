#pragma once
#include <QFont>
#include <QString>

// How a one-line caption shows in a label `width` pixels wide. A label cut
// at its edge would drop a minus sign or a digit and show a wrong number, so
// a caption that does not fit is drawn whole in a smaller font instead.
struct CaptionFit {
    // Below this many pixels a text is no longer read easily on screen.
    static constexpr int legibleMinimumPixelSize = 8;

    QFont font;
    QString text;

    // The normal font when the caption fits in it; else the largest smaller
    // pixel size, down to the legible minimum, in which it fits whole; and
    // only when even that is too wide, the minimum size with the middle of
    // the caption elided, so what is missing is marked, never dropped unseen.
    static CaptionFit of(const QString& caption, const QFont& normal, int width);
};
