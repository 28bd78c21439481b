#pragma once
// Inside the audio library layer: the tag blocks of a file. The ID3 blocks are
// read from the file itself; the name=value lists come from TagLib with the
// container's own names.

#include "audio/AudioLibSource.h"

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace AudioLib {

class TFileWindow;

// The most bytes of an ID3v2 tag (or AIFF "ID3 " chunk) that are read: room
// for a large cover picture, while a tag that claims or holds hundreds of
// megabytes costs no more memory than this. The ID3v2 parser reads a block
// cut short as far as it goes.
inline constexpr std::int64_t KMaxTagBlockBytes = 20 * 1024 * 1024;

// The last 128 bytes when they begin with "TAG"; else empty.
std::string ReadId3v1Block(TFileWindow& file);
// The ID3v2 tag at the start (header, body, footer), or for an AIFF file the
// content of its "ID3 " chunk; as many of its bytes as the file holds, and
// no more than its first KMaxTagBlockBytes. Empty when there is none.
std::string ReadId3v2Block(TFileWindow& file);

// What one reading of the file's tag list gives: its name=value texts, each
// ended by a zero byte, then an empty text (empty when the list has no
// entry), and its pictures.
struct TTagListRead {
    std::string List;
    std::vector<TPicture> Pictures;
};
TTagListRead ReadTagList(const QString& file, TTagListKind kind);

// The blocks of one stream, read on first request and kept until it goes.
class TTagBlocks {
public:
    TTagBlocks(const QString& file, std::uint64_t offset, std::uint64_t length, const TSourceInfo& info);
    // A block of that kind; Data null when there is none.
    TTagBlock Get(TTagBlockKind kind);
    // The pictures of the tag list.
    std::vector<TPicture> Pictures();

private:
    // Reads a block of `kind` into FBlocks, and with it whatever the same
    // reading gives (a tag list's pictures).
    void Load(TTagBlockKind kind);
    // Reads the tag list and its pictures, once.
    void LoadList();

    std::mutex FLock;
    QString FFile;
    std::uint64_t FOffset;
    std::uint64_t FLength;
    TTagListKind FList;
    std::map<TTagBlockKind, std::string> FBlocks;  // read ones; empty: absent
    std::vector<TPicture> FPictures;
    bool FListRead = false;
};

// Stops TagLib from printing anything.
void SilenceTagLib();

}  // namespace AudioLib
