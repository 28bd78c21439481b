#pragma once
// The emulated audio library: decoding streams, user streams, tag blocks and
// the encoder feed under the library's own names, for the decode-and-encode
// pipeline, its downmix stream and the tag readers. A thin layer over the
// typed sources of audio/AudioSource.h and the encoder child of
// common/EncoderProcess.h, which the pipeline uses directly.
//
// Handles are 32-bit values, 0 meaning none. The library is safe to use from
// several threads at once, each on its own streams.

#include "audio/AudioSource.h"
#include "audio/LibraryTypes.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

using HSTREAM = DWORD;
using HENCODE = DWORD;
using HPLUGIN = DWORD;

// Configuration options.
inline constexpr DWORD BASS_CONFIG_UPDATEPERIOD = 1;
inline constexpr DWORD BASS_CONFIG_MIDI_DEFFONT = 0x10403;

// Stream flags.
inline constexpr DWORD BASS_SAMPLE_FLOAT = 0x100;      // 32-bit float samples
inline constexpr DWORD BASS_STREAM_DECODE = 0x200000;  // decoded only, never played
inline constexpr DWORD BASS_ASYNCFILE = 0x40000000;    // accepted; files are read as decoded
inline constexpr DWORD BASS_UNICODE = 0x80000000;      // accepted; names are always Unicode here

// BASS_ChannelGetData: or-ed into the length to get 32-bit float samples.
inline constexpr DWORD BASS_DATA_FLOAT = 0x40000000;
// Returned by BASS_ChannelGetData at the end or on error.
inline constexpr DWORD BASS_DATA_END = 0xFFFFFFFF;

// A stream procedure or-s this into its result when the stream has ended.
inline constexpr DWORD BASS_STREAMPROC_END = 0x80000000;

// Encoder flags.
inline constexpr DWORD BASS_ENCODE_RF64 = 0x80;        // a header of unknown size
inline constexpr DWORD BASS_ENCODE_WFEXT = 0x400;      // WAVE_FORMAT_EXTENSIBLE header
inline constexpr DWORD BASS_ENCODE_AUTOFREE = 0x40000; // freed with its channel

inline constexpr DWORD BASS_POS_BYTE = 0;
inline constexpr DWORD BASS_ACTIVE_STOPPED = 0;
inline constexpr DWORD BASS_ACTIVE_PLAYING = 1;

inline constexpr DWORD BASS_CTYPE_STREAM_USER = 0x10000;  // made by BASS_StreamCreate

struct BASS_CHANNELINFO {
    DWORD freq = 0;   // sample rate
    DWORD chans = 0;  // channel count
    DWORD flags = 0;  // BASS_SAMPLE_FLOAT when the stream delivers floats
    DWORD ctype = 0;  // channel type
};

// Produces up to `length` bytes of a user stream into `buffer`; returns the
// bytes written, with BASS_STREAMPROC_END or-ed in when the stream has ended.
using STREAMPROC = DWORD(HSTREAM handle, void* buffer, DWORD length, void* user);

// Error codes, as BASS_ErrorGetCode gives them.
inline constexpr int BASS_OK = 0;
inline constexpr int BASS_ERROR_MEM = 1;        // out of memory
inline constexpr int BASS_ERROR_FILEOPEN = 2;   // the file cannot be opened or read
inline constexpr int BASS_ERROR_HANDLE = 5;     // no such handle
inline constexpr int BASS_ERROR_INIT = 8;       // the library is not started
inline constexpr int BASS_ERROR_CREATE = 33;    // the encoder could not be started
inline constexpr int BASS_ERROR_NOTAVAIL = 37;  // what the file needs is missing (a SoundFont for MIDI)
inline constexpr int BASS_ERROR_FILEFORM = 41;  // not an audio file, or not of a format that decodes
inline constexpr int BASS_ERROR_NOTAUDIO = 17;  // a file that opens but holds no audio stream (a silent video)
inline constexpr int BASS_ERROR_ENDED = 45;     // the stream has ended
inline constexpr int BASS_ERROR_UNKNOWN = -1;

// The error of the calling thread's last call that failed, BASS_OK when its
// last call succeeded. Each thread has its own.
int BASS_ErrorGetCode();

bool BASS_SetConfig(DWORD option, DWORD value);
// BASS_CONFIG_MIDI_DEFFONT: `value` is the SoundFont's file name as a
// zero-terminated 8-bit (UTF-8) text; it is copied.
bool BASS_SetConfigPtr(DWORD option, const void* value);
// Starts the library. Calls are counted: the library stops with the
// BASS_Free that matches the first BASS_Init, releasing every stream then.
bool BASS_Init(int device, DWORD freq, DWORD flags, void* window, const void* clsid);
bool BASS_Free();
// Every format is built in: loading an add-on file does nothing and gives 0.
HPLUGIN BASS_PluginLoad(const QString& file, DWORD flags);
bool BASS_PluginFree(HPLUGIN handle);

// A decoding stream on a file: interleaved 16-bit samples (32-bit floats with
// BASS_SAMPLE_FLOAT) at the source's own rate and channel count. 0 when the
// file cannot be opened (BASS_ERROR_FILEOPEN) or holds no sound that decodes
// (BASS_ERROR_FILEFORM). `mem` (a file in memory) is not supported and gives 0.
HSTREAM BASS_StreamCreateFile(bool mem, const QString& file, QWORD offset, QWORD length, DWORD flags);
// A stream fed by `proc`.
HSTREAM BASS_StreamCreate(DWORD freq, DWORD chans, DWORD flags, STREAMPROC* proc, void* user);
bool BASS_StreamFree(HSTREAM handle);

bool BASS_ChannelGetInfo(DWORD handle, BASS_CHANNELINFO* info);
// The block of that kind with its size (an ID3v2 block holds zero bytes);
// Data null when the stream's file has none.
TTagBlock StreamTagBlock(DWORD handle, DWORD tags);

// Decodes up to `length` bytes (BASS_DATA_FLOAT or-ed in: as floats) into
// `buffer`. Returns the bytes delivered, or BASS_DATA_END at the end.
DWORD BASS_ChannelGetData(DWORD handle, void* buffer, DWORD length);
// In bytes of 16-bit samples of all channels, also for streams that deliver
// floats. The length is 0 when it is not known (no duration in the file).
QWORD BASS_ChannelGetPosition(DWORD handle, DWORD mode);
QWORD BASS_ChannelGetLength(DWORD handle, DWORD mode);
DWORD BASS_ChannelIsActive(DWORD handle);


// Runs `use` on the typed source behind a decoding stream on a file, while no
// read of the stream runs: its fault, its pictures, its tag blocks. False
// (`use` not run) for a user stream or a handle that is none.
bool WithStreamSource(HSTREAM handle, const std::function<void(TAudioSource&)>& use);

// Starts the encoder: `commandLine` is the argument list of the child process,
// its program (a full name) first; `environment` holds "NAME=value" entries
// set for it on top of ours; `outputFd`, a descriptor it gets to write its
// file into (named ChildOutputPath() on its command line). The child reads a
// wave header and then every byte pulled through the channel on its standard
// input. 0 on failure.
HENCODE BASS_Encode_Start(DWORD handle, const QStringList& commandLine, DWORD flags, void* proc, void* user,
                          const QStringList& environment = {}, int outputFd = -1);
// 0 once the child has ended or stopped reading.
DWORD BASS_Encode_IsActive(DWORD handle);
