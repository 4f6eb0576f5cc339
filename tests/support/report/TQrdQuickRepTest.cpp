/*
 * Tests how a TQrdQuickRep report is stored in form data and read back, and that printing leaves
 * its settings as they were. SetUp registers the class. load() reads a stored component named
 * QrdQuickRep1 with the test form as parent, and takes ownership of the result. WriteComponent
 * yields the stored properties for comparison. ExportingForm supplies the Q_INVOKABLE handler that
 * a stored AfterExport names, so that name can be resolved on reading.
 */
#include "common/QtPrinters.h"
#include "common/RecordingPrinter.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStreaming.h"
#include "platform/core/Exception.h"
#include "platform/printing/TPrinter.h"
#include "support/TQrdQuickRep.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A form with a handler that a stored AfterExport can name.
class ExportingForm : public QWidget {
    Q_OBJECT
public:
    // Records the sender, so a test can tell that the handler ran and which object called it.
    Q_INVOKABLE void QrdQuickRep1AfterExport(QObject* Sender) { exportedBy = Sender; }
    QObject* exportedBy = nullptr;
};

std::vector<QString> storedNames(const platform::TStoredComponent& stored)
{
    std::vector<QString> names;
    for (const auto& property : stored.Properties)
        names.push_back(property.Name);
    return names;
}

class TQrdQuickRepTest : public ::testing::Test {
protected:
    void SetUp() override { platform::RegisterClass(TQrdQuickRep::ClassType()); }

    std::unique_ptr<TQrdQuickRep> load(const std::vector<platform::TStoredProperty>& properties)
    {
        QObject* loaded = platform::ReadComponent({"TQrdQuickRep", "QrdQuickRep1", properties}, &form);
        // The form is the parent, but the unique_ptr deletes the report first. Deleting a QObject
        // also removes it from its parent's children, so the form never deletes it a second time.
        return std::unique_ptr<TQrdQuickRep>(static_cast<TQrdQuickRep*>(loaded));
    }

    ExportingForm form;
};

TEST_F(TQrdQuickRepTest, FormThatStoresNothingGivesTheDefaults)
{
    const auto report = load({});
    EXPECT_TRUE(report->AllowPageRange);
    EXPECT_FALSE(report->UseReportDesigner);
    EXPECT_FALSE(report->WasPrinted());
    EXPECT_FALSE(report->AfterExport.Assigned());
    EXPECT_EQ(report->parent(), &form);
}

TEST_F(TQrdQuickRepTest, OnlySettingsThatDifferFromTheirDefaultsAreStored)
{
    TQrdQuickRep report(&form);
    const std::vector<QString> bounds{"Left", "Top", "Width", "Height"};
    // With every setting at its default, only the four bounds are stored.
    EXPECT_EQ(storedNames(platform::WriteComponent(report, TQrdQuickRep::ClassType())), bounds);

    report.AllowPageRange = false;
    std::vector<QString> expected = bounds;
    expected.push_back("AllowPageRange");
    EXPECT_EQ(storedNames(platform::WriteComponent(report, TQrdQuickRep::ClassType())), expected);

    report.AllowPageRange = true;
    report.UseReportDesigner = true;
    // Restoring AllowPageRange to its default drops it again, so UseReportDesigner alone follows
    // the bounds.
    expected.back() = "UseReportDesigner";
    EXPECT_EQ(storedNames(platform::WriteComponent(report, TQrdQuickRep::ClassType())), expected);
}

TEST_F(TQrdQuickRepTest, StoredSettingsAndHandlerAreReadBack)
{
    TQrdQuickRep original(&form);
    original.AllowPageRange = false;
    original.UseReportDesigner = true;
    original.AfterExport = TQRdAfterExportEvent(&form, "QrdQuickRep1AfterExport");
    const platform::TStoredComponent stored = platform::WriteComponent(original, TQrdQuickRep::ClassType());
    // The handler is stored last, as its method name.
    ASSERT_EQ(stored.Properties.back().Name, "AfterExport");
    EXPECT_EQ(stored.Properties.back().Value.toString(), "QrdQuickRep1AfterExport");

    const auto report = load(stored.Properties);
    EXPECT_FALSE(report->AllowPageRange);
    EXPECT_TRUE(report->UseReportDesigner);
    ASSERT_TRUE(report->AfterExport.Assigned());
    // Calling the loaded handler reaches the form's method, with the report as sender.
    report->AfterExport(report.get());
    EXPECT_EQ(form.exportedBy, report.get());
}

TEST_F(TQrdQuickRepTest, StoredFormsThatCannotBeReadRaise)
{
    struct Case {
        platform::TStoredProperty property;
        const char* message;
    };
    // A read-only property, and a handler name the form lacks, each make ReadComponent raise with
    // the paired message.
    const Case cases[] = {
        {{"WasPrinted", true}, "Property is read-only"},
        {{"AfterExport", "NoSuchHandler"}, "Invalid property value"},
    };
    for (const Case& each : cases) {
        try {
            load({each.property});
            // Reached only when no exception was raised; the expected message is reported as the
            // failure.
            ADD_FAILURE() << each.message;
        } catch (const platform::Exception& error) {
            EXPECT_EQ(error.message(), each.message);
        }
    }
}

TEST_F(TQrdQuickRepTest, PrintingLeavesTheSettingsAsTheyAre)
{
    testing_env::RecordingPrinter printer;
    platform::TPrinter::instance().SetPrinterIndex(-1);
    const auto report = load({{"AllowPageRange", false}, {"AfterExport", "QrdQuickRep1AfterExport"}});
    report->ReportTitle = "Settings kept";
    report->Print();
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_EQ(printer.jobs()[0].title, "Settings kept");
    EXPECT_FALSE(report->AllowPageRange);
    EXPECT_FALSE(report->UseReportDesigner);
    // Printing neither marked the report as printed nor called its AfterExport handler.
    EXPECT_FALSE(report->WasPrinted());
    EXPECT_EQ(form.exportedBy, nullptr);
}

} // namespace

#include "TQrdQuickRepTest.moc"
