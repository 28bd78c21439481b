#pragma once
// Starts what the engine needs to convert and releases it again: the audio
// library, with the SoundFont for MIDI files.

#include <QString>

#include <memory>

class TAudioLibrarySession;

// While one lives, files can be converted and inspected. `appPath` is the
// program's own folder; a "midi.sf2" there is the SoundFont for MIDI files,
// else the system's General MIDI SoundFont is used.
class TEngineSession {
public:
    explicit TEngineSession(const QString& appPath);
    ~TEngineSession();
    TEngineSession(const TEngineSession&) = delete;
    TEngineSession& operator=(const TEngineSession&) = delete;

private:
    std::unique_ptr<TAudioLibrarySession> FLibrary;
};
