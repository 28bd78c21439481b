// The cover picture, the album artist and the disc of each kind of source
// reach the MP3 file: written into the source with TagLib (or ffmpeg for
// Matroska), read back from the MP3 with TagLib.

#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "engine/SourceDescription.h"
#include "common/FileNameBytes.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <apefile.h>
#include <apetag.h>
#include <asffile.h>
#include <asfpicture.h>
#include <attachedpictureframe.h>
#include <flacfile.h>
#include <flacpicture.h>
#include <id3v1tag.h>
#include <id3v2tag.h>
#include <mp4coverart.h>
#include <mp4file.h>
#include <mpegfile.h>
#include <opusfile.h>
#include <tpropertymap.h>
#include <aifffile.h>
#include <vorbisfile.h>
#include <wavfile.h>
#include <wavpackfile.h>
#include <xiphcomment.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Splits at blanks and drops empty parts, so a value with a blank in it cannot be written this
// way; the recipe for clip.mkv adds its comment as a separate list for that reason.
QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// One second of 440 Hz in stereo. -map_metadata -1 and the bitexact flags keep ffmpeg from adding
// tags such as the encoder's name, so the tags found later come from the tests.
QStringList Tone()
{
    return Words("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -ac 2 -map_metadata -1 "
                 "-fflags +bitexact -flags:a +bitexact");
}

// Tags that ffmpeg writes in each container's own way.
QStringList KContainerTags()
{
    return Words("-metadata title=Song -metadata artist=Singer -metadata album_artist=Band -metadata disc=2/3 "
                 "-metadata date=2001");
}

// The files shared by the tests, as pairs of a file name and the ffmpeg arguments that make it.
// The two pictures differ in format, colour and size, so comparing bytes tells which one was
// taken. The tone files start without tags and get them in the tests; the tagged files and
// clip.mkv get theirs here.
const TMediaSet KMedia(QStringLiteral("CoverArtTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("cover.png"), Words("-f lavfi -i color=red:size=40x30 -frames:v 1")},
        {QStringLiteral("back.jpg"), Words("-f lavfi -i color=blue:size=20x10 -frames:v 1")},
        {QStringLiteral("tone.mp3"), Tone() + Words("-c:a libmp3lame")},
        {QStringLiteral("tone.flac"), Tone()},
        {QStringLiteral("tone.ogg"), Tone() + Words("-c:a libvorbis")},
        {QStringLiteral("tone.opus"), Tone() + Words("-c:a libopus")},
        {QStringLiteral("tone.m4a"), Tone() + Words("-c:a aac")},
        {QStringLiteral("tone.wma"), Tone() + Words("-c:a wmav2")},
        {QStringLiteral("tone.aiff"), Tone()},
        {QStringLiteral("tone.wav"), Tone()},
        {QStringLiteral("tone.wv"), Tone() + Words("-c:a wavpack")},
        {QStringLiteral("tone.mka"), Tone() + Words("-c:a libvorbis")},
        {QStringLiteral("tagged.tta"), Tone() + Words("-c:a tta") + KContainerTags()},
        {QStringLiteral("tagged.spx"), Tone() + Words("-c:a libspeex -ar 16000") + KContainerTags()},
        {QStringLiteral("tagged.caf"), Tone() + KContainerTags()},
        {QStringLiteral("tagged.mka"), Tone() + Words("-c:a flac") + KContainerTags()},
        {QStringLiteral("clip.mkv"),
         Words("-f lavfi -i testsrc=size=64x48:rate=10:duration=1") + Tone() +
             Words("-c:v mpeg4 -c:a aac -metadata title=Clip -metadata album_artist=Band -metadata disc=2/3") +
             QStringList{QStringLiteral("-metadata"), QStringLiteral("comment=A comment")}},
    };
});

// The length is passed along because image data contains zero bytes, at which a plain C string
// would end.
TagLib::ByteVector Bytes(const QByteArray& bytes)
{
    return TagLib::ByteVector(bytes.constData(), static_cast<unsigned>(bytes.size()));
}

// The static buffer keeps the encoded name alive for the pointer that is returned. The next call
// on the same thread replaces it, so the result must be used at once, as the file constructors
// below do.
TagLib::FileName Name(const QString& path)
{
    static thread_local QByteArray name;
    name = FileNameBytes(path);
    return name.constData();
}

// What every source is given besides its pictures.
void AddTexts(TagLib::Tag& tag)
{
    tag.setTitle("Song");
    tag.setArtist("Singer");
}

// Adds to a copy of the properties the tag already has, because setProperties replaces the whole
// set: a map with just these two would drop the title and the artist. AddTexts therefore has to
// run first.
TagLib::PropertyMap WiderProperties(TagLib::PropertyMap properties)
{
    properties.replace("ALBUMARTIST", TagLib::StringList("The Band"));
    properties.replace("DISCNUMBER", TagLib::StringList("2/3"));
    return properties;
}

// The frame belongs to the caller until release() passes it to a tag, which deletes it from then
// on.
std::unique_ptr<TagLib::ID3v2::AttachedPictureFrame> Apic(const QByteArray& image,
                                                         TagLib::ID3v2::AttachedPictureFrame::Type type)
{
    auto frame = std::make_unique<TagLib::ID3v2::AttachedPictureFrame>();
    frame->setMimeType("image/png");
    frame->setType(type);
    frame->setPicture(Bytes(image));
    return frame;
}

// A back cover first, then the front cover that must win.
void AddId3Pictures(TagLib::ID3v2::Tag& tag, const QByteArray& front, const QByteArray& back)
{
    tag.addFrame(Apic(back, TagLib::ID3v2::AttachedPictureFrame::BackCover).release());
    tag.addFrame(Apic(front, TagLib::ID3v2::AttachedPictureFrame::FrontCover).release());
}

std::unique_ptr<TagLib::FLAC::Picture> FlacPicture(const QByteArray& image, TagLib::FLAC::Picture::Type type)
{
    auto picture = std::make_unique<TagLib::FLAC::Picture>();
    picture->setType(type);
    picture->setMimeType("image/png");
    picture->setData(Bytes(image));
    return picture;
}

// Vorbis and Opus files both give a Xiph comment from tag(), so one template serves them. The
// pictures go into the comment itself, back cover first, and it owns them after release().
template <typename TFile>
bool WriteXiph(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TFile file(Name(path));
    TagLib::Ogg::XiphComment* comment = file.tag();
    AddTexts(*comment);
    comment->setProperties(WiderProperties(comment->properties()));
    comment->addPicture(FlacPicture(back, TagLib::FLAC::Picture::BackCover).release());
    comment->addPicture(FlacPicture(front, TagLib::FLAC::Picture::FrontCover).release());
    return file.save();
}

bool WriteMp3(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TagLib::MPEG::File file(Name(path));
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    AddTexts(*tag);
    tag->setProperties(WiderProperties(tag->properties()));
    AddId3Pictures(*tag, front, back);
    // Writes ID3v2 alone, so the texts found later cannot come from an ID3v1 tag.
    return file.save(TagLib::MPEG::File::ID3v2);
}

bool WriteFlac(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TagLib::FLAC::File file(Name(path));
    TagLib::Ogg::XiphComment* comment = file.xiphComment(true);
    AddTexts(*comment);
    comment->setProperties(WiderProperties(comment->properties()));
    // Added to the file, not to the comment: in FLAC a picture is a metadata block of its own.
    file.addPicture(FlacPicture(back, TagLib::FLAC::Picture::BackCover).release());
    file.addPicture(FlacPicture(front, TagLib::FLAC::Picture::FrontCover).release());
    return file.save();
}

// The back cover is ignored: a covr item has no picture type, so nothing would tell the two apart.
bool WriteMp4(const QString& path, const QByteArray& front, const QByteArray&)
{
    TagLib::MP4::File file(Name(path));
    TagLib::MP4::Tag* tag = file.tag();
    AddTexts(*tag);
    tag->setItem("aART", TagLib::StringList("The Band"));
    // Disc 2 of 3 as a pair of integers, which must reach the MP3 file as the text 2/3.
    tag->setItem("disk", TagLib::MP4::Item(2, 3));
    tag->setItem("covr", TagLib::MP4::CoverArtList().append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::PNG, Bytes(front))));
    return file.save();
}

bool WriteAsf(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TagLib::ASF::File file(Name(path));
    TagLib::ASF::Tag* tag = file.tag();
    AddTexts(*tag);
    tag->setAttribute("WM/AlbumArtist", TagLib::ASF::Attribute(TagLib::String("The Band")));
    tag->setAttribute("WM/PartOfSet", TagLib::ASF::Attribute(TagLib::String("2/3")));
    TagLib::ASF::AttributeList pictures;
    // Both pictures share one attribute name, so they are gathered into a list and set in a single
    // call. Setting them one at a time would leave just the last.
    for (const auto& [image, type] : {std::pair{back, TagLib::ASF::Picture::BackCover},
                                      std::pair{front, TagLib::ASF::Picture::FrontCover}}) {
        TagLib::ASF::Picture picture;
        picture.setMimeType("image/png");
        picture.setType(type);
        picture.setPicture(Bytes(image));
        pictures.append(TagLib::ASF::Attribute(picture));
    }
    tag->setAttribute("WM/Picture", pictures);
    return file.save();
}

bool WriteAiff(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TagLib::RIFF::AIFF::File file(Name(path));
    TagLib::ID3v2::Tag* tag = file.tag();
    AddTexts(*tag);
    tag->setProperties(WiderProperties(tag->properties()));
    AddId3Pictures(*tag, front, back);
    return file.save();
}

bool WriteWav(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TagLib::RIFF::WAV::File file(Name(path));
    // Pictures and nothing else: the texts are left out, which is why Containers marks this type
    // with false and its title, album artist and disc are not compared.
    AddId3Pictures(*file.ID3v2Tag(), front, back);
    return file.save(TagLib::RIFF::WAV::File::ID3v2);
}

bool WriteWavPack(const QString& path, const QByteArray& front, const QByteArray& back)
{
    TagLib::WavPack::File file(Name(path));
    TagLib::APE::Tag* tag = file.APETag(true);
    AddTexts(*tag);
    tag->addValue("Album Artist", "The Band");
    tag->addValue("Disc", "2/3");
    // An APE cover item: a file name, a zero byte, the image.
    for (const auto& [key, image] : {std::pair{"Cover Art (Back)", back}, std::pair{"Cover Art (Front)", front}}) {
        TagLib::APE::Item item;
        item.setKey(key);
        item.setType(TagLib::APE::Item::Binary);
        // The length 10 takes in the nine characters of cover.png and the terminating zero byte,
        // which separates the name from the image.
        item.setBinaryData(TagLib::ByteVector("cover.png", 10) + Bytes(image));
        tag->setItem(key, item);
    }
    return file.save();
}

struct TContainer {
    const char* Name;
    std::function<bool(const QString&, const QByteArray&, const QByteArray&)> Write;
    bool WiderTags;  // whether the source's type carries album artist and disc
};

std::vector<TContainer> Containers()
{
    return {
        {"tone.mp3", WriteMp3, true},
        {"tone.flac", WriteFlac, true},
        {"tone.ogg", WriteXiph<TagLib::Ogg::Vorbis::File>, true},
        {"tone.opus", WriteXiph<TagLib::Ogg::Opus::File>, true},
        {"tone.m4a", WriteMp4, true},
        {"tone.wma", WriteAsf, true},
        {"tone.aiff", WriteAiff, true},
        {"tone.wav", WriteWav, false},
        {"tone.wv", WriteWavPack, true},
    };
}

// What ReadMp3Extras finds in the ID3v2 tag. The defaults stand for absent parts; -1 and 0 cannot
// be mistaken for the picture type and version that the tests expect.
struct TMp3Extras {
    QByteArray Picture;
    int PictureType = -1;
    QString Mime;
    QString AlbumArtist;
    QString Disc;
    QString Title;
    QString Comment;  // of the COMM frame
    int Version = 0;
};

TMp3Extras ReadMp3Extras(const QString& path)
{
    TagLib::MPEG::File file(Name(path));
    TMp3Extras extras;
    // ID3v2Tag() can return a tag object for a file that has none on disk, so hasID3v2Tag() is
    // asked first. Such a file gives the defaults, with version 0.
    TagLib::ID3v2::Tag* tag = file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr;
    if (!tag)
        return extras;
    extras.Version = static_cast<int>(tag->header()->majorVersion());
    // The first picture is the one that counts here, so a back cover written ahead of the front
    // cover would fail the comparison.
    const TagLib::ID3v2::FrameList pictures = tag->frameListMap()["APIC"];
    if (!pictures.isEmpty()) {
        const auto* picture = dynamic_cast<const TagLib::ID3v2::AttachedPictureFrame*>(pictures.front());
        const TagLib::ByteVector data = picture->picture();
        extras.Picture = QByteArray(data.data(), static_cast<qsizetype>(data.size()));
        extras.PictureType = static_cast<int>(picture->type());
        extras.Mime = QString::fromStdString(picture->mimeType().to8Bit(true));
    }
    // Takes the first frame with this id, or gives an empty string. A comment kept in a user text
    // frame (TXXX) is thus not found, which the video test relies on.
    const auto text = [&](const char* id) {
        const TagLib::ID3v2::FrameList frames = tag->frameListMap()[id];
        return frames.isEmpty() ? QString() : QString::fromStdString(frames.front()->toString().to8Bit(true));
    };
    extras.AlbumArtist = text("TPE2");
    extras.Disc = text("TPOS");
    extras.Title = text("TIT2");
    extras.Comment = text("COMM");
    return extras;
}

// The files of KMedia are shared by the tests and must stay as they are. Changes are made to
// copies in Out, a temporary folder that a test gets afresh and that is removed with it.
class CoverArtTest : public TMediaLibrarySuite<KMedia> {
protected:
    // A copy of a suite's file in the test's own folder, to change.
    QString Copy(const char* name, const QString& folder = {}) const
    {
        const QString into = folder.isEmpty() ? Out.path() : folder;
        QDir().mkpath(into);
        const QString copy = into + u'/' + QString::fromLatin1(name);
        // QFile::copy does not replace an existing file: a second copy of the same name in one
        // folder would leave the first, changed one in place. The test of broken pictures gives
        // each case its own folder for this reason.
        QFile::copy(Media->Path(name), copy);
        return copy;
    }
    QString Output(const QString& name) const { return Out.filePath(name); }

    static bool Convert(const QString& source, const QString& destination)
    {
        TConversionEngine engine;
        engine.SetEncodingSettings({memCBR, 128, 0, false});
        return engine.ConvertFile(source, destination, nullptr);
    }

    static QByteArray Front() { return ReadFile(Media->Path("cover.png")); }
    static QByteArray Back() { return ReadFile(Media->Path("back.jpg")); }

    QTemporaryDir Out;
};

}  // namespace

TEST_F(CoverArtTest, EachSourceTypeGivesItsFrontCoverAlbumArtistAndDisc)
{
    // An empty front cover would let the byte comparison below pass for files without a picture.
    ASSERT_FALSE(Front().isEmpty());
    for (const TContainer& container : Containers()) {
        SCOPED_TRACE(container.Name);
        const QString source = Copy(container.Name);
        ASSERT_TRUE(container.Write(source, Front(), Back()));
        // The source's extension stays in the name, as in tone.flac.mp3, since the sources are all
        // called tone and would otherwise share one destination.
        const QString destination = Output(QString::fromLatin1(container.Name) + QStringLiteral(".mp3"));
        ASSERT_TRUE(Convert(source, destination));

        const TMp3Extras extras = ReadMp3Extras(destination);
        EXPECT_EQ(extras.Version, 3);
        EXPECT_EQ(extras.Picture, Front()) << "the front cover, byte for byte";
        // 3 is the front cover in ID3's list of picture types; the back cover would show as 4.
        EXPECT_EQ(extras.PictureType, 3);
        EXPECT_EQ(extras.Mime, QStringLiteral("image/png"));
        if (container.WiderTags) {
            EXPECT_EQ(extras.Title, QStringLiteral("Song"));
            EXPECT_EQ(extras.AlbumArtist, QStringLiteral("The Band"));
            EXPECT_EQ(extras.Disc, QStringLiteral("2/3"));
        }
        QString complaints;
        // At this level ffprobe prints warnings and errors alone, so empty output means that it
        // read the file without complaint.
        ASSERT_TRUE(RunProgram(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("warning"), destination},
                               &complaints));
        EXPECT_TRUE(complaints.trimmed().isEmpty()) << complaints.toStdString();
    }
}

TEST_F(CoverArtTest, OtherContainersGiveTheirTagsThroughFFmpeg)
{
    for (const char* name : {"tagged.tta", "tagged.spx", "tagged.caf", "tagged.mka"}) {
        SCOPED_TRACE(name);
        // Inspected directly, without a conversion, and read in place since nothing is changed.
        // The text 2/3 that ffmpeg stored must come apart into disc number 2 and disc count 3.
        const TSourceDescription source = InspectSource(Media->Path(name));
        ASSERT_TRUE(source.Opened);
        EXPECT_TRUE(source.HasTags);
        const TTags& tags = source.Tags;
        EXPECT_EQ(tags.Title, QStringLiteral("Song"));
        EXPECT_EQ(tags.Artist, QStringLiteral("Singer"));
        EXPECT_EQ(tags.AlbumArtist, QStringLiteral("Band"));
        EXPECT_EQ(tags.Year, 2001);
        EXPECT_EQ(tags.DiscNumber, 2);
        EXPECT_EQ(tags.DiscCount, 3);
    }
}

TEST_F(CoverArtTest, MatroskaGivesItsAttachedCoverAndTags)
{
    const QString source = Output(QStringLiteral("attached.mka"));
    // -metadata:s:t addresses the attachment and gives it a MIME type and a file name, while the
    // audio is copied unchanged. The album artist and disc have upper-case names here, unlike
    // those in KContainerTags.
    ASSERT_TRUE(MakeMedia(source, {QStringLiteral("-i"), Media->Path("tone.mka"), QStringLiteral("-attach"),
                                   Media->Path("cover.png"), QStringLiteral("-metadata:s:t"),
                                   QStringLiteral("mimetype=image/png"), QStringLiteral("-metadata:s:t"),
                                   QStringLiteral("filename=cover.png"), QStringLiteral("-c"), QStringLiteral("copy"),
                                   QStringLiteral("-metadata"), QStringLiteral("title=Song"),
                                   QStringLiteral("-metadata"), QStringLiteral("ALBUM_ARTIST=The Band"),
                                   QStringLiteral("-metadata"), QStringLiteral("DISC=2/3")}));
    const QString destination = Output(QStringLiteral("attached.mp3"));
    ASSERT_TRUE(Convert(source, destination));
    const TMp3Extras extras = ReadMp3Extras(destination);
    EXPECT_EQ(extras.Picture, Front());
    EXPECT_EQ(extras.Title, QStringLiteral("Song"));
    EXPECT_EQ(extras.AlbumArtist, QStringLiteral("The Band"));
    EXPECT_EQ(extras.Disc, QStringLiteral("2/3"));
}

TEST_F(CoverArtTest, VideosThatFFmpegConvertsAreCompletedTheSameWay)
{
    // ffmpeg writes ID3v2.4, no ID3v1 tag, and Matroska's comment as a
    // user text frame; the completed file has ID3v2.3, an ID3v1 tag, the
    // comment every reader takes, and the cover beside the video.
    const QString folder = Out.filePath(QStringLiteral("videos"));
    const QString source = Copy("clip.mkv", folder);
    ASSERT_TRUE(QFile::copy(Media->Path("cover.png"), folder + QStringLiteral("/cover.png")));
    const QString destination = Output(QStringLiteral("clip.mp3"));
    ASSERT_TRUE(Convert(source, destination));

    const TMp3Extras extras = ReadMp3Extras(destination);
    EXPECT_EQ(extras.Version, 3);
    EXPECT_EQ(extras.Title, QStringLiteral("Clip"));
    EXPECT_EQ(extras.AlbumArtist, QStringLiteral("Band"));
    EXPECT_EQ(extras.Disc, QStringLiteral("2/3"));
    EXPECT_EQ(extras.Picture, Front());
    // An ID3v1 tag is the last 128 bytes of a file and starts with TAG.
    EXPECT_EQ(ReadFile(destination).right(128).left(3), QByteArray("TAG"));
    EXPECT_EQ(extras.Comment, QStringLiteral("A comment"));
}

TEST_F(CoverArtTest, ACoverFileBesideTheSourceServesWhenItHasNone)
{
    // Letter case does not matter; cover.* wins over folder.jpg.
    const QString folder = Out.filePath(QStringLiteral("album"));
    const QString source = Copy("tone.flac", folder);
    // The picture that must lose has the bytes of back.jpg, so taking the wrong one fails the
    // comparison with Front().
    ASSERT_TRUE(QFile::copy(Media->Path("back.jpg"), folder + QStringLiteral("/Folder.jpg")));
    ASSERT_TRUE(QFile::copy(Media->Path("cover.png"), folder + QStringLiteral("/COVER.PNG")));
    ASSERT_TRUE(Convert(source, Output(QStringLiteral("beside.mp3"))));
    EXPECT_EQ(ReadMp3Extras(Output(QStringLiteral("beside.mp3"))).Picture, Front());

    // A source with a picture of its own keeps it.
    const QString tagged = Copy("tone.mp3", folder);
    // The back picture is written in the front cover's place as well. COVER.PNG in the same folder
    // holds Front(), so finding Back() in the result proves that the source's own picture was
    // preferred.
    ASSERT_TRUE(WriteMp3(tagged, Back(), Back()));
    ASSERT_TRUE(Convert(tagged, Output(QStringLiteral("own.mp3"))));
    EXPECT_EQ(ReadMp3Extras(Output(QStringLiteral("own.mp3"))).Picture, Back());
}

TEST_F(CoverArtTest, BrokenPicturesAreLeftOutAndTheFileConverts)
{
    const QByteArray notAnImage("this is no picture at all");
    // Six of the eight bytes of a PNG signature, so even the start of the image is incomplete.
    const QByteArray cutPng = Front().left(6);
    // Begins as a valid PNG; the 16 * 1024 * 1024 zero bytes after it push the size over the limit
    // by the length of the cover.
    const QByteArray huge = Front() + QByteArray(16 * 1024 * 1024, '\0');  // an image, but over 16 MB
    // Break spoils the copy, or its folder, and returns whether that worked. Source names the file
    // to copy and is tone.flac unless a case says otherwise.
    struct TCase {
        const char* Name;
        std::function<bool(const QString&)> Break;
        const char* Source = "tone.flac";
    };
    const std::vector<TCase> cases{
        {"words as the picture", [&](const QString& p) { return WriteFlac(p, notAnImage, notAnImage); }},
        {"a cut image", [&](const QString& p) { return WriteFlac(p, cutPng, cutPng); }},
        {"a picture over 16 MB", [&](const QString& p) { return WriteFlac(p, huge, huge); }},
        {"base64 that does not decode", [&](const QString& p) {
             // Written as a raw field, since addPicture would encode its data properly.
             TagLib::Ogg::Vorbis::File file(Name(p));
             file.tag()->addField("METADATA_BLOCK_PICTURE", "@@not base64@@");
             return file.save();
         }, "tone.ogg"},
        {"an empty cover.jpg beside it", [&](const QString& p) {
             // Opening for writing creates the file, and closing it without writing leaves it at
             // zero length.
             QFile cover(QFileInfo(p).dir().filePath(QStringLiteral("cover.jpg")));
             return cover.open(QIODevice::WriteOnly);
         }},
    };
    int number = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The numbered folder also keeps the empty cover.jpg beside its own case and away from the
        // others.
        const QString source = Copy(c.Source, Out.filePath(QString::number(++number)));
        ASSERT_TRUE(c.Break(source));
        const QString destination = Output(QString::number(number) + QStringLiteral(".mp3"));
        ASSERT_TRUE(Convert(source, destination));
        // The picture reads as empty both for a tag without one and for a file without an ID3v2
        // tag.
        EXPECT_TRUE(ReadMp3Extras(destination).Picture.isEmpty());
    }
}
