/*
 * Turns any text into one line that a terminal can show, and tells what the terminal can do. The
 * text is walked by UTF-16 units: whole surrogate pairs are copied, units that steer the terminal
 * become escapes, and the rest pass through. The terminal queries and the cutting work
 * independently of this.
 */
#include "common/TerminalText.h"

#include "common/FileNameBytes.h"

#include <algorithm>

#ifndef _WIN32
#include <sys/ioctl.h>
#endif

namespace {

// Characters that would move the cursor, change colours or titles, break
// the line or turn the text's direction on a terminal.
bool SteersTerminal(char16_t c)
{
    // 0x7F is DEL; 0x80 to 0x9F are the C1 controls, of which 0x9B alone can open an escape
    // sequence.
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool lineBreak = c == 0x2028 || c == 0x2029;
    const bool direction = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                           (c >= 0x2066 && c <= 0x2069);
    return control || lineBreak || direction;
}

QString EscapeOf(char16_t c)
{
    switch (c) {
    case u'\\':
        return QStringLiteral("\\\\");
    case u'\t':
        return QStringLiteral("\\t");
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    default:
        break;
    }
    if (IsByteEscape(c))
        return QStringLiteral("\\x") + QString::number(c - 0xDC00, 16).toUpper();
    const int digits = c < 0x80 ? 2 : 4;
    return (c < 0x80 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
           QStringLiteral("%1").arg(static_cast<uint>(c), digits, 16, QLatin1Char('0'));
}

// True for the first unit of a surrogate pair, whose two units stay as they are.
bool StartsPair(const QString& text, qsizetype at)
{
    return text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
}

}  // namespace

QString TerminalSafeText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        // Pairs are tested first, since the surrogate test below would escape both halves.
        if (StartsPair(text, at)) {
            safe += text[at];
            safe += text[++at];
        } else if (c == u'\\' || SteersTerminal(c) || QChar::isSurrogate(c)) {
            safe += EscapeOf(c);
        } else {
            safe += QChar(c);
        }
    }
    return safe;
}

bool TerminalMovesCursor(const QString& term)
{
    return !term.isEmpty() && term != QStringLiteral("dumb") && term != QStringLiteral("unknown");
}

int TerminalColumns(int fd, int fallback)
{
#ifndef _WIN32
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
#else
    (void)fd;
#endif
    return fallback;
}

QString ElideStart(const QString& text, int columns)
{
    if (text.size() <= columns)
        return text;
    // There is no room for dots and text. A negative width is raised to 0, because right() returns
    // the whole text for a negative count.
    if (columns <= 3)
        return text.right(std::max(columns, 0));
    // "/music/song.mp3" in 11 columns gives "...song.mp3".
    return QStringLiteral("...") + text.right(columns - 3);
}
