// The files of a folder and of a folder tree: names that are not UTF-8
// listed as the bytes they are, what is passed over, what cannot be read,
// a stop asked for before the reading, and the output folder left out.

#include "support/QtPrinters.h"
#include "batch/SourceFiles.h"
#include "common/FileNameBytes.h"
#include "common/PathNames.h"
#include "support/TestMedia.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a tree in a fresh temporary folder through POSIX calls, with names given as raw bytes, so
// that a name that is not valid UTF-8 can be put on the disk.
class SourceFilesTest : public ::testing::Test {
protected:
    // The name below the test's folder for `relative` given as bytes.
    QString Name(const QByteArray& relative) const
    {
        return Folder.path() + u'/' + FileNameFromBytes(relative);
    }

    void MakeFile(const QByteArray& relative) const
    {
        // O_EXCL makes the call fail when the name is already there, so two byte names that ended
        // up as one file name would be noticed.
        const int fd = ::open(FileNameBytes(Name(relative)).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << relative.toStdString();
        ::close(fd);
    }

    void MakeFolder(const QByteArray& relative) const
    {
        ASSERT_EQ(::mkdir(FileNameBytes(Name(relative)).constData(), 0755), 0) << relative.toStdString();
    }

    void MakeLink(const QByteArray& target, const QByteArray& relative) const
    {
        // The target goes into the link as given: a relative one is resolved from the link's own
        // folder, and it need not exist.
        ASSERT_EQ(::symlink(target.constData(), FileNameBytes(Name(relative)).constData()), 0);
    }

    // Runs before the fixture's members are destroyed, thus ahead of QTemporaryDir's own removal.
    void TearDown() override { RemoveTree(Folder.path()); }

    QTemporaryDir Folder;
};

// Each file as "sub-folder|name bytes", for comparing.
QStringList Shown(const std::vector<TFolderFile>& files, const QString& top)
{
    QStringList shown;
    // Cuts the top folder and its slash off the front: with "/t/x" as top, "/t/x/b.wav" loses 4 +
    // 1 characters and leaves "b.wav".
    for (const TFolderFile& file : files)
        shown += file.SubFolder + u'|' + QString::fromLatin1(FileNameBytes(file.File.mid(top.size() + 1)).toHex(' '));
    return shown;
}

QString Hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

}  // namespace

TEST_F(SourceFilesTest, TreeListsNamesThatAreNotUtf8)
{
    // E9 opens a three-byte sequence in UTF-8, and the bytes that should follow are not there, so
    // this name is not valid UTF-8.
    MakeFolder("Caf\xE9");
    MakeFile("Caf\xE9/\xE9t\xE9.flac");
    MakeFile("b.wav");
    MakeFile("a\xFF.wav");
    MakeFile(".hidden.wav");
    MakeFolder(".cache");
    MakeFile(".cache/x.wav");
    MakeLink("Caf\xE9", "link to folder");
    MakeLink("b.wav", "link to file.wav");
    MakeLink("nowhere", "dangling.wav");
    // A pipe has a media file's name but is no regular file; opening it to read would block until
    // a writer came.
    ASSERT_EQ(::mkfifo(FileNameBytes(Name("pipe.wav")).constData(), 0600), 0);

    const TFolderListing tree = ListFolderTree(Folder.path());
    EXPECT_TRUE(tree.Unreadable.empty());
    EXPECT_FALSE(tree.Stopped);
    // The top folder's files come before the sub-folder's. A link to a file is listed under its
    // own name, while hidden entries, the linked folder, the dangling link and the pipe are left
    // out.
    EXPECT_EQ(Shown(tree.Files, Folder.path()),
              (QStringList{u'|' + Hex("a\xFF.wav"), u'|' + Hex("b.wav"), u'|' + Hex("link to file.wav"),
                           FileNameFromBytes("Caf\xE9") + u'|' + Hex("Caf\xE9/\xE9t\xE9.flac")}));

    const TFolderListing top = ListFolderFiles(Folder.path());
    EXPECT_EQ(Shown(top.Files, Folder.path()),
              (QStringList{u'|' + Hex("a\xFF.wav"), u'|' + Hex("b.wav"), u'|' + Hex("link to file.wav")}));
}

TEST_F(SourceFilesTest, FolderThatCannotBeReadIsNamedWithWhy)
{
    const QString missing = Name("missing");
    for (const TFolderListing& listing : {ListFolderFiles(missing), ListFolderTree(missing)}) {
        ASSERT_EQ(listing.Unreadable.size(), 1u);
        EXPECT_EQ(listing.Unreadable[0].Folder, missing);
        EXPECT_EQ(listing.Unreadable[0].Reason, QStringLiteral("The folder cannot be read: No such file or directory."));
        EXPECT_TRUE(listing.Files.empty());
    }
}

TEST_F(SourceFilesTest, StopAskedForReadsNothing)
{
    MakeFolder("sub");
    MakeFile("sub/a.wav");
    MakeFile("b.wav");
    const std::atomic<bool> stop{true};
    for (const TFolderListing& listing : {ListFolderFiles(Folder.path(), stop), ListFolderTree(Folder.path(), stop)}) {
        // Stopped is what tells this empty result from that of a folder with no files.
        EXPECT_TRUE(listing.Stopped);
        EXPECT_TRUE(listing.Files.empty());
    }
}

namespace {

// The walk as a list of "sub-folder|name below the walked folder", and what it left out.
QStringList Walked(const std::vector<TFolderFile>& files, const QString& top)
{
    QStringList shown;
    for (const TFolderFile& file : files)
        shown += file.SubFolder + u'|' + file.File.mid(IncludeTrailingPathDelimiter(top).size());
    return shown;
}

}  // namespace

// The output folder and what lies below it are never listed, wherever the
// walk and the output folder are named from; a folder of the same name
// elsewhere in the tree, one of another letter case, and an output folder
// that is not made yet leave everything in.
TEST_F(SourceFilesTest, WalksLeaveOutTheOutputFolder)
{
    for (const char* folder : {"Music", "Music/Artist", "Music/mp3", "Music/mp3/Artist", "Music/Other",
                               "Music/Other/mp3", "out"})
        MakeFolder(folder);
    for (const char* file : {"Music/top.wav", "Music/Artist/a.flac", "Music/mp3/top.mp3", "Music/mp3/Artist/a.mp3",
                             "Music/Other/mp3/x.mp3"})
        MakeFile(file);
    MakeLink("Music", "M");
    MakeLink("Music/mp3", "link to mp3");

    const QStringList all = {"|top.wav", "Artist|Artist/a.flac", "mp3|mp3/top.mp3", "mp3/Artist|mp3/Artist/a.mp3",
                             "Other/mp3|Other/mp3/x.mp3"};
    const QStringList withoutMp3 = {"|top.wav", "Artist|Artist/a.flac", "Other/mp3|Other/mp3/x.mp3"};
    struct TCase {
        const char* Name;
        const char* Walked;       // below the test's folder
        const char* Output;       // below the test's folder; "" for next to the sources
        QStringList Files;        // of the tree walk
        const char* LeftOut;      // below the test's folder; "" for nothing
    };
    const TCase cases[] = {
        {"output folder inside", "Music", "Music/mp3", withoutMp3, "Music/mp3"},
        {"trailing delimiters", "Music/", "Music/mp3/", withoutMp3, "Music/mp3"},
        {"output named with ..", "Music", "Music/Artist/../mp3", withoutMp3, "Music/mp3"},
        {"output through a link", "Music", "link to mp3", withoutMp3, "Music/mp3"},
        {"walk through a link", "M", "Music/mp3", withoutMp3, "M/mp3"},
        {"output equal to the walked folder", "Music", "Music", {}, "Music"},
        {"walked folder inside the output", "Music/Artist", "Music", {}, "Music/Artist"},
        {"output outside", "Music", "out", all, ""},
        {"output not made yet", "Music", "Music/new/mp3", all, ""},
        {"output of another letter case", "Music", "Music/MP3", all, ""},
        {"same folder as the sources", "Music", "", all, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString walked = Name(c.Walked);
        const QString output = *c.Output ? Name(c.Output) : QString();
        const QString top = Name(QByteArray(c.Walked).chopped(QByteArray(c.Walked).endsWith('/') ? 1 : 0));
        const TFolderListing tree = ListFolderTree(walked, KNeverStop, output);
        EXPECT_EQ(Walked(tree.Files, top), c.Files);
        const std::vector<QString> leftOut = *c.LeftOut ? std::vector<QString>{Name(c.LeftOut)} : std::vector<QString>{};
        EXPECT_EQ(tree.LeftOut, leftOut);

        // The folder's own files: all of them unless the folder itself is left out.
        const bool folderLeftOut = leftOut == std::vector<QString>{walked};
        const TFolderListing own = ListFolderFiles(walked, KNeverStop, output);
        EXPECT_EQ(Walked(own.Files, top), folderLeftOut ? QStringList() : QStringList{"|top.wav"});
        EXPECT_EQ(own.LeftOut, folderLeftOut ? leftOut : std::vector<QString>{});
    }
}

TEST_F(SourceFilesTest, CanonicalFolderNames)
{
    MakeFolder("real");
    MakeFolder("real/sub");
    MakeLink("real", "link");
    MakeLink("nowhere", "dangling");
    const QString real = CanonicalFolderName(Name("real"));
    ASSERT_FALSE(real.isEmpty());
    struct TCase {
        const char* Named;     // below the test's folder
        const char* Expected;  // below the canonical "real"
    };
    const TCase cases[] = {
        {"real", ""},                    {"real/", ""},
        {"real//sub/.", "/sub"},         {"link/sub", "/sub"},
        {"link/sub/../sub", "/sub"},     {"link/not made/yet", "/not made/yet"},
        {"real/sub/../../real", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CanonicalFolderName(Name(c.Named)), real + QString::fromUtf8(c.Expected)) << c.Named;
    // A dangling link is not resolved: it names nothing that could be written into.
    EXPECT_EQ(CanonicalFolderName(Name("dangling/x")), IncludeTrailingPathDelimiter(ExtractFilePath(real)) + "dangling/x");
    EXPECT_EQ(CanonicalFolderName(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(CanonicalFolderName(QString()), QString());
}

TEST_F(SourceFilesTest, SameOrBelowFolder)
{
    struct TCase {
        const char* Name;
        const char* Folder;
        bool Expected;
    };
    const TCase cases[] = {
        {"/music/mp3", "/music/mp3", true},    {"/music/mp3/a/b", "/music/mp3", true},
        {"/music/mp3 old", "/music/mp3", false}, {"/music/mp", "/music/mp3", false},
        {"/music", "/music/mp3", false},       {"/anything", "/", true},
        {"/music/MP3", "/music/mp3", false},   {"", "/music", false},
        {"/music", "", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsSameOrBelowFolder(QString::fromUtf8(c.Name), QString::fromUtf8(c.Folder)), c.Expected)
            << c.Name << " in " << c.Folder;
}

TEST(NaturalOrderTest, NamesSortAsFileManagersSortThem)
{
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"f2", "f10"},                  // numbers by their value
        {"f9.wav", "f10.wav"},
        {"track 2 b.flac", "track 10 a.flac"},
        {"f1", "F2"},                   // case folded
        {"b.wav", "C.wav"},
        {"disc1 track9", "disc1 track10"},
        {"disc1 track10", "disc2 track1"},
        {"f", "f1"},                    // the shorter name first
        {"f1", "f1a"},
        {"f007", "f8"},                 // leading zeros do not count
        {"f99999999999999999999", "f100000000000000000000"},  // beyond any integer type
        {"1 b", "a"},                   // digits before letters, as in character order
        {"A", "a"},                     // equal when folded: character order decides
        {"f01", "f1"},
    };
    for (const auto& c : cases) {
        const QString before = QString::fromUtf8(c.before);
        const QString after = QString::fromUtf8(c.after);
        EXPECT_TRUE(IsNaturallyBefore(before, after)) << c.before << " < " << c.after;
        EXPECT_FALSE(IsNaturallyBefore(after, before)) << c.after << " < " << c.before;
    }
    EXPECT_FALSE(IsNaturallyBefore(QStringLiteral("f2"), QStringLiteral("f2")));
}

TEST_F(SourceFilesTest, FoldersAndTheirFilesAreListedInNaturalOrder)
{
    for (const char* name : {"f10.wav", "f2.wav", "F1.wav", "f11.wav", "g.wav"})
        MakeFile(name);
    for (const QByteArray& name : QList<QByteArray>{"CD10", "cd2", "cd1"}) {
        MakeFolder(name);
        MakeFile(name + "/t10.wav");
        MakeFile(name + "/t9.wav");
    }
    const TFolderListing tree = ListFolderTree(Folder.path());
    EXPECT_EQ(Shown(tree.Files, Folder.path()),
              (QStringList{u'|' + Hex("F1.wav"), u'|' + Hex("f2.wav"), u'|' + Hex("f10.wav"), u'|' + Hex("f11.wav"),
                           u'|' + Hex("g.wav"), QStringLiteral("cd1|") + Hex("cd1/t9.wav"),
                           QStringLiteral("cd1|") + Hex("cd1/t10.wav"), QStringLiteral("cd2|") + Hex("cd2/t9.wav"),
                           QStringLiteral("cd2|") + Hex("cd2/t10.wav"), QStringLiteral("CD10|") + Hex("CD10/t9.wav"),
                           QStringLiteral("CD10|") + Hex("CD10/t10.wav")}));
    const TFolderListing top = ListFolderFiles(Folder.path());
    EXPECT_EQ(Shown(top.Files, Folder.path()),
              (QStringList{u'|' + Hex("F1.wav"), u'|' + Hex("f2.wav"), u'|' + Hex("f10.wav"), u'|' + Hex("f11.wav"),
                           u'|' + Hex("g.wav")}));
}
