#pragma once
// Texts measured and cut in bytes of their UTF-8 form, as file systems and
// program arguments count them: the bytes of FileNameBytes (common/FileNameBytes.h).

#include <QString>

// Bytes of the text's UTF-8 form. A lone surrogate that stands for a byte of
// a name that is not UTF-8 (U+DC80…U+DCFF) counts as that one byte; any other
// lone surrogate as the three bytes of the replacement character.
qsizetype Utf8Size(QStringView text);

// The text cut at a character boundary (a surrogate pair stays whole) so
// that its UTF-8 form has at most `maxBytes` bytes.
QString CutToUtf8Size(const QString& text, qsizetype maxBytes);
