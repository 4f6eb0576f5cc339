#pragma once

#include "platform/classes/ComponentClass.h"
#include "platform/report/TQuickRep.h"

#include <QPointer>
#include <QString>

// The handler of a report's AfterExport: a method `void Name(QObject* Sender)` of the form that
// holds the report, named as a form stores it. Unassigned while it names nothing.
class TQRdAfterExportEvent {
public:
    TQRdAfterExportEvent() = default;
    // Raises EReadError "Invalid property value" when the form has no such method.
    TQRdAfterExportEvent(QObject* form, const QString& methodName);

    bool Assigned() const { return !methodName_.isEmpty(); }
    QString MethodName() const { return methodName_; }
    void operator()(QObject* Sender) const;

private:
    QPointer<QObject> form_;
    QString methodName_;
};

// The product family's report: the report component with three settings and an event kept for
// reports that use them. Nothing here reads or changes them while a report runs.
class TQrdQuickRep : public platform::TQuickRep {
    Q_OBJECT
public:
    explicit TQrdQuickRep(QWidget* owner);

    bool WasPrinted() const { return wasPrinted_; }
    bool UseReportDesigner = false;
    bool AllowPageRange = true;
    TQRdAfterExportEvent AfterExport;

    // Stored only when they differ from: AllowPageRange true, UseReportDesigner false, no
    // AfterExport handler; WasPrinted is never stored.
    static const platform::ComponentClass& ClassType();

private:
    bool wasPrinted_ = false;
};
