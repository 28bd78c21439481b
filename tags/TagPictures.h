#pragma once
// The pictures of a source's tags, and the one that goes into the MP3 file.
// The parsers take bytes and a length and never read outside them, whatever
// the sizes inside claim.

#include "common/Picture.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TAudioSource;

// The pictures of the APIC (2.3, 2.4) and PIC (2.2) frames of an ID3v2 block.
std::vector<TPicture> ParseID3v2Pictures(const char* data, std::size_t size);

// The first front cover, else the first picture; nothing for none.
std::optional<TPicture> ChooseCover(std::vector<TPicture> pictures);

// The cover of a source, from its ID3v2 tag and its tag list's pictures.
std::optional<TPicture> ReadCoverPicture(TAudioSource& source);

// Texts for showing a picture type ("Front cover", "Other"…).
QString PictureTypeName(std::uint32_t type);
