#pragma once
// The fields of a source's tags beyond the record (tags/TagRecord.h): sort
// names, MusicBrainz ids, lyrics, mood, ReplayGain values and whatever else
// a tag holds, under the names of TagLib's property interface.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

struct TTagField {
    QString Name;        // "ARTISTSORT", "MUSICBRAINZ_ALBUMID", "LYRICS"…: upper case
    QStringList Values;  // in the tag's order; none is empty, and there is at least one
};

// The fields of one tag, or of several in the order that they win; a name
// occurs once.
using TTagFields = std::vector<TTagField>;

// The field of that name (ASCII letters compared without regard to case);
// null when there is none.
const TTagField* FindTagField(const TTagFields& fields, QStringView name);

// Gives the field of that name these values, in its place when it is there,
// else at the end; no values removes it.
void SetTagField(TTagFields& fields, const QString& name, const QStringList& values);

void RemoveTagField(TTagFields& fields, QStringView name);
