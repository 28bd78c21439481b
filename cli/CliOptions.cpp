/*
 * Turns the command line's arguments into a TCliOptions or one translated error message, and lays
 * the options given over saved settings. ParseCliArguments walks the list, sorts paths from
 * options, and hands long and short options to their own parsers. Both find a row of KOptions,
 * fetch a value if the row asks for one, and end in ApplyOption, which checks and records it. They
 * share the argument index, which moves on when a value is taken from the next argument, and the
 * error string, whose being non-empty stops the parse. The two Apply functions then override just
 * what was given.
 */
#include "cli/CliOptions.h"

#include "batch/ParallelRun.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The texts of the command line, translated under one context.
struct TCliOptionsTexts {
    // Supplies a static tr(), so that free functions can translate without a QObject. The context
    // name is part of the key under which translations are looked up, so changing it detaches the
    // existing ones.
    Q_DECLARE_TR_FUNCTIONS(CliOptions)
};

}  // namespace

namespace {

// The bitrates of MP3 frames (MPEG-1 and MPEG-2 layer III together), in kbit/s.
constexpr std::int32_t KMp3Bitrates[] = {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 192, 224, 256, 320};

}  // namespace

// Accepts exact members of the table only: 128 passes, while 0, negative numbers and in-between
// values such as 130 are refused.
bool IsValidMp3Bitrate(std::int32_t kbps)
{
    return std::find(std::begin(KMp3Bitrates), std::end(KMp3Bitrates), kbps) != std::end(KMp3Bitrates);
}

// Built from the table that IsValidMp3Bitrate searches, so the error message for --cbr can't drift
// from the check. CliHelpText spells the same bitrates out by hand and must be changed along with
// the table.
QString Mp3BitrateList()
{
    QStringList rates;
    for (const std::int32_t rate : KMp3Bitrates)
        rates += QString::number(rate);
    return rates.join(QStringLiteral(", "));
}

namespace {

// What each option stands for.
enum class TOptionId {
    // A new id needs a row in KOptions to be found at all and a case in ApplyOption to have an
    // effect.
    Help, Version, Auto, ShowTags, Fast, Cbr, Vbr, Recursive, Jobs, Split, NoSplit, Existing, Name, Output, Porcelain,
    ReplayGain
};

// One row of the option table; both parsers work from these rows, so the spelling of an option and
// its need for a value are set in one place.
struct TOptionSpec {
    TOptionId Id;
    char16_t Short;  // 0: a long name only
    // Without the leading "--", which the parsers strip before the look-up and put back for
    // messages.
    const char* Long;
    // If true, a missing value is an error; if false, a long option written with "=" is one.
    bool TakesValue;
};

// Every option, as getopt_long would be given them.
constexpr TOptionSpec KOptions[] = {
    {TOptionId::Help, u'h', "help", false},
    {TOptionId::Version, 0, "version", false},
    {TOptionId::Auto, 0, "auto", false},
    {TOptionId::ShowTags, 0, "show-tags", false},
    {TOptionId::Fast, 0, "fast", false},
    {TOptionId::Cbr, 0, "cbr", true},
    {TOptionId::Vbr, 0, "vbr", true},
    {TOptionId::Recursive, u'r', "recursive", false},
    {TOptionId::Jobs, u'j', "jobs", true},
    {TOptionId::Split, 0, "split", false},
    {TOptionId::NoSplit, 0, "no-split", false},
    {TOptionId::Existing, 0, "existing", true},
    {TOptionId::Name, 0, "name", true},
    {TOptionId::Output, u'o', "output", true},
    {TOptionId::Porcelain, 0, "porcelain", false},
    {TOptionId::ReplayGain, 0, "replaygain", true},
};

// Finds the row of a single letter, case-sensitively, or null if there is none; the caller words
// the error. The test against 0 keeps a null character in an argument from matching the rows that
// have no short form.
const TOptionSpec* ShortOption(char16_t letter)
{
    for (const TOptionSpec& spec : KOptions)
        if (spec.Short != 0 && spec.Short == letter)
            return &spec;
    return nullptr;
}

// The long option that `name` (without "--") names: the one of that name, else
// the only one that it begins. Null with `error` set otherwise.
const TOptionSpec* LongOption(const QString& name, QString& error)
{
    // Rows whose long name starts with what was typed, in table order.
    std::vector<const TOptionSpec*> begun;
    for (const TOptionSpec& spec : KOptions) {
        const QString full = QString::fromLatin1(spec.Long);
        // An exact name wins at once, whatever else it may begin, so adding a longer option with
        // the same start can't make an existing full name ambiguous.
        if (full == name)
            return &spec;
        // An empty name, as from "--=x", would begin every option; leaving it out has it reported
        // as unknown rather than ambiguous.
        if (!name.isEmpty() && full.startsWith(name))
            begun.push_back(&spec);
    }
    // For example "jo" begins only "jobs" and is taken for it, while "s" begins both "show-tags"
    // and "split" and falls through to the ambiguity message.
    if (begun.size() == 1)
        return begun.front();
    if (begun.empty()) {
        error = TCliOptionsTexts::tr("unknown option %1").arg(QStringLiteral("--") + name);
        return nullptr;
    }
    QStringList candidates;
    for (const TOptionSpec* spec : begun)
        candidates += QStringLiteral("--") + QString::fromLatin1(spec->Long);
    //: The first argument is the option as given, the second the options it could stand for.
    error = TCliOptionsTexts::tr("option %1 is ambiguous: it could be %2")
                .arg(QStringLiteral("--") + name, candidates.join(QStringLiteral(", ")));
    return nullptr;
}

// Records the encoding mode, or sets the error and returns false if a different one was chosen
// before. Repeating the same mode is allowed, so "--cbr 128 --cbr 192" ends with 192.
bool SetMode(TCliOptions& options, TMP3EncodingMode mode, QString& error)
{
    if (options.Mode && *options.Mode != mode) {
        error = TCliOptionsTexts::tr("choose only one of --auto, --cbr and --vbr");
        return false;
    }
    options.Mode = mode;
    return true;
}

// Checks the value of an option that takes one and records both.
void ApplyOption(TCliOptions& options, TOptionId id, const QString& value, QString& error)
{
    // Used by the numeric options alone: toInt() returns 0 on failure, which is a valid --vbr
    // quality, so the result can't tell bad text from a real 0.
    bool ok = false;
    switch (id) {
    case TOptionId::Help:
        options.Help = true;
        break;
    case TOptionId::Version:
        options.Version = true;
        break;
    case TOptionId::Auto:
        SetMode(options, memAuto, error);
        break;
    case TOptionId::ShowTags:
        options.ShowTags = true;
        break;
    case TOptionId::Fast:
        options.Fast = true;
        break;
    case TOptionId::Porcelain:
        options.Porcelain = true;
        break;
    case TOptionId::Recursive:
        options.Recursive = true;
        break;
    case TOptionId::Split:
        options.Split = true;
        break;
    case TOptionId::NoSplit:
        // The same field as --split sets, so the later of the two on the command line wins.
        options.Split = false;
        break;
    case TOptionId::Cbr:
        // The value is looked at only once the mode is accepted; otherwise the message about
        // conflicting modes would be replaced by one about the number.
        if (SetMode(options, memCBR, error)) {
            // Stored before it is checked, as with the quality and the jobs below, so the options
            // may hold a refused value whenever the error is set.
            options.Bitrate = value.toInt(&ok);
            if (!ok || !IsValidMp3Bitrate(options.Bitrate))
                error = TCliOptionsTexts::tr("--cbr takes one of the MP3 bitrates %1 (kbit/s), not \"%2\"")
                            .arg(Mp3BitrateList(), value);
        }
        break;
    case TOptionId::Vbr:
        if (SetMode(options, memVBR, error)) {
            options.Quality = value.toInt(&ok);
            if (!ok || options.Quality < 0 || options.Quality > 9)
                error = TCliOptionsTexts::tr("--vbr takes a quality from 0 (best) to 9, not \"%1\"").arg(value);
        }
        break;
    case TOptionId::Jobs:
        // The upper limit here is KMaxJobs, but the help text writes it as a literal 32; the two
        // have to be changed together.
        options.Jobs = value.toInt(&ok);
        if (!ok || options.Jobs < 1 || options.Jobs > KMaxJobs)
            error = TCliOptionsTexts::tr("--jobs takes a number from 1 to %1, not \"%2\"").arg(KMaxJobs).arg(value);
        break;
    case TOptionId::Existing:
        if (value == QStringLiteral("number"))
            options.Existing = emNumber;
        else if (value == QStringLiteral("skip"))
            options.Existing = emSkip;
        else
            error = TCliOptionsTexts::tr("--existing takes \"number\" or \"skip\", not \"%1\"").arg(value);
        break;
    case TOptionId::ReplayGain:
        if (value == QStringLiteral("measure"))
            options.ReplayGain = rgMeasure;
        else if (value == QStringLiteral("keep"))
            options.ReplayGain = rgKeep;
        else if (value == QStringLiteral("none"))
            options.ReplayGain = rgNone;
        else
            error = TCliOptionsTexts::tr("--replaygain takes \"measure\", \"keep\" or \"none\", not \"%1\"").arg(value);
        break;
    case TOptionId::Name: {
        // An empty answer means that the pattern is usable; anything else is the reason and goes
        // into the message. Both texts are passed to one arg() call, which fills the places in a
        // single pass, so a "%2" typed in the pattern is not itself replaced.
        const QString problem = NamePatternProblem(value);
        if (problem.isEmpty())
            options.NamePattern = value;
        else
            //: The first argument is the pattern given, the second what is wrong with it.
            error = TCliOptionsTexts::tr("--name takes a pattern such as \"{artist}/{album}/{track} "
                                         "{title}\"; \"%1\" is not one: %2")
                        .arg(value, problem);
        break;
    }
    case TOptionId::Output:
        // Reached by "--output=" or by an empty argument after -o.
        if (value.isEmpty())
            error = TCliOptionsTexts::tr("the output folder must not be empty");
        options.OutputFolder = value;
        break;
    }
}

// One long option, "--name", "--name=value" or "--name value" (the value
// then the next argument, whatever it begins with).
void ParseLongOption(const QStringList& arguments, qsizetype& i, TCliOptions& options, QString& error)
{
    const QString body = arguments[i].mid(2);
    // The first "=" divides name from value, so a value may hold more of them: "--name={title}=x"
    // gives the pattern "{title}=x".
    const qsizetype equals = body.indexOf(u'=');
    const TOptionSpec* spec = LongOption(equals < 0 ? body : body.left(equals), error);
    if (spec == nullptr)
        return;
    // The full name, even if a prefix was typed: "--jo" without a value is reported as "--jobs".
    const QString written = QStringLiteral("--") + QString::fromLatin1(spec->Long);
    if (!spec->TakesValue) {
        // Even an empty value is refused, so "--fast=" is an error.
        if (equals >= 0)
            error = TCliOptionsTexts::tr("option %1 takes no value").arg(written);
        else
            ApplyOption(options, spec->Id, QString(), error);
        return;
    }
    // With "=" present the value is what follows it, even if that is nothing; the next argument is
    // not taken in its place.
    if (equals >= 0)
        return ApplyOption(options, spec->Id, body.mid(equals + 1), error);
    if (i + 1 >= arguments.size()) {
        error = TCliOptionsTexts::tr("option %1 needs a value").arg(written);
        return;
    }
    // Advancing the caller's index marks the value as used; otherwise the main loop would read it
    // again as a path or an option.
    ApplyOption(options, spec->Id, arguments[++i], error);
}

// A bundle of short options, "-r", "-rj4", "-rj 4", "-odir": letters up to
// the first that takes a value, which is the rest of the bundle or else the
// next argument.
void ParseShortOptions(const QStringList& arguments, qsizetype& i, TCliOptions& options, QString& error)
{
    const QString bundle = arguments[i];
    // Starts after the dash. The error test ends the bundle at the first letter that fails, so a
    // later one can't overwrite its message.
    for (qsizetype at = 1; at < bundle.size() && error.isEmpty(); ++at) {
        const TOptionSpec* spec = ShortOption(bundle[at].unicode());
        const QString written = QStringLiteral("-") + bundle[at];
        if (spec == nullptr) {
            error = TCliOptionsTexts::tr("unknown option %1").arg(written);
            return;
        }
        if (!spec->TakesValue) {
            ApplyOption(options, spec->Id, QString(), error);
            continue;
        }
        // In "-rj4", r is applied first and j then takes "4". An "=" is not stripped here as it is
        // for long options: "-j=4" passes "=4", which is refused as a number.
        if (at + 1 < bundle.size())
            return ApplyOption(options, spec->Id, bundle.mid(at + 1), error);
        if (i + 1 >= arguments.size()) {
            error = TCliOptionsTexts::tr("option %1 needs a value").arg(written);
            return;
        }
        // Taking a value always ends the bundle, and the moved index makes the main loop skip the
        // argument that was used.
        return ApplyOption(options, spec->Id, arguments[++i], error);
    }
}

}  // namespace

// Expects the arguments without the program's name, since the first one is already read as an
// option or path. Parsing stops at the first error, leaving the options partly filled, so the
// result's Error has to be looked at before its Options.
TCliParseResult ParseCliArguments(const QStringList& arguments)
{
    TCliParseResult result;
    TCliOptions& options = result.Options;
    QString& error = result.Error;
    // Set by the first "--"; from then on everything is a path, including names that begin with a
    // dash and a second "--".
    bool onlyPaths = false;
    for (qsizetype i = 0; i < arguments.size() && error.isEmpty(); ++i) {
        const QString& argument = arguments[i];
        // A lone "-" counts as a path, and so does an empty argument. This test must come first,
        // as the branches below take for granted that the argument begins with a dash.
        if (onlyPaths || !argument.startsWith(u'-') || argument == u'-')
            options.Paths += argument;  // operands may come between options, as GNU getopt permutes them
        else if (argument == QStringLiteral("--"))
            onlyPaths = true;
        else if (argument.startsWith(QStringLiteral("--")))
            ParseLongOption(arguments, i, options, error);
        else
            ParseShortOptions(arguments, i, options, error);
    }
    // Asked last, so that it never hides an earlier error; --help and --version are complete
    // without a path.
    if (error.isEmpty() && options.Paths.isEmpty() && !options.Help && !options.Version)
        error = TCliOptionsTexts::tr("no files or folders given");
    return result;
}

// Works on its own copy of the settings and returns it; whatever the command line left unset keeps
// its saved value. Meant for options that parsed without error, as nothing is checked again here.
TEncodingSettings ApplyCliOverrides(TEncodingSettings settings, const TCliOptions& options)
{
    if (options.Mode) {
        settings.Mode = *options.Mode;
        // The bitrate and the quality are copied only with the mode that reads them from the
        // command line. Under --auto neither was given, and copying them would replace the saved
        // numbers with ones the user never chose.
        if (*options.Mode == memCBR)
            settings.Bitrate = options.Bitrate;
        if (*options.Mode == memVBR)
            settings.Quality = options.Quality;
    }
    // Works one way only: --fast turns the thorough algorithms off, and its absence leaves the
    // saved choice alone rather than turning them on.
    if (options.Fast)
        settings.BestAlgorithms = false;
    if (options.ReplayGain)
        settings.ReplayGain = *options.ReplayGain;
    return settings;
}

// The naming counterpart of ApplyCliOverrides. The pattern has already passed NamePatternProblem
// in ApplyOption, so it is taken over as it is.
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
    // Two separate messages joined together, each looked up by its whole English text: any edit,
    // even of a space, leaves that message untranslated until its translation is renewed, while
    // the other is unaffected. Option names, limits and bitrates are written out here and don't
    // follow KOptions or the checks by themselves.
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
        "  .flv .rm .rmvb .3gp .ts .m2ts .mts .vob .ogv .divx .f4v; CUE sheets .cue\n"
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
        "  --cbr KBPS        constant bitrate of KBPS kbit/s, one of the MP3\n"
        "                    bitrates 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112,\n"
        "                    128, 144, 160, 192, 224, 256 and 320\n"
        "  --vbr QUALITY     variable bitrate of QUALITY, 0 (best) to 9 (smallest)\n"
        "  --fast            skip the slow, most thorough encoder algorithms\n"
        "  --replaygain measure|keep|none\n"
        "                    ReplayGain in the MP3 files: measure the loudness of\n"
        "                    each file, and of the files of one folder together\n"
        "                    when all of them are converted, as it is converted\n"
        "                    (the default unless the saved setting says\n"
        "                    otherwise), keep the source's values, or write none\n"
        "  --show-tags       convert nothing; print each file's type and the tags\n"
        "                    that a conversion would carry over into its MP3 file\n"
        "  --porcelain       for scripts: one untranslated line per file, its\n"
        "                    fields separated by tabs: \"converted SOURCE MP3\",\n"
        "                    \"skipped SOURCE MP3\" or \"failed SOURCE KIND REASON\"\n"
        "                    (KIND a word such as notaudio or cutshort, REASON\n"
        "                    the English sentence); no progress, no summary\n"
        "  -h, --help        show this help and exit\n"
        "  --version         show the version and exit\n"
        "  --                every argument after it is a file or folder\n"
        "Short options can be bundled (-rj4) and long ones shortened to any\n"
        "prefix that only they begin (--jo 2).\n"
        "\n"
        "On a terminal a line for each file in hand and one for the whole batch\n"
        "(with the time left) show the progress; otherwise, and on a terminal\n"
        "that cannot move its cursor (TERM unset or dumb), one line is printed\n"
        "for each finished file, in the order they finish.\n"
        "Ctrl+C cancels the conversion cleanly.\n"
        "\n"
        "Exit status: 0 every file was converted or skipped, 1 some or all files\n"
        "failed (or there was nothing to convert), 2 bad usage, 130 cancelled.\n") +
           TCliOptionsTexts::tr(
               "\n"
               "CUE sheets: a .cue file stands for the tracks of the album image it\n"
               "names, each track one MP3 file, cut where the sheet says, tagged from\n"
               "the sheet and named \"{track} {title}\" unless --name says otherwise;\n"
               "the image itself is then not converted. A FLAC file that holds a sheet\n"
               "stands for its tracks too.\n");
}

// Has no line end of its own, unlike CliHelpText, whose text finishes with one.
QString CliTryHelpText()
{
    return TCliOptionsTexts::tr("Try 'corvantis-cli --help' for more information.");
}
