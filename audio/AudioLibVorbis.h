#pragma once
// Inside the audio library layer: a decoding stream on an Ogg Vorbis file
// through libvorbisfile, for files whose headers FFmpeg's Ogg reader refuses
// (a setup header with bytes after its end, which libvorbis never reads).

#include "audio/AudioLibSource.h"

#include <QString>

#include <memory>

namespace AudioLib {

// True when the file (from `offset`) begins with an Ogg page that holds a
// Vorbis identification header.
bool LooksLikeOggVorbis(const QString& file, std::uint64_t offset, std::uint64_t length);

// Opens the file with libvorbisfile, delivering 16-bit samples or, with
// `floatSamples`, 32-bit floats, channels in the order of a wave file. Null
// when libvorbisfile cannot read it either; `error` then says so.
std::unique_ptr<TSource> OpenVorbisFile(const QString& file, std::uint64_t offset, std::uint64_t length, bool floatSamples,
                                        TOpenError& error);

}  // namespace AudioLib
