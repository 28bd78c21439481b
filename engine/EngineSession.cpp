/*
 * Ties the audio library session's lifetime to the engine session owning it.
 */
#include "engine/EngineSession.h"

#include "audio/LibraryStartup.h"

TEngineSession::TEngineSession(const QString& appPath) : FLibrary(std::make_unique<TAudioLibrarySession>(appPath)) {}

TEngineSession::~TEngineSession() = default;
