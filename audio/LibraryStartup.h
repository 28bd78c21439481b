#pragma once
// Starts the audio library the way the program needs it and releases it again.

#include <QString>

// While one lives, decoding streams can be made. `appPath` is the program's own
// folder; a "midi.sf2" there is the SoundFont for MIDI files, else the
// system's General MIDI SoundFont is used.
class TAudioLibrarySession {
public:
    explicit TAudioLibrarySession(const QString& appPath);
    ~TAudioLibrarySession();
    TAudioLibrarySession(const TAudioLibrarySession&) = delete;
    TAudioLibrarySession& operator=(const TAudioLibrarySession&) = delete;
};
