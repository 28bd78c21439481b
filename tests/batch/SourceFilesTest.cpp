// The files of a folder and of a folder tree: names that are not UTF-8
// listed as the bytes they are, what is passed over, what cannot be read,
// and a stop asked for before the reading.

#include "support/QtPrinters.h"
#include "batch/SourceFiles.h"
#include "common/FileNameBytes.h"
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
