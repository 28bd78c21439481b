#pragma once
// The library's names for kinds of tag blocks and of channels, and how they
// stand for the typed source's kinds: what the tag readers key on, without
// the rest of the emulated library.

#include "audio/AudioSource.h"

#include <cstdint>
#include <optional>

using DWORD = std::uint32_t;
using QWORD = std::uint64_t;

// Tag block kinds.
inline constexpr DWORD BASS_TAG_ID3 = 0;    // the 128-byte ID3v1 block
inline constexpr DWORD BASS_TAG_ID3V2 = 1;  // the ID3v2 block (its first 20 MB at most)
inline constexpr DWORD BASS_TAG_OGG = 2;    // Vorbis comments (Ogg, FLAC): name=value texts
inline constexpr DWORD BASS_TAG_MP4 = 7;    // MP4 items: name=value texts
inline constexpr DWORD BASS_TAG_WMA = 8;    // ASF attributes: name=value texts
// Beyond the library's kinds: the container's own tags as FFmpeg names them
// (Matroska, WavPack, APE, Speex, CAF, wave LIST/INFO…): name=value texts.
inline constexpr DWORD KTagContainer = 0x11000;

// Channel types.
inline constexpr DWORD BASS_CTYPE_STREAM = 0x1F200;  // a format with no type of its own below
inline constexpr DWORD BASS_CTYPE_STREAM_OGG = 0x10002;
inline constexpr DWORD BASS_CTYPE_STREAM_MP1 = 0x10003;
inline constexpr DWORD BASS_CTYPE_STREAM_MP2 = 0x10004;
inline constexpr DWORD BASS_CTYPE_STREAM_MP3 = 0x10005;
inline constexpr DWORD BASS_CTYPE_STREAM_AIFF = 0x10006;
inline constexpr DWORD BASS_CTYPE_STREAM_WAV = 0x40000;
inline constexpr DWORD BASS_CTYPE_STREAM_WMA = 0x10300;
inline constexpr DWORD BASS_CTYPE_STREAM_WMA_MP3 = 0x10301;
inline constexpr DWORD BASS_CTYPE_STREAM_FLAC = 0x10900;
inline constexpr DWORD BASS_CTYPE_STREAM_FLAC_OGG = 0x10901;
inline constexpr DWORD BASS_CTYPE_STREAM_AAC = 0x10B00;
inline constexpr DWORD BASS_CTYPE_STREAM_MP4 = 0x10B01;
inline constexpr DWORD BASS_CTYPE_STREAM_MIDI = 0x10D00;

// The channel type of a kind of source, and the kind of block that a
// BASS_TAG_* value (or KTagContainer) asks for: how the library's values
// stand for the typed ones.
DWORD ChannelTypeOf(TSourceKind kind);
std::optional<TTagBlockKind> TagBlockKindOf(DWORD tags);
