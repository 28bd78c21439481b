/*
 * Turns a pattern and a source's tags into a relative path for an MP3 file. NameFromPattern splits
 * the pattern at "/" before any tag value goes in. ExpandPart then builds each part from the
 * pieces that Tokens cuts, with values from FieldValue, and SafeNamePart makes the result fit for
 * a disk. A known field without a value travels as an empty string and takes its joining text with
 * it, while an unknown one comes back as nullopt and stays as text.
 */
#include "batch/NamePattern.h"

#include "common/FileNames.h"
#include "engine/LameCommandLine.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

// One piece of a pattern's part: a field, or the text between fields.
struct TPatternToken {
    bool IsField = false;
    QString Text;  // the text, or the field's value once expanded
};

// Zero or less counts as no number and gives an empty string, which ExpandPart drops. The width is
// a minimum: 7 at width 2 is "07", 123 stays "123".
QString Padded(std::int32_t number, int width)
{
    return number > 0 ? QStringLiteral("%1").arg(number, width, 10, QLatin1Char('0')) : QString();
}

// A genre as players name it: "17" and "(17)" are "Rock".
QString GenreName(const QString& genre)
{
    static const QRegularExpression numbered(QStringLiteral("^\\((\\d+)\\)$"));
    const QRegularExpressionMatch match = numbered.match(genre.trimmed());
    const QString plain = match.hasMatch() ? match.captured(1) : genre.trimmed();
    const QString written = WrittenGenreName(plain);
    // When WrittenGenreName gives nothing, the trimmed tag stands, or the bare number out of its
    // parentheses.
    return written.isEmpty() ? plain : written;
}

// The value of the field `name` (with ":N" for a width), or nothing when no
// field has that name.
std::optional<QString> FieldValue(const QString& field, const TNameFields& fields)
{
    const TTags& tags = fields.Tags;
    const int colon = field.indexOf(u':');
    const QString name = colon < 0 ? field : field.left(colon);
    bool widthOk = true;
    const int width = colon < 0 ? -1 : field.mid(colon + 1).toInt(&widthOk);
    // A width of -1 marks a field without a colon and must pass; a written one has to be 1 to 9.
    // "{track:}" and "{track:x}" fail in toInt and stay as text.
    if (!widthOk || width > 9 || (colon >= 0 && width < 1))
        return std::nullopt;
    if (name == u"track")
        return Padded(tags.TrackNumber, width < 0 ? 2 : width);
    if (name == u"disc")
        return Padded(tags.DiscNumber, width < 0 ? 1 : width);
    // Only the two numbers above take a width, so "{title:3}" names no field.
    if (colon >= 0)
        return std::nullopt;
    if (name == u"artist")
        return tags.Artist.trimmed();
    if (name == u"albumartist")
        return (tags.AlbumArtist.trimmed().isEmpty() ? tags.Artist : tags.AlbumArtist).trimmed();
    if (name == u"album")
        return tags.Album.trimmed();
    if (name == u"title")
        return tags.Title.trimmed().isEmpty() ? fields.Name : tags.Title.trimmed();
    if (name == u"year")
        return tags.Year > 0 ? QString::number(tags.Year) : QString();
    if (name == u"genre")
        return GenreName(tags.Genre);
    if (name == u"name")
        return fields.Name;
    return std::nullopt;
}

// The part's fields and the texts between them; braces that name no field
// are text.
std::vector<TPatternToken> Tokens(const QString& part, const TNameFields* fields)
{
    std::vector<TPatternToken> tokens;
    // Merges neighbouring texts, so that two text tokens never stand side by side. ExpandPart
    // relies on this when it looks at a single token on either side of a field.
    const auto addText = [&tokens](const QString& text) {
        if (text.isEmpty())
            return;
        if (tokens.empty() || tokens.back().IsField)
            tokens.push_back({false, text});
        else
            tokens.back().Text += text;
    };
    int at = 0;
    while (at < part.size()) {
        const int open = part.indexOf(u'{', at);
        const int close = open < 0 ? -1 : part.indexOf(u'}', open + 1);
        if (close < 0) {
            addText(part.mid(at));
            break;
        }
        addText(part.mid(at, open - at));
        const QString field = part.mid(open + 1, close - open - 1);
        const TNameFields none;
        const std::optional<QString> value = FieldValue(field, fields ? *fields : none);
        if (value)
            tokens.push_back({true, *value});
        else
            addText(part.mid(open, close - open + 1));
        at = close + 1;
    }
    return tokens;
}

// The part with its empty fields left out, each with the text that joins it
// to the field before it (the first field's leading text and the last's
// trailing text go with their field).
QString ExpandPart(const QString& part, const TNameFields& fields)
{
    const std::vector<TPatternToken> tokens = Tokens(part, &fields);
    std::vector<std::size_t> fieldAt;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (tokens[i].IsField)
            fieldAt.push_back(i);
    if (fieldAt.empty())
        return tokens.empty() ? QString() : tokens.front().Text;
    QString text;
    bool any = false;
    for (std::size_t k = 0; k < fieldAt.size(); ++k) {
        const TPatternToken& field = tokens[fieldAt[k]];
        if (field.Text.isEmpty())
            continue;
        const std::size_t before = fieldAt[k];
        // Joining text needs something written before it, except in front of the first field.
        // "{artist} - {track} - {title}" without a track gives "Artist - Title"; without an artist
        // too, just "Title".
        if (before > 0 && !tokens[before - 1].IsField && (any || k == 0))
            text += tokens[before - 1].Text;
        text += field.Text;
        any = true;
    }
    const std::size_t last = fieldAt.back();
    // In "{title} ({year})" without a year the " (" was skipped with its field, so the ")" has to
    // go as well.
    if (any && !tokens[last].Text.isEmpty() && last + 1 < tokens.size())
        text += tokens[last + 1].Text;
    return text;
}

bool IsReservedOnWindows(const QString& stem)
{
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return reserved.match(stem).hasMatch();
}

QString TrimmedOfDotsAndSpaces(const QString& text)
{
    int from = 0;
    int to = int(text.size());
    const auto trimmed = [](QChar c) { return c == u'.' || c.isSpace(); };
    while (from < to && trimmed(text[from]))
        ++from;
    while (to > from && trimmed(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

}  // namespace

QString SafeNamePart(const QString& part, const QString& extension)
{
    QString safe;
    safe.reserve(part.size());
    for (const QChar c : part) {
        const bool refused = c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(c);
        safe += refused ? QChar(u'_') : c;
    }
    safe = TrimmedOfDotsAndSpaces(safe);
    // The stem ends at the first dot, so "con.live" becomes "con_.live". Trimming has to come
    // first, or " CON " would not match.
    const int dot = int(safe.indexOf(u'.'));
    const QString stem = dot < 0 ? safe : safe.left(dot);
    if (IsReservedOnWindows(stem))
        safe.insert(stem.size(), u'_');
    if (safe.isEmpty())
        safe = QStringLiteral("_");
    // Cut to the file system's limit with the extension kept; the cut may
    // leave dots or spaces at the end of the stem.
    const QString whole = FitFileName(safe + extension);
    QString cutStem = whole.left(whole.size() - extension.size());
    // An uncut name was trimmed above; only a cut can expose a new dot or space at the end.
    if (cutStem.size() < safe.size())
        cutStem = TrimmedOfDotsAndSpaces(cutStem);
    return (cutStem.isEmpty() ? QStringLiteral("_") : cutStem) + extension;
}

QString NameFromPattern(const QString& pattern, const TNameFields& fields)
{
    // Splitting before expanding keeps a slash inside a tag from making a folder: the artist "A/B"
    // ends up as "A_B".
    const QStringList parts = pattern.split(u'/');
    QStringList made;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString folder = ExpandPart(parts[i], fields);
        // Tested before SafeNamePart, which would turn an empty folder into "_" instead of leaving
        // it out.
        if (!TrimmedOfDotsAndSpaces(folder).isEmpty())
            made << SafeNamePart(folder);
    }
    QString file = ExpandPart(parts.last(), fields);
    if (TrimmedOfDotsAndSpaces(file).isEmpty())
        file = fields.Name;
    made << SafeNamePart(file, QStringLiteral(".mp3"));
    return made.join(u'/');
}

bool IsValidNamePattern(const QString& pattern)
{
    if (pattern.trimmed().isEmpty() || pattern.startsWith(u'/') || pattern.endsWith(u'/'))
        return false;
    // A part of dots alone, such as "..", trims to nothing and is refused. Field names are not
    // checked: "{nosuch}" passes and is kept as text.
    for (const QString& part : pattern.split(u'/'))
        if (part.trimmed().isEmpty() || TrimmedOfDotsAndSpaces(part).isEmpty())
            return false;
    return true;
}
