/*
 * Checks the argument list built for lame, first as plain data and then by running the real
 * program with it. Small helpers make tag records, tables pair them with the arguments expected,
 * and BuildLameCommandLine turns each record into a list whose first element is the program's
 * name. No shell is involved, so quotation marks, blanks and backslashes must come through
 * unchanged, with nothing added to protect them. The last test encodes a generated WAV file and
 * reads the tags back with ffprobe and, for the comment, with TagLib.
 */
#include "support/QtPrinters.h"
#include "engine/LameCommandLine.h"
#include "engine/ToolLocator.h"
#include "common/FileNameBytes.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The tags of a file as ffprobe reads them, names lower-cased. Only its
// standard output is read: it complains about lame's comment frame on
// standard error (see below).
QJsonObject ProbeTags(const QString& path)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                              QStringLiteral("-print_format"), QStringLiteral("json"),
                                              QStringLiteral("-show_format"), path});
    // A probe that times out after 60 s or fails gives an empty object, the same as a file without
    // tags; the caller therefore asserts that the result is not empty before it compares values.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    const QJsonObject tags = QJsonDocument::fromJson(process.readAllStandardOutput())
                                 .object()
                                 .value(QStringLiteral("format"))
                                 .toObject()
                                 .value(QStringLiteral("tags"))
                                 .toObject();
    // Lower-casing lets the caller ask for "title" whatever case ffprobe reports. Names that
    // differ only in case would fall together, the later one replacing the earlier.
    QJsonObject lowerCased;
    for (auto it = tags.begin(); it != tags.end(); ++it)
        lowerCased.insert(it.key().toLower(), it.value());
    return lowerCased;
}

QString Program()
{
    return ExecutableFileName(QStringLiteral("lame"));
}

TTags TitleAndTrack()
{
    TTags tags;
    tags.Title = QStringLiteral("Blue");
    tags.TrackNumber = 3;
    tags.TrackCount = 12;
    return tags;
}

// A 0 means that this half is not stated: 3 and 0 give "--tn 3", while 0 and 12 give no --tn at
// all, as a count needs a number before it.
TTags Track(std::int32_t number, std::int32_t count)
{
    TTags tags;
    tags.TrackNumber = number;
    tags.TrackCount = count;
    return tags;
}

TTags Year(std::int32_t year)
{
    TTags tags;
    tags.Year = year;
    return tags;
}

TTags Title(const QString& title)
{
    TTags tags;
    tags.Title = title;
    return tags;
}

// The three fields that travel as "--tv FRAME=value" instead of through an option of their own.
// Quotation marks and a final backslash are in them because the value shares its argument with the
// frame's name.
TTags Frames()
{
    TTags tags;
    tags.Copyright = QStringLiteral("(c) \"Acme\"");
    tags.Composer = QStringLiteral("Bach");
    tags.Publisher = QStringLiteral("Label\\");
    return tags;
}

// Each field has a value of its own, so two fields swapped in the command line show up as a
// difference in the list.
TTags EveryField()
{
    TTags tags;
    tags.Title = QStringLiteral("T");
    tags.Artist = QStringLiteral("A");
    tags.Album = QStringLiteral("L");
    tags.Year = 2001;
    tags.Comment = QStringLiteral("C");
    tags.TrackNumber = 1;
    tags.TrackCount = 2;
    tags.Genre = QStringLiteral("Jazz");
    tags.Copyright = QStringLiteral("P");
    tags.Composer = QStringLiteral("M");
    tags.Publisher = QStringLiteral("U");
    return tags;
}

}  // namespace

TEST(LameCommandLineTest, CommandLines)
{
    const QString dest = QStringLiteral("/music/out.mp3");
    struct Case {
        const char* name;
        TLameBitrateMode mode;
        std::int32_t value;
        // Adds "-q 0" in both bitrate modes; when false, no -q is given and lame keeps its
        // default.
        bool best;
        // No record and an empty record are different cases: nullopt is passed on as a null
        // pointer and adds nothing, while an empty TTags still adds --ignore-tag-errors.
        std::optional<TTags> tags;
        QString destination;
        // The "-" before the destination makes lame read the sound from its standard input, so it
        // must stay in front of the output name.
        QStringList arguments;  // after the program's name
    } const cases[] = {
        {"no record", lbmCBR, 192, true, std::nullopt, dest,
         {"-b", "192", "-q", "0", "-", dest}},
        {"no record, vbr", lbmVBR, 4, false, std::nullopt, dest,
         {"-V", "4", "-", dest}},
        {"vbr, slow model", lbmVBR, 0, true, std::nullopt, dest,
         {"-V", "0", "-q", "0", "-", dest}},
        {"cbr, negative value", lbmCBR, -5, false, std::nullopt, dest,
         {"-b", "-5", "-", dest}},
        {"empty record", lbmCBR, 320, false, TTags{}, dest,
         {"-b", "320", "--ignore-tag-errors", "-", dest}},
        {"title and track", lbmCBR, 192, true, TitleAndTrack(), dest,
         {"-b", "192", "-q", "0", "--tt", "Blue", "--tn", "3/12", "--ignore-tag-errors", "-", dest}},
        {"track count without number", lbmCBR, 128, false, Track(0, 12), dest,
         {"-b", "128", "--ignore-tag-errors", "-", dest}},
        {"track number without count", lbmCBR, 128, false, Track(3, 0), dest,
         {"-b", "128", "--tn", "3", "--ignore-tag-errors", "-", dest}},
        {"year", lbmCBR, 128, false, Year(1999), dest,
         {"-b", "128", "--ty", "1999", "--ignore-tag-errors", "-", dest}},
        {"quotation marks", lbmCBR, 128, false, Title(QStringLiteral("say \"hi\" \"there\"")), dest,
         {"-b", "128", "--tt", "say \"hi\" \"there\"", "--ignore-tag-errors", "-", dest}},
        // A lone trailing backslash would escape the closing quotation mark
        // and run the next options into the title.
        {"trailing backslash", lbmCBR, 128, false, Title(QStringLiteral("C:\\dir\\")), dest,
         {"-b", "128", "--tt", "C:\\dir\\", "--ignore-tag-errors", "-", dest}},
        {"backslash before a quotation mark", lbmCBR, 128, false, Title(QStringLiteral("a\\\"b")), dest,
         {"-b", "128", "--tt", "a\\\"b", "--ignore-tag-errors", "-", dest}},
        {"frames", lbmCBR, 128, false, Frames(), dest,
         {"-b", "128", "--tv", "TCOP=(c) \"Acme\"", "--tv", "TCOM=Bach", "--tv", "TPUB=Label\\", "--ignore-tag-errors",
          "-", dest}},
        {"every field, in order", lbmVBR, 2, true, EveryField(), dest,
         {"-V", "2", "-q", "0", "--tt", "T", "--ta", "A", "--tl", "L", "--ty", "2001", "--tc", "C", "--tn", "1/2",
          "--tg", "Jazz", "--tv", "TCOP=P", "--tv", "TCOM=M", "--tv", "TPUB=U", "--ignore-tag-errors", "-", dest}},
        {"destination with blanks and a quotation mark", lbmCBR, 128, false, std::nullopt,
         QStringLiteral("/my music/\"x\".mp3"), {"-b", "128", "-", "/my music/\"x\".mp3"}},
        // lame would take "-x.mp3" for options.
        {"destination starting with a hyphen", lbmCBR, 128, false, std::nullopt, QStringLiteral("-x.mp3"),
         {"-b", "128", "-", "./-x.mp3"}},
    };
    for (const Case& c : cases) {
        const TLameCommandLine line =
            BuildLameCommandLine(c.destination, c.mode, c.value, c.best, c.tags ? &*c.tags : nullptr);
        // Comparing the whole list also catches an extra argument or a changed order, which a
        // search for single options would let pass.
        EXPECT_EQ(line.Arguments, QStringList{Program()} + c.arguments) << c.name;
    }
}

// The genre counts as a number much as C reads one: leading blanks and a plus sign are skipped,
// and "$", "0x" or "X" start a hexadecimal value. "$94" is 9 * 16 + 4 = 148 and is left out, "$93"
// is 147 and stays. Text after the digits ("148 ", "1e3", "$1G"), a prefix without digits ("$",
// "0x") or a number too long for 32 bits (99999999999) makes it a name, which is written. Negative
// values are written too, and an empty genre gives no option.
TEST(LameCommandLineTest, GenreIsLeftOutWhenANumberAbove147)
{
    struct Case {
        const char* genre;
        bool written;
    } const cases[] = {
        {"148", false}, {"147", true},   {"0", true},     {"-1", true},          {"Rock", true},
        {"(17)", true}, {"", false},     {" 148", false}, {"148 ", true},        {"+148", false},
        {"$94", false}, {"$93", true},   {"0x94", false}, {"X94", false},        {"$FFFFFFFF", true},
        {"-$94", true}, {"$", true},     {"0x", true},    {"99999999999", true}, {"2147483647", false},
        {"1e3", true},  {"$1G", true},   {"-", true},
    };
    for (const Case& c : cases) {
        TTags tags;
        tags.Genre = QString::fromUtf8(c.genre);
        const TLameCommandLine line = BuildLameCommandLine(QStringLiteral("/o.mp3"), lbmCBR, 128, false, &tags);
        // indexOf gives -1 when the option is missing, so "at >= 0" says whether the genre was
        // written.
        const qsizetype at = line.Arguments.indexOf(QStringLiteral("--tg"));
        EXPECT_EQ(at >= 0, c.written) << c.genre;
        if (at >= 0) {
            // A genre that is written goes out as it came in, "$93" and not 147.
            EXPECT_EQ(line.Arguments.value(at + 1), tags.Genre) << c.genre;
        }
    }
}

// Values that would break a command line quoted by hand: each stays one
// argument, exactly as it went in, as title and as destination.
TEST(LameCommandLineTest, TagValuesStayOneArgumentEach)
{
    // Lone and doubled backslashes, unbalanced quotation marks, texts that look like further
    // options, blanks, a tab and letters outside ASCII.
    const char* const values[] = {
        "\\", "\\\\", "\"", "\\\"", "a\\\\\"b", "end\\\\\\", "\" --ta \"x", "x\" -o \"y", "two  blanks\tand tab",
        "-V 0", "--help", "Ünïcødé 日本語", "\"\"", "a\"\"b",
    };
    for (const char* value : values) {
        const QString text = QString::fromUtf8(value);
        const TTags tags = Title(text);
        const TLameCommandLine line = BuildLameCommandLine(text + QStringLiteral(".mp3"), lbmCBR, 128, false, &tags);
        // Were --tt missing, indexOf would give -1 and the value read would be element 0, the
        // program's name, which equals none of the texts; the check fails then too.
        EXPECT_EQ(line.Arguments.value(line.Arguments.indexOf(QStringLiteral("--tt")) + 1), text) << value;
        // A destination that starts with "-" gets "./" before it.
        EXPECT_TRUE(line.Arguments.last().endsWith(text + QStringLiteral(".mp3"))) << value;
    }
}

// Runs the real lame with the argument list, as the encoder is started, from
// a caller in the plain C locale, and reads the tags of the MP3 file it wrote.
TEST(LameCommandLineTest, RealLameWritesTagValuesVerbatim)
{
    const QString lame = FindTool(QString(), QStringLiteral("lame"));
    if (lame.isEmpty())
        GTEST_SKIP() << "lame is not installed";
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("in.wav"));
    ASSERT_TRUE(MakeMedia(wav, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                QStringLiteral("sine=frequency=440:sample_rate=44100:duration=1"),
                                QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")}));

    TTags tags;
    tags.Title = QStringLiteral("Ünïcødé 日本語");
    tags.Artist = QStringLiteral("say \"hi\" \\\"");
    tags.Album = QStringLiteral("back\\slash\\");
    tags.Year = 1999;
    tags.Comment = QStringLiteral("-V 0");
    tags.TrackNumber = 3;
    tags.TrackCount = 12;
    tags.Genre = QStringLiteral("--help");
    tags.Copyright = QStringLiteral("© \"Acme\" \\");
    tags.Composer = QStringLiteral("--tt x");
    tags.Publisher = QStringLiteral("Ünï \\\"pub\\");
    // The quotation marks in the file name put the destination to the same test as the tags.
    const QString mp3 = dir.filePath(QStringLiteral("out \"1\".mp3"));
    const TLameCommandLine line = BuildLameCommandLine(mp3, lbmCBR, 128, false, &tags);

    // The caller's own locale settings go first, LC_ALL among them, so that the test runs alike on
    // every machine; then LC_ALL=C sets the plain locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys())
        if (name == QStringLiteral("LANG") || name.startsWith(QStringLiteral("LC_")))
            environment.remove(name);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // These entries come after LC_ALL=C so that they win over it; set earlier, they could be
    // overwritten. Each is "NAME=value", cut at the first "=" only, so a value with a further "="
    // stays whole.
    for (const QString& entry : line.Environment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(wav);
    // Puts lame's messages into the text shown when the exit code is not 0. The MP3 data is not
    // mixed in, as it goes to the named file.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // QProcess passes the program's name itself, so the list's first element is dropped; left in,
    // lame would take it for a file name.
    process.start(lame, line.Arguments.mid(1));
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();

    const QJsonObject probed = ProbeTags(mp3);
    ASSERT_FALSE(probed.isEmpty());
    // A tag that is missing reads as an empty string and so fails its comparison.
    const auto tag = [&probed](const char* name) { return probed.value(QString::fromLatin1(name)).toString(); };
    EXPECT_EQ(tag("title"), tags.Title);
    EXPECT_EQ(tag("artist"), tags.Artist);
    EXPECT_EQ(tag("album"), tags.Album);
    EXPECT_EQ(tag("date"), QStringLiteral("1999"));
    EXPECT_EQ(tag("track"), QStringLiteral("3/12"));
    EXPECT_EQ(tag("genre"), tags.Genre);
    EXPECT_EQ(tag("copyright"), tags.Copyright);
    EXPECT_EQ(tag("composer"), tags.Composer);
    EXPECT_EQ(tag("publisher"), tags.Publisher);
    // ffprobe cannot read the comment frame lame writes (UTF-16 with an empty
    // description that has no byte order mark); TagLib can.
    const TagLib::FileRef file(FileNameBytes(mp3).constData());
    // Stops here if TagLib cannot open the file, since tag() is used next.
    ASSERT_FALSE(file.isNull());
    // to8Bit(true) gives UTF-8, which is what fromStdString expects.
    EXPECT_EQ(QString::fromStdString(file.tag()->comment().to8Bit(true)), tags.Comment);
}
