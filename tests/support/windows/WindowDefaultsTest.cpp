/*
 * Tests how window bounds and state are saved to and restored from a per-window registry key under
 * the current user's Window Defaults root. The key is named by the form's class, or by
 * TformRefProvider when the caption starts with a fixed text. Helpers write raw values into that
 * key, read them back, or check that it exists, without going through the code under test. Each
 * test starts from the fixture's CleanRegistry base and shows a real window at known outer bounds
 * before restoring or saving, so the frame size is known to the window system.
 */
#include "common/RegistryTestSupport.h"
#include "platform/registry/TRegistry.h"
#include "support/RegistryHelpers.h"
#include "support/WindowDefaults.h"

#include <QDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <variant>

using namespace platform;

namespace {

// Root for every key the tests touch; the trailing backslash lets a subkey name be appended
// directly.
const QString kWindowDefaults = "Software\\Corvanta\\Varnholt\\Window Defaults\\";

// One stored value: an integer, or a text where an integer belongs.
struct Stored {
    const char* name;
    // A text value stores a string where the restore expects an integer, so a case can make one
    // value unreadable.
    std::variant<int, const char*> value;
};

// Writes the values in list order, as integers or as strings, to build exactly the key a restore
// case needs.
void store(const QString& subkey, const std::vector<Stored>& values)
{
    for (const Stored& v : values) {
        if (const int* number = std::get_if<int>(&v.value))
            WriteRegInteger(HKEY_CURRENT_USER, kWindowDefaults + subkey, v.name, *number);
        else
            WriteRegString(HKEY_CURRENT_USER, kWindowDefaults + subkey, v.name, std::get<const char*>(v.value));
    }
}

// Opens with read access only, so checking a key never creates it.
bool keyExists(const QString& subkey)
{
    TRegistry registry(KEY_READ);
    return registry.KeyExists(kWindowDefaults + subkey);
}

// The five values as stored, in the order written; nullopt when the key is missing.
std::optional<std::vector<std::pair<QString, int>>> storedDefaults(const QString& subkey)
{
    // OpenKey is called with false, so a missing key gives nullopt rather than an empty key being
    // made.
    TRegistry registry(KEY_READ);
    if (!registry.OpenKey(kWindowDefaults + subkey, false))
        return std::nullopt;
    std::vector<std::pair<QString, int>> values;
    for (const QString& name : registry.GetValueNames()) {
        TRegDataInfo info;
        registry.GetDataInfo(name, info);
        // Every value the save writes must be stored as an integer, not only read back as one.
        EXPECT_EQ(info.RegData, REG_DWORD) << name.toStdString();
        values.emplace_back(name, registry.ReadInteger(name));
    }
    return values;
}

using Values = std::vector<std::pair<QString, int>>;

// Lists values in the order the save writes them, Height before Width; kStart gives State, 40, 50,
// 200, 300.
Values expectedDefaults(int state, const QRect& bounds)
{
    return {{"State", state}, {"Left", bounds.left()}, {"Top", bounds.top()},
            {"Height", bounds.height()}, {"Width", bounds.width()}};
}

class WindowDefaults : public testing_env::CleanRegistry {
protected:
    // A shown window whose outer bounds, frame included, are the ones given.
    void showAt(QWidget& form, const QRect& bounds)
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.move(bounds.topLeft());
        // Shrinks the client size by the frame's extra size; with a 16 by 39 frame, 300 by 200
        // outer bounds need a 284 by 161 client.
        form.resize(bounds.size() - (form.frameGeometry().size() - form.size()));
        ASSERT_EQ(form.frameGeometry(), bounds);
    }
    // Outer bounds left 40, top 50, width 300, height 200, used wherever a window must show that
    // nothing was restored.
    const QRect kStart{40, 50, 300, 200};
};

// With no key, a restore leaves bounds and state alone; the later save writes state code 3 for a
// normal window.
TEST_F(WindowDefaults, FirstRunRestoresNothingAndTheSaveStoresAllFiveValues)
{
    QWidget form;
    showAt(form, kStart);
    RestoreWindowDefaults(form);
    EXPECT_EQ(form.frameGeometry(), kStart);
    EXPECT_EQ(form.windowState(), Qt::WindowNoState);
    EXPECT_FALSE(keyExists("QWidget")) << "a restore never creates the key";

    SaveWindowDefaults(form);
    EXPECT_EQ(storedDefaults("QWidget"), expectedDefaults(3, kStart));
}

// Negative positions, as on a monitor left of or above the primary one, are stored and restored
// unchanged.
TEST_F(WindowDefaults, SavedBoundsComeBackInAnotherWindowOfTheClass)
{
    QWidget first;
    showAt(first, QRect(-120, -30, 420, 260));
    SaveWindowDefaults(first);
    EXPECT_EQ(storedDefaults("QWidget"), expectedDefaults(3, QRect(-120, -30, 420, 260)));

    QWidget second;
    showAt(second, kStart);
    RestoreWindowDefaults(second);
    EXPECT_EQ(second.frameGeometry(), QRect(-120, -30, 420, 260));
}

// Maximized is stored as 1, minimized as 2 and normal as 3; index 3 of the stored list is Height.
TEST_F(WindowDefaults, TheSaveStoresTheStateCode)
{
    struct Case {
        Qt::WindowState state;
        int code;
    };
    for (const Case& c : {Case{Qt::WindowMaximized, 1}, Case{Qt::WindowMinimized, 2}, Case{Qt::WindowNoState, 3}}) {
        QWidget form;
        showAt(form, kStart);
        form.setWindowState(c.state);
        SaveWindowDefaults(form);
        const auto stored = storedDefaults("QWidget");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->front(), std::make_pair(QString("State"), c.code));
        EXPECT_EQ((*stored)[3].second, form.frameGeometry().height());
    }
}

// What a restore applies from the values stored, to a normal window at kStart.
struct RestoreCase {
    const char* what;
    std::vector<Stored> stored;
    Qt::WindowStates state;
    QRect bounds;
};

// Gives each parameter its short name in test output instead of a dump of its bytes.
void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.what; }

class Restore : public WindowDefaults, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(Restore, AppliesValuesInOrderUntilTheFirstThatCannotBeRead)
{
    store("QWidget", GetParam().stored);
    QWidget form;
    showAt(form, kStart);
    RestoreWindowDefaults(form);
    EXPECT_EQ(form.windowState(), GetParam().state);
    EXPECT_EQ(form.frameGeometry(), GetParam().bounds);
}

// Values are read in order State, Left, Top, Height, Width, and the first missing or text value
// stops the restore. With top_missing, only Left 7 applies, giving 7, 50, 300, 200; with
// height_as_text, Left and Top apply but not Width, giving 7, 9, 300, 200. A missing or text State
// applies nothing. State 0 or 4 still lets the bounds apply, and the window stays normal.
INSTANTIATE_TEST_SUITE_P(Values, Restore, ::testing::Values(
    RestoreCase{"everything", {{"State", 3}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(7, 9, 250, 150)},
    RestoreCase{"negative_position", {{"State", 3}, {"Left", -300}, {"Top", -40}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(-300, -40, 250, 150)},
    RestoreCase{"only_state", {{"State", 3}}, Qt::WindowNoState, QRect(40, 50, 300, 200)},
    RestoreCase{"top_missing", {{"State", 3}, {"Left", 7}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(7, 50, 300, 200)},
    RestoreCase{"width_missing", {{"State", 3}, {"Left", 7}, {"Top", 9}, {"Height", 150}},
                Qt::WindowNoState, QRect(7, 9, 300, 150)},
    RestoreCase{"height_as_text", {{"State", 3}, {"Left", 7}, {"Top", 9}, {"Height", "150"}, {"Width", 250}},
                Qt::WindowNoState, QRect(7, 9, 300, 200)},
    RestoreCase{"state_missing", {{"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(40, 50, 300, 200)},
    RestoreCase{"state_as_text", {{"State", "3"}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(40, 50, 300, 200)},
    RestoreCase{"state_0", {{"State", 0}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(7, 9, 250, 150)},
    RestoreCase{"state_4", {{"State", 4}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}},
                Qt::WindowNoState, QRect(7, 9, 250, 150)},
    RestoreCase{"state_2_minimizes", {{"State", 2}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}},
                Qt::WindowMinimized, QRect(7, 9, 250, 150)},
    RestoreCase{"state_2_top_missing", {{"State", 2}, {"Left", 7}, {"Height", 150}, {"Width", 250}},
                Qt::WindowMinimized, QRect(7, 50, 300, 200)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WindowDefaults, AWindowSavedMaximizedComesBackMaximized)
{
    QWidget maximized;
    showAt(maximized, kStart);
    maximized.setWindowState(Qt::WindowMaximized);
    // Lets the window system carry out the maximize before its bounds are read.
    QTest::qWait(0);
    const QRect maximizedBounds = maximized.frameGeometry();
    SaveWindowDefaults(maximized);
    EXPECT_EQ(storedDefaults("QWidget"), expectedDefaults(1, maximizedBounds));

    QWidget form;
    showAt(form, kStart);
    RestoreWindowDefaults(form);
    QTest::qWait(0);
    EXPECT_EQ(form.windowState(), Qt::WindowMaximized);
    // The stored bounds are the maximized frame, and the restored window takes them as well as the
    // maximized state.
    EXPECT_EQ(form.frameGeometry(), maximizedBounds);
}

// State 3 alone is enough to bring an already maximized window back to normal.
TEST_F(WindowDefaults, StateThreeBringsAMaximizedWindowBackToNormal)
{
    store("QWidget", {{"State", 3}});
    QWidget form;
    showAt(form, kStart);
    form.setWindowState(Qt::WindowMaximized);
    RestoreWindowDefaults(form);
    EXPECT_EQ(form.windowState(), Qt::WindowNoState);
}

// The key a caption selects, whatever the class.
struct CaptionCase {
    const char* what;
    const char* caption;
    const char* subkey;
};

void PrintTo(const CaptionCase& c, std::ostream* out) { *out << c.what; }

class CaptionKey : public WindowDefaults, public ::testing::WithParamInterface<CaptionCase> {};

// A caption selects the TformRefProvider key only if it starts with exactly "Referring Provid",
// with matching case and all 16 characters. Otherwise the class name is used, and the second check
// shows the other key is not made.
TEST_P(CaptionKey, SelectsTheSubkey)
{
    QWidget form;
    form.setWindowTitle(GetParam().caption);
    showAt(form, kStart);
    SaveWindowDefaults(form);
    EXPECT_TRUE(keyExists(GetParam().subkey));
    EXPECT_EQ(keyExists("TformRefProvider"), QString(GetParam().subkey) == "TformRefProvider");
}

INSTANTIATE_TEST_SUITE_P(Captions, CaptionKey, ::testing::Values(
    CaptionCase{"exactly_the_prefix", "Referring Provid", "TformRefProvider"},
    CaptionCase{"longer", "Referring Providers - Smith", "TformRefProvider"},
    CaptionCase{"other_case", "referring provid", "QWidget"},
    CaptionCase{"fifteen_characters", "Referring Provi", "QWidget"},
    CaptionCase{"prefix_not_at_start", " Referring Provider", "QWidget"},
    CaptionCase{"empty", "", "QWidget"}),
    [](const auto& info) { return std::string(info.param.what); });

// A widget and a dialog share one key through the caption, and neither class name gets a key of
// its own.
TEST_F(WindowDefaults, FormsOfAnyClassWithTheCaptionShareOneKey)
{
    QWidget widget;
    widget.setWindowTitle("Referring Providers");
    showAt(widget, QRect(11, 12, 310, 210));
    SaveWindowDefaults(widget);

    QDialog dialog;
    dialog.setWindowTitle("Referring Provid");
    showAt(dialog, kStart);
    RestoreWindowDefaults(dialog);
    EXPECT_EQ(dialog.frameGeometry(), QRect(11, 12, 310, 210));
    EXPECT_FALSE(keyExists("QDialog"));
    EXPECT_FALSE(keyExists("QWidget"));
}

// The key is chosen at each call from the current caption, so the save goes to QWidget with the
// restored 250 by 150 size at the new position, and the old key keeps its values.
TEST_F(WindowDefaults, ACaptionChangedBetweenRestoreAndSaveSwitchesTheKey)
{
    store("TformRefProvider", {{"State", 3}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}});
    QWidget form;
    form.setWindowTitle("Referring Provider list");
    showAt(form, kStart);
    RestoreWindowDefaults(form);
    form.setWindowTitle("Patients");
    form.move(20, 30);
    SaveWindowDefaults(form);
    EXPECT_EQ(storedDefaults("QWidget"), expectedDefaults(3, QRect(20, 30, 250, 150)));
    EXPECT_EQ(storedDefaults("TformRefProvider"), expectedDefaults(3, QRect(7, 9, 250, 150)));
}

// With the key set read-only, the restore leaves the window at kStart, and the save neither throws
// nor changes the stored values.
TEST_F(WindowDefaults, AKeyTheUserMayOnlyReadIsNeitherWrittenNorRead)
{
    store("QWidget", {{"State", 3}, {"Left", 7}, {"Top", 9}, {"Height", 150}, {"Width", 250}});
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, kWindowDefaults + "QWidget", true));
    QWidget form;
    showAt(form, kStart);
    RestoreWindowDefaults(form);
    EXPECT_EQ(form.frameGeometry(), kStart);
    form.move(100, 100);
    EXPECT_NO_THROW(SaveWindowDefaults(form));
    EXPECT_EQ(storedDefaults("QWidget"), expectedDefaults(3, QRect(7, 9, 250, 150)));
}

// When the parent key cannot be written, the save fails without throwing and no key appears.
TEST_F(WindowDefaults, AKeyThatCannotBeCreatedStoresNothingQuietly)
{
    ASSERT_TRUE(SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Software\\Corvanta", true));
    QWidget form;
    showAt(form, kStart);
    EXPECT_NO_THROW(SaveWindowDefaults(form));
    EXPECT_FALSE(keyExists("QWidget"));
}

} // namespace
