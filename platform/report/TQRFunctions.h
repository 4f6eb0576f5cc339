#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace platform {

// The report's named values, each defined by an expression of a literal ("0", "'text'").
// A run keeps PAGENUMBER, COLUMNNUMBER and REPORTTITLE up to date.
class TQRFunctions {
public:
    void Add(const QString& name, const QString& expression);
    QVariant Value(const QString& name) const;   // invalid for an unknown name
    void SetValue(const QString& name, const QVariant& value);   // unknown names are added

private:
    struct Entry {
        QString name;
        QVariant value;
    };

    std::vector<Entry> entries_;
};

} // namespace platform
