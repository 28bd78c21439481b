#pragma once
// Small shared helpers: opening a folder in the file manager, enabling an input
// control together with its background colour, measuring a caption, and
// matching file names against a list of wildcard masks.

#include <QString>

class QFontMetrics;
class QWidget;

// Opens the folder in the desktop's file manager. Failures are ignored.
void ExploreFolder(const QString& folder);

// Enables or disables the control and gives it the background of an input
// field (enabled) or of the surface it lies on (disabled).
void SetControlEnabled(QWidget* control, bool enabled);

// Width in pixels that the single-line caption needs in the given font, plus
// 20. An '&' marks a mnemonic as it does on a button ("&&" is a literal '&').
int MeasureText(const QFontMetrics& metrics, const QString& text);

// True when the whole name matches one of the ';'-separated wildcard masks.
// '*' matches any run (none included, path delimiters included), '?' exactly
// one character, "[...]" a set with ranges ("a-z") and a leading '!' for an
// excluded set. ASCII letters are compared without regard to case; all other
// characters match only themselves. An empty masks text matches nothing.
bool MatchesMaskList(const QString& fileName, const QString& masks);

// Whole-name match of one mask, with the rules of MatchesMaskList.
bool MatchesMask(const QString& fileName, const QString& mask);
