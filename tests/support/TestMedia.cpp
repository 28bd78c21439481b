/*
 * Makes the media files that test suites need, by running ffmpeg or writing bytes, and reads media
 * back through ffprobe, ffmpeg and a scan of MP3 frame headers. A TMediaSet enters itself in the
 * list behind Sets() when constructed; MakeMediaIfAsked() walks that list and builds a folder per
 * suite, sealed with a description of its recipes. TSuiteMedia takes such a folder if the
 * description still matches, and otherwise makes files on demand in a temporary folder, where
 * FLock guards the record of what is made. The remaining helpers look at processes and compare
 * sound.
 */
#include "support/TestMedia.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

bool Run(const QString& program, const QStringList& arguments, QString* output, QProcess::ProcessChannelMode mode)
{
    QProcess process;
    process.setProcessChannelMode(mode);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return false;
    // A program that reads standard input now sees its end instead of waiting for input that will
    // not come.
    process.closeWriteChannel();
    process.waitForFinished(120000);
    // readAll() reads standard output; what the program wrote to standard error is among it only
    // when `mode` merges the channels.
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

bool RunProgram(const QString& program, const QStringList& arguments, QString* output)
{
    return Run(program, arguments, output, QProcess::MergedChannels);
}

bool RemoveTree(const QString& folder)
{
    // GNU rm reads folders by their bytes and below any depth.
    return RunProgram(QStringLiteral("rm"), {QStringLiteral("-rf"), QStringLiteral("--"), folder});
}

// `inputs` may hold output options as well, such as codecs. The path goes last because ffmpeg
// applies options to the file named after them.
bool MakeMedia(const QString& path, const QStringList& inputs)
{
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                          QStringLiteral("error"), QStringLiteral("-y")};
    arguments += inputs;
    arguments += path;
    return RunProgram(QStringLiteral("ffmpeg"), arguments);
}

QStringList VideoClipOptions(const QString& name, double seconds, bool withAudio)
{
    const QString length = QString::number(seconds);
    QStringList inputs{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("testsrc=size=160x120:rate=10:duration=") + length};
    if (withAudio)
        inputs += {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                   QStringLiteral("sine=frequency=440:sample_rate=44100:duration=") + length};
    // The extension picks the codecs, since a container takes only some: WebM does not accept
    // MPEG-4 video or AAC. "clip.WEBM" is lowered to "webm" and gets VP8 with Vorbis; an unlisted
    // extension gets MPEG-4 with AAC.
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QStringLiteral("webm"))
        inputs += {QStringLiteral("-c:v"), QStringLiteral("libvpx"), QStringLiteral("-deadline"),
                   QStringLiteral("realtime"), QStringLiteral("-c:a"), QStringLiteral("libvorbis")};
    else if (ext == QStringLiteral("avi"))
        inputs += {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")};
    else
        inputs += {QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-c:a"), QStringLiteral("aac")};
    return inputs;
}

bool MakeVideoClip(const QString& path, double seconds, bool withAudio)
{
    return MakeMedia(path, VideoClipOptions(path, seconds, withAudio));
}

TProbeResult ProbeMedia(const QString& path)
{
    TProbeResult result;
    QString json;  // standard output only: ffprobe's warnings must not spoil the JSON
    if (!Run(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-print_format"),
              QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"), path},
             &json, QProcess::SeparateChannels))
        return result;
    // Text that is not JSON gives an empty object here, so Ok stays false and the fields below get
    // zeros and empty strings.
    const QJsonObject root = QJsonDocument::fromJson(json.toUtf8()).object();
    const QJsonObject format = root.value(QStringLiteral("format")).toObject();
    result.Ok = !format.isEmpty();
    result.FormatName = format.value(QStringLiteral("format_name")).toString();
    result.Duration = format.value(QStringLiteral("duration")).toString().toDouble();
    result.BitRate = format.value(QStringLiteral("bit_rate")).toString().toLongLong();
    const QJsonObject tags = format.value(QStringLiteral("tags")).toObject();
    // Containers differ in the case of tag names ("TITLE", "title"), so the keys are lowered and a
    // test can look up one spelling.
    for (auto it = tags.begin(); it != tags.end(); ++it)
        result.Tags.insert(it.key().toLower(), it.value());
    for (const QJsonValue& value : root.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QStringLiteral("codec_type")).toString();
        if (type == QStringLiteral("video")) {
            ++result.VideoStreams;
        } else if (type == QStringLiteral("audio")) {
            // The first audio stream supplies the codec, channels and rates; later ones are just
            // counted.
            if (result.AudioStreams++ == 0) {
                result.AudioCodec = stream.value(QStringLiteral("codec_name")).toString();
                result.Channels = stream.value(QStringLiteral("channels")).toInt();
                result.SampleRate = stream.value(QStringLiteral("sample_rate")).toString().toInt();
                const std::int64_t rate = stream.value(QStringLiteral("bit_rate")).toString().toLongLong();
                // The stream's own rate replaces the container's, which also covers video and
                // overhead. Where the stream states none, the container's figure stays.
                if (rate > 0)
                    result.BitRate = rate;
            }
        }
    }
    return result;
}

namespace {

// Takes the second and third bytes of a frame header. For 0xFB and 0x90 the version bits are 3, so
// the first table applies, and the high half of 0x90 picks entry 9: 128 kbps. The entries 0 and -1
// make Mp3FrameLength() return 0.
int Mp3FrameBitrate(unsigned char b1, unsigned char b2)
{
    static const int mpeg1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, -1};
    static const int mpeg2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, -1};
    // Picked into a pointer first: GCC 12's UBSan build miscompiles
    // (a ? array1 : array2)[i].
    const int* const table = ((b1 >> 3) & 3) == 3 ? mpeg1 : mpeg2;
    return table[b2 >> 4];
}

// The length in bytes of a whole frame, header included, or 0 if the header gives no usable rate.
// At 128 kbps, 44100 Hz and no padding it is 144 * 128 * 1000 / 44100 = 417, the fraction dropped.
int Mp3FrameLength(unsigned char b1, unsigned char b2, int kbps)
{
    static const int rates1[4] = {44100, 48000, 32000, 0};
    const int version = (b1 >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
    // The table holds the MPEG-1 rates; 44100 becomes 22050 for MPEG-2 and 11025 for MPEG-2.5.
    int rate = rates1[(b2 >> 2) & 3];
    if (version == 2)
        rate /= 2;
    if (version == 0)
        rate /= 4;
    if (rate == 0 || kbps <= 0)
        return 0;
    const int padding = (b2 >> 1) & 1;
    // An MPEG-1 Layer III frame holds 1152 samples, the later versions' 576; divided by 8 bits a
    // byte that gives 144 and 72.
    const int factor = version == 3 ? 144 : 72;
    return factor * kbps * 1000 / rate + padding;
}

}  // namespace

// Walks from frame to frame and notes the bit rate of each, so a test can tell constant from
// variable rates. An encoder's info frame has an ordinary header and is counted too. A file that
// cannot be opened gives an empty list.
std::vector<int> Mp3FrameBitrates(const QString& path)
{
    QFile file(path);
    std::vector<int> rates;
    if (!file.open(QIODevice::ReadOnly))
        return rates;
    const QByteArray data = file.readAll();
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    qsizetype i = 0;
    // The tag's size is stored with 7 bits in each byte and leaves out the 10-byte tag header: the
    // bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the scan starts at 267.
    if (data.startsWith("ID3") && data.size() >= 10)  // skip an ID3v2 tag
        i = 10 + ((bytes[6] & 0x7f) << 21 | (bytes[7] & 0x7f) << 14 | (bytes[8] & 0x7f) << 7 | (bytes[9] & 0x7f));
    while (i + 4 <= data.size()) {
        // Eleven set bits mark a frame's start, and the layer bits 01 mean Layer III.
        if (bytes[i] == 0xff && (bytes[i + 1] & 0xe0) == 0xe0 && ((bytes[i + 1] >> 1) & 3) == 1) {
            const int kbps = Mp3FrameBitrate(bytes[i + 1], bytes[i + 2]);
            const int length = Mp3FrameLength(bytes[i + 1], bytes[i + 2], kbps);
            if (length > 0) {
                rates.push_back(kbps);
                // Jumping over the whole frame keeps sound data that looks like a header from
                // being counted. Where no usable header is found, the scan moves on by one byte to
                // find the next.
                i += length;
                continue;
            }
        }
        ++i;
    }
    return rates;
}

// Gives the id of a process that has ended and been waited for, so it names no running process
// until the system hands the number out again.
long EndedProcess()
{
    QProcess process;
    process.start(QStringLiteral("true"), QStringList());
    process.waitForStarted();
    // Read before the wait for the end, after which QProcess reports 0.
    const long pid = static_cast<long>(process.processId());
    process.waitForFinished();
    return pid;
}

std::vector<long> ChildProcessesOf(long pid)
{
    std::vector<long> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool numeric = false;
        const long candidate = entry.toLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        // A process may end between the listing of /proc and this open; it is then passed over.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // pid (comm) state ppid …: the name may hold blanks and parentheses.
        const qsizetype close = text.lastIndexOf(')');
        // Two characters on from the last parenthesis comes the state, then the parent. "42 (a) b)
        // S 7 1" leaves "S 7 1", and field 1 is the parent, 7.
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLong() == pid)
            children.push_back(candidate);
    }
    return children;
}

// One second of music: four notes one after another, each 48 of the 96 ticks in a quarter, which
// is 250 ms at this tempo.
QByteArray TinyMidi()
{
    QByteArray events = QByteArray::fromHex("00FF510307A120"    // tempo: 500000 microseconds a quarter
                                            "00C000");          // piano
    for (const char* note : {"3C", "40", "43", "48"}) {
        events += QByteArray::fromHex(QByteArray("0090") + note + "64");  // note on, velocity 100
        events += QByteArray::fromHex(QByteArray("3080") + note + "00");  // 48 ticks later, off
    }
    events += QByteArray::fromHex("00FF2F00");  // end of track
    QByteArray file = QByteArray::fromHex("4D54686400000006000000010060");  // MThd, format 0, 1 track, 96 ticks
    file += "MTrk";
    // Taken after the end-of-track event, because the track's length must cover it. Here that is
    // 10 + 4 * 8 + 4 = 46 bytes, written high byte first as 00 00 00 2E.
    const auto size = static_cast<quint32>(events.size());
    for (const int shift : {24, 16, 8, 0})
        file += static_cast<char>((size >> shift) & 0xFF);
    return file + events;
}

// Replaces what the file held. With `executable` the owner gets read, write and execute rights,
// and a failure to set them counts as a failure to write.
bool WriteFile(const QString& path, const QByteArray& bytes, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An empty result stands for an empty file as well as for one that cannot be opened.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---------------------------------------------------------------------------

namespace {

const char* const KMediaVariable = "CORVANTIS_TEST_MEDIA";

// Written last into a set's folder: what the files were made from, so that a
// folder made from other recipes is not taken for this set.
const QString KRecipesFile = QStringLiteral(".recipes");

// The list is a local static so that it exists at the first call: sets defined as globals in
// several source files register in an order the language leaves open.
std::vector<const TMediaSet*>& Sets()
{
    static std::vector<const TMediaSet*> sets;
    return sets;
}

// Lists names and ffmpeg options as they are, and given bytes by their hash. A changed option,
// byte, name or order of recipes changes the text, and folders made earlier no longer match.
QByteArray Describe(const std::vector<TMediaRecipe>& recipes)
{
    QByteArray text;
    for (const TMediaRecipe& recipe : recipes) {
        text += recipe.Name.toUtf8() + '\n';
        for (const QString& option : recipe.Options)
            text += "  " + option.toUtf8() + '\n';
        if (recipe.Options.isEmpty())
            text += "  bytes " + QCryptographicHash::hash(recipe.Bytes, QCryptographicHash::Sha256).toHex() + '\n';
    }
    return text;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A recipe without options is written from its bytes; otherwise ffmpeg makes it.
bool MakeOne(const QString& folder, const TMediaRecipe& recipe)
{
    const QString path = QDir(folder).filePath(recipe.Name);
    return recipe.Options.isEmpty() ? WriteFile(path, recipe.Bytes) : MakeMedia(path, recipe.Options);
}

// Makes the files of the recipes in `folder`; whether each was made.
std::vector<char> MakeEach(const QString& folder, const std::vector<TMediaRecipe>& recipes)
{
    // ffmpeg spends most of its time starting up on these short clips, so a
    // few run side by side.
    std::atomic<std::size_t> next{0};
    // Chars rather than bools: std::vector<bool> packs its elements into shared words, and threads
    // writing neighbouring ones would race.
    std::vector<char> made(recipes.size(), 0);
    const auto work = [&] {
        // The atomic counter gives each index to one thread, so no file is made twice and no two
        // threads write the same element.
        for (std::size_t i = next++; i < recipes.size(); i = next++)
            made[i] = MakeOne(folder, recipes[i]);
    };
    // No more workers than files, and at least two are allowed even on one core. Five recipes on
    // eight cores give five workers: four threads and the caller.
    const std::size_t workers =
        std::min<std::size_t>(recipes.size(), static_cast<std::size_t>(std::max(2, QThread::idealThreadCount())));
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread is a worker too, in the call below.
    for (std::size_t i = 1; i < workers; ++i)
        threads.emplace_back(work);
    work();
    for (std::thread& thread : threads)
        thread.join();
    return made;
}

// The names of the files that were not made, one list.
QString NotMade(const std::vector<TMediaRecipe>& recipes, const std::vector<char>& made)
{
    // `made` must have one element per recipe, in the same order.
    QStringList names;
    for (std::size_t i = 0; i < recipes.size(); ++i)
        if (!made[i])
            names += recipes[i].Name;
    return names.join(QStringLiteral(", "));
}

// Makes one set into root/<suite>/: first into root/<suite>.part, which takes
// the set's name only once every file is there.
bool MakeSet(const QDir& root, const TMediaSet& set)
{
    const QString folder = root.filePath(set.Suite());
    const QString part = folder + QStringLiteral(".part");
    // An older folder goes first, since the rename at the end needs its name free. A ".part"
    // folder may be left from a run that failed halfway.
    QDir(folder).removeRecursively();
    QDir(part).removeRecursively();
    if (!QDir().mkpath(part)) {
        std::fprintf(stderr, "%s: cannot make the folder\n", qPrintable(part));
        return false;
    }
    const std::vector<TMediaRecipe> recipes = set.Recipes();
    const QString failed = NotMade(recipes, MakeEach(part, recipes));
    if (!failed.isEmpty()) {
        std::fprintf(stderr, "%s: cannot make %s\n", qPrintable(set.Suite()), qPrintable(failed));
        return false;
    }
    // The description is written before the rename, so the folder has it from the moment it bears
    // the suite's name.
    if (!WriteFile(QDir(part).filePath(KRecipesFile), Describe(recipes)) || !QDir().rename(part, folder)) {
        std::fprintf(stderr, "%s: cannot finish the folder\n", qPrintable(folder));
        return false;
    }
    std::printf("%s: %zu files\n", qPrintable(folder), recipes.size());
    return true;
}

}  // namespace

TMediaSet::TMediaSet(QString suite, std::function<std::vector<TMediaRecipe>()> recipes)
    : FSuite(std::move(suite)), FRecipes(std::move(recipes))
{
    // Keeps a bare pointer, so the set must stay alive and in place until MakeMediaIfAsked() has
    // run. The recipes function is just stored here.
    Sets().push_back(this);
}

// No value means that the option was not given and the tests should run. Otherwise the value is
// the exit status: 0 when all sets were made, 1 when something failed, 2 for a wrong number of
// arguments.
std::optional<int> MakeMediaIfAsked(int argc, char* argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--make-media") != 0)
        return std::nullopt;
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s --make-media FOLDER\n", argv[0]);
        return 2;
    }
    // For a main() that has not made an application object of its own; a second one beside it is
    // not allowed.
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(root.path())) {
        std::fprintf(stderr, "%s: cannot make the folder\n", argv[2]);
        return 1;
    }
    bool ok = true;
    // MakeSet() stands before `ok` so that it runs even after a failure, and one run reports all
    // the sets that cannot be made.
    for (const TMediaSet* set : Sets())
        ok = MakeSet(root, *set) && ok;
    return ok ? 0 : 1;
}

// Decides once, for the object's life, where the files are: in the folder made beforehand, if its
// description matches and all files are there, or in one of its own that goes with the object.
TSuiteMedia::TSuiteMedia(const TMediaSet& set) : FRecipes(set.Recipes())
{
    const QString root = qEnvironmentVariable(KMediaVariable);
    if (!root.isEmpty()) {
        const QDir folder(QDir(root).filePath(set.Suite()));
        bool ready = ReadAll(folder.filePath(KRecipesFile)) == Describe(FRecipes);
        for (const TMediaRecipe& recipe : FRecipes)
            ready = ready && QFileInfo(folder.filePath(recipe.Name)).isFile();
        if (ready) {
            FFolder = folder.path();
            return;
        }
        // Still right, only slower: say why.
        std::fprintf(stderr, "%s: not the media of %s as now defined; making them in a folder of this test\n",
                     qPrintable(folder.path()), qPrintable(set.Suite()));
    }
    FOwn = std::make_unique<QTemporaryDir>();
    FFolder = FOwn->path();
}

// Joins the names and no more: it neither makes the file nor looks whether it exists, as File()
// does for files not yet made.
QString TSuiteMedia::Path(const QString& name) const
{
    return QDir(FFolder).filePath(name);
}

// Makes in parallel what File() would make one by one. `failed` may be null; otherwise it receives
// the names that could not be made, or an empty string.
bool TSuiteMedia::MakeAll(QString* failed)
{
    const std::lock_guard<std::mutex> lock(FLock);
    if (Shared()) {
        if (failed)
            failed->clear();
        return true;
    }
    // Files already made, here or by File(), are left alone. Failed ones do not enter FMade, so a
    // later call tries them again.
    std::vector<TMediaRecipe> missing;
    for (const TMediaRecipe& recipe : FRecipes)
        if (FMade.count(recipe.Name) == 0)
            missing.push_back(recipe);
    const std::vector<char> made = MakeEach(FFolder, missing);
    for (std::size_t i = 0; i < missing.size(); ++i)
        if (made[i])
            FMade.insert(missing[i].Name);
    const QString notMade = NotMade(missing, made);
    if (failed)
        *failed = notMade;
    return notMade.isEmpty();
}

// An empty string means that no recipe has this name or that the file could not be made.
QString TSuiteMedia::File(const QString& name)
{
    const auto recipe = std::find_if(FRecipes.begin(), FRecipes.end(),
                                     [&](const TMediaRecipe& candidate) { return candidate.Name == name; });
    if (recipe == FRecipes.end())
        return {};
    if (Shared())
        return Path(name);
    // Held while the file is made, so two threads that ask for the same name make it once, and the
    // second gets a finished file.
    const std::lock_guard<std::mutex> lock(FLock);
    if (FMade.count(name) == 0) {
        if (!MakeOne(FFolder, *recipe))
            return {};
        FMade.insert(name);
    }
    return Path(name);
}

// Gives the samples with the channels interleaved, or nothing if ffmpeg fails; -xerror makes it
// stop at the first error. `messages` must not be null, and it is filled even when the exit code
// then empties the result.
std::vector<float> DecodeStrictly(const QString& path, QString* messages)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-xerror"),
                  QStringLiteral("-err_detect"), QStringLiteral("+crccheck+bitstream+buffer+explode"),
                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("f32le"), QStringLiteral("-c:a"),
                  QStringLiteral("pcm_f32le"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(120000))
        return {};
    *messages = QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    // The division drops a last incomplete sample. Copying the bytes straight into floats relies
    // on a little-endian machine, as f32le is.
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return ffmpeg.exitCode() == 0 ? samples : std::vector<float>{};
}

// Measures the files as one programme, joined end to end, as for an album. The loudness comes from
// ffmpeg's filter, the peak from the decoded samples themselves.
std::optional<TFFmpegLoudness> FFmpegLoudness(const QStringList& paths)
{
    QTemporaryDir scratch;
    const QString values = scratch.filePath(QStringLiteral("values.txt"));
    QStringList arguments{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error")};
    QString inputs;
    for (int i = 0; i < paths.size(); ++i) {
        arguments += {QStringLiteral("-i"), paths[i]};
        inputs += QStringLiteral("[%1:a]").arg(i);
    }
    // The summary on standard error has one decimal; the values the filter
    // attaches to each frame have three, and the last frame's are the whole.
    const QString measure =
        QStringLiteral("ebur128=metadata=1,ametadata=mode=print:key=lavfi.r128.I:file=%1").arg(values);
    // For two files the graph begins "[0:a][1:a]concat=n=2:v=0:a=1," and the measuring filter
    // follows on the joined sound.
    arguments += {QStringLiteral("-filter_complex"),
                  inputs + QStringLiteral("concat=n=%1:v=0:a=1,").arg(paths.size()) + measure, QStringLiteral("-f"),
                  QStringLiteral("null"), QStringLiteral("-")};
    if (!scratch.isValid() || !RunProgram(QStringLiteral("ffmpeg"), arguments))
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(ReadFile(values)).split(u'\n', Qt::SkipEmptyParts);
    // Searched from the end, because each frame's value covers the sound up to that frame.
    const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                   [](const QString& line) { return line.startsWith(QLatin1String("lavfi.r128.I=")); });
    if (last == lines.rend())
        return std::nullopt;
    TFFmpegLoudness loudness;
    loudness.Lufs = last->section(u'=', 1).toDouble();
    for (const QString& path : paths) {
        QString messages;
        for (const float sample : DecodeStrictly(path, &messages))
            loudness.Peak = std::max(loudness.Peak, double(std::fabs(sample)));
    }
    return loudness;
}

// Sums the squared differences window by window, without dividing by the length, so sums compare
// only between equal windows. `window` must be above 0 or the loop would not advance. With 10 and
// 9 samples and a window of 4 there are two sums; the ninth sample is left out.
std::vector<double> WindowErrors(const std::vector<float>& decoded, const std::vector<float>& source,
                                 std::size_t window)
{
    std::vector<double> errors;
    for (std::size_t at = 0; at + window <= std::min(decoded.size(), source.size()); at += window) {
        double sum = 0;
        for (std::size_t i = at; i < at + window; ++i)
            sum += (decoded[i] - source[i]) * static_cast<double>(decoded[i] - source[i]);
        errors.push_back(sum);
    }
    return errors;
}

// Takes the first match in the order of PATH, as a shell does, and gives the bare name back when
// no folder has the program.
QByteArray ProgramOnPath(const QString& program)
{
    for (const QString& folder : qEnvironmentVariable("PATH").split(u':'))
        if (QFileInfo(folder + u'/' + program).isExecutable())
            return (folder + u'/' + program).toUtf8();
    return program.toUtf8();
}
