#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform {

// A published property: what a form stores of a component and applies again when it loads.
struct TPublishedProperty {
    QString Name;
    std::function<QVariant(const QObject&)> Get;
    std::function<void(QObject&, const QVariant&)> Set;   // none: read only, never stored
    std::function<bool(const QObject&)> IsDefault;        // none: stored whatever its value
};

// What form loading knows of a class: its name, its parent, the constructor that takes the
// owner, and the properties it publishes beyond its parent's, in declaration order.
struct ComponentClass {
    QString ClassName;
    const ComponentClass* ClassParent = nullptr;
    std::function<QObject*(QObject* owner)> Create;   // none for a class that is only a base
    std::vector<TPublishedProperty> Published;

    // Every published property, the parent's before the class's own.
    std::vector<const TPublishedProperty*> AllPublished() const;
};

// A property read and written through the class's accessors; a setter of nullptr makes it
// read only. With a default, the property is stored only when its value differs from it.
template <class T, class V>
TPublishedProperty PublishedProperty(const QString& name, V (T::*get)() const, void (T::*set)(V),
                                     std::optional<V> defaultValue = {})
{
    TPublishedProperty property;
    property.Name = name;
    property.Get = [get](const QObject& component) {
        return QVariant::fromValue((static_cast<const T&>(component).*get)());
    };
    if (set)
        property.Set = [set](QObject& component, const QVariant& value) {
            (static_cast<T&>(component).*set)(value.value<V>());
        };
    if (defaultValue)
        property.IsDefault = [get, value = *defaultValue](const QObject& component) {
            return (static_cast<const T&>(component).*get)() == value;
        };
    return property;
}

// A property that reads and writes a field directly.
template <class T, class V>
TPublishedProperty PublishedField(const QString& name, V T::*field, std::optional<V> defaultValue = {})
{
    TPublishedProperty property;
    property.Name = name;
    property.Get = [field](const QObject& component) {
        return QVariant::fromValue(static_cast<const T&>(component).*field);
    };
    property.Set = [field](QObject& component, const QVariant& value) {
        static_cast<T&>(component).*field = value.value<V>();
    };
    if (defaultValue)
        property.IsDefault = [field, value = *defaultValue](const QObject& component) {
            return static_cast<const T&>(component).*field == value;
        };
    return property;
}

// The class's constructor that takes the owner, a widget for a control.
template <class T>
std::function<QObject*(QObject*)> ConstructorOf()
{
    return [](QObject* owner) -> QObject* {
        if constexpr (std::is_constructible_v<T, QWidget*>)
            return new T(qobject_cast<QWidget*>(owner));
        else
            return new T(owner);
    };
}

} // namespace platform
