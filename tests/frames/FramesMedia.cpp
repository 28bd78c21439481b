/*
 * Feeds MP3 files to the frames tests from two sources. Recipes lists ffmpeg command lines that
 * the media set KFramesMedia runs, for the WAV tones, the ffmpeg MP3 files and the cover picture.
 * Lame files are encoded on demand: Mp3Path looks a name up in LameRecipes first, fetches that
 * recipe's tone from the media set and runs lame into the test's folder, and any other name goes
 * to the media set itself. Failures travel as empty paths or bytes, so callers check for
 * emptiness. CompletedWithTagLib and PieceFileOf instead build their files from bytes or frames
 * the test hands in.
 */
#include "FramesMedia.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <apetag.h>
#include <attachedpictureframe.h>
#include <id3v2tag.h>
#include <mpegfile.h>

#include <cstring>
#include <memory>

namespace {

// A second of 440 Hz, at a rate and a number of channels.
QStringList Tone(int rate, int channels)
{
    // The metadata mapping of -1 keeps ffmpeg from copying input tags into the output.
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=%1:duration=1").arg(rate), QStringLiteral("-ac"),
            QString::number(channels), QStringLiteral("-map_metadata"), QStringLiteral("-1")};
}

// LameRecipes spells these names out by hand, so a change of the pattern must be made there too.
QString ToneName(int rate, int channels)
{
    return QStringLiteral("tone-%1-%2.wav").arg(rate).arg(channels);
}

// Rate and channels. A tone named in LameRecipes needs its pair here: "tone-8000-1.wav" comes from
// {8000, 1}.
const int KToneRates[][2] = {{44100, 2}, {44100, 1}, {48000, 2}, {32000, 1}, {22050, 2},
                             {22050, 1}, {16000, 2}, {8000, 1}};

// ffmpeg's files: as the engine runs it for a video (-ab or -aq), and a
// file with ffmpeg's own ID3v1 tag and a large attached picture.
const struct {
    const char* Name;
    const char* Options;
} KFfmpegFiles[] = {
    {"ffmpeg-cbr192.mp3", "-ac 2 -ab 192k"},
    {"ffmpeg-vbr4.mp3", "-ac 2 -aq 4"},
    {"ffmpeg-mono-22050.mp3", "-ac 1 -ar 22050 -ab 64k"},
    {"ffmpeg-48000-vbr2.mp3", "-ac 2 -ar 48000 -aq 2"},
    {"ffmpeg-32000-mono.mp3", "-ac 1 -ar 32000 -ab 96k"},
    {"ffmpeg-8000-8k.mp3", "-ac 1 -ar 8000 -ab 8k"},
};

// A picture of noise that PNG cannot make small: some 700 KB.
const char* const KNoisePicture = "color=c=red:s=640x480:d=0.1,noise=alls=100:allf=t";

std::vector<TMediaRecipe> Recipes()
{
    std::vector<TMediaRecipe> recipes;
    for (const auto& tone : KToneRates)
        recipes.emplace_back(ToneName(tone[0], tone[1]), Tone(tone[0], tone[1]));
    // The file's options follow those of Tone, and ffmpeg takes the last of a repeated option:
    // "-ac 1" wins over the "-ac 2" before it.
    for (const auto& file : KFfmpegFiles)
        recipes.emplace_back(QString::fromLatin1(file.Name), Tone(44100, 2) + Words(file.Options));
    recipes.emplace_back(QStringLiteral("cover.png"),
                         Words("-f lavfi -i") + QStringList{QString::fromLatin1(KNoisePicture)} + Words("-frames:v 1"));
    // Input 0 is the tone and input 1 the noise; the disposition turns the single video frame into
    // an attached picture.
    recipes.emplace_back(QStringLiteral("ffmpeg-cover.mp3"),
                         Words("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -f lavfi -i") +
                             QStringList{QString::fromLatin1(KNoisePicture)} +
                             Words("-map 0:a -map 1:v -frames:v 1 -c:v png -disposition:v attached_pic -ac 2 "
                                   "-id3v2_version 3 -write_id3v1 1 -metadata title=Song -ab 128k"));
    return recipes;
}

TagLib::ByteVector Bytes(const QByteArray& bytes)
{
    // The size is passed because PNG data holds zero bytes, at which a C string would end.
    return TagLib::ByteVector(bytes.constData(), static_cast<unsigned>(bytes.size()));
}

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const TLameRecipe* FindLameRecipe(const QString& name)
{
    for (const TLameRecipe& recipe : LameRecipes())
        if (name == QLatin1String(recipe.Name))
            return &recipe;
    // Null tells Mp3Path that the name belongs to the media set.
    return nullptr;
}

QString EncodeWithLame(TSuiteMedia& media, const QString& folder, const TLameRecipe& recipe)
{
    const QString tone = media.File(recipe.Tone);
    const QString output = QDir(folder).filePath(QLatin1String(recipe.Name));
    if (tone.isEmpty())
        return {};
    // Tests that ask for the same name in one folder share a single run of lame.
    if (QFile::exists(output))
        return output;
    const QStringList arguments = QStringList{QStringLiteral("--silent")} + Words(recipe.Options) + QStringList{tone, output};
    return RunProgram(QStringLiteral("lame"), arguments) ? output : QString();
}

}  // namespace

// Recipes is handed over as a function, not called here. The extern declaration in the header
// gives this const object the external linkage that other files need to use it as a template
// argument.
const TMediaSet KFramesMedia(QStringLiteral("Mp3Frames"), Recipes);

QStringList Words(const char* text)
{
    // There is no quoting: an argument with a blank inside must be added as its own list element,
    // as the callers do with paths.
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

const std::vector<TLameRecipe>& LameRecipes()
{
    // Built at the first call and kept to the program's end, so the pointers FindLameRecipe
    // returns stay valid.
    static const std::vector<TLameRecipe> recipes = {
        {"lame-cbr320.mp3", "-b 320 --cbr", "tone-44100-2.wav"},
        {"lame-v2.mp3", "-V 2", "tone-44100-2.wav"},
        {"lame-mono-128.mp3", "-b 128", "tone-44100-1.wav"},
        {"lame-48000-v2.mp3", "-V 2", "tone-48000-2.wav"},
        {"lame-32000-mono-160.mp3", "-b 160", "tone-32000-1.wav"},
        {"lame-22050-v4.mp3", "-V 4", "tone-22050-2.wav"},
        {"lame-22050-mono-64.mp3", "-b 64", "tone-22050-1.wav"},
        {"lame-16000-64.mp3", "-b 64", "tone-16000-2.wav"},
        {"lame-8000-mono-v2.mp3", "-V 2", "tone-8000-1.wav"},
        {"lame-crc-128.mp3", "-p -b 128", "tone-44100-2.wav"},
        {"lame-tagged-192.mp3", "-b 192 -q 0 --tt Song --ta Artist --tc Comment --tn 3/12 --tv TCOM=Composer",
         "tone-44100-2.wav"},
        // Frames too small for a header frame: lame writes none.
        {"lame-no-info-32.mp3", "-b 32", "tone-22050-1.wav"},
    };
    return recipes;
}

QStringList FfmpegMp3Names()
{
    QStringList names;
    for (const auto& file : KFfmpegFiles)
        names += QString::fromLatin1(file.Name);
    // Added by hand because its recipe has two inputs and so is not in KFfmpegFiles.
    names += QStringLiteral("ffmpeg-cover.mp3");
    return names;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Mp3Path(TSuiteMedia& media, const QString& folder, const QString& name)
{
    if (const TLameRecipe* recipe = FindLameRecipe(name))
        return EncodeWithLame(media, folder, *recipe);
    return media.File(name);
}

QByteArray Mp3Bytes(TSuiteMedia& media, const QString& folder, const QString& name)
{
    const QString path = Mp3Path(media, folder, name);
    return path.isEmpty() ? QByteArray() : ReadFileBytes(path);
}

QByteArray CompletedWithTagLib(const QString& folder, const QByteArray& mp3, const QByteArray& cover, bool withApe)
{
    const QString path = QDir(folder).filePath(QStringLiteral("completed.mp3"));
    QFile::remove(path);
    if (!WriteBytes(path, mp3))
        return {};
    {
        // The inner block closes the file before its bytes are read back; false skips reading the
        // audio properties.
        TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
        if (!file.isValid())
            return {};
        TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
        tag.setTitle("Song");
        auto picture = std::make_unique<TagLib::ID3v2::AttachedPictureFrame>();
        picture->setMimeType("image/png");
        picture->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        picture->setPicture(Bytes(cover));
        // The tag takes ownership of the frame, hence release.
        tag.addFrame(picture.release());
        if (withApe)
            file.APETag(true)->setTitle("Song");
        // Duplicate fills the ID3v1 tag from the ID3v2 one; nothing here sets its title directly.
        if (!file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v3,
                       TagLib::File::Duplicate))
            return {};
    }
    return ReadFileBytes(path);
}

std::int64_t FfprobeFrameCount(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"),
                  Words("-v error -select_streams a -count_packets -show_entries stream=nb_read_packets -of json") +
                      QStringList{path});
    // A program that fails to start, runs over 60 seconds or reports an error gives -1, which no
    // real count equals.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    const QJsonArray streams =
        QJsonDocument::fromJson(process.readAllStandardOutput()).object().value(QStringLiteral("streams")).toArray();
    // ffprobe writes this number as a JSON string, so it is read as text and then converted.
    return streams.isEmpty() ? -1
                             : streams.first().toObject().value(QStringLiteral("nb_read_packets")).toString().toLongLong();
}

std::string PieceFileOf(const std::vector<TMp3CutFrame>& frames, int padding)
{
    // 144 * 128000 / 44100 is 417.96, cut to 417 bytes for a frame without the padding byte.
    std::string frame(417, '\0');
    const char header[] = {'\xFF', '\xFB', '\x90', '\x44'};
    std::memcpy(frame.data(), header, 4);
    // Offset 36 is the 4 header bytes plus 32 of side information. The length is given because the
    // text holds zero bytes.
    std::memcpy(frame.data() + 36, "Info\0\0\0\x0F", 8);
    // Past the id and flags (8), frame count (4), byte count (4), table of contents (100) and
    // quality (4): 156.
    const std::size_t lame = 36 + 8 + 4 + 4 + 100 + 4;
    std::memcpy(frame.data() + lame, "LAME3.100", 9);
    frame[lame + 9] = '\x01';
    // Two 12-bit numbers in three bytes, high byte first: a padding of 1000 gives 0x2403E8.
    // `padding` must lie in 0 to 4095, or it spills into the delay.
    const std::uint32_t delayPadding = 576U << 12 | static_cast<std::uint32_t>(padding);
    frame[lame + 21] = static_cast<char>(delayPadding >> 16);
    frame[lame + 22] = static_cast<char>(delayPadding >> 8);
    frame[lame + 23] = static_cast<char>(delayPadding);
    const std::optional<TMp3Bytes> laid = LayMp3MainData(frames);
    // Frames that cannot be laid give an empty string, not a lone header frame.
    return laid ? frame + std::string(laid->begin(), laid->end()) : std::string();
}
