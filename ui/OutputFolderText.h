#pragma once
// The text of the output-folder box as a folder.

#include <QString>

// The absolute folder, with its trailing delimiter, that the text names.
// "~" is the home folder and "~/Music" a folder inside it; any other relative
// text is taken inside the home folder too (never the working folder). An
// absolute text is only tidied ("." and ".." resolved, doubled delimiters
// dropped). Blanks around the text are dropped; a blank text gives empty text.
// `homeFolder` is absolute.
QString OutputFolderFromText(const QString& text, const QString& homeFolder);
