#pragma once
// Names of the MP3 files that a batch writes: next to the source or in another
// folder, numbered " (2)", " (3)"… so that no existing file is ever taken.

#include "batch/NamePattern.h"
#include "tags/CueSheet.h"
#include "common/FileNames.h"
#include "engine/SourceDescription.h"

#include <QString>

class QSettings;

#include <cstdint>
#include <vector>

// The name with the extension of its file-name part replaced by ".mp3" (or
// ".mp3" appended when the file name has no '.'). Dots in folders do not count.
QString ChangeFileExtToMp3(const QString& fileName);

// InsertFileNumber, IsNameTaken and MakeUniqueFileName: see common/FileNames.h.

// Size in bytes from the directory entry, without opening the file; 0 when
// there is no such file.
std::int64_t GetFileSizeByName(const QString& Path);

// The destination of a source: beside it (sameFolder) or in outputFolder
// (with or without a trailing delimiter), with ".mp3", made unique. With a
// subFolder ("Artist/Album") the file goes that far below outputFolder.
QString DestinationFileName(const QString& source, bool sameFolder, const QString& outputFolder,
                            const QString& subFolder = QString());

// One source of a batch: its full name and the folder below the folder it was
// added with ("Artist/Album"; empty for none), and what a name pattern is
// made of (read only for a pattern other than the default).
struct TNamedSource {
    QString Source;
    QString SubFolder;
    TNameFields Fields;  // for a track of a CUE sheet (Source its image), its own (Fields.Track)
};

// What a batch does when the MP3 file that a source's name gives exists
// already: number the new file (" (2)"), or skip the source. The values are
// the ones stored as "ExistingFiles".
enum TExistingMp3 : std::int32_t { emNumber = 0, emSkip = 1 };

// How the MP3 files of a batch are named.
struct TNamingRules {
    // Made by NameFromPattern; the default gives the source's own name, with
    // no tag read at all.
    QString Pattern = QString::fromLatin1(KDefaultNamePattern);
    TExistingMp3 Existing = emNumber;
};

// The rules as the settings keep them: kExistingFilesSetting (0 number, 1
// skip; anything else numbers) and kNamePatternSetting (common/SettingsFile.h).
// A pattern IsValidNamePattern refuses gives the default, and
// `patternRefused` learns it.
TNamingRules ReadNamingRules(const QSettings& settings, bool* patternRefused = nullptr);

// Whether the pattern is the default one (or empty): names as without a pattern.
bool IsDefaultNamePattern(const QString& pattern);

// Whether the rules need each source's tags (TNameFields) to name it.
bool NamesNeedTags(const TNamingRules& rules);

// Why `pattern` is no pattern that IsValidNamePattern takes, in one phrase
// for the user; empty when it is valid.
QString NamePatternProblem(const QString& pattern);

// The name, relative to the folder it goes into, that the pattern gives:
// "Artist/Album/01 Title.mp3" (folders by "/"). The default pattern gives
// the source's own name with ".mp3", as it is.
QString RelativeDestinationName(const QString& pattern, const TNameFields& fields);

// The name of a source's MP3 file before any number is added. A pattern's
// folders go below the output folder, or below the source's folder with
// `sameFolder`. A pattern with a "/" takes the place of the kept
// sub-folder; one without keeps it, as the default does.
QString PlainDestinationName(const TNamedSource& source, bool sameFolder, const QString& outputFolder,
                             const QString& pattern);

// What a name pattern is made of for `source`, from the engine's description
// of it (its tags as the MP3 file would carry them, the album artist and
// disc among them) and its name without folder and extension.
TNameFields SourceNameFields(const QString& source, const TSourceDescription& description);
// The same, with the source opened for its description (InspectSource).
TNameFields InspectNameFields(const QString& source);
// The same for a listed source that may be a track of a CUE sheet (its image
// opened for its tags).
TNameFields InspectListedNameFields(const QString& source, const std::optional<TSheetTrack>& track);

// The name of a source without folder and extension, as {name} gives it.
QString SourceBaseName(const QString& source);

// What a name pattern is made of for a CUE track, given its image's fields:
// the sheet's tags over the image's, the image's name.
TNameFields TrackNameFields(const TSheetTrack& track, const TNameFields& image);

// A source's planned MP3 file. With `Skipped` the file Name.Name() exists
// already and the source is not converted.
struct TPlannedName {
    TOutputName Name;
    bool Skipped = false;
};

// The names of a batch's MP3 files, planned in list order before any is
// written, so that the names do not depend on which conversion ends first:
// each source gets the first number of its plain name that is neither taken
// on the disk nor planned for an earlier source (names compared as the file
// system does, FileNameCase()). The same sources beside the same files give
// the same names in every run, with one job or many.
std::vector<TOutputName> PlanDestinationNames(const std::vector<TNamedSource>& sources, bool sameFolder,
                                              const QString& outputFolder);

// The same with the rules' pattern (PlainDestinationName), and, with
// emSkip, each source whose own name exists on the disk as a file skipped.
// A source's own name is the name it would get in a batch of its own: its
// plain name, or for the second source of the batch with the same plain name
// its " (2)" form, and so on; so that a batch run again over the same
// sources skips every one of them. Any other source is numbered as with
// emNumber, past the names given to earlier sources, skipped ones too.
std::vector<TPlannedName> PlanDestinationNames(const std::vector<TNamedSource>& sources, bool sameFolder,
                                               const QString& outputFolder, const TNamingRules& rules);
