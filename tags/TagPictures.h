#pragma once
// The pictures of a source's tags, and the one that goes into the MP3 file.
// The parsers take bytes and a length and never read outside them, whatever
// the sizes inside claim.

#include "audio/AudioLibrary.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The picture type of ID3v2 and FLAC.
inline constexpr std::uint32_t KPictureOther = 0;
inline constexpr std::uint32_t KPictureFrontCover = 3;

struct TPicture {
    std::uint32_t Type = KPictureOther;
    QString Mime;         // as the image's own bytes show it
    QString Description;
    QByteArray Data;      // the image file, byte for byte
    std::int32_t Width = 0;   // 0 when the image does not say
    std::int32_t Height = 0;
};

struct TImageFormat {
    QString Mime;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

// The kind and size of an image from its bytes: JPEG, PNG, GIF, BMP or WebP;
// nothing for anything else.
std::optional<TImageFormat> SniffImage(const char* data, std::size_t size);

// A picture of image bytes; nothing when they are empty, larger than
// KMaxPictureBytes or of no kind SniffImage knows.
std::optional<TPicture> MakePicture(QByteArray data, std::uint32_t type, const QString& description);

// The body of a FLAC PICTURE metadata block (also what a base64
// METADATA_BLOCK_PICTURE comment holds).
std::optional<TPicture> ParseFlacPicture(const char* data, std::size_t size);

// The blocks of a BASS_TAG_PICTURES list; a length that runs past the list
// ends it, a block that does not parse is stepped over.
std::vector<TPicture> ParsePictureList(const char* data, std::size_t size);

// The pictures of the APIC (2.3, 2.4) and PIC (2.2) frames of an ID3v2 block.
std::vector<TPicture> ParseID3v2Pictures(const char* data, std::size_t size);

// The first front cover, else the first picture; nothing for none.
std::optional<TPicture> ChooseCover(std::vector<TPicture> pictures);

// The cover of an open stream, from its ID3v2 tag and its tag list.
std::optional<TPicture> ReadCoverPicture(DWORD channel);

// Texts for showing a picture type ("Front cover", "Other"…).
QString PictureTypeName(std::uint32_t type);
