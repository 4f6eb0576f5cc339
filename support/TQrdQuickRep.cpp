/*
 * Adds a report class whose AfterExport event is stored by method name and bound to the form
 * through Qt's meta-object system. ClassType publishes the report's fields and this event to form
 * loading. The event's setter builds a TQRdAfterExportEvent against the report's parent, and that
 * constructor checks that the form declares the method. Calling the event invokes that method by
 * name and passes the sender.
 */
#include "TQrdQuickRep.h"

#include "platform/core/Exception.h"

#include <QMetaObject>

namespace {

QByteArray signatureOf(const QString& methodName)
{
    // Builds the normalized signature that a meta-object lookup needs, for example "DoExport"
    // becomes "DoExport(QObject*)".
    return QMetaObject::normalizedSignature((methodName + QStringLiteral("(QObject*)")).toUtf8().constData());
}

platform::TPublishedProperty afterExportProperty()
{
    platform::TPublishedProperty property;
    property.Name = "AfterExport";
    property.Get = [](const QObject& report) {
        return QVariant(static_cast<const TQrdQuickRep&>(report).AfterExport.MethodName());
    };
    property.Set = [](QObject& report, const QVariant& value) {
        // The report's parent is taken as the form that holds the handler method.
        static_cast<TQrdQuickRep&>(report).AfterExport = TQRdAfterExportEvent(report.parent(), value.toString());
    };
    property.IsDefault = [](const QObject& report) {
        return !static_cast<const TQrdQuickRep&>(report).AfterExport.Assigned();
    };
    return property;
}

} // namespace

TQRdAfterExportEvent::TQRdAfterExportEvent(QObject* form, const QString& methodName)
    : form_(form), methodName_(methodName)
{
    // An empty name clears the handler without any check; a non-empty name needs a form that
    // declares the method.
    if (!methodName.isEmpty() && (!form || form->metaObject()->indexOfMethod(signatureOf(methodName)) < 0))
        throw platform::EReadError(QStringLiteral("Invalid property value"));
}

void TQRdAfterExportEvent::operator()(QObject* Sender) const
{
    if (form_ && Assigned())
        QMetaObject::invokeMethod(form_, methodName_.toUtf8().constData(), Q_ARG(QObject*, Sender));
}

TQrdQuickRep::TQrdQuickRep(QWidget* owner) : platform::TQuickRep(owner) {}

const platform::ComponentClass& TQrdQuickRep::ClassType()
{
    static const platform::ComponentClass report{
        "TQrdQuickRep", &platform::TQuickRep::ClassType(), platform::ConstructorOf<TQrdQuickRep>(),
        {platform::PublishedField("AllowPageRange", &TQrdQuickRep::AllowPageRange, std::optional(true)),
         platform::PublishedField("UseReportDesigner", &TQrdQuickRep::UseReportDesigner, std::optional(false)),
         platform::PublishedProperty<TQrdQuickRep, bool>("WasPrinted", &TQrdQuickRep::WasPrinted, nullptr, false),
         afterExportProperty()}};
    return report;
}
