/*
 * Gathers the pictures of a source's ID3v2 block and those the source itself offers, and picks one
 * as the cover. ParseID3v2Pictures visits the frames and gives the picture frames to
 * ParsePictureFrame, which reads through a TByteReader, so a frame cut short before its image is
 * dropped. ReadCoverPicture joins both lists and ChooseCover selects by type first, then by
 * position, so the order of joining matters.
 */
#include "tags/TagPictures.h"

#include "audio/AudioSource.h"
#include "tags/ID3Readers.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace {

// Reads bytes and byte runs from a block, refusing anything past its end.
class TByteReader {
public:
    TByteReader(const char* data, std::size_t size) : FData(data), FSize(size) {}

    std::size_t Left() const { return FSize - FPos; }
    std::optional<std::uint8_t> Byte()
    {
        if (Left() < 1)
            return std::nullopt;
        return static_cast<std::uint8_t>(FData[FPos++]);
    }
    // A refused run returns null and leaves the position where it was.
    const char* Take(std::size_t count)
    {
        if (Left() < count)
            return nullptr;
        const char* start = FData + FPos;
        FPos += count;
        return start;
    }
    // May point just past the last byte, so it is used only together with Left().
    const char* Here() const { return FData + FPos; }

private:
    const char* FData;
    std::size_t FSize;
    // Never exceeds FSize, as Byte and Take check Left() before they advance; the unsigned
    // subtraction in Left() relies on it.
    std::size_t FPos = 0;
};

// The text of a Latin-1 run up to its zero byte; the reader is left after it.
std::optional<QString> TakeLatin1Text(TByteReader& reader)
{
    const char* start = reader.Here();
    // The search is bounded by what is left, so a text without its zero byte gives no value.
    const auto end = static_cast<const char*>(std::memchr(start, 0, reader.Left()));
    if (!end)
        return std::nullopt;
    // One more than the text, to step over the zero byte: "image/png" takes 10 bytes, of which 9
    // become the string.
    reader.Take(static_cast<std::size_t>(end - start) + 1);
    return QString::fromLatin1(start, end - start);
}

// APIC: encoding, MIME type, picture type, description, image. PIC (2.2)
// has a three-letter image format where APIC has the MIME type.
std::optional<TPicture> ParsePictureFrame(const TID3v2Frame& frame)
{
    if (frame.FormatFlags != 0)
        return std::nullopt;  // compressed, encrypted or with a length indicator
    TByteReader reader(frame.Data, frame.Size);
    const auto encoding = reader.Byte();
    if (!encoding || *encoding > 3)
        return std::nullopt;
    // The format or MIME type is stepped over and not kept; only its presence matters.
    const bool hasMime = frame.Version == 2 ? reader.Take(3) != nullptr : TakeLatin1Text(reader).has_value();
    const auto type = reader.Byte();
    if (!hasMime || !type)
        return std::nullopt;
    // Includes the terminator, so the image starts right after: "Front" in Latin-1 takes 6 bytes.
    // Without a terminator the description takes everything and no image bytes remain.
    const std::size_t descriptionBytes = SkipFrameText(reader.Here(), reader.Left(), *encoding);
    const QString description = DecodeFrameText(reader.Here(), descriptionBytes, *encoding, false);
    reader.Take(descriptionBytes);
    // Read before Take moves the position to the end. The QByteArray then copies the bytes, so the
    // picture does not depend on the block.
    const std::size_t imageBytes = reader.Left();
    return MakePicture(QByteArray(reader.Take(imageBytes), static_cast<qsizetype>(imageBytes)), *type, description);
}

}  // namespace

std::vector<TPicture> ParseID3v2Pictures(const char* data, std::size_t size)
{
    std::vector<TPicture> pictures;
    // The result can be ignored: a rejected header visits no frame and the list stays empty.
    ForEachID3v2Frame(data, size, [&](const TID3v2Frame& frame) {
        if (frame.Id != (frame.Version == 2 ? "PIC" : "APIC"))
            return;
        // A picture frame that cannot be parsed is skipped, and the frames after it are still
        // visited.
        if (auto picture = ParsePictureFrame(frame))
            pictures.push_back(std::move(*picture));
    });
    return pictures;
}

std::optional<TPicture> ChooseCover(std::vector<TPicture> pictures)
{
    // The first front cover wins wherever it stands; failing that, the first picture of any type.
    // The list is taken by value, so its pictures can be moved out.
    for (TPicture& picture : pictures)
        if (picture.Type == KPictureFrontCover)
            return std::move(picture);
    if (pictures.empty())
        return std::nullopt;
    return std::move(pictures.front());
}

std::optional<TPicture> ReadCoverPicture(TAudioSource& source)
{
    const TTagBlock id3v2 = source.TagBlock(TTagBlockKind::Id3v2);
    std::vector<TPicture> pictures = ParseID3v2Pictures(id3v2.Data, id3v2.Size);
    // Appended after the ID3v2 pictures, so that of two front covers the one from the ID3v2 block
    // is chosen.
    for (TPicture& picture : source.Pictures())
        pictures.push_back(std::move(picture));
    return ChooseCover(std::move(pictures));
}

QString PictureTypeName(std::uint32_t type)
{
    // Indexed by the picture type, so the order is fixed: 3 is "Front cover". The macro only marks
    // the texts for translation; the lookup happens on each call below, in the same context, and
    // so follows a change of language.
    static const std::array<const char*, 21> names{
        QT_TRANSLATE_NOOP("PictureType", "Other"),
        QT_TRANSLATE_NOOP("PictureType", "File icon"),
        QT_TRANSLATE_NOOP("PictureType", "Other file icon"),
        QT_TRANSLATE_NOOP("PictureType", "Front cover"),
        QT_TRANSLATE_NOOP("PictureType", "Back cover"),
        QT_TRANSLATE_NOOP("PictureType", "Leaflet page"),
        QT_TRANSLATE_NOOP("PictureType", "Media"),
        QT_TRANSLATE_NOOP("PictureType", "Lead artist"),
        QT_TRANSLATE_NOOP("PictureType", "Artist"),
        QT_TRANSLATE_NOOP("PictureType", "Conductor"),
        QT_TRANSLATE_NOOP("PictureType", "Band"),
        QT_TRANSLATE_NOOP("PictureType", "Composer"),
        QT_TRANSLATE_NOOP("PictureType", "Lyricist"),
        QT_TRANSLATE_NOOP("PictureType", "Recording location"),
        QT_TRANSLATE_NOOP("PictureType", "During recording"),
        QT_TRANSLATE_NOOP("PictureType", "During performance"),
        QT_TRANSLATE_NOOP("PictureType", "Screen capture"),
        QT_TRANSLATE_NOOP("PictureType", "A bright coloured fish"),
        QT_TRANSLATE_NOOP("PictureType", "Illustration"),
        QT_TRANSLATE_NOOP("PictureType", "Band logotype"),
        QT_TRANSLATE_NOOP("PictureType", "Publisher logotype"),
    };
    // A type of 21 or more falls back to index 0, "Other".
    return QCoreApplication::translate("PictureType", names[type < names.size() ? type : 0]);
}
