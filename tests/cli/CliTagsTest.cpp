/*
 * Checks that tags and file names are shown as text that cannot steer a terminal, and that the
 * right values are shown. The first tests call TerminalSafeText and DescribeTags directly; the
 * later ones run corvantis-cli with --show-tags on files made in a temporary folder and search its
 * output. The helpers of tagbytes build an ID3 tag byte by byte, so that it can hold control
 * characters and a picture header chosen by the test.
 */
#include "support/QtPrinters.h"
#include "cli/CliTags.h"

#include "support/CliProcess.h"
#include "support/TestMedia.h"
#include "tags/TagBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tagbytes;

TEST(CliTagsTest, TerminalSafeTextEscapesWhatSteersATerminal)
{
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"plain text", QStringLiteral("Song 2 (live) [2001]"), QStringLiteral("Song 2 (live) [2001]")},
        {"colour sequence", QStringLiteral("\x1b[31mred\x1b[0m"), QStringLiteral("\\x1b[31mred\\x1b[0m")},
        {"window title and bell", QStringLiteral("\x1b]0;owned\a"), QStringLiteral("\\x1b]0;owned\\x07")},
        {"tab and line ends", QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\\tb\\nc\\rd")},
        {"backspace, zero and delete", QString::fromUtf8("x\by\0z\x7f", 6), QStringLiteral("x\\x08y\\x00z\\x7f")},
        {"C1 control sequence introducer", QStringLiteral(u"\u009b2J"), QStringLiteral("\\u009b2J")},
        {"next line", QStringLiteral(u"a\u0085b"), QStringLiteral("a\\u0085b")},
        {"line and paragraph separators", QStringLiteral(u"a\u2028b\u2029"), QStringLiteral("a\\u2028b\\u2029")},
        {"right-to-left override and isolate", QStringLiteral(u"\u202etxt.exe\u2066"),
         QStringLiteral("\\u202etxt.exe\\u2066")},
        {"backslash", QStringLiteral("AC\\DC \\x1b"), QStringLiteral("AC\\\\DC \\\\x1b")},
        {"printable Unicode", QStringLiteral(u"\u00C9t\u00E9 \u266B \u65E5\u672C \U0001F3B5"),
         QStringLiteral(u"\u00C9t\u00E9 \u266B \u65E5\u672C \U0001F3B5")},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalSafeText(c.text), c.shown) << c.name;
}

TEST(CliTagsTest, EveryTextFieldIsShownOnOneSafeLine)
{
    // Nearly every text field gets a control character of its own, so a field that is printed
    // without escaping fails here by its own line.
    TTags tags;
    tags.Title = QStringLiteral("T\x1b[2J");
    tags.Artist = QStringLiteral("A\nB");
    tags.Album = QStringLiteral("Al\tbum");
    tags.Year = 2001;
    tags.Comment = QStringLiteral("C\a");
    tags.TrackNumber = 3;
    tags.TrackCount = 12;
    tags.Genre = QStringLiteral("G\r");
    tags.Copyright = QStringLiteral(u"\u202eC");
    tags.Composer = QStringLiteral("Co\x1b");
    tags.Publisher = QStringLiteral("P\x7f");
    tags.AlbumArtist = QStringLiteral("Band\x1b");
    tags.DiscNumber = 2;
    tags.DiscCount = 3;
    // The whole list is compared, so the order of the lines counts and an extra line fails too.
    // Number and count share one line: 3 and 12 give "Track: 3/12".
    EXPECT_EQ(DescribeTags(tags), QStringList({
                                      QStringLiteral("Title: T\\x1b[2J"),
                                      QStringLiteral("Artist: A\\nB"),
                                      QStringLiteral("Album: Al\\tbum"),
                                      QStringLiteral("Year: 2001"),
                                      QStringLiteral("Comment: C\\x07"),
                                      QStringLiteral("Track: 3/12"),
                                      QStringLiteral("Genre: G\\r"),
                                      QStringLiteral("Copyright: \\u202eC"),
                                      QStringLiteral("Composer: Co\\x1b"),
                                      QStringLiteral("Publisher: P\\x7f"),
                                      QStringLiteral("Album artist: Band\\x1b"),
                                      QStringLiteral("Disc: 2/3"),
                                  }));
}

// corvantis-cli --show-tags on a file whose name and title hold terminal
// sequences: nothing of them reaches the terminal raw.
TEST(CliTagsTest, ShowTagsPrintsNoControlCharacters)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plain = folder.filePath(QStringLiteral("plain.mp3"));
    // With -id3v2_version 0 ffmpeg writes no ID3v2 tag at the start of the file, so the tag put in
    // front of these bytes below is the only one there.
    ASSERT_TRUE(MakeMedia(plain, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("sine=duration=0.5"), QStringLiteral("-id3v2_version"),
                                  QStringLiteral("0")}));
    QFile plainFile(plain);
    ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
    // Only the start of a PNG: the signature and the header with its size, with no image data
    // after it. Width 0x28 is 40 and height 0x1E is 30, and the string is 29 bytes long, which
    // gives the "40x30, 29 bytes" expected below. The s suffix keeps the zero bytes; a plain
    // literal would be cut at the first one.
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x28\0\0\0\x1E\x08\x02\0\0\0"s;
    // The APIC frame holds the text encoding (0), the MIME type ended by a zero, the picture type
    // (3, shown as "Front cover"), an empty description ended by a zero, and then the picture. The
    // title and artist hold the sequences that must come out escaped.
    const std::string tag = Tag(3, 0, Frame(3, "TIT2", Latin1("Evil\x1b]0;owned\a\nTitle")) +
                                          Frame(3, "TPE1", Latin1("\x1b[2JArtist")) + Frame(3, "TPOS", Latin1("1/2")) +
                                          Frame(3, "APIC", "\0image/png\0\x03\0"s + png));
    // The name holds an ESC and a line feed, both of which a Linux file name may contain, so the
    // name itself is tested as well as the tags.
    const QString name = folder.filePath(QStringLiteral("bad\x1b[2J\nname.mp3"));
    ASSERT_TRUE(WriteFile(name, QByteArray::fromStdString(tag) + plainFile.readAll()));

    const CliRun run = RunCli({QStringLiteral("--show-tags"), name});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Line feeds are let through here because they end the lines of the output. One printed raw
    // from the name or the title is caught by the checks below, which look for the escaped form.
    for (const QChar c : run.out) {
        const bool control = (c.unicode() < 0x20 && c != u'\n') || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
        EXPECT_FALSE(control) << "raw control character " << c.unicode();
    }
    const QString shownName = QStringLiteral("bad\\x1b[2J\\nname.mp3");
    EXPECT_TRUE(run.out.contains(shownName + u'\n')) << run.out.toStdString();
    // The line feed before and after each text, with the indent of two spaces, makes it match a
    // whole line of the output, not a part of a longer one.
    const QString shownLines[] = {
        QStringLiteral("\n  Title: Evil\\x1b]0;owned\\x07\\nTitle\n"),
        QStringLiteral("\n  Artist: \\x1b[2JArtist\n"),
        QStringLiteral("\n  Disc: 1/2\n"),
        QStringLiteral("\n  Picture: Front cover, image/png, 40x30, 29 bytes\n"),
    };
    for (const QString& line : shownLines)
        EXPECT_TRUE(run.out.contains(line)) << run.out.toStdString();
}

// --show-tags names the genre as the MP3 file's tag will (lame writes a number
// of its list as the name), shows the tags of a video that ffmpeg carries
// over, and counts channels in words that agree with the number.
TEST(CliTagsTest, ShowTagsShowsWhatReachesTheMp3)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto lavfi = [](const char* source) {
        return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QString::fromLatin1(source)};
    };
    // Gives each entry its own -metadata option, as ffmpeg expects; an entry has the form
    // key=value.
    const auto metadata = [](std::initializer_list<const char*> entries) {
        QStringList options;
        for (const char* entry : entries)
            options << QStringLiteral("-metadata") << QString::fromLatin1(entry);
        return options;
    };
    // The genre is written as the number 12, which must be shown by its name in the ID3v1 list,
    // "Other". DESCRIPTION must come out as the comment. -ac 1 fixes the channel count that the
    // singular "1 channel" depends on.
    const QString mono = folder.filePath(QStringLiteral("mono.flac"));
    ASSERT_TRUE(MakeMedia(mono, lavfi("sine=duration=0.5") + QStringList{QStringLiteral("-ac"), QStringLiteral("1")} +
                                    metadata({"genre=12", "DESCRIPTION=Said"})));
    const QString stereo = folder.filePath(QStringLiteral("stereo.ogg"));
    // Genre 0 is a valid entry of the list, "Blues", and must not be taken for a missing genre.
    ASSERT_TRUE(MakeMedia(stereo, lavfi("sine=duration=0.5") +
                                      QStringList{QStringLiteral("-ac"), QStringLiteral("2"), QStringLiteral("-c:a"),
                                                  QStringLiteral("libvorbis")} +
                                      metadata({"genre=0"})));
    const QString video = folder.filePath(QStringLiteral("clip.mkv"));
    // Two lavfi inputs, one with pictures and one with sound, go into one file, so its title and
    // artist are read from a video and not from an audio file.
    ASSERT_TRUE(MakeMedia(video, lavfi("testsrc=size=160x120:rate=10:duration=0.5") + lavfi("sine=duration=0.5") +
                                     QStringList{QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"),
                                                 QStringLiteral("libvorbis")} +
                                     metadata({"title=Clip title", "artist=Clip artist"})));

    // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG when the language of messages is
    // chosen. They are removed so that LANG alone decides and the texts expected below do not
    // depend on the machine's own settings.
    QProcessEnvironment english = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        english.remove(QString::fromLatin1(name));
    english.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const CliRun run = RunCli({QStringLiteral("--show-tags"), mono, stereo, video}, english);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The three files are shown in one run and the lines are looked for in its whole output. The
    // two genres differ, so each of them can come from one file only.
    const QString shownLines[] = {
        QStringLiteral("\n  type: FLAC, 44100 Hz, 1 channel\n"),
        QStringLiteral("\n  Genre: Other\n"),
        QStringLiteral("\n  Comment: Said\n"),
        QStringLiteral("\n  type: Ogg, 44100 Hz, 2 channels\n"),
        QStringLiteral("\n  Genre: Blues\n"),
        QStringLiteral("\n  Title: Clip title\n"),
        QStringLiteral("\n  Artist: Clip artist\n"),
    };
    for (const QString& line : shownLines)
        EXPECT_TRUE(run.out.contains(line)) << line.toStdString() << run.out.toStdString();

    // Copied from the environment above, where the stronger variables are already gone, so
    // changing LANG is enough. German forms its plural differently ("Kanal", "Kanäle"), which
    // shows that the word is chosen by the count in the translation too.
    QProcessEnvironment german = english;
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const CliRun deutsch = RunCli({QStringLiteral("--show-tags"), mono, stereo}, german);
    EXPECT_TRUE(deutsch.out.contains(QStringLiteral("44100 Hz, 1 Kanal\n"))) << deutsch.out.toStdString();
    EXPECT_TRUE(deutsch.out.contains(QStringLiteral("44100 Hz, 2 Kan\u00E4le\n"))) << deutsch.out.toStdString();
}
