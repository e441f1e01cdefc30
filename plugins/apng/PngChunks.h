#pragma once

#include <QByteArray>
#include <QDataStream>

#include <optional>
#include <vector>

/// The container format of PNG: a signature, then typed and checksummed chunks.
namespace Png {

struct Chunk
{
    QByteArray type;
    QByteArray data;
};

using Chunks = std::vector<Chunk>;

/// Whether \a head, the first bytes of a file, announces an animation before any image data.
bool AnnouncesAnimation(const QByteArray& head);

/// The chunks of \a file up to and including "IEND". Nothing if one is cut short or fails its checksum.
std::optional<Chunks> Split(const QByteArray& file);

/// The file that consists of \a chunks.
QByteArray Join(const Chunks& chunks);

/// The given integers in PNG's byte order, each as wide as its type.
template<typename... Integers>
QByteArray Pack(Integers... values)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    (stream << ... << values);
    return bytes;
}

} // namespace Png
