#include "cli/CliOptions.h"

#include "batch/ParallelRun.h"

#include <QCoreApplication>

namespace {

// The texts of the command line, translated under one context.
struct TCliOptionsTexts {
    Q_DECLARE_TR_FUNCTIONS(CliOptions)
};

}  // namespace

bool IsValidMp3Bitrate(std::int32_t kbps)
{
    static constexpr std::int32_t rates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 192, 224, 256, 320};
    for (const std::int32_t rate : rates)
        if (rate == kbps)
            return true;
    return false;
}

namespace {

// Reads the value of an option that takes one ("--cbr 192" or "--cbr=192").
bool TakeValue(const QStringList& arguments, qsizetype& i, const QString& inlineValue, bool hasInline,
               QString& value, QString& error)
{
    if (hasInline) {
        value = inlineValue;
        return true;
    }
    if (i + 1 >= arguments.size()) {
        error = TCliOptionsTexts::tr("option %1 needs a value").arg(arguments[i]);
        return false;
    }
    value = arguments[++i];
    return true;
}

bool SetMode(TCliOptions& options, TMP3EncodingMode mode, QString& error)
{
    if (options.Mode && *options.Mode != mode) {
        error = TCliOptionsTexts::tr("choose only one of --auto, --cbr and --vbr");
        return false;
    }
    options.Mode = mode;
    return true;
}

}  // namespace

TCliParseResult ParseCliArguments(const QStringList& arguments)
{
    TCliParseResult result;
    TCliOptions& options = result.Options;
    QString& error = result.Error;
    bool onlyPaths = false;
    for (qsizetype i = 0; i < arguments.size() && error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        if (onlyPaths || !argument.startsWith(u'-') || argument == u'-') {
            options.Paths += argument;
            continue;
        }
        const qsizetype equals = argument.startsWith(QStringLiteral("--")) ? argument.indexOf(u'=') : -1;
        const QString name = equals < 0 ? argument : argument.left(equals);
        const QString inlineValue = equals < 0 ? QString() : argument.mid(equals + 1);
        const bool hasInline = equals >= 0;
        QString value;
        if (name == QStringLiteral("--")) {
            onlyPaths = true;
        } else if (name == QStringLiteral("-h") || name == QStringLiteral("--help")) {
            options.Help = true;
        } else if (name == QStringLiteral("--version")) {
            options.Version = true;
        } else if (name == QStringLiteral("--auto")) {
            SetMode(options, memAuto, error);
        } else if (name == QStringLiteral("--show-tags")) {
            options.ShowTags = true;
        } else if (name == QStringLiteral("--fast")) {
            options.Fast = true;
        } else if (name == QStringLiteral("--cbr")) {
            if (TakeValue(arguments, i, inlineValue, hasInline, value, error) && SetMode(options, memCBR, error)) {
                bool ok = false;
                options.Bitrate = value.toInt(&ok);
                if (!ok || !IsValidMp3Bitrate(options.Bitrate))
                    error = TCliOptionsTexts::tr("--cbr takes one of the MP3 bitrates 8, 16, 24, 32, 40, 48, 56, 64, "
                                                 "80, 96, 112, 128, 144, 160, 192, 224, 256, 320 (kbit/s), not \"%1\"")
                                .arg(value);
            }
        } else if (name == QStringLiteral("--vbr")) {
            if (TakeValue(arguments, i, inlineValue, hasInline, value, error) && SetMode(options, memVBR, error)) {
                bool ok = false;
                options.Quality = value.toInt(&ok);
                if (!ok || options.Quality < 0 || options.Quality > 9)
                    error = TCliOptionsTexts::tr("--vbr takes a quality from 0 (best) to 9, not \"%1\"").arg(value);
            }
        } else if (name == QStringLiteral("-r") || name == QStringLiteral("--recursive")) {
            options.Recursive = true;
        } else if (name == QStringLiteral("-j") || name == QStringLiteral("--jobs")) {
            if (TakeValue(arguments, i, inlineValue, hasInline, value, error)) {
                bool ok = false;
                options.Jobs = value.toInt(&ok);
                if (!ok || options.Jobs < 1 || options.Jobs > KMaxJobs)
                    error = TCliOptionsTexts::tr("--jobs takes a number from 1 to %1, not \"%2\"")
                                .arg(KMaxJobs)
                                .arg(value);
            }
        } else if (name == QStringLiteral("--split")) {
            options.Split = true;
        } else if (name == QStringLiteral("--no-split")) {
            options.Split = false;
        } else if (name == QStringLiteral("--existing")) {
            if (TakeValue(arguments, i, inlineValue, hasInline, value, error)) {
                if (value == QStringLiteral("number"))
                    options.Existing = emNumber;
                else if (value == QStringLiteral("skip"))
                    options.Existing = emSkip;
                else
                    error = TCliOptionsTexts::tr("--existing takes \"number\" or \"skip\", not \"%1\"").arg(value);
            }
        } else if (name == QStringLiteral("--name")) {
            if (TakeValue(arguments, i, inlineValue, hasInline, value, error)) {
                const QString problem = NamePatternProblem(value);
                if (problem.isEmpty())
                    options.NamePattern = value;
                else
                    //: The first argument is the pattern given, the second what is wrong with it.
                    error = TCliOptionsTexts::tr("--name takes a pattern such as \"{artist}/{album}/{track} "
                                                 "{title}\"; \"%1\" is not one: %2")
                                .arg(value, problem);
            }
        } else if (name == QStringLiteral("-o") || name == QStringLiteral("--output")) {
            if (TakeValue(arguments, i, inlineValue, hasInline, value, error)) {
                if (value.isEmpty())
                    error = TCliOptionsTexts::tr("the output folder must not be empty");
                options.OutputFolder = value;
            }
        } else {
            error = TCliOptionsTexts::tr("unknown option %1").arg(argument);
        }
    }
    if (error.isEmpty() && options.Paths.isEmpty() && !options.Help && !options.Version)
        error = TCliOptionsTexts::tr("no files or folders given");
    return result;
}

TEncodingSettings ApplyCliOverrides(TEncodingSettings settings, const TCliOptions& options)
{
    if (options.Mode) {
        settings.Mode = *options.Mode;
        if (*options.Mode == memCBR)
            settings.Bitrate = options.Bitrate;
        if (*options.Mode == memVBR)
            settings.Quality = options.Quality;
    }
    if (options.Fast)
        settings.BestAlgorithms = false;
    return settings;
}

TNamingRules ApplyCliNaming(TNamingRules saved, const TCliOptions& options)
{
    if (options.Existing)
        saved.Existing = *options.Existing;
    if (options.NamePattern)
        saved.Pattern = *options.NamePattern;
    return saved;
}

QString CliHelpText()
{
    return TCliOptionsTexts::tr(
        "Usage: corvantis-cli [options] FILE|FOLDER...\n"
        "\n"
        "Converts audio and video files into MP3 files. A folder stands for the\n"
        "supported files that lie directly in it (not hidden files), with -r for\n"
        "those of its sub-folders too. Each MP3 file goes next to its source, or\n"
        "into the folder of -o, in the same sub-folder as its source had under the\n"
        "folder named.\n"
        "An existing file is never overwritten: the new one is numbered instead,\n"
        "as in \"song (2).mp3\", or with --existing skip its source is skipped.\n"
        "\n"
        "Supported files: .wav .flac .ogg .mp3 .mp1 .mp2 .aac .m4a .m4b .mp4 .m4v\n"
        "  .wma .wmv .asf .aiff .aif .aifc .mid .opus .oga .spx .wv .ape .tta .mka\n"
        "  .ac3 .eac3 .dts .caf .au .amr .m4r .voc .ra, the tracker modules .mod\n"
        "  .xm .it .s3m and the sound of the videos .avi .mkv .mov .webm .mpg .mpeg\n"
        "  .flv .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v\n"
        "\n"
        "Options (the encoding options apply to this run only; without them the\n"
        "settings saved by the Corvantis window are used):\n"
        "  -o, --output DIR  write the MP3 files into DIR (made if missing)\n"
        "  -r, --recursive   take the files of sub-folders too, keeping the folder\n"
        "                    structure under DIR (hidden folders and links to\n"
        "                    folders are passed over)\n"
        "  -j, --jobs N      convert N files at once (1 to 32; default: the saved\n"
        "                    setting, else one per processor core)\n"
        "  --split           use every core for long files: when fewer files are\n"
        "                    left than jobs, a long file is encoded in pieces at\n"
        "                    once and joined into one MP3 file (the default unless\n"
        "                    the saved setting says otherwise)\n"
        "  --no-split        encode every file by one encoder process\n"
        "  --existing number|skip\n"
        "                    when the MP3 file of a source's name exists: number\n"
        "                    the new file (the default unless the saved setting\n"
        "                    says otherwise) or skip the source, so that a run\n"
        "                    again over a library converts only what is new\n"
        "  --name PATTERN    name the MP3 files from the tags: fields {artist}\n"
        "                    {albumartist} {album} {title} {track} {track:N}\n"
        "                    {disc} {year} {genre} {name} (the source's name),\n"
        "                    folders by \"/\", e.g. \"{albumartist}/{album}/{track}\n"
        "                    {title}\"; characters that FAT, NTFS or Windows refuse\n"
        "                    become \"_\". A pattern with a \"/\" takes the place of\n"
        "                    the sub-folders that -r keeps. Default: the saved\n"
        "                    setting, else \"{name}\" (the source's own name)\n"
        "  --auto            constant 320 kbit/s\n"
        "  --cbr KBPS        constant bitrate of KBPS kbit/s (8 to 320, e.g. 192)\n"
        "  --vbr QUALITY     variable bitrate of QUALITY, 0 (best) to 9 (smallest)\n"
        "  --fast            skip the slow, most thorough encoder algorithms\n"
        "  --show-tags       convert nothing; print each file's type and the tags\n"
        "                    that a conversion would carry over into its MP3 file\n"
        "  -h, --help        show this help and exit\n"
        "  --version         show the version and exit\n"
        "  --                every argument after it is a file or folder\n"
        "\n"
        "On a terminal a line for each file in hand and one for the whole batch\n"
        "(with the time left) show the progress; otherwise one line is printed for\n"
        "each finished file, in the order they finish.\n"
        "Ctrl+C cancels the conversion cleanly.\n"
        "\n"
        "Exit status: 0 every file was converted or skipped, 1 some or all files\n"
        "failed (or there was nothing to convert), 2 bad usage, 130 cancelled.\n");
}

QString CliTryHelpText()
{
    return TCliOptionsTexts::tr("Try 'corvantis-cli --help' for more information.");
}
