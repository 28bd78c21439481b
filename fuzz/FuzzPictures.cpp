// Feeds arbitrary bytes to the picture parsers: the APIC frames of an ID3v2
// tag, and the image sniffer. Every
// picture they give must be an image they recognise, within the size limit.

#include "tags/TagPictures.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(const TPicture& picture)
{
    if (picture.Data.isEmpty() || static_cast<std::size_t>(picture.Data.size()) > KMaxPictureBytes ||
        picture.Mime.isEmpty() || picture.Width < 0 || picture.Height < 0 || picture.Type > 255)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = reinterpret_cast<const char*>(data);
    for (const TPicture& picture : ParseID3v2Pictures(bytes, size))
        Check(picture);
    if (const auto image = SniffImage(bytes, size))
        if (image->Width < 0 || image->Height < 0)
            std::abort();
    return 0;
}
