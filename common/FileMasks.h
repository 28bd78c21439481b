#pragma once
// Small shared helpers without widgets: matching file names against a list of
// wildcard masks. The widget helpers live in ui/WidgetHelpers.h.

#include <QString>

// True when the whole name matches one of the ';'-separated wildcard masks.
// '*' matches any run (none included, path delimiters included), '?' exactly
// one character, "[...]" a set with ranges ("a-z") and a leading '!' for an
// excluded set. ASCII letters are compared without regard to case; all other
// characters match only themselves. An empty masks text matches nothing.
bool MatchesMaskList(const QString& fileName, const QString& masks);

// Whole-name match of one mask, with the rules of MatchesMaskList.
bool MatchesMask(const QString& fileName, const QString& mask);
