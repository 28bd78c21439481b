#include "audio/AudioSource.h"

#include "audio/AudioLibDecoder.h"
#include "audio/AudioLibMidi.h"
#include "audio/AudioLibSource.h"
#include "audio/AudioLibTagBlocks.h"
#include "audio/AudioLibVorbis.h"
#include "common/FileNameBytes.h"

#include <QCoreApplication>

#include <cerrno>
#include <mutex>
#include <optional>

#include <sys/stat.h>

using namespace AudioLib;

namespace {

// The SoundFont of MIDI sources whose options name none.
class TDefaultSoundFont {
public:
    void Set(std::string name)
    {
        std::lock_guard<std::mutex> lock(FLock);
        FName = std::move(name);
    }
    // Returns a copy made under the lock; a reference would let another thread's Set change the
    // text while it is read.
    std::string Get()
    {
        std::lock_guard<std::mutex> lock(FLock);
        return FName;
    }

private:
    std::mutex FLock;
    std::string FName;
};

// Built on first use, which C++ makes thread-safe, so it does not depend on the initialization
// order of other statics.
TDefaultSoundFont& SoundFontSetting()
{
    static TDefaultSoundFont setting;
    return setting;
}

// Why the file cannot be a source before anything reads it: it cannot be
// looked at, or it is no regular file.
std::optional<TSourceOpenError> FileProblem(const QString& file)
{
    struct stat status {};
    // stat follows symbolic links: a link to a regular file passes, a dangling one is Unreadable.
    if (::stat(FileNameBytes(file).constData(), &status) != 0)
        return TSourceOpenError{TOpenFailure::Unreadable, qt_error_string(errno)};
    if (!S_ISREG(status.st_mode))
        return TSourceOpenError{TOpenFailure::NotAFile, QCoreApplication::translate("AudioLibrary", "not a regular file")};
    return std::nullopt;
}

std::unique_ptr<TSource> OpenSource(const QString& file, const TSourceOptions& options, TSourceOpenError& error)
{
    const bool floatSamples = options.Format == TSampleFormat::Float32;
    // MIDI files are known by their signature: a file of another kind named
    // .mid is decoded as what it is.
    std::unique_ptr<TSource> source;
    // Only a whole file can go to the MIDI renderer; with any offset or length set, the general
    // decoder gets it.
    if (options.Offset == 0 && options.Length == 0 && HasMidiSignature(file)) {
        const std::string soundFont = options.SoundFont.empty() ? DefaultSoundFont() : options.SoundFont;
        source = OpenMidi(file, soundFont, floatSamples, error);
    } else {
        source = OpenDecoder(file, options.Offset, options.Length, floatSamples, error);
    }
    // FFmpeg's Ogg reader gives up on some headers that libvorbis plays.
    if (!source && error.Kind == TOpenFailure::NotAudio && LooksLikeOggVorbis(file, options.Offset, options.Length)) {
        // The second try's error is dropped, so when both fail the caller sees the first decoder's
        // reason.
        TSourceOpenError vorbisError;
        source = OpenVorbisFile(file, options.Offset, options.Length, floatSamples, vorbisError);
    }
    return source;
}

}  // namespace

std::unique_ptr<TAudioSource> TAudioSource::Open(const QString& file, const TSourceOptions& options,
                                                 TSourceOpenError& error)
{
    error = {};
    if (file.isEmpty()) {
        error.Kind = TOpenFailure::Unreadable;
        return nullptr;
    }
    // Only regular files: opening a pipe or a device could wait for ever.
    if (auto problem = FileProblem(file)) {
        error = std::move(*problem);
        return nullptr;
    }
    std::unique_ptr<TSource> source = OpenSource(file, options, error);
    if (!source) {
        if (error.Kind == TOpenFailure::None)
            error.Kind = TOpenFailure::NotAudio;
        return nullptr;
    }
    error = {};
    auto tags = std::make_unique<TTagBlocks>(file, options.Offset, options.Length, source->Info());
    return std::make_unique<TAudioSource>(TKey{}, std::move(source), std::move(tags), file, options);
}

TAudioSource::TAudioSource(TKey, std::unique_ptr<TSource> source, std::unique_ptr<TTagBlocks> tags, QString file,
                           TSourceOptions options)
    : FFile(std::move(file)), FOptions(std::move(options)), FSource(std::move(source)), FTags(std::move(tags))
{
}

// Defined here because the header only declares TSource and TTagBlocks, and unique_ptr needs the
// full types to delete them.
TAudioSource::~TAudioSource() = default;

TSourceKind TAudioSource::Kind() const
{
    return FSource->Info().Kind;
}

TSampleFormat TAudioSource::Format() const
{
    return FSource->Info().Float ? TSampleFormat::Float32 : TSampleFormat::Int16;
}

std::uint32_t TAudioSource::Rate() const
{
    return FSource->Info().Rate;
}

std::uint32_t TAudioSource::Channels() const
{
    return FSource->Info().Channels;
}

std::uint64_t TAudioSource::LengthFrames() const
{
    return FSource->Info().LengthFrames;
}

// 441000 frames at 44100 Hz give 10.0; a rate of 0 gives 0 instead of a division by zero.
double TAudioSource::Seconds() const
{
    return Rate() > 0 ? double(LengthFrames()) / Rate() : 0;
}

std::size_t TAudioSource::SampleBytes() const
{
    return FSource->Info().Float ? sizeof(float) : sizeof(std::int16_t);
}

std::size_t TAudioSource::Read(void* buffer, std::size_t bytes, bool& ended)
{
    return FSource->Read(buffer, bytes, ended);
}

bool TAudioSource::Seek(std::uint64_t frame)
{
    switch (FSource->Seek(frame)) {
    case TSeekResult::Placed:
        return true;
    case TSeekResult::NotTried:
        return false;
    case TSeekResult::Lost:
        break;
    }
    // It found out only after it moved: opened anew, it stands at its start.
    // (Should that fail, the lost stream stays and ends on its fault.)
    TSourceOpenError error;
    if (std::unique_ptr<TSource> again = OpenSource(FFile, FOptions, error))
        FSource = std::move(again);
    return false;
}

TSourceFault TAudioSource::Fault() const
{
    return FSource->Fault();
}

TTagBlock TAudioSource::TagBlock(TTagBlockKind kind)
{
    return FTags->Get(kind);
}

std::vector<TPicture> TAudioSource::Pictures()
{
    return FTags->Pictures();
}

void SetDefaultSoundFont(std::string soundFont)
{
    SoundFontSetting().Set(std::move(soundFont));
}

std::string DefaultSoundFont()
{
    return SoundFontSetting().Get();
}

void QuietAudioLibraries()
{
    KeepFFmpegLog();
    SilenceTagLib();
}
