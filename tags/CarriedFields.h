#pragma once
// What a source's tags give the MP3 beside the record that lame's options
// carry: the record's empty fields completed from the source's other tags,
// and every other field, under the names of TagLib's property interface.
//
// Works on fields only; tags/SourceProperties reads them from files.

#include "tags/TagFields.h"
#include "tags/TagRecord.h"

#include <vector>

// The name under which a field is carried: upper case, and the lyrics'
// other name (UNSYNCEDLYRICS) as LYRICS, which goes into a lyrics frame.
QString CarriedFieldName(const QString& name);

// The record that a tag's fields give, read as a name=value list is read
// (ParseNameValueBlock): TITLE, ARTIST, DATE, TRACKNUMBER "2/10"…
TTags RecordOfFields(const TTagFields& fields);

// `record` completed from another tag of the same source: each empty field
// takes that tag's; a track or disc count joins a number that the other tag
// has too (or none); the day and month come with a year that the two agree
// on; a text of the record that ID3v1's 30 characters cut off is taken whole
// from a tag that has it whole.
TTags CompleteRecord(TTags record, const TTags& other);

// The fields that `completed` holds and `record` does not (an empty or 0
// field where they agree): what the completion writes over lame's.
TTags FilledFields(const TTags& record, const TTags& completed);

// The record as the MP3 gets it: `record` with the fields that `filled`
// holds in place of its own.
TTags WithFilledFields(TTags record, const TTags& filled);

// True when every field is empty or 0.
bool IsEmptyRecord(const TTags& tags);

// The fields of the source's tags (the tag that wins first) that reach the
// MP3 beside `record`: each name once, from the first tag that has it; not
// the record's own (title, artist, album, date, comment, track, genre,
// copyright, composer, publisher, album artist, disc, under any of the names
// the record reads them by) and not what tells how the source was encoded
// (ENCODEDBY, ENCODING, ENCODER, iTunes' ITUN… comments). A field of the
// record that has several values is kept under TagLib's name for it (ARTIST,
// GENRE, LABEL…) when its first value is the record's, so that the MP3 gets
// them all.
TTagFields CarriedFields(const std::vector<TTagFields>& tags, const TTags& record);

// The record's fields that may hold several values, under TagLib's names.
bool IsRecordTextField(QStringView name);
