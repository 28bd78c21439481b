#include "engine/LameCommandLine.h"

#include "common/Utf8Text.h"
#include "engine/ToolLocator.h"
#include "tags/SourceTags.h"

#include <id3v1genres.h>

#include <cstdint>
#include <optional>

namespace {

// Genres above this number are not in lame's ID3v1 list.
constexpr std::int32_t HighestGenreNumber = 147;

// The longest single argument a program can be started with on Linux
// (MAX_ARG_STRLEN: 32 pages, the closing zero byte included), in bytes of
// the argument's UTF-8 form.
constexpr qsizetype KMaxArgumentBytes = 32 * 4096 - 1;
void AppendPlain(TLameCommandLine& CommandLine, const QString& Argument)
{
    CommandLine.Arguments += Argument;
}

// A genre is left out when it is a number that lame's list does not hold
// upwards; names, "(17)" and numbers up to 147 (negative ones too) go in.
bool IsWrittenGenre(const QString& Genre)
{
    if (Genre.isEmpty())
        return false;
    const std::optional<std::int32_t> number = TryTextToInt(Genre);
    return !number || *number <= HighestGenreNumber;
}

}  // namespace

QString WrittenGenreName(const QString& Genre)
{
    if (!IsWrittenGenre(Genre))
        return {};
    const std::optional<std::int32_t> number = TryTextToInt(Genre);
    if (!number || *number < 0)
        return Genre;
    const TagLib::String name = TagLib::ID3v1::genre(*number);
    return name.isEmpty() ? Genre : QString::fromStdString(name.to8Bit(true));
}

namespace {

void AppendTrackOption(TLameCommandLine& CommandLine, std::int32_t TrackNumber, std::int32_t TrackCount)
{
    if (TrackNumber == 0)
        return;
    QString track = QString::number(TrackNumber);
    if (TrackCount != 0)
        track += u'/' + QString::number(TrackCount);
    AppendPlain(CommandLine, QStringLiteral("--tn"));
    AppendPlain(CommandLine, track);
}

void AppendTagOptions(TLameCommandLine& CommandLine, const TTags& Tags)
{
    AppendTagOption(CommandLine, u't', Tags.Title);
    AppendTagOption(CommandLine, u'a', Tags.Artist);
    AppendTagOption(CommandLine, u'l', Tags.Album);
    if (Tags.Year != 0)
        AppendTagOption(CommandLine, u'y', QString::number(Tags.Year));
    AppendTagOption(CommandLine, u'c', Tags.Comment);
    AppendTrackOption(CommandLine, Tags.TrackNumber, Tags.TrackCount);
    if (IsWrittenGenre(Tags.Genre))
        AppendTagOption(CommandLine, u'g', Tags.Genre);
    AppendFrameOption(CommandLine, QStringLiteral("TCOP"), Tags.Copyright);
    AppendFrameOption(CommandLine, QStringLiteral("TCOM"), Tags.Composer);
    AppendFrameOption(CommandLine, QStringLiteral("TPUB"), Tags.Publisher);
    AppendPlain(CommandLine, QStringLiteral("--ignore-tag-errors"));
}

// lame takes any argument that begins with "-" as an option (and "-" alone
// as standard output), so such a name gets the current folder in front.
QString DestinationArgument(const QString& Destination)
{
    return Destination.startsWith(u'-') ? QStringLiteral("./") + Destination : Destination;
}

QStringList EncoderEnvironment()
{
#ifdef _WIN32
    return {};  // lame.exe reads its arguments as UTF-16
#else
    return {QStringLiteral("LC_ALL=C.UTF-8")};
#endif
}

}  // namespace

void AppendTagOption(TLameCommandLine& CommandLine, QChar Letter, const QString& Value)
{
    if (Value.isEmpty())
        return;
    AppendPlain(CommandLine, QStringLiteral("--t") + Letter);
    // A longer value would keep lame from starting at all: it is cut to fit.
    AppendPlain(CommandLine, CutToUtf8Size(Value, KMaxArgumentBytes));
}

void AppendFrameOption(TLameCommandLine& CommandLine, const QString& FrameId, const QString& Value)
{
    if (Value.isEmpty())
        return;
    AppendTagOption(CommandLine, u'v', FrameId + u'=' + Value);
}

TLameCommandLine BuildLameCommandLine(const QString& Destination, TLameBitrateMode Mode, std::int32_t Value,
                                      bool BestAlgorithms, const TTags* Tags)
{
    TLameCommandLine line;
    const QString program = ExecutableFileName(QStringLiteral("lame"));
    line.Arguments += program;
    AppendPlain(line, Mode == lbmVBR ? QStringLiteral("-V") : QStringLiteral("-b"));
    AppendPlain(line, QString::number(Value));
    if (BestAlgorithms) {
        AppendPlain(line, QStringLiteral("-q"));
        AppendPlain(line, QStringLiteral("0"));
    }
    if (Tags)
        AppendTagOptions(line, *Tags);
    AppendPlain(line, QStringLiteral("-"));
    AppendPlain(line, DestinationArgument(Destination));
    line.Environment = EncoderEnvironment();
    return line;
}
