#include "PngChunks.h"

#include <QtEndian>

#include <array>

namespace Png {

namespace {

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureSize = sizeof(kSignature) - 1;
/// The size of each of a chunk's length, type and checksum.
constexpr int kFieldSize = 4;
constexpr int kChunkOverhead = 3 * kFieldSize;

constexpr std::array<quint32, 256> MakeCrcTable()
{
    constexpr quint32 kPolynomial = 0xedb88320;

    std::array<quint32, 256> table{};
    for (quint32 byte = 0; byte < table.size(); ++byte) {
        quint32 crc = byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
        table[byte] = crc;
    }
    return table;
}

quint32 Checksum(const Chunk& chunk)
{
    static constexpr auto kTable = MakeCrcTable();

    quint32 crc = ~0u;
    for (const QByteArray* bytes : {&chunk.type, &chunk.data}) {
        for (const char byte : *bytes)
            crc = kTable[(crc ^ quint8(byte)) & 0xff] ^ (crc >> 8);
    }
    return ~crc;
}

quint32 NumberAt(const QByteArray& bytes, qint64 position)
{
    return qFromBigEndian<quint32>(bytes.constData() + position);
}

} // namespace

bool AnnouncesAnimation(const QByteArray& head)
{
    if (!head.startsWith(kSignature))
        return false;

    for (qint64 at = kSignatureSize; at + 2 * kFieldSize <= head.size();
         at += qint64(NumberAt(head, at)) + kChunkOverhead) {
        const QByteArray type = head.mid(int(at) + kFieldSize, kFieldSize);
        if (type == "acTL" || type == "IDAT")
            return type == "acTL";
    }
    return false;
}

std::optional<Chunks> Split(const QByteArray& file)
{
    if (!file.startsWith(kSignature))
        return {};

    Chunks chunks;
    for (int at = kSignatureSize; file.size() - at >= kChunkOverhead;) {
        const quint32 length = NumberAt(file, at);
        if (length > quint32(file.size() - at - kChunkOverhead))
            return {};

        chunks.push_back({file.mid(at + kFieldSize, kFieldSize), file.mid(at + 2 * kFieldSize, int(length))});
        at += int(length) + kChunkOverhead;
        if (NumberAt(file, at - kFieldSize) != Checksum(chunks.back()))
            return {};
        if (chunks.back().type == "IEND")
            return chunks;
    }
    return {};
}

QByteArray Join(const Chunks& chunks)
{
    QByteArray file(kSignature);
    for (const Chunk& chunk : chunks)
        file += Pack(quint32(chunk.data.size())) + chunk.type + chunk.data + Pack(Checksum(chunk));
    return file;
}

} // namespace Png
