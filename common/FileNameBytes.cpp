/*
 * Converts names between bytes and UTF-16 by hand, one character or one stray byte at a time. On
 * the way in, a byte from 0x80 up goes through a strict check first, and only a sequence that
 * passes is decoded. On the way out, surrogate pairs are joined before lone surrogates are
 * considered, and what remains is encoded by its value. No state is kept between calls.
 */
#include "common/FileNameBytes.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts at `at`, or 0 when the
// byte there begins none: no overlong forms, no surrogates, nothing beyond
// U+10FFFF, nothing cut short.
qsizetype ValidSequenceAt(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    qsizetype length = 0;
    unsigned char low = 0x80;   // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;   // below: overlong
        high = lead == 0xED ? 0x9F : 0xBF;  // above: a surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;   // below: overlong
        high = lead == 0xF4 ? 0x8F : 0xBF;  // above: beyond U+10FFFF
    } else {
        return 0;
    }
    // The size test comes first, so byte(1) is not read past the end. For E0 80 80 the second byte
    // lies below the low limit 0xA0, and the result is 0.
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return 0;
    return length;
}

// Checks nothing itself, so it needs a length that ValidSequenceAt returned for the same position.
char32_t DecodeSequence(QByteArrayView bytes, qsizetype at, qsizetype length)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The mask keeps the payload bits of the lead byte: for C3 A9 it is 0x1F, which leaves 3, and
    // 3 << 6 | 0x29 gives U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i)
        code = code << 6 | (static_cast<unsigned char>(bytes[at + i]) & 0x3F);
    return code;
}

void AppendUtf8(QByteArray& bytes, char32_t code)
{
    if (code < 0x80) {
        bytes += char(code);
    } else if (code < 0x800) {
        bytes += char(0xC0 | code >> 6);
        bytes += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        bytes += char(0xE0 | code >> 12);
        bytes += char(0x80 | (code >> 6 & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    } else {
        bytes += char(0xF0 | code >> 18);
        bytes += char(0x80 | (code >> 12 & 0x3F));
        bytes += char(0x80 | (code >> 6 & 0x3F));
        bytes += char(0x80 | (code & 0x3F));
    }
}

}  // namespace

QByteArray FileNameBytes(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype at = 0; at < name.size(); ++at) {
        const char16_t unit = name[at].unicode();
        // The pair test has to precede IsByteEscape, because the low half of a real pair can fall
        // in the same range: U+1F480 is D83D DC80, and its second unit must not become the byte
        // 0x80.
        if (QChar::isHighSurrogate(unit) && at + 1 < name.size() && QChar::isLowSurrogate(name[at + 1].unicode())) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, name[++at].unicode()));
        } else if (IsByteEscape(unit)) {
            bytes += char(unit - 0xDC00);
        } else if (QChar::isSurrogate(unit)) {
            AppendUtf8(bytes, QChar::ReplacementCharacter);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString FileNameFromBytes(QByteArrayView bytes)
{
    QString name;
    name.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x80) {
            name += QChar(char16_t(byte));
            ++at;
            continue;
        }
        const qsizetype length = ValidSequenceAt(bytes, at);
        if (length == 0) {
            // Only one byte is consumed here, and the next is examined afresh: E2 82 41 becomes
            // DCE2, DC82 and "A".
            name += QChar(char16_t(0xDC00 + byte));
            ++at;
            continue;
        }
        const char32_t code = DecodeSequence(bytes, at, length);
        if (QChar::requiresSurrogates(code)) {
            name += QChar(QChar::highSurrogate(code));
            name += QChar(QChar::lowSurrogate(code));
        } else {
            name += QChar(char16_t(code));
        }
        at += length;
    }
    return name;
}
