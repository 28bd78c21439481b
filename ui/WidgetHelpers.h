#pragma once
// Small shared widget helpers: opening a folder in the file manager, enabling
// an input control together with its background colour, measuring a caption.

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

// The caption as it is drawn: a single '&' marks the next character (its
// mnemonic) and is not shown, "&&" shows one '&'.
QString StripMnemonics(const QString& text);

// The caption as words, for a tooltip or an accessible name: without its
// mnemonic, also in the form "Add(&A)..." that Chinese, Japanese and Korean
// captions take ("Add...").
QString PlainCaption(const QString& text);
