/*
 * Finds a stream's channel type, then gives the tag readers a function that fetches that stream's
 * blocks by type.
 */
#include "engine/LibraryTags.h"

#include "audio/AudioLibrary.h"
#include "tags/SourceTags.h"

bool ReadTags(DWORD channel, TTags& tags)
{
    BASS_CHANNELINFO info;
    if (!BASS_ChannelGetInfo(channel, &info)) {
        tags = TTags{};
        return false;
    }
    const auto blocks = [channel](DWORD tagType) { return StreamTagBlock(channel, tagType); };
    return ReadTagsFromBlocks(info.ctype, blocks, tags);
}
