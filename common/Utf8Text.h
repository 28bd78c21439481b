#pragma once
// Texts measured and cut in bytes of their UTF-8 form, as file systems and
// program arguments count them.

#include <QString>

// Bytes of the text's UTF-8 form (a lone surrogate counts as the three
// bytes of its replacement character).
qsizetype Utf8Size(QStringView text);

// The text cut at a character boundary (a surrogate pair stays whole) so
// that its UTF-8 form has at most `maxBytes` bytes.
QString CutToUtf8Size(const QString& text, qsizetype maxBytes);
