#include "TextAlignment.h"

// Default, Left and any value not named in the switch all give left, vertically centred.
Qt::Alignment qtAlignment(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Default:
    case TextAlignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}
