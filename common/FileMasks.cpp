/*
 * Tests a file name against wildcard masks. The list is cut at each ';' and its masks are tried
 * from left to right until one matches. Each try walks name and mask side by side and hands a '['
 * to the set matcher, which reports both the verdict and where the mask goes on.
 */
#include "common/FileMasks.h"


namespace {

// Folds by hand, so neither locale nor Unicode case rules can change a match: 'Ä' and 'ä' stay
// different.
QChar FoldAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
}

// Matches one character against the set that starts just after '['.
// Returns false when the set is not closed; `end` receives the index after ']'.
bool MatchSet(const QString& mask, qsizetype start, QChar c, bool& matched, qsizetype& end)
{
    qsizetype i = start;
    bool negate = false;
    if (i < mask.size() && mask[i] == u'!') {
        negate = true;
        ++i;
    }
    const QChar folded = FoldAscii(c);
    bool inSet = false;
    // The first ']' closes the set, so "[]" holds nothing and "[!]" accepts every character.
    while (i < mask.size() && mask[i] != u']') {
        QChar low = FoldAscii(mask[i]);
        QChar high = low;
        // A '-' just before the ']' makes no range: "[a-]" holds 'a' and '-'.
        if (i + 2 < mask.size() && mask[i + 1] == u'-' && mask[i + 2] != u']') {
            high = FoldAscii(mask[i + 2]);
            i += 2;
        }
        if (folded >= low && folded <= high)
            inSet = true;
        ++i;
    }
    if (i >= mask.size())
        return false;
    matched = inSet != negate;
    end = i + 1;
    return true;
}

bool MatchFrom(const QString& name, qsizetype n, const QString& mask, qsizetype m)
{
    // Iterative matcher with one back-tracking point for the last '*'.
    qsizetype starMask = -1;
    qsizetype starName = 0;
    while (n < name.size() || m < mask.size()) {
        if (m < mask.size()) {
            const QChar mc = mask[m];
            if (mc == u'*') {
                starMask = m++;
                starName = n;
                continue;
            }
            if (n < name.size()) {
                if (mc == u'?') {
                    ++n;
                    ++m;
                    continue;
                }
                if (mc == u'[') {
                    bool matched = false;
                    qsizetype end = 0;
                    if (!MatchSet(mask, m + 1, name[n], matched, end))
                        return false;  // an unclosed set matches nothing
                    if (matched) {
                        ++n;
                        m = end;
                        continue;
                    }
                } else if (FoldAscii(mc) == FoldAscii(name[n])) {
                    ++n;
                    ++m;
                    continue;
                }
            }
        }
        // On a mismatch the last '*' takes one more character and the mask resumes behind it: for
        // "abcb" and "*b" it takes nothing, then "a", "ab" and at last "abc". Without a '*', or
        // once it has taken the whole rest, no try is left.
        if (starMask < 0 || starName >= name.size())
            return false;
        m = starMask + 1;
        n = ++starName;
    }
    return true;
}

}  // namespace

bool MatchesMask(const QString& fileName, const QString& mask)
{
    return MatchFrom(fileName, 0, mask, 0);
}

bool MatchesMaskList(const QString& fileName, const QString& masks)
{
    QString rest = masks;
    // With a closing ';' the last mask ends like the others, so indexOf below finds a separator in
    // every round.
    if (!rest.isEmpty() && !rest.endsWith(u';'))
        rest += u';';
    bool result = false;
    while (!result && !rest.isEmpty()) {
        const qsizetype separator = rest.indexOf(u';');
        result = MatchesMask(fileName, rest.left(separator));
        rest.remove(0, separator + 1);
    }
    return result;
}
