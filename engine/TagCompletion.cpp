#include "engine/TagCompletion.h"

#include <QCoreApplication>
#include <QFile>

#include <id3v2tag.h>
#include <mpegfile.h>

std::optional<QString> CompleteMp3Tag(const QString& mp3)
{
    const auto failed = [] { return QCoreApplication::translate("FailureReason", "The tags of the MP3 file could not be completed."); };
    TagLib::MPEG::File file(QFile::encodeName(mp3).constData(), false);
    if (!file.isValid())
        return failed();
    if (!file.hasID3v2Tag())
        return std::nullopt;
    // Only the tags are rewritten; the audio frames stay as lame wrote them.
    if (!file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v3,
                   TagLib::File::DoNotDuplicate))
        return failed();
    return std::nullopt;
}
