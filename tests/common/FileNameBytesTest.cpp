// File names are bytes: the reversible mapping between a name's bytes and
// its text, how such a name is measured, and how it is shown on a terminal.

#include "support/QtPrinters.h"
#include "common/FileNameBytes.h"
#include "common/TerminalText.h"
#include "common/Utf8Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace std::string_literals;

namespace {

QByteArray Bytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The escape that stands for one byte that is not UTF-8.
QChar Escape(unsigned char byte)
{
    return QChar(char16_t(0xDC00 + byte));
}

}  // namespace

TEST(FileNameBytesTest, EachBytePatternMapsAndComesBack)
{
    const struct {
        const char* name;
        std::string bytes;
        QString text;
    } cases[] = {
        {"ASCII", "song 01.flac", QStringLiteral("song 01.flac")},
        {"two-byte UTF-8", "caf\xC3\xA9", QStringLiteral(u"caf\u00E9")},
        {"three-byte UTF-8", "\xE2\x99\xAB", QStringLiteral(u"\u266B")},
        {"four-byte UTF-8", "\xF0\x9F\x8E\xB5", QStringLiteral(u"\U0001F3B5")},
        {"highest character", "\xF4\x8F\xBF\xBF", QStringLiteral(u"\U0010FFFF")},
        {"Latin-1", "caf\xE9.flac", QStringLiteral("caf") + Escape(0xE9) + QStringLiteral(".flac")},
        {"lone continuation bytes", "a\x80\xBF" "b", QStringLiteral("a") + Escape(0x80) + Escape(0xBF) + u'b'},
        {"overlong slash", "\xC0\xAF", QString(Escape(0xC0)) + Escape(0xAF)},
        {"overlong in three bytes", "\xE0\x80\xAF", QString(Escape(0xE0)) + Escape(0x80) + Escape(0xAF)},
        {"overlong in four bytes", "\xF0\x80\x80\xAF", QString(Escape(0xF0)) + Escape(0x80) + Escape(0x80) + Escape(0xAF)},
        {"encoded high surrogate", "\xED\xA0\x80", QString(Escape(0xED)) + Escape(0xA0) + Escape(0x80)},
        {"encoded low surrogate", "\xED\xB2\xA9", QString(Escape(0xED)) + Escape(0xB2) + Escape(0xA9)},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", QString(Escape(0xF4)) + Escape(0x90) + Escape(0x80) + Escape(0x80)},
        {"bytes never in UTF-8", "\xF5\xFE\xFF", QString(Escape(0xF5)) + Escape(0xFE) + Escape(0xFF)},
        {"sequence broken by ASCII", "\xE2\x99" "a", QString(Escape(0xE2)) + Escape(0x99) + u'a'},
        {"two bytes cut at the end", "x\xC3", QStringLiteral("x") + Escape(0xC3)},
        {"three bytes cut at the end", "x\xE2\x99", QStringLiteral("x") + Escape(0xE2) + Escape(0x99)},
        {"four bytes cut at the end", "x\xF0\x9F\x8E", QStringLiteral("x") + Escape(0xF0) + Escape(0x9F) + Escape(0x8E)},
        {"valid after invalid", "\xFF\xC3\xA9", QString(Escape(0xFF)) + QChar(0xE9)},
        {"control characters stay", "a\x1b[2J\n\x07", QStringLiteral("a\x1b[2J\n\x07")},
        {"empty", "", QString()},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = Bytes(c.bytes);
        EXPECT_EQ(FileNameFromBytes(bytes), c.text) << c.name;
        EXPECT_EQ(FileNameBytes(c.text), bytes) << c.name;
        EXPECT_EQ(Utf8Size(c.text), bytes.size()) << c.name;
    }
}

// Every byte string comes back as it was: all strings of two bytes, and
// those that begin like a longer sequence with a third byte of each class
// (ASCII, the edges of the continuation ranges, a lead byte, none in UTF-8).
TEST(FileNameBytesTest, EveryShortByteStringComesBack)
{
    int wrong = 0;
    const auto check = [&](const QByteArray& bytes) {
        if (FileNameBytes(FileNameFromBytes(bytes)) != bytes)
            ++wrong;
    };
    for (int first = 0; first < 256; ++first) {
        for (int second = 0; second < 256; ++second) {
            check(Bytes({char(first), char(second)}));
            if (first < 0xE0 || first > 0xF4)
                continue;
            for (const int third : {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC3, 0xFF})
                check(Bytes({char(first), char(second), char(third)}));
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Valid UTF-8 gives the characters Qt gives, and no escape.
TEST(FileNameBytesTest, ValidUtf8IsReadAsQtReadsIt)
{
    const QString text = QStringLiteral(u"\u00C9t\u00E9 \u266B \u65E5\u672C \U0001F3B5 \u00DF\u00F8");
    EXPECT_EQ(FileNameFromBytes(text.toUtf8()), text);
    EXPECT_EQ(FileNameBytes(text), text.toUtf8());
}

// A lone surrogate that stands for no byte cannot come from a name; it is
// written as the replacement character.
TEST(FileNameBytesTest, OtherLoneSurrogatesBecomeTheReplacementCharacter)
{
    EXPECT_EQ(FileNameBytes(QStringLiteral("a") + QChar(0xD83D) + u'b'), QByteArray("a\xEF\xBF\xBD" "b"));
    EXPECT_EQ(FileNameBytes(QString(QChar(0xDC41))), QByteArray("\xEF\xBF\xBD"));
    // A high surrogate before an escape's range is a pair, not an escape.
    EXPECT_EQ(FileNameBytes(QStringLiteral(u"\U0001F480")), QByteArray("\xF0\x9F\x92\x80"));
}

// A name that is not UTF-8 fits the file system's 255 bytes as its bytes count.
TEST(FileNameBytesTest, NamesAreCutInTheirBytes)
{
    const QString name = FileNameFromBytes(QByteArray(300, '\xE9'));
    EXPECT_EQ(Utf8Size(name), 300);
    EXPECT_EQ(FileNameBytes(CutToUtf8Size(name, 255)), QByteArray(255, '\xE9'));
}

TEST(FileNameBytesTest, TerminalShowsBytesThatAreNotUtf8AsEscapes)
{
    const struct {
        const char* name;
        std::string bytes;
        QString shown;
    } cases[] = {
        {"Latin-1", "caf\xE9.flac", QStringLiteral("caf\\xE9.flac")},
        {"bytes and controls", "\xFF\x1b[2J\n\x80", QStringLiteral("\\xFF\\x1b[2J\\n\\x80")},
        {"encoded surrogate", "\xED\xA0\x80", QStringLiteral("\\xED\\xA0\\x80")},
        {"valid UTF-8 stays", "caf\xC3\xA9 \xF0\x9F\x8E\xB5", QStringLiteral(u"caf\u00E9 \U0001F3B5")},
        {"backslash before an escape", "\\\xE9", QStringLiteral("\\\\\\xE9")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TerminalSafeText(FileNameFromBytes(Bytes(c.bytes))), c.shown) << c.name;
    EXPECT_EQ(TerminalSafeText(QStringLiteral("a") + QChar(0xD83D)), QStringLiteral("a\\ud83d"));
}
