#pragma once
// A picture of a file's tags (a cover, an artist's photo…): its image bytes as
// they are, with its type, and its kind and size as the image itself shows
// them. The sniffer takes bytes and a length and never reads outside them.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

// Pictures larger than this are left out.
inline constexpr std::size_t KMaxPictureBytes = 16 * 1024 * 1024;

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
