#pragma once
// Inside the audio library layer: MIDI files rendered by FluidSynth at 44100 Hz
// stereo with a General MIDI SoundFont.

#include "audio/AudioLibSource.h"
#include "audio/SourceLength.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>

namespace AudioLib {

// The SoundFonts tried when none was configured or the configured one does not load.
inline constexpr const char* KSystemSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
};

// True when the file begins with the Standard MIDI File signature "MThd".
bool HasMidiSignature(const QString& file);

// The playing time in seconds of a complete Standard MIDI File (every track
// that the header announces present and well formed), following its tempo
// changes; false when the data are not such a file.
bool MidiFileDuration(const QByteArray& data, double& seconds);

// The file with a status byte written out (and the track lengths set anew)
// wherever a track goes on with a running status right after a meta or sysex
// event, as MidiFileDuration reads it; the same bytes when there is no such
// place or the data are not a complete Standard MIDI File.
QByteArray MidiWithStatusAfterMeta(const QByteArray& data);

// The length of the stream that OpenMidi makes of the file: the song and
// the tail that lets its last notes fade, at 44100 Hz stereo.
bool MidiLength(const QString& file, TSourceLength& length);

// A stream rendering the MIDI file with `soundFont` (UTF-8 file name; empty or
// unloadable: the system's default GM SoundFont). Null when the file is not a
// MIDI file that can be played or no SoundFont loads; `error` then says which.
std::unique_ptr<TSource> OpenMidi(const QString& file, const std::string& soundFont, bool floatSamples,
                                  TOpenError& error);

}  // namespace AudioLib
