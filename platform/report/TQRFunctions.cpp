/*
 * Keeps the report's named values in insertion order and matches names without regard to case. Add
 * parses a literal expression into a value, and SetValue updates an existing entry or appends a
 * new one.
 */
#include "TQRFunctions.h"

#include <algorithm>

namespace platform {
namespace {

QVariant literalValue(const QString& expression)
{
    // A quoted literal loses its outer quotes and has doubled quotes collapsed, so 'it''s' becomes
    // it's.
    if (expression.size() >= 2 && expression.startsWith(u'\'') && expression.endsWith(u'\''))
        return expression.mid(1, expression.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    bool isNumber = false;
    // Anything that is not quoted becomes an int if it parses as one; otherwise it is kept as the
    // raw string.
    const int number = expression.toInt(&isNumber);
    return isNumber ? QVariant(number) : QVariant(expression);
}

// Names are found regardless of case.
template <class Entries>
auto findEntry(Entries& entries, const QString& name)
{
    return std::find_if(entries.begin(), entries.end(), [&](const auto& entry) {
        return entry.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

void TQRFunctions::Add(const QString& name, const QString& expression) { SetValue(name, literalValue(expression)); }

QVariant TQRFunctions::Value(const QString& name) const
{
    const auto found = findEntry(entries_, name);
    return found == entries_.end() ? QVariant() : found->value;
}

void TQRFunctions::SetValue(const QString& name, const QVariant& value)
{
    // An update keeps the spelling the name was first stored with.
    if (const auto found = findEntry(entries_, name); found != entries_.end())
        found->value = value;
    else
        entries_.push_back({name, value});
}

} // namespace platform
