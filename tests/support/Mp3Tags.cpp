/*
 * Reads the user text frames of an MP3's ID3v2 tag through TagLib into a map, narrows that map to
 * ReplayGain entries, and turns a gain text into a number.
 */
#include "support/Mp3Tags.h"

#include <QFile>

#include <id3v2tag.h>
#include <mpegfile.h>
#include <textidentificationframe.h>

std::map<QString, QString> Mp3UserTextFrames(const QString& path)
{
    std::map<QString, QString> frames;
    // False skips the audio properties, as only the tag is read.
    TagLib::MPEG::File file(QFile::encodeName(path).constData(), false);
    if (!file.isValid() || !file.hasID3v2Tag())
        return frames;
    for (const TagLib::ID3v2::Frame* frame : file.ID3v2Tag()->frameList("TXXX"))
        if (const auto* text = dynamic_cast<const TagLib::ID3v2::UserTextIdentificationFrame*>(frame)) {
            const TagLib::StringList fields = text->fieldList();
            // Field 0 is the description, so the value is field 1; a repeated description keeps
            // the last frame's value.
            frames[QString::fromStdString(text->description().to8Bit(true))] =
                fields.size() > 1 ? QString::fromStdString(fields[1].to8Bit(true)) : QString();
        }
    return frames;
}

std::map<QString, QString> Mp3ReplayGainFrames(const QString& path)
{
    std::map<QString, QString> frames = Mp3UserTextFrames(path);
    for (auto frame = frames.begin(); frame != frames.end();)
        frame = frame->first.startsWith(QLatin1String("REPLAYGAIN_")) ? std::next(frame) : frames.erase(frame);
    return frames;
}

// "-6.50 dB" gives -6.5; text that does not start with a number gives 0.
double GainOf(const QString& text)
{
    return text.section(u' ', 0, 0).toDouble();
}
