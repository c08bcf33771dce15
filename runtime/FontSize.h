#pragma once

class QFont;

// The one rule for font sizes the program gives, on controls and on drawing
// surfaces alike: a size other than 0 is pixels, as on a 72-dpi screen, so
// the layouts come out as they were made; 0 is the platform's default size.
void applyFontSize(QFont& font, double size);
