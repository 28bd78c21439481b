/*
 * Checks how the output names of converted files are made: an .mp3 name is derived from the
 * source, numbered until it is free, and its last part cut to 255 bytes. Some tests work on text
 * alone; the others need real files, because the result depends on what the disk holds, so they
 * build a temporary folder that is removed with its QTemporaryDir. A batch is planned in list
 * order, and a name planned for one source counts as taken for the next although nothing has been
 * written yet. Naming rules can add a pattern filled from tags and let an existing file be skipped
 * instead of numbered past.
 */
#include "support/QtPrinters.h"
#include "batch/DestinationNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The folder must exist already, as QFile creates none. The file is closed on return, so its
// content is written before the next lookup. A failed ASSERT_TRUE leaves only this helper, not the
// test that called it.
void Touch(const QString& path, const QByteArray& content = QByteArray())
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

}  // namespace

TEST(DestinationNamesTest, ExtensionAndNumberGoIntoTheFileNamePart)
{
    // The extension starts at the last dot after the last slash, so the dot in the folder a.b does
    // not count and /a.b/track gets .mp3 at its end. In .hidden the only dot comes first: the
    // whole name is extension and the base is empty, hence /a/.mp3 and the space before (2).
    struct Case {
        const char* name;
        const char* mp3;
        const char* numbered;  // with 2
    } const cases[] = {
        {"/a/song.wav", "/a/song.mp3", "/a/song (2).wav"},
        {"/a/track", "/a/track.mp3", "/a/track (2)"},
        {"/a.b/name.x.WAV", "/a.b/name.x.mp3", "/a.b/name.x (2).WAV"},
        {"/a.b/track", "/a.b/track.mp3", "/a.b/track (2)"},
        {"/a/.hidden", "/a/.mp3", "/a/ (2).hidden"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChangeFileExtToMp3(QString::fromUtf8(c.name)), QString::fromUtf8(c.mp3)) << c.name;
        EXPECT_EQ(InsertFileNumber(QString::fromUtf8(c.name), 2), QString::fromUtf8(c.numbered)) << c.name;
    }
}

TEST(DestinationNamesTest, NeverTakesAnExistingFile)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a"));
    ASSERT_TRUE(QDir().mkpath(a));

    // Same folder: the source itself is an .mp3, so it is taken.
    Touch(a + QStringLiteral("/song.mp3"));
    // The wanted name is the source's own path, so without a number the conversion would write
    // over its input.
    EXPECT_EQ(DestinationFileName(a + QStringLiteral("/song.mp3"), true, QString()), a + QStringLiteral("/song (2).mp3"));

    // song.mp3 and song (2).mp3 exist: (3), numbered from the plain name.
    Touch(a + QStringLiteral("/song (2).mp3"));
    EXPECT_EQ(MakeUniqueFileName(a + QStringLiteral("/song.mp3")), a + QStringLiteral("/song (3).mp3"));

    // Anything bearing the name takes it: a folder, a link to a file, a dangling link.
    ASSERT_TRUE(QDir().mkpath(a + QStringLiteral("/clip.mp3")));
    EXPECT_EQ(MakeUniqueFileName(a + QStringLiteral("/clip.mp3")), a + QStringLiteral("/clip (2).mp3"));
    ASSERT_TRUE(QFile::link(a + QStringLiteral("/song.mp3"), a + QStringLiteral("/linked.mp3")));
    EXPECT_EQ(MakeUniqueFileName(a + QStringLiteral("/linked.mp3")), a + QStringLiteral("/linked (2).mp3"));
    // QFile::exists follows links and returns false when the target is missing, so a check by it
    // alone would take this name for free.
    ASSERT_TRUE(QFile::link(a + QStringLiteral("/nowhere"), a + QStringLiteral("/dangling.mp3")));
    EXPECT_EQ(MakeUniqueFileName(a + QStringLiteral("/dangling.mp3")), a + QStringLiteral("/dangling (2).mp3"));
}

TEST(DestinationNamesTest, NamesArePlannedInListOrderWithoutNumbersOnNumbers)
{
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/a/");
    const QString out = dir.path() + QStringLiteral("/out");
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(out));
    Touch(a + QStringLiteral("debian.mp3"));
    Touch(out + QStringLiteral("/debian (2).mp3"));  // someone else's
    // Three sources want debian.mp3 and two want x.mp3. The second field is a sub-folder below the
    // output folder: it keeps the two x files apart there and has no effect when the output goes
    // beside the source.
    const std::vector<TNamedSource> sources = {
        {a + QStringLiteral("debian.mp3"), QString(), {}}, {a + QStringLiteral("debian.ogg"), QString(), {}},
        {a + QStringLiteral("debian.wav"), QString(), {}}, {a + QStringLiteral("other.wav"), QString(), {}},
        {a + QStringLiteral("x.wav"), QStringLiteral("one"), {}}, {a + QStringLiteral("x.ogg"), QStringLiteral("two"), {}},
    };
    // Cuts a path to its last folder and file name: the inner search starts just before the last
    // slash and finds the one before it, so a path ending in /out/one/x.mp3 becomes one/x.mp3.
    const auto names = [](const std::vector<TOutputName>& planned) {
        QStringList shown;
        for (const TOutputName& name : planned)
            shown += name.Name().mid(name.Name().lastIndexOf(u'/', name.Name().lastIndexOf(u'/') - 1) + 1);
        return shown;
    };
    // debian.mp3 is itself a file in this folder, so even the first source gets (2).
    EXPECT_EQ(names(PlanDestinationNames(sources, true, QString())),
              QStringList({"a/debian (2).mp3", "a/debian (3).mp3", "a/debian (4).mp3", "a/other.mp3", "a/x.mp3",
                           "a/x (2).mp3"}));
    // In out the plain name is free and goes to the first source. The second would be (2), but
    // that file is there already, so it gets (3) and the third (4).
    EXPECT_EQ(names(PlanDestinationNames(sources, false, out)),
              QStringList({"out/debian.mp3", "out/debian (3).mp3", "out/debian (4).mp3", "out/other.mp3", "one/x.mp3",
                           "two/x.mp3"}));
    // Each name keeps its plain name, from which a name taken later is numbered on.
    const std::vector<TOutputName> planned = PlanDestinationNames(sources, true, QString());
    EXPECT_EQ(planned[1].Plain, a + QStringLiteral("debian.mp3"));
    EXPECT_EQ(planned[1].Number, 3);
}

TEST(DestinationNamesTest, OtherFolderWithOrWithoutDelimiter)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    // No such file is created: the name comes from the path's text, and the dot in x.y must not
    // pass for the start of the extension.
    const QString source = QStringLiteral("/elsewhere/x.y/name.flac");
    EXPECT_EQ(DestinationFileName(source, false, out), out + QStringLiteral("/name.mp3"));
    EXPECT_EQ(DestinationFileName(source, false, out + u'/'), out + QStringLiteral("/name.mp3"));

    // Two sources of the same name from different folders.
    Touch(out + QStringLiteral("/name.mp3"));
    EXPECT_EQ(DestinationFileName(QStringLiteral("/other/name.wav"), false, out), out + QStringLiteral("/name (2).mp3"));
}

TEST(DestinationNamesTest, FileSizeFromTheDirectoryEntry)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("five.wav"));
    Touch(file, QByteArray(5, 'x'));
    EXPECT_EQ(GetFileSizeByName(file), 5);
    // Zero stands for a missing file and for a folder too, so the size alone does not tell them
    // from an empty file.
    EXPECT_EQ(GetFileSizeByName(dir.filePath(QStringLiteral("missing.wav"))), 0);
    EXPECT_EQ(GetFileSizeByName(dir.path()), 0);
}

TEST(DestinationNamesTest, NamesAreCutToWhatTheFileSystemHolds)
{
    const QString folder = QStringLiteral("/out/");
    const QString longBase(251, u'a');                                  // "aaa….mp3" is 255 bytes
    // Twice this is 334 bytes. Beside " (2).mp3" there is room for 247: the first copy takes 167,
    // and 40 two-byte characters fill the other 80.
    const QString wideBase = QString(83, QChar(0x00E9)) + u'x';          // 167 bytes of two-byte characters
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xB5");        // four bytes, two UTF-16 units
    // 61 emoji take 244 of the 247 bytes and a 62nd would need 248, so three bytes stay unused.
    const QString emojiBase = QString(emoji).repeated(62) + QStringLiteral("ab");  // 250 bytes

    // Number and extension are kept and the base gives way: 255 bytes less 4 for .mp3 and 4 for "
    // (2)" leave 247 letters, and " (10)" leaves 246. Number 1 adds no text, so a name of 255
    // bytes stays as it is and one of 256 loses a letter.
    const struct {
        QString name;
        std::int32_t number;
        QString expected;
    } cases[] = {
        {folder + longBase + QStringLiteral(".mp3"), 1, folder + longBase + QStringLiteral(".mp3")},
        {folder + longBase + QStringLiteral(".mp3"), 2, folder + QString(247, u'a') + QStringLiteral(" (2).mp3")},
        {folder + longBase + QStringLiteral(".mp3"), 10, folder + QString(246, u'a') + QStringLiteral(" (10).mp3")},
        {folder + longBase + u'a' + QStringLiteral(".mp3"), 1, folder + longBase + QStringLiteral(".mp3")},
        // Whole characters go, never half of one.
        {folder + wideBase.repeated(2) + QStringLiteral(".mp3"), 2,
         folder + wideBase + QString(40, QChar(0x00E9)) + QStringLiteral(" (2).mp3")},
        {folder + emojiBase + QStringLiteral(".mp3"), 2, folder + emoji.repeated(61) + QStringLiteral(" (2).mp3")},
    };
    for (const auto& c : cases) {
        const QString got = NumberedFileName(c.name, c.number);
        EXPECT_EQ(got, c.expected) << c.number;
        // The limit counts the UTF-8 bytes of the last path part, so the folder is taken off
        // first.
        EXPECT_LE(got.mid(folder.size()).toUtf8().size(), 255);
        // A cut between the two UTF-16 units of an emoji would leave a lone surrogate, which
        // toUtf8 replaces, so the text would come back changed.
        EXPECT_EQ(QString::fromUtf8(got.toUtf8()), got) << "still valid text";
    }
}

namespace {

// An empty text or track 0 means a missing tag. The name is the source's file name without
// extension, used when the pattern yields nothing, as for "bare".
TNameFields Fields(const char* artist, const char* album, int track, const char* title, const char* name)
{
    TNameFields fields;
    fields.Tags.Artist = QString::fromUtf8(artist);
    fields.Tags.Album = QString::fromUtf8(album);
    fields.Tags.TrackNumber = track;
    fields.Tags.Title = QString::fromUtf8(title);
    fields.Name = QString::fromUtf8(name);
    return fields;
}

// The planned names below `base`, "[skip]" after a skipped one.
QStringList Shown(const std::vector<TPlannedName>& planned, const QString& base)
{
    // The base is cut off by length alone, so it must end with a slash for the rest to start at a
    // folder name.
    QStringList shown;
    for (const TPlannedName& name : planned)
        shown += name.Name.Name().mid(base.size()) + (name.Skipped ? QStringLiteral(" [skip]") : QString());
    return shown;
}

}  // namespace

// The rules of a batch's names, each case in a folder of its own: the
// default pattern gives today's names, a pattern gives names from the tags
// (its folders in place of a kept sub-folder when it has a "/"), skipping
// takes a source's own name only when a file stands there, and two sources
// of one batch with one name are numbered as without skipping.
TEST(DestinationNamesTest, PlannedByPatternAndExistingFiles)
{
    const TNameFields a = Fields("AC/DC", "Live: 1991", 1, "Thunder?", "01");
    const TNameFields b = Fields("AC/DC", "Live: 1991", 2, "Jailbreak", "02");
    const TNameFields bare = Fields("", "", 0, "", "bare");
    const QString tree = QStringLiteral("{artist}/{album}/{track} {title}");
    const struct {
        const char* name;
        // An entry ending in a slash is made as a folder, the others as empty files.
        std::vector<const char*> existing;  // below the case's folder
        // The sub-folder is given, not derived from the path: y/01.wav lies in src/y but goes to
        // out/x, where it meets x/01.flac over the name 01.mp3.
        std::vector<std::pair<const char*, const char*>> sources;  // below src/, and its sub-folder
        // One entry per source in the same order; the loop below indexes it without a check.
        std::vector<TNameFields> fields;
        QString pattern;
        // With emSkip and two sources wanting 01.mp3, the first is skipped if that file exists,
        // and the second is judged at 01 (2).mp3, skipped only if that exists too. A second run
        // over the same list thus finds each source's earlier result. A folder at the name, or the
        // source itself, does not count as a result and is numbered past.
        TExistingMp3 existingRule;
        bool sameFolder;
        QStringList expected;  // below the case's folder
    } cases[] = {
        {"default pattern, numbered as today", {"out/sub/01.mp3"}, {{"sub/01.flac", "sub"}, {"02.flac", ""}}, {a, b},
         QStringLiteral("{name}"), emNumber, false, {"out/sub/01 (2).mp3", "out/02.mp3"}},
        {"default pattern, an existing file skipped", {"out/sub/01.mp3"}, {{"sub/01.flac", "sub"}, {"02.flac", ""}},
         {a, b}, QStringLiteral("{name}"), emSkip, false, {"out/sub/01.mp3 [skip]", "out/02.mp3"}},
        {"empty pattern is the default", {}, {{"sub/01.flac", "sub"}}, {a}, QString(), emNumber, false,
         {"out/sub/01.mp3"}},
        {"pattern with folders replaces the sub-folder", {}, {{"sub/01.flac", "sub"}, {"sub/02.flac", "sub"}}, {a, b},
         tree, emNumber, false, {"out/AC_DC/Live_ 1991/01 Thunder_.mp3", "out/AC_DC/Live_ 1991/02 Jailbreak.mp3"}},
        {"pattern without folders keeps the sub-folder", {}, {{"sub/01.flac", "sub"}}, {a},
         QStringLiteral("{track} - {title}"), emNumber, false, {"out/sub/01 - Thunder_.mp3"}},
        {"pattern next to the source", {}, {{"sub/01.flac", "sub"}}, {a}, tree, emNumber, true,
         {"src/sub/AC_DC/Live_ 1991/01 Thunder_.mp3"}},
        {"no tags: the name alone", {}, {{"bare.wav", ""}}, {bare}, tree, emNumber, false, {"out/bare.mp3"}},
        {"pattern name taken, skipped", {"out/AC_DC/Live_ 1991/01 Thunder_.mp3"}, {{"01.flac", ""}}, {a}, tree, emSkip,
         false, {"out/AC_DC/Live_ 1991/01 Thunder_.mp3 [skip]"}},
        {"pattern name taken, numbered", {"out/AC_DC/Live_ 1991/01 Thunder_.mp3"}, {{"01.flac", ""}}, {a}, tree,
         emNumber, false, {"out/AC_DC/Live_ 1991/01 Thunder_ (2).mp3"}},
        {"two sources to one name, none on the disk", {}, {{"x/01.flac", "x"}, {"y/01.wav", "x"}}, {a, a},
         QStringLiteral("{name}"), emSkip, false, {"out/x/01.mp3", "out/x/01 (2).mp3"}},
        {"two sources to one name, both converted before", {"out/x/01.mp3", "out/x/01 (2).mp3"},
         {{"x/01.flac", "x"}, {"y/01.wav", "x"}}, {a, a}, QStringLiteral("{name}"), emSkip, false,
         {"out/x/01.mp3 [skip]", "out/x/01 (2).mp3 [skip]"}},
        {"two sources to one name, the first converted before", {"out/x/01.mp3"},
         {{"x/01.flac", "x"}, {"y/01.wav", "x"}}, {a, a}, QStringLiteral("{name}"), emSkip, false,
         {"out/x/01.mp3 [skip]", "out/x/01 (2).mp3"}},
        {"a folder at the name is no MP3 file", {"out/01.mp3/"}, {{"01.flac", ""}}, {a}, QStringLiteral("{name}"),
         emSkip, false, {"out/01 (2).mp3"}},
        {"an MP3 source is not its own MP3 file", {}, {{"01.mp3", ""}}, {a}, QStringLiteral("{name}"), emSkip, true,
         {"src/01 (2).mp3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString base = dir.path() + u'/';
        ASSERT_TRUE(QDir().mkpath(base + QStringLiteral("out")));
        for (const char* existing : c.existing) {
            const QString path = base + QString::fromUtf8(existing);
            if (path.endsWith(u'/')) {
                ASSERT_TRUE(QDir().mkpath(path));
                continue;
            }
            // Parent folders come first, as Touch makes none; mkpath also succeeds for a folder
            // that exists already.
            ASSERT_TRUE(QDir().mkpath(path.left(path.lastIndexOf(u'/'))));
            Touch(path);
        }
        std::vector<TNamedSource> sources;
        for (std::size_t i = 0; i < c.sources.size(); ++i) {
            const QString source = base + QStringLiteral("src/") + QString::fromUtf8(c.sources[i].first);
            ASSERT_TRUE(QDir().mkpath(source.left(source.lastIndexOf(u'/'))));
            // The sources are empty files: their tags come from the case's fields, and they matter
            // only by standing at their paths.
            Touch(source);
            sources.push_back({source, QString::fromUtf8(c.sources[i].second), c.fields[i]});
        }
        TNamingRules rules;
        rules.Pattern = c.pattern;
        rules.Existing = c.existingRule;
        EXPECT_EQ(Shown(PlanDestinationNames(sources, c.sameFolder, base + QStringLiteral("out"), rules), base),
                  c.expected);
    }
}

// The default rules plan exactly what the plain planning does.
TEST(DestinationNamesTest, DefaultRulesPlanTheOwnNames)
{
    QTemporaryDir dir;
    const QString a = dir.path() + QStringLiteral("/a/");
    ASSERT_TRUE(QDir().mkpath(a));
    Touch(a + QStringLiteral("song.mp3"));
    // Only song.mp3 is on the disk. It and song.ogg want the same taken name, which compares the
    // numbering; the third has characters that would be replaced in a tag value.
    const std::vector<TNamedSource> sources = {{a + QStringLiteral("song.mp3"), QString(), {}},
                                               {a + QStringLiteral("song.ogg"), QString(), {}},
                                               {a + QStringLiteral("odd:name?.wav"), QString(), {}}};
    const std::vector<TOutputName> plain = PlanDestinationNames(sources, true, QString());
    const std::vector<TPlannedName> ruled = PlanDestinationNames(sources, true, QString(), TNamingRules());
    ASSERT_EQ(plain.size(), ruled.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(ruled[i].Name.Name(), plain[i].Name());
        EXPECT_FALSE(ruled[i].Skipped);
    }
    EXPECT_EQ(ruled[2].Name.Name(), a + QStringLiteral("odd:name?.mp3"));  // no tag read, nothing made safe
}

TEST(DestinationNamesTest, PatternProblemsAreNamed)
{
    // The problem text must be empty exactly when the pattern is valid; its wording is not
    // checked. An empty pattern is refused here, although PlanDestinationNames takes it as {name}.
    const struct {
        QString pattern;
        bool valid;
    } cases[] = {{QStringLiteral("{name}"), true},
                 {QStringLiteral("{albumartist}/{album}/{track} {title}"), true},
                 {QString(), false},
                 {QStringLiteral("   "), false},
                 {QStringLiteral("/{title}"), false},
                 {QStringLiteral("{album}/"), false},
                 {QStringLiteral("{album}//{title}"), false},
                 {QStringLiteral("../{title}"), false}};
    for (const auto& c : cases) {
        EXPECT_EQ(NamePatternProblem(c.pattern).isEmpty(), c.valid) << c.pattern.toStdString();
        EXPECT_EQ(IsValidNamePattern(c.pattern), c.valid) << c.pattern.toStdString();
    }
}
