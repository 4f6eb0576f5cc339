/*
 * Builds the class library's class descriptions, each as a function-local static made on its first
 * call and linked to its parent. The chain runs TPersistent, TComponent, TControl, and then the
 * graphic and windowed branches below TControl. Only TControl gets published properties: four
 * bounds with no default, so they are always stored, and Visible, stored only when the control is
 * hidden. Every descendant inherits these through AllPublished.
 */
#include "StandardClasses.h"

#include <QWidget>

namespace platform {
namespace {

ComponentClass baseClass(const QString& name, const ComponentClass* parent)
{
    ComponentClass componentClass;
    componentClass.ClassName = name;
    componentClass.ClassParent = parent;
    return componentClass;
}

const QWidget& widget(const QObject& control)
{
    // Callers pass only controls, so the QObject is always a QWidget for this cast.
    return static_cast<const QWidget&>(control);
}

QWidget& widget(QObject& control)
{
    return static_cast<QWidget&>(control);
}

// A bound of the control, always stored.
TPublishedProperty bound(const QString& name, int (QWidget::*get)() const, void (*set)(QWidget&, int))
{
    TPublishedProperty property;
    property.Name = name;
    property.Get = [get](const QObject& control) { return QVariant((widget(control).*get)()); };
    property.Set = [set](QObject& control, const QVariant& value) { set(widget(control), value.toInt()); };
    return property;
}

TPublishedProperty visible()
{
    TPublishedProperty property;
    property.Name = "Visible";
    // isHidden reflects only the control's own flag, so a control inside a hidden parent still
    // reads as visible and is left unstored.
    property.Get = [](const QObject& control) { return QVariant(!widget(control).isHidden()); };
    property.Set = [](QObject& control, const QVariant& value) { widget(control).setVisible(value.toBool()); };
    property.IsDefault = [](const QObject& control) { return !widget(control).isHidden(); };
    return property;
}

} // namespace

const ComponentClass& TPersistentClass()
{
    static const ComponentClass persistent = baseClass("TPersistent", nullptr);
    return persistent;
}

const ComponentClass& TComponentClass()
{
    static const ComponentClass component = baseClass("TComponent", &TPersistentClass());
    return component;
}

const ComponentClass& TControlClass()
{
    static const ComponentClass control = [] {
        ComponentClass componentClass = baseClass("TControl", &TComponentClass());
        componentClass.Published = {
            bound("Left", &QWidget::x, [](QWidget& w, int left) { w.move(left, w.y()); }),
            bound("Top", &QWidget::y, [](QWidget& w, int top) { w.move(w.x(), top); }),
            bound("Width", &QWidget::width, [](QWidget& w, int width) { w.resize(width, w.height()); }),
            bound("Height", &QWidget::height, [](QWidget& w, int height) { w.resize(w.width(), height); }),
            visible(),
        };
        return componentClass;
    }();
    return control;
}

const ComponentClass& TGraphicControlClass()
{
    static const ComponentClass graphicControl = baseClass("TGraphicControl", &TControlClass());
    return graphicControl;
}

const ComponentClass& TWinControlClass()
{
    static const ComponentClass winControl = baseClass("TWinControl", &TControlClass());
    return winControl;
}

const ComponentClass& TCustomControlClass()
{
    static const ComponentClass customControl = baseClass("TCustomControl", &TWinControlClass());
    return customControl;
}

const ComponentClass& TCustomPanelClass()
{
    static const ComponentClass customPanel = baseClass("TCustomPanel", &TCustomControlClass());
    return customPanel;
}

const ComponentClass& TCustomLabelClass()
{
    static const ComponentClass customLabel = baseClass("TCustomLabel", &TGraphicControlClass());
    return customLabel;
}

const ComponentClass& TSpeedButtonClass()
{
    static const ComponentClass speedButton = baseClass("TSpeedButton", &TGraphicControlClass());
    return speedButton;
}

} // namespace platform
