/*
 * Parses a Windows icon file in two passes: first the six-byte header and one sixteen-byte
 * directory entry per image, in file order, then, for each entry, the bytes cut out at its offset
 * and length. Any read past the end of the data throws out_of_range from the reader, so a
 * truncated file fails the calling test.
 */
#include "IcoFile.h"

#include "LittleEndianReader.h"

IcoFile IcoFile::parse(const QByteArray& bytes)
{
    LittleEndianReader in(bytes);
    IcoFile file;
    file.reserved = int(in.u16());
    file.type = int(in.u16());
    const int count = int(in.u16());
    for (int i = 0; i < count; ++i) {
        Entry entry;
        entry.width = int(in.u8());
        entry.height = int(in.u8());
        entry.colourCount = int(in.u8());
        entry.reserved = int(in.u8());
        entry.planes = int(in.u16());
        entry.bitCount = int(in.u16());
        entry.bytesInResource = in.u32();
        entry.offset = in.u32();
        file.entries.push_back(entry);
    }
    for (Entry& entry : file.entries) {
        LittleEndianReader image(bytes, qsizetype(entry.offset));
        entry.image = image.take(qsizetype(entry.bytesInResource));
    }
    return file;
}
