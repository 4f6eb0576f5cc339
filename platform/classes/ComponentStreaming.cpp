/*
 * Turns a component into its stored form and back, using the class's published properties in
 * parent-first order. Writing keeps only writable properties whose value differs from their
 * default. Reading looks up the class by name, creates the component with its owner and applies
 * each stored value by case-insensitive property name.
 */
#include "ComponentStreaming.h"

#include "ClassRegistry.h"
#include "platform/core/Exception.h"

#include <memory>

namespace platform {
namespace {

const TPublishedProperty& publishedProperty(const ComponentClass& componentClass, const QString& name)
{
    // The first match in parent-first order wins, and names compare without regard to case.
    for (const TPublishedProperty* property : componentClass.AllPublished())
        if (property->Name.compare(name, Qt::CaseInsensitive) == 0)
            return *property;
    throw EReadError(QString("Property %1 does not exist").arg(name));
}

} // namespace

TStoredComponent WriteComponent(const QObject& component, const ComponentClass& componentClass)
{
    TStoredComponent stored{componentClass.ClassName, component.objectName(), {}};
    for (const TPublishedProperty* property : componentClass.AllPublished()) {
        // Read-only properties are never stored, and a property without IsDefault is stored
        // whatever its value.
        if (!property->Set || (property->IsDefault && property->IsDefault(component)))
            continue;
        stored.Properties.push_back({property->Name, property->Get(component)});
    }
    return stored;
}

QObject* ReadComponent(const TStoredComponent& stored, QObject* owner)
{
    const ComponentClass& componentClass = FindClass(stored.ClassName);
    // A class that is registered only as a base has no constructor and is reported as not found.
    if (!componentClass.Create)
        throw EClassNotFound(QString("Class %1 not found").arg(stored.ClassName));
    // Holding the new component here frees it if a property lookup or setter throws below.
    std::unique_ptr<QObject> component(componentClass.Create(owner));
    component->setObjectName(stored.Name);
    for (const TStoredProperty& value : stored.Properties) {
        const TPublishedProperty& property = publishedProperty(componentClass, value.Name);
        if (!property.Set)
            throw EReadError("Property is read-only");
        property.Set(*component, value.Value);
    }
    // The component is released to the caller only once every stored property has been applied.
    return component.release();
}

} // namespace platform
