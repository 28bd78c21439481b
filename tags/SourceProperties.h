#pragma once
// A source's tags as TagLib's property interface reads them, every tag of
// the file on its own: what completes the record and what else reaches the
// MP3 (tags/CarriedFields.h).

#include "tags/TagFields.h"

#include <QString>

#include <vector>

// The tags of a file that TagLib reads, each as the fields its property
// interface gives (names upper case, lyrics as LYRICS), the tag that wins
// first: an MP3's ID3v2 tag, then its APE and ID3v1 tags; a WAV file's ID3
// chunk, then its INFO chunk; the APE tag of a Monkey's Audio, WavPack or
// Musepack file, then its ID3v1 tag; a FLAC file's comments, then its ID3
// tags; otherwise the file's one tag. An MP4 file gives its publisher
// ("©pub") as LABEL and the free-form items that TagLib has no name for
// (ReplayGain values…) under their own names. Tags without a field are left
// out. The file is opened for reading only. Empty when TagLib does not read
// the file (Matroska, an Ogg file whose first stream is a video…).
std::vector<TTagFields> ReadPropertyTags(const QString& file);
