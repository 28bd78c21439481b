#include "audio/LibraryStartup.h"

#include "common/FileNameBytes.h"
#include "common/PathNames.h"
#include "audio/AudioLibrary.h"

TAudioLibrarySession::TAudioLibrarySession(const QString& appPath)
{
    // Results are not looked at: what fails here shows later as files that
    // cannot be opened. Every format is built in, so there is no add-on to load.
    BASS_SetConfig(BASS_CONFIG_UPDATEPERIOD, 0);
    BASS_Init(0, 44100, 0, nullptr, nullptr);
    const QByteArray soundFont = FileNameBytes(IncludeTrailingPathDelimiter(appPath) + QStringLiteral("midi.sf2"));
    BASS_SetConfigPtr(BASS_CONFIG_MIDI_DEFFONT, soundFont.constData());
}

TAudioLibrarySession::~TAudioLibrarySession()
{
    BASS_PluginFree(0);
    BASS_Free();
}
