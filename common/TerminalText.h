#pragma once
// Text on a terminal or in a pipe: names and tag values are data, whatever
// they contain. One rule for every line that corvantis-cli prints.

#include <QString>

// The text as it is shown on a terminal, one line that cannot steer it:
// control characters (ESC, BEL, tab, line ends, C1 controls…), line and
// paragraph separators and the marks that reorder text from right to left
// become escapes ("\x1b", "\t", "\u202e"); a byte of a file name that is not
// UTF-8 (see common/FileNameBytes.h) becomes "\xE9", in capitals, as it is a
// byte and no character; any other lone surrogate "\udc12"; a backslash
// becomes "\\" so that an escape is never ambiguous. Other characters stay
// as they are.
QString TerminalSafeText(const QString& text);

// True when a terminal of type `term` (the TERM variable) can take the
// cursor movements that redraw a block of lines in place: false for an unset
// or empty TERM and for "dumb" and "unknown", which print every byte as text.
bool TerminalMovesCursor(const QString& term);

// The width in columns of the terminal open on `fd` (TIOCGWINSZ), read anew
// at each call so that a resized window is followed; `fallback` when `fd` is
// no terminal or tells no width.
int TerminalColumns(int fd, int fallback = 80);

// The text cut to at most `columns` characters, its end kept and its start
// replaced by "..." when it is cut (the end of a file name says the most).
QString ElideStart(const QString& text, int columns);
