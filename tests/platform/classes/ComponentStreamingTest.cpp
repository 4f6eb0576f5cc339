/*
 * Tests writing a widget-based component into a stored form and reading it back; the stored form
 * holds a class name, an object name and an ordered property list. SampleReport's ClassType
 * describes its published settings with optional defaults. The fixture registers that class before
 * each test, so ReadComponent can find it by its stored name. The tests cover which values get
 * written, construction when nothing is stored, repeated properties, and failures that must leave
 * the owner without children.
 */
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStreaming.h"
#include "platform/classes/StandardClasses.h"
#include "platform/core/Exception.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using platform::TStoredComponent;

// A report-like component: one setting whose constructor value equals its default, one whose
// default is true, a read-only one, and a text with no default.
class SampleReport : public QWidget {
public:
    // AllowPageRange's published default is true, matching this constructor value, so a freshly
    // built report stores nothing for it.
    explicit SampleReport(QWidget* owner) : QWidget(owner) { AllowPageRange = true; }
    bool AllowPageRange = false;
    bool UseReportDesigner = false;
    bool WasPrinted() const { return wasPrinted_; }
    QString Title() const { return title_; }
    void SetTitle(QString title) { title_ = std::move(title); }

    static const platform::ComponentClass& ClassType()
    {
        // Published in order: two plain fields with defaults, a read-only property (no setter,
        // default false), and Title, which has no default and so is stored even when empty.
        static const platform::ComponentClass sample{
            "TSampleReport", &platform::TControlClass(), platform::ConstructorOf<SampleReport>(),
            {platform::PublishedField("AllowPageRange", &SampleReport::AllowPageRange, std::optional(true)),
             platform::PublishedField("UseReportDesigner", &SampleReport::UseReportDesigner, std::optional(false)),
             platform::PublishedProperty<SampleReport, bool>("WasPrinted", &SampleReport::WasPrinted, nullptr, false),
             platform::PublishedProperty("Title", &SampleReport::Title, &SampleReport::SetTitle)}};
        return sample;
    }

private:
    bool wasPrinted_ = false;
    QString title_;
};

class ComponentStreamingTest : public ::testing::Test {
protected:
    // ReadComponent looks classes up by the stored name, so the class is registered before each
    // test.
    void SetUp() override { platform::RegisterClass(SampleReport::ClassType()); }

    static std::vector<QString> names(const TStoredComponent& stored)
    {
        std::vector<QString> result;
        for (const auto& property : stored.Properties)
            result.push_back(property.Name);
        return result;
    }

    // The owner of every component built here; the failure test checks that it ends with no
    // children.
    QWidget form;
};

TEST_F(ComponentStreamingTest, DefaultsAreNotStoredButBoundsAndTextWithoutDefaultAre)
{
    SampleReport report(&form);
    report.setObjectName("QrdQuickRep1");
    report.setGeometry(10, 20, 300, 40);
    const TStoredComponent stored = platform::WriteComponent(report, SampleReport::ClassType());
    EXPECT_EQ(stored.ClassName, "TSampleReport");
    EXPECT_EQ(stored.Name, "QrdQuickRep1");
    // Left, Top, Width and Height come first from the geometry. Visible is absent while the report
    // is shown, the two settings at their defaults are absent, and the empty Title is still
    // written.
    EXPECT_EQ(names(stored), (std::vector<QString>{"Left", "Top", "Width", "Height", "Title"}));
    // From setGeometry(10, 20, 300, 40): index 0 is Left = 10 and index 3 is Height = 40.
    EXPECT_EQ(stored.Properties[0].Value.toInt(), 10);
    EXPECT_EQ(stored.Properties[3].Value.toInt(), 40);
}

TEST_F(ComponentStreamingTest, ValuesThatDifferFromTheirDefaultsAreStoredAndReadBack)
{
    SampleReport report(&form);
    report.setObjectName("report");
    report.AllowPageRange = false;
    report.UseReportDesigner = true;
    report.SetTitle("Listing");
    // Hiding makes Visible differ from its default, so it is written after the bounds and before
    // the class's own settings.
    report.hide();
    const TStoredComponent stored = platform::WriteComponent(report, SampleReport::ClassType());
    EXPECT_EQ(names(stored), (std::vector<QString>{"Left", "Top", "Width", "Height", "Visible", "AllowPageRange",
                                                   "UseReportDesigner", "Title"}));

    // The caller owns the result; it is created with form as its parent.
    std::unique_ptr<QObject> loaded(platform::ReadComponent(stored, &form));
    auto* copy = dynamic_cast<SampleReport*>(loaded.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), &form);
    EXPECT_EQ(copy->objectName(), "report");
    EXPECT_FALSE(copy->AllowPageRange);
    EXPECT_TRUE(copy->UseReportDesigner);
    EXPECT_TRUE(copy->isHidden());
    EXPECT_EQ(copy->Title(), "Listing");
}

TEST_F(ComponentStreamingTest, WhatIsNotStoredKeepsTheConstructorsValue)
{
    // The class is named in lower case; with no properties, every value the constructor set
    // stands.
    std::unique_ptr<QObject> loaded(platform::ReadComponent({"tsamplereport", "bare", {}}, &form));
    auto* report = dynamic_cast<SampleReport*>(loaded.get());
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->AllowPageRange);
    EXPECT_FALSE(report->UseReportDesigner);
    EXPECT_FALSE(report->WasPrinted());
    EXPECT_FALSE(report->isHidden());
}

TEST_F(ComponentStreamingTest, StoredPropertiesApplyInTheirOrder)
{
    std::unique_ptr<QObject> loaded(
        platform::ReadComponent({"TSampleReport", "r", {{"Title", "first"}, {"title", "second"}}}, &form));
    EXPECT_EQ(static_cast<SampleReport*>(loaded.get())->Title(), "second");
}

TEST_F(ComponentStreamingTest, UnreadableFormsRaiseAndLeaveNoComponent)
{
    struct Case {
        TStoredComponent stored;
        const char* message;
    };
    // An unknown property, a read-only property, an unregistered class and TControl, the report's
    // ancestor, each must raise the message shown.
    const Case cases[] = {
        {{"TSampleReport", "r", {{"Colour", 1}}}, "Property Colour does not exist"},
        {{"TSampleReport", "r", {{"WasPrinted", true}}}, "Property is read-only"},
        {{"TMissingReport", "r", {}}, "Class TMissingReport not found"},
        {{"TControl", "r", {}}, "Class TControl not found"},
    };
    for (const Case& each : cases) {
        try {
            platform::ReadComponent(each.stored, &form);
            ADD_FAILURE() << each.message;
        } catch (const platform::Exception& error) {
            EXPECT_EQ(error.message(), each.message);
        }
    }
    // A failed read must not leave a half-built component under form.
    EXPECT_TRUE(form.children().isEmpty());
}

} // namespace
