/*
 * Walks a text character by character through CharacterAt, which tells how many UTF-16 units to
 * step and how many bytes to count; measuring and cutting therefore agree.
 */
#include "common/Utf8Text.h"

#include "common/FileNameBytes.h"

namespace {

// The UTF-16 units and UTF-8 bytes of the character at `at`.
struct TCharacter {
    qsizetype Units;
    qsizetype Bytes;
};

TCharacter CharacterAt(QStringView text, qsizetype at)
{
    const char16_t c = text[at].unicode();
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && QChar::isLowSurrogate(text[at + 1].unicode()))
        return {2, 4};
    if (IsByteEscape(c))
        return {1, 1};
    // A lone surrogate that is no byte escape lands in the last case, 3 bytes.
    return {1, c < 0x80 ? 1 : c < 0x800 ? 2 : 3};
}

}  // namespace

qsizetype Utf8Size(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype at = 0; at < text.size();) {
        const TCharacter character = CharacterAt(text, at);
        bytes += character.Bytes;
        at += character.Units;
    }
    return bytes;
}

QString CutToUtf8Size(const QString& text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype at = 0;
    while (at < text.size()) {
        const TCharacter character = CharacterAt(text, at);
        // With "aé" and 2 bytes, "a" takes 1 and "é" would make 3, so "a" is returned.
        if (bytes + character.Bytes > maxBytes)
            return text.left(at);
        bytes += character.Bytes;
        at += character.Units;
    }
    return text;
}
