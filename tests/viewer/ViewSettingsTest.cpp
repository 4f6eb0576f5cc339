/*
 * Tests how the main window reads and writes its settings in the registry: word wrap, font name
 * and size under TFORMVIEW, and window state and bounds under a subkey chosen from the caption.
 * store writes a value as an integer or as text, and storedValues reads a whole key back with each
 * value's type. A test stores values, builds the form with create or start, checks the menu, the
 * view, the font dialog and the geometry, then closes the window to see what was written. Values
 * of the wrong type end the load with one error box, and a read-only key is neither read nor
 * written.
 */
#include "ViewerTestSupport.h"

#include "support/RegistryHelpers.h"

#include <QTest>
#include <map>
#include <optional>
#include <variant>

using platform::HKEY_CURRENT_USER;

namespace {

const QString kWindowDefaults = "Software\\Corvanta\\Varnholt\\Window Defaults\\";
// The first test expects font, size, wrap and placement together under TformView, and finds the
// same key empty under TFORMVIEW after the first read. So key names are matched without regard to
// letter case.
const QString kSettingsKey = kWindowDefaults + "TFORMVIEW";

// A value as stored: a text or an integer.
using Value = std::variant<QString, int>;

// An int becomes an integer value and a QString becomes a text value, so tests can store a setting
// with the wrong type on purpose.
void store(const QString& key, const QString& name, const Value& value)
{
    if (const int* number = std::get_if<int>(&value))
        WriteRegInteger(HKEY_CURRENT_USER, key, name, *number);
    else
        WriteRegString(HKEY_CURRENT_USER, key, name, std::get<QString>(value));
}

// Every value of a key, each with its type; nullopt when the key is missing.
std::optional<std::map<QString, Value>> storedValues(const QString& key)
{
    platform::TRegistry registry(platform::KEY_READ);
    // The false argument opens without creating, so a missing key yields nullopt and the check
    // itself never adds the key.
    if (!registry.OpenKey(key, false))
        return std::nullopt;
    std::map<QString, Value> values;
    for (const QString& name : registry.GetValueNames()) {
        platform::TRegDataInfo info;
        registry.GetDataInfo(name, info);
        // Only DWORD values are read as integers; every other type is read as text.
        if (info.RegData == platform::REG_DWORD)
            values[name] = registry.ReadInteger(name);
        else
            values[name] = registry.ReadString(name);
    }
    return values;
}

// For example, state 3 with kStoredBounds gives State 3, Left 23, Top 31, Height 410 and Width
// 520.
std::map<QString, Value> windowValues(int state, const QRect& bounds)
{
    return {{"State", state}, {"Left", bounds.left()}, {"Top", bounds.top()},
            {"Height", bounds.height()}, {"Width", bounds.width()}};
}

class ViewSettingsTest : public ViewerTest {
protected:
    // Stored placement, away from where the window first shows.
    const QRect kStoredBounds{23, 31, 520, 410};
    // State 3 is one of the codes that leave the window in its normal state with the stored bounds
    // applied.
    void storePlacement(const QString& subkey = "TformView", int state = 3)
    {
        for (const auto& [name, value] : windowValues(state, kStoredBounds))
            store(kWindowDefaults + subkey, name, value);
    }

    QString errorTexts() const
    {
        QStringList texts;
        for (const platform::MessageRequest& message : dialogs.messages())
            texts << message.text;
        // Joining with " | " lets one string comparison check both the number and the order of the
        // error boxes.
        return texts.join(" | ");
    }

    // The main window closes, as by its close box, and is gone.
    void closeWindow()
    {
        form->close();
        EXPECT_FALSE(form->isVisible());
    }

    const platform::TFont& dialogFont() const { return form->FontDialog1->Font; }
    platform::TWPAttributeFont& attributeFont() { return form->MainwpText->AttributeFont(); }
};

TEST_F(ViewSettingsTest, FirstRunTakesDefaultsAndTheCloseStoresEverythingInOneKey)
{
    start();
    EXPECT_FALSE(FirstActivation);
    EXPECT_FALSE(form->WordWrap1->Checked());
    EXPECT_FALSE(form->MainwpText->WordWrap());
    EXPECT_EQ(dialogFont().Name, "Lucida Console");
    EXPECT_EQ(dialogFont().Size, 10);
    EXPECT_EQ(attributeFont().Name(), "Lucida Console");
    EXPECT_EQ(attributeFont().Size(), 10);
    // The first read leaves the settings key in place, with no values in it.
    EXPECT_EQ(storedValues(kSettingsKey), (std::map<QString, Value>{})) << "the first read leaves the key, empty";

    const QRect bounds = form->frameGeometry();
    closeWindow();
    std::map<QString, Value> expected = windowValues(3, bounds);
    // With wrap off, the close writes WordWrap as the text "1" and the font size as an integer.
    expected.insert({{"Font", QString("Lucida Console")}, {"Size", 10}, {"WordWrap", QString("1")}});
    EXPECT_EQ(storedValues(kWindowDefaults + "TformView"), expected);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ViewSettingsTest, TheNextRunComesBackAsTheLastOneClosed)
{
    start({testing_env::writeScratchFile("run.txt", "some text\r\n")});
    form->WordWrap1->Click();
    dialogs.chooseFont([] {
        platform::TFont font;
        font.Name = "Arial";
        font.Size = 15;
        font.Italic = true;
        return font;
    }());
    form->Font1->Click();
    form->move(kStoredBounds.topLeft());
    const QRect bounds = form->frameGeometry();
    closeWindow();

    start();
    EXPECT_TRUE(form->WordWrap1->Checked());
    EXPECT_TRUE(form->MainwpText->WordWrap());
    EXPECT_EQ(dialogFont().Name, "Arial");
    EXPECT_EQ(dialogFont().Size, 15);
    // Only the font's name and size are stored, so italic is lost on the next run.
    EXPECT_FALSE(dialogFont().Italic) << "only name and size are kept between runs";
    EXPECT_EQ(form->frameGeometry(), bounds);
}

// What a stored "WordWrap" text turns into.
struct WordWrapCase {
    const char* what;
    std::optional<QString> stored;
    bool on;
};

void PrintTo(const WordWrapCase& c, std::ostream* out) { *out << c.what; }

class StoredWordWrap : public ViewSettingsTest, public ::testing::WithParamInterface<WordWrapCase> {};

// Only the exact text "0" turns wrap on; "00", a leading or trailing blank, an empty text or no
// value all leave it off. On close the value is written inverted, "0" for on and "1" for off.
TEST_P(StoredWordWrap, ZeroAloneMeansOn)
{
    if (GetParam().stored)
        store(kSettingsKey, "WordWrap", *GetParam().stored);
    start();
    EXPECT_EQ(form->WordWrap1->Checked(), GetParam().on);
    EXPECT_EQ(form->MainwpText->WordWrap(), GetParam().on);
    closeWindow();
    EXPECT_EQ(storedValues(kSettingsKey)->at("WordWrap"), Value(QString(GetParam().on ? "0" : "1")));
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredWordWrap, ::testing::Values(
    WordWrapCase{"zero", QString("0"), true},
    WordWrapCase{"one", QString("1"), false},
    WordWrapCase{"two_zeros", QString("00"), false},
    WordWrapCase{"blank_then_zero", QString(" 0"), false},
    WordWrapCase{"zero_then_blank", QString("0 "), false},
    WordWrapCase{"empty", QString(""), false},
    WordWrapCase{"missing", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.what); });

// What stored "Font" and "Size" values give the view's attribute font and the font dialog.
struct FontCase {
    const char* what;
    std::optional<Value> font;
    std::optional<Value> size;
    // The expected name applies to both the view's attribute font and the font dialog.
    const char* name;   // of the attribute font and the dialog alike
    int points;
};

void PrintTo(const FontCase& c, std::ostream* out) { *out << c.what; }

class StoredFont : public ViewSettingsTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(StoredFont, SetsTheAttributeFontWhichTheDialogTakes)
{
    if (GetParam().font)
        store(kSettingsKey, "Font", *GetParam().font);
    if (GetParam().size)
        store(kSettingsKey, "Size", *GetParam().size);
    start();
    EXPECT_EQ(attributeFont().Name(), GetParam().name);
    EXPECT_EQ(attributeFont().Size(), GetParam().points);
    EXPECT_EQ(dialogFont().Name, GetParam().name);
    EXPECT_EQ(dialogFont().Size, GetParam().points);
    EXPECT_TRUE(dialogs.messages().empty());
}

// A missing Size gives 10, and a Size stored as text is ignored, also giving 10. A Size of 0 or
// below keeps the view's own size of 11. A Size of 400 is capped at 255. An empty Font keeps the
// typeface.
INSTANTIATE_TEST_SUITE_P(Values, StoredFont, ::testing::Values(
    FontCase{"name_and_size", Value(QString("Arial")), Value(14), "Arial", 14},
    FontCase{"missing", std::nullopt, std::nullopt, "Lucida Console", 10},
    FontCase{"empty_name_keeps_the_typeface", Value(QString("")), Value(12), "Lucida Console", 12},
    FontCase{"size_as_text", Value(QString("Arial")), Value(QString("12")), "Arial", 10},
    FontCase{"size_zero_keeps_the_size", Value(QString("Arial")), Value(0), "Arial", 11},
    FontCase{"size_below_zero_keeps_the_size", std::nullopt, Value(-4), "Lucida Console", 11},
    FontCase{"size_above_255", std::nullopt, Value(400), "Lucida Console", 255}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ViewSettingsTest, FontStoredAsNumberEndsTheLoadAtOnce)
{
    // The Font value is stored as an integer. The load stops at once, so neither the size, nor the
    // wrap, nor the placement stored after it takes effect.
    store(kSettingsKey, "Font", 7);
    store(kSettingsKey, "Size", 14);
    store(kSettingsKey, "WordWrap", QString("0"));
    storePlacement();
    dialogs.answerMessage(platform::mrOk);
    create();
    const QRect shownAt = form->frameGeometry();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    EXPECT_EQ(errorTexts(), "Invalid data type for 'Font'");
    EXPECT_EQ(dialogFont().Name, "Lucida Console");
    // The dialog keeps its creation size of 8, while the attribute font keeps 11.
    EXPECT_EQ(dialogFont().Size, 8) << "the dialog keeps the font it was created with";
    EXPECT_EQ(attributeFont().Size(), 11);
    EXPECT_FALSE(form->WordWrap1->Checked());
    EXPECT_FALSE(form->MainwpText->WordWrap());
    EXPECT_EQ(form->frameGeometry(), shownAt);

    closeWindow();
    // The close writes the font back as text. The next start therefore reads it without a second
    // error box, and the dialog then takes size 11.
    EXPECT_EQ(storedValues(kSettingsKey)->at("Font"), Value(QString("Lucida Console")));
    start();
    EXPECT_EQ(errorTexts(), "Invalid data type for 'Font'") << "the next run loads without an error";
    EXPECT_EQ(dialogFont().Size, 11);
}

TEST_F(ViewSettingsTest, WordWrapStoredAsNumberEndsTheLoadAfterTheFont)
{
    store(kSettingsKey, "Font", QString("Arial"));
    store(kSettingsKey, "Size", 14);
    store(kSettingsKey, "WordWrap", 0);
    storePlacement();
    dialogs.answerMessage(platform::mrOk);
    create();
    const QRect shownAt = form->frameGeometry();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    // With WordWrap stored as an integer, the font and size read before it are applied, but the
    // wrap and the placement are not.
    EXPECT_EQ(errorTexts(), "Invalid data type for 'WordWrap'");
    EXPECT_EQ(dialogFont().Name, "Arial");
    EXPECT_EQ(dialogFont().Size, 14);
    EXPECT_FALSE(form->WordWrap1->Checked());
    EXPECT_FALSE(form->MainwpText->WordWrap());
    EXPECT_EQ(form->frameGeometry(), shownAt);

    closeWindow();
    // The close replaces the integer with the text "1", since wrap stayed off.
    EXPECT_EQ(storedValues(kSettingsKey)->at("WordWrap"), Value(QString("1")));
}

TEST_F(ViewSettingsTest, ASettingsKeyTheUserMayOnlyReadIsNeitherReadNorWritten)
{
    store(kSettingsKey, "Font", QString("Arial"));
    store(kSettingsKey, "Size", 14);
    store(kSettingsKey, "WordWrap", QString("0"));
    storePlacement();
    const auto before = storedValues(kSettingsKey);
    // A read-only key is neither read, so defaults show, nor written, so toggling wrap and closing
    // changes no stored value. No error box appears.
    ASSERT_TRUE(platform::SetRegistryKeyReadOnly(HKEY_CURRENT_USER, kSettingsKey, true));
    create();
    const QRect shownAt = form->frameGeometry();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    EXPECT_EQ(dialogFont().Name, "Lucida Console");
    EXPECT_EQ(dialogFont().Size, 10);
    EXPECT_FALSE(form->WordWrap1->Checked());
    EXPECT_EQ(form->frameGeometry(), shownAt);

    form->WordWrap1->Click();
    closeWindow();
    EXPECT_EQ(storedValues(kSettingsKey), before);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(ViewSettingsTest, ASettingsKeyThatCannotBeCreatedLetsTheCloseGoOnQuietly)
{
    // With the parent key read-only the settings key cannot be created; the close still finishes
    // and shows no message.
    ASSERT_TRUE(platform::SetRegistryKeyReadOnly(HKEY_CURRENT_USER, "Software\\Corvanta\\Varnholt", true));
    start();
    closeWindow();
    EXPECT_FALSE(storedValues(kSettingsKey));
    EXPECT_TRUE(dialogs.messages().empty());
}

// The main window's placement after a restore with a stored state code and all four bounds.
struct StateCase {
    int code;
    Qt::WindowStates state;
    bool boundsApplied;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << "state " << c.code; }

class StoredState : public ViewSettingsTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StoredState, SetsTheWindowStateAndBounds)
{
    storePlacement("TformView", GetParam().code);
    create();
    const QRect shownAt = form->frameGeometry();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->windowState(), GetParam().state);
    if (GetParam().boundsApplied)
        EXPECT_EQ(form->frameGeometry(), kStoredBounds);
    else
        EXPECT_NE(form->frameGeometry(), shownAt);
}

// Code 1 maximises the window, so its frame no longer matches where it first showed. Code 2
// minimises it with the stored bounds. Codes 0, 3 and 4 give the normal state with the stored
// bounds.
INSTANTIATE_TEST_SUITE_P(Codes, StoredState, ::testing::Values(
    StateCase{0, Qt::WindowNoState, true},
    StateCase{1, Qt::WindowMaximized, false},
    StateCase{2, Qt::WindowMinimized, true},
    StateCase{3, Qt::WindowNoState, true},
    StateCase{4, Qt::WindowNoState, true}),
    [](const auto& info) { return "state_" + std::to_string(info.param.code); });

// Top is missing, so the restore stops after Left: the window moves to left 17, and the stored
// Width is not applied.
TEST_F(ViewSettingsTest, ARestoreWithSomeValuesAppliesThoseBeforeTheFirstMissing)
{
    store(kWindowDefaults + "TformView", "State", 3);
    store(kWindowDefaults + "TformView", "Left", 17);
    store(kWindowDefaults + "TformView", "Width", 480);
    create();
    const QRect shownAt = form->frameGeometry();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->frameGeometry(), QRect(QPoint(17, shownAt.top()), shownAt.size()));
}

// This caption takes its placement from the TformRefProvider subkey and writes it back there,
// while font and wrap still go to the TFORMVIEW key.
TEST_F(ViewSettingsTest, ACaptionStartingReferringProvidKeepsThePlacementApart)
{
    testing_env::writeScratchFile("Referring Providers.txt", "Smith\r\nJones\r\n");
    QDir::setCurrent(testing_env::config().scratchDir());
    storePlacement("TformRefProvider");
    start({"Referring Providers.txt"});
    EXPECT_EQ(form->windowTitle(), "Referring Providers.txt");
    EXPECT_EQ(form->frameGeometry(), kStoredBounds);

    form->move(61, 62);
    const QRect bounds = form->frameGeometry();
    closeWindow();
    EXPECT_EQ(storedValues(kWindowDefaults + "TformRefProvider"), windowValues(3, bounds));
    EXPECT_EQ(storedValues(kSettingsKey),
              (std::map<QString, Value>{{"Font", QString("Lucida Console")}, {"Size", 10}, {"WordWrap", QString("1")}}));
}

// Values stored after start and a later re-activation of the window are ignored: only the first
// activation reads the settings.
TEST_F(ViewSettingsTest, LaterActivationsReadNothingAndMoveNothing)
{
    start();
    store(kSettingsKey, "Font", QString("Arial"));
    store(kSettingsKey, "WordWrap", QString("0"));
    storePlacement();
    const QRect bounds = form->frameGeometry();

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));

    EXPECT_EQ(dialogFont().Name, "Lucida Console");
    EXPECT_FALSE(form->WordWrap1->Checked());
    EXPECT_EQ(form->frameGeometry(), bounds);
}

// Toggling wrap changes the menu check and the view at once, but writes nothing until the close.
TEST_F(ViewSettingsTest, WordWrapCommandTogglesMenuAndViewAndWritesOnlyAtTheClose)
{
    start();
    const auto before = storedValues(kSettingsKey);
    form->WordWrap1->Click();
    EXPECT_TRUE(form->WordWrap1->Checked());
    EXPECT_TRUE(form->MainwpText->WordWrap());
    EXPECT_EQ(storedValues(kSettingsKey), before);
    form->WordWrap1->Click();
    EXPECT_FALSE(form->WordWrap1->Checked());
    EXPECT_FALSE(form->MainwpText->WordWrap());
    form->WordWrap1->Click();
    closeWindow();
    EXPECT_EQ(storedValues(kSettingsKey)->at("WordWrap"), Value(QString("0")));
}

class FontCommandTest : public ViewSettingsTest {
protected:
    // Looks up the character attributes at a paragraph and offset through the document's shared
    // attribute table.
    platform::richtext::CharAttributes fontAt(int paragraph, int offset)
    {
        const auto& document = form->MainwpText->engine().document();
        return document.attributes().at(document.attrAt(paragraph, offset));
    }
    static platform::TFont boldRedArial()
    {
        platform::TFont font;
        font.Name = "Arial";
        font.Size = 16;
        font.Bold = true;
        font.Color = Qt::red;
        return font;
    }
};

TEST_F(FontCommandTest, ChosenFontGoesToTheWholeTextAndToFilesOpenedLater)
{
    const QString first = testing_env::writeScratchFile("first.txt", "alpha\r\nbeta\r\n");
    const QString later = testing_env::writeScratchFile("later.txt", "gamma\r\n");
    start({first});
    dialogs.chooseFont(boldRedArial());
    form->Font1->Click();
    ASSERT_EQ(dialogs.fonts().size(), 1u);
    // The dialog opens with the font in use before the choice.
    EXPECT_EQ(dialogs.fonts()[0].font.Name, "Lucida Console");
    EXPECT_EQ(dialogs.fonts()[0].font.Size, 10);
    EXPECT_EQ(dialogFont(), boldRedArial());
    for (const auto& [paragraph, offset] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{1, 3}}) {
        const auto attributes = fontAt(paragraph, offset);
        EXPECT_EQ(attributes.fontName, "Arial");
        // The view stores sizes in half-points, so 16 points shows as 32.
        EXPECT_EQ(attributes.sizeHalfPoints, 32);
        EXPECT_TRUE(attributes.bold);
        // autoColour is false because the chosen font carries an explicit colour.
        EXPECT_FALSE(attributes.autoColour);
    }

    dialogs.chooseFile(later);
    form->OpenAllFiles->Click();
    // A file opened after the choice is shown in the chosen font too.
    EXPECT_TRUE(fontAt(0, 2).bold);
    EXPECT_EQ(fontAt(0, 2).fontName, "Arial");
    closeWindow();
    EXPECT_EQ(storedValues(kSettingsKey)->at("Font"), Value(QString("Arial")));
    EXPECT_EQ(storedValues(kSettingsKey)->at("Size"), Value(16));
}

TEST_F(FontCommandTest, CancelledDialogChangesNothing)
{
    const QString path = testing_env::writeScratchFile("kept-font.txt", "alpha\r\n");
    start({path});
    const auto textFont = fontAt(0, 1);
    const platform::TFont before = dialogFont();
    const QString attributeName = attributeFont().Name();
    const int attributeSize = attributeFont().Size();
    dialogs.cancelFont();
    form->Font1->Click();
    EXPECT_EQ(fontAt(0, 1), textFont);
    EXPECT_EQ(dialogFont(), before);
    EXPECT_EQ(attributeFont().Name(), attributeName);
    EXPECT_EQ(attributeFont().Size(), attributeSize);
}

TEST_F(FontCommandTest, AStartupFileLoadedLastStoresItsOwnFont)
{
    // The configuration file is opened after the font was chosen. The stored font is the one in
    // use once that file has loaded, not the chosen 16-point font.
    mapDriveC();
    testing_env::writeScratchFile("drive-c/Config.sys", "FILES=40\r\n");
    start();
    dialogs.chooseFont(boldRedArial());
    form->Font1->Click();
    form->OpenConfig->Click();
    closeWindow();
    EXPECT_EQ(storedValues(kSettingsKey)->at("Font"), Value(QString("Lucida Console")));
    EXPECT_EQ(storedValues(kSettingsKey)->at("Size"), Value(11));
}

} // namespace
