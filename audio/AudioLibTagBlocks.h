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
    std::vector<TRawPicture> Pictures;
};
TTagListRead ReadTagList(const QString& file, TTagListKind kind);

// A BASS_TAG_PICTURES block of pictures.
std::string PictureListBlock(const std::vector<TRawPicture>& pictures);

// The blocks of one stream, read on first request and kept until it goes.
class TTagBlocks {
public:
    TTagBlocks(const QString& file, QWORD offset, QWORD length, const TSourceInfo& info);
    // A block of one of the BASS_TAG_* kinds; Data null when there is none.
    TTagBlock Get(DWORD kind);

private:
    // Reads a block of `kind` into FBlocks, and with it whatever the same
    // reading gives (a tag list's pictures).
    void Load(DWORD kind);

    std::mutex FLock;
    QString FFile;
    QWORD FOffset;
    QWORD FLength;
    TTagListKind FList;
    std::map<DWORD, std::string> FBlocks;  // read ones; empty: absent
};

// Stops TagLib from printing anything.
void SilenceTagLib();

}  // namespace AudioLib
