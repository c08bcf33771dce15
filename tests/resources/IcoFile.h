#pragma once
#include <QByteArray>

#include <cstdint>
#include <vector>

// The directory of a Windows icon file and the bytes of each image.
class IcoFile {
public:
    struct Entry {
        int width = 0;
        int height = 0;
        int colourCount = 0;
        int reserved = 0;
        int planes = 0;
        int bitCount = 0;
        std::uint32_t bytesInResource = 0;
        std::uint32_t offset = 0;
        QByteArray image;
    };

    static IcoFile parse(const QByteArray& bytes);

    int reserved = 0;
    int type = 0;
    std::vector<Entry> entries;
};
