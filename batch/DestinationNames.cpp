/*
 * Works out what the MP3 file of each source is called and where it goes. A plain name comes
 * first, from the source's own name or from a pattern filled with its tags; a number is then
 * raised until the name is free. The two PlanDestinationNames do this for a whole batch in list
 * order, remembering the names given so far, because files still to be written cannot be found on
 * the disk. Names are compared by FileNameKey throughout, so the sets must hold keys and not the
 * names themselves.
 */
#include "batch/DestinationNames.h"

#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/SettingsFile.h"
#include "engine/EncodingSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QSet>

QString ChangeFileExtToMp3(const QString& fileName)
{
    // The extension includes its dot, so "song.flac" loses five characters and becomes "song.mp3".
    // With no extension nothing is cut and ".mp3" is appended.
    const QString ext = ExtractFileExt(fileName);
    return fileName.left(fileName.size() - ext.size()) + QStringLiteral(".mp3");
}

std::int64_t GetFileSizeByName(const QString& Path)
{
    struct stat status {};
    // A folder or other special file counts as 0, just like a name that cannot be looked up, so 0
    // does not prove that the file is absent.
    return StatName(Path, status) == 0 && S_ISREG(status.st_mode) ? std::int64_t(status.st_size) : 0;
}

namespace {

// The texts about names, translated under one context.
struct TDestinationNamesTexts {
    Q_DECLARE_TR_FUNCTIONS(DestinationNames)
};

// The name a source's MP3 file has before any number is added, as without a pattern.
QString OwnDestinationName(const QString& source, bool sameFolder, const QString& outputFolder,
                           const QString& subFolder)
{
    if (sameFolder)
        return ChangeFileExtToMp3(source);
    QString folder = IncludeTrailingPathDelimiter(outputFolder);
    if (!subFolder.isEmpty())
        folder += IncludeTrailingPathDelimiter(subFolder);
    return folder + ChangeFileExtToMp3(ExtractFileName(source));
}

}  // namespace

TNamingRules ReadNamingRules(const QSettings& settings, bool* patternRefused)
{
    TNamingRules rules;
    // Only the exact value of emSkip changes the rule; any other stored number leaves the default
    // emNumber.
    if (ReadSettingsInteger(settings, QLatin1String(kExistingFilesSetting), emNumber) == emSkip)
        rules.Existing = emSkip;
    const QString pattern = ReadSettingsText(settings, QLatin1String(kNamePatternSetting), rules.Pattern);
    const bool valid = IsValidNamePattern(pattern);
    // A refused pattern is not copied, so rules.Pattern keeps its default and the caller still
    // gets usable rules.
    if (valid)
        rules.Pattern = pattern;
    if (patternRefused)
        *patternRefused = !valid;
    return rules;
}

bool IsDefaultNamePattern(const QString& pattern)
{
    return pattern.isEmpty() || pattern == QLatin1String(KDefaultNamePattern);
}

bool NamesNeedTags(const TNamingRules& rules)
{
    return !IsDefaultNamePattern(rules.Pattern);
}

QString NamePatternProblem(const QString& pattern)
{
    // Validity is decided here alone; the tests below only pick the phrase. The last phrase is
    // reached by elimination, so a new reason for IsValidNamePattern to refuse needs a test of its
    // own above it.
    if (IsValidNamePattern(pattern))
        return QString();
    if (pattern.trimmed().isEmpty())
        return TDestinationNamesTexts::tr("the pattern is empty");
    if (pattern.startsWith(u'/'))
        return TDestinationNamesTexts::tr("the pattern must not begin with \"/\"");
    if (pattern.endsWith(u'/'))
        return TDestinationNamesTexts::tr("the pattern must end in a file name, not in \"/\"");
    return TDestinationNamesTexts::tr("a folder of the pattern is empty or only dots");
}

QString SourceBaseName(const QString& source)
{
    const QString name = ExtractFileName(source);
    return name.left(name.size() - ExtractFileExt(name).size());
}

QString RelativeDestinationName(const QString& pattern, const TNameFields& fields)
{
    // The plain name bypasses NameFromPattern and so stays exactly as the source has it. A track
    // cannot use it: fields.Name is the image's name, the same for every track of that image.
    if (IsDefaultNamePattern(pattern))
        return fields.Track ? NameFromPattern(QString::fromLatin1(KDefaultTrackNamePattern), fields)
                            : fields.Name + QStringLiteral(".mp3");
    return NameFromPattern(pattern, fields);
}

QString PlainDestinationName(const TNamedSource& source, bool sameFolder, const QString& outputFolder,
                             const QString& rulesPattern)
{
    // The same substitution as in RelativeDestinationName: under the default pattern, the tracks
    // of one image would otherwise all get the image's name and differ only by their added
    // numbers.
    const QString pattern = source.Fields.Track && IsDefaultNamePattern(rulesPattern)
                                ? QString::fromLatin1(KDefaultTrackNamePattern)
                                : rulesPattern;
    if (IsDefaultNamePattern(pattern))
        return OwnDestinationName(source.Source, sameFolder, outputFolder, source.SubFolder);
    QString folder = sameFolder ? ExtractFilePath(source.Source) : IncludeTrailingPathDelimiter(outputFolder);
    // With output folder "/out" and sub-folder "Artist/Album", a pattern without "/" puts the file
    // in "/out/Artist/Album/", while one with "/" starts from "/out/" and makes its own folders.
    // With sameFolder the sub-folder is not added, as the source's path already leads there.
    if (!sameFolder && !source.SubFolder.isEmpty() && !pattern.contains(u'/'))
        folder += IncludeTrailingPathDelimiter(source.SubFolder);
    return folder + QDir::toNativeSeparators(NameFromPattern(pattern, source.Fields));
}

TNameFields SourceNameFields(const QString& source, const TSourceDescription& description)
{
    TNameFields fields;
    if (description.HasTags)
        fields.Tags = description.Tags;
    TTags& tags = fields.Tags;
    const TTagExtras& extras = description.Extras;
    // The extras only fill gaps: an album artist or a positive disc number found in the tags is
    // kept.
    if (tags.AlbumArtist.trimmed().isEmpty())
        tags.AlbumArtist = extras.AlbumArtist;
    if (tags.DiscNumber <= 0)
        tags.DiscNumber = extras.DiscNumber;
    fields.Name = SourceBaseName(source);
    return fields;
}

TNameFields TrackNameFields(const TSheetTrack& track, const TNameFields& image)
{
    return {CueTrackTags(*track.Sheet, track.Index, image.Tags), image.Name, true};
}

TNameFields InspectNameFields(const QString& source)
{
    return SourceNameFields(source, InspectSource(source));
}

TNameFields InspectListedNameFields(const QString& source, const std::optional<TSheetTrack>& track)
{
    // For a track, `source` is the image; its tags are the base over which TrackNameFields lays
    // those of the sheet.
    const TNameFields fields = InspectNameFields(source);
    return track ? TrackNameFields(*track, fields) : fields;
}

QString DestinationFileName(const QString& source, bool sameFolder, const QString& outputFolder,
                            const QString& subFolder)
{
    // Looks only at the names that exist now. For several sources whose files are not written yet,
    // PlanDestinationNames is needed, or two of them could get the same name.
    return MakeUniqueFileName(OwnDestinationName(source, sameFolder, outputFolder, subFolder));
}

std::vector<TOutputName> PlanDestinationNames(const std::vector<TNamedSource>& sources, bool sameFolder,
                                              const QString& outputFolder)
{
    std::vector<TOutputName> names;
    names.reserve(sources.size());
    QSet<QString> planned;
    for (const TNamedSource& source : sources) {
        TOutputName name(OwnDestinationName(source.Source, sameFolder, outputFolder, source.SubFolder));
        // Both tests are needed: `planned` knows the files still to come, IsNameTaken those
        // already there. If "a.mp3" exists and two sources have that plain name, the first gets "a
        // (2).mp3" and the second "a (3).mp3".
        for (QString candidate = name.Name(); planned.contains(FileNameKey(candidate)) || IsNameTaken(candidate);
             candidate = name.Name())
            ++name.Number;
        planned.insert(FileNameKey(name.Name()));
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<TPlannedName> PlanDestinationNames(const std::vector<TNamedSource>& sources, bool sameFolder,
                                               const QString& outputFolder, const TNamingRules& rules)
{
    std::vector<TPlannedName> names;
    names.reserve(sources.size());
    QSet<QString> planned;             // FileNameKey of each name given so far
    QHash<QString, std::int32_t> seen;  // sources so far by the FileNameKey of their plain name
    for (const TNamedSource& source : sources) {
        TPlannedName name{TOutputName(PlainDestinationName(source, sameFolder, outputFolder, rules.Pattern)), false};
        // Counted for every source, skipped or not, and before the skip test; a missing key starts
        // at 0. The third source with one plain name thus finds 2 here and has the " (3)" form as
        // its own name.
        const std::int32_t earlier = seen[FileNameKey(name.Name.Plain)]++;
        if (rules.Existing == emSkip) {
            const TOutputName own(name.Name.Plain, earlier + 1);
            const QString key = FileNameKey(own.Name());
            // A source is never its own MP3 file (an MP3 file converted beside itself).
            if (!planned.contains(key) && key != FileNameKey(source.Source) && IsExistingRegularFile(own.Name())) {
                // A skipped name is recorded as well, so that no later source takes it for its own
                // or is numbered onto it.
                planned.insert(key);
                names.push_back({own, true});
                continue;
            }
        }
        // The search starts from the plain name, not from the source's own number. With emSkip, if
        // "a.mp3" exists and "a (2).mp3" does not, the first of two such sources is skipped; the
        // second finds "a.mp3" planned and gets "a (2).mp3".
        for (QString candidate = name.Name.Name(); planned.contains(FileNameKey(candidate)) || IsNameTaken(candidate);
             candidate = name.Name.Name())
            ++name.Name.Number;
        planned.insert(FileNameKey(name.Name.Name()));
        names.push_back(std::move(name));
    }
    return names;
}
