#pragma once

#include "ComponentClass.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

namespace platform {

struct TStoredProperty {
    QString Name;
    QVariant Value;
};

// A component as a form stores it: its class, its name and its published properties that
// differ from their defaults, the parent class's first.
struct TStoredComponent {
    QString ClassName;
    QString Name;
    std::vector<TStoredProperty> Properties;
};

TStoredComponent WriteComponent(const QObject& component, const ComponentClass& componentClass);

// Creates the component through the registered class's constructor with the owner, names it
// and then applies the stored properties in order; whatever is not stored keeps the value the
// constructor gave it. Raises EClassNotFound "Class %s not found" for a class that is not
// registered or cannot be created, and EReadError "Property %s does not exist" or "Property
// is read-only"; a component that fails to load is freed.
QObject* ReadComponent(const TStoredComponent& stored, QObject* owner);

} // namespace platform
