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
