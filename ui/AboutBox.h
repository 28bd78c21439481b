#pragma once
// The about box: the program's name, its version and its copyright line.

#include <QString>

class QWidget;

// The message: the caption, then " " and the version when there is one, then
// a line break and the copyright line when there is one.
QString AboutMessageText(const QString& caption, const QString& version, const QString& copyright);

// The program's title: the main window's and that of its messages.
QString ProgramTitle();

// The version and the copyright line compiled into the program; empty in a
// build without them.
QString ProgramVersion();
QString ProgramCopyright();

// Shows the message for the window's caption in a modal information box
// titled "Information" and waits until it is closed.
void ShowAboutBox(QWidget& window);
