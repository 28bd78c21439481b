/*
 * Finds, replaces and removes fields in a tag's list, all through one predicate that compares
 * names without regard to case.
 */
#include "tags/TagFields.h"

#include <algorithm>

namespace {

auto Named(QStringView name)
{
    return [name](const TTagField& field) { return name.compare(field.Name, Qt::CaseInsensitive) == 0; };
}

}  // namespace

const TTagField* FindTagField(const TTagFields& fields, QStringView name)
{
    const auto found = std::find_if(fields.begin(), fields.end(), Named(name));
    // Points into the vector, so it must not be used after fields are added or removed.
    return found == fields.end() ? nullptr : &*found;
}

void SetTagField(TTagFields& fields, const QString& name, const QStringList& values)
{
    if (values.isEmpty()) {
        RemoveTagField(fields, name);
        return;
    }
    const auto found = std::find_if(fields.begin(), fields.end(), Named(name));
    // A replaced field keeps its place and stored name; only a new one is upper-cased here.
    if (found != fields.end())
        found->Values = values;
    else
        fields.push_back({name.toUpper(), values});
}

void RemoveTagField(TTagFields& fields, QStringView name)
{
    fields.erase(std::remove_if(fields.begin(), fields.end(), Named(name)), fields.end());
}
