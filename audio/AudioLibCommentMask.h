#pragma once
// Inside the audio library layer: FFmpeg's demuxers keep the Vorbis comments
// of FLAC and Ogg files in a dictionary that looks up every name among all
// names before it, so that a file with tens of thousands of comments takes
// seconds to open, and again for every opening. The decoder never uses those
// comments (TagLib reads the tags of these files): its view of the file
// shows the comment list as padding, or as a list without entries.

namespace AudioLib {

class TFileWindow;

// Overlays the window so that the demuxer reads no Vorbis comments: in a
// native FLAC file (after an ID3v2 tag, if any) each VORBIS_COMMENT block
// becomes a PADDING block of the same size; in an Ogg file whose first
// stream is Vorbis, Opus or FLAC, the comment packet says it holds no
// comments (or its FLAC block is padding), the page's checksum set anew.
// Anything else is left as it is.
void HideCommentLists(TFileWindow& file);

}  // namespace AudioLib
