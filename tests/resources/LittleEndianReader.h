#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// Reads little-endian numbers and UTF-16 texts from a byte block, refusing to
// run past its end, so a truncated file fails the test instead of the process.
class LittleEndianReader {
public:
    explicit LittleEndianReader(QByteArray bytes, qsizetype position = 0)
        : m_bytes(std::move(bytes))
        , m_position(position)
    {
    }

    qsizetype position() const { return m_position; }
    qsizetype size() const { return m_bytes.size(); }
    bool atEnd() const { return m_position >= m_bytes.size(); }
    void seek(qsizetype position) { m_position = position; }
    void alignTo4() { m_position = (m_position + 3) / 4 * 4; }

    std::uint32_t u8() { return std::uint8_t(take(1)[0]); }
    std::uint32_t u16()
    {
        const std::uint32_t low = u8();
        return low | u8() << 8;
    }
    std::uint32_t u32()
    {
        const std::uint32_t low = u16();
        return low | u16() << 16;
    }

    QByteArray take(qsizetype count)
    {
        if (count < 0 || m_position + count > m_bytes.size())
            throw std::out_of_range("read past the end of the data");
        const QByteArray part = m_bytes.mid(m_position, count);
        m_position += count;
        return part;
    }

    // A zero-terminated UTF-16 text; the terminator is consumed.
    QString text()
    {
        QString result;
        for (std::uint32_t unit = u16(); unit != 0; unit = u16())
            result.append(QChar(char16_t(unit)));
        return result;
    }

private:
    QByteArray m_bytes;
    qsizetype m_position;
};
