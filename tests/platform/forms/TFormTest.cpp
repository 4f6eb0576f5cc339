/*
 * Checks how TForm behaves as a top-level window. Closing only hides it, Show is modeless and
 * activates it, and screen-centre placement is reapplied at every showing. The frame flags follow
 * the style, border and icon settings, and a dialog border pins the size. TButtonTest puts
 * TButtons on a shown form and counts clicked signals with QSignalSpy to show which keys press a
 * button. The tests need a running Qt GUI application with a primary screen, because centring and
 * activation are measured on the real window.
 */
#include "platform/forms/TButton.h"
#include "platform/forms/TForm.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QPoint screenCentre()
{
    return QGuiApplication::primaryScreen()->geometry().center();
}

// Compares the centre of the frame, not of the client area, and allows one pixel of Manhattan
// distance for rounding.
bool centred(const QWidget& window)
{
    return (window.frameGeometry().center() - screenCentre()).manhattanLength() <= 1;
}

TEST(TFormTest, CloseOnlyHidesAndKeepsWhatTheControlsHold)
{
    TForm form;
    auto* edit = new QLineEdit(&form);
    form.Show();
    edit->setText("kept");
    // close() returns true, so the close is accepted, yet the form and its child survive and the
    // typed text stays.
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(edit->text(), "kept");
}

TEST(TFormTest, ScreenCentreAppliesAtEveryShowing)
{
    TForm form;
    form.SetPosition(poScreenCenter);
    form.SetClientSize(200, 60);
    form.Show();
    EXPECT_TRUE(centred(form));
    // Moving the hidden form away shows that the next Show recentres it rather than keeping the
    // last position.
    form.close();
    form.move(5, 5);
    form.Show();
    EXPECT_TRUE(centred(form));

    // Without poScreenCenter, the position set with move is kept.
    TForm designed;
    designed.SetClientSize(200, 60);
    designed.move(7, 9);
    designed.Show();
    EXPECT_EQ(designed.pos(), QPoint(7, 9));
}

TEST(TFormTest, ShowIsModelessAndActivates)
{
    QWidget owner;
    owner.show();
    auto* form = new TForm(&owner);
    form->Show();
    EXPECT_EQ(form->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Activation comes from the window system later, so it is polled rather than checked at once.
    EXPECT_TRUE(QTest::qWaitFor([form] { return form->isActiveWindow(); }));
}

// All present flags must be set and all absent flags cleared after style, border and icons are
// applied in that order.
struct FlagsCase {
    const char* name;
    TFormStyle style;
    TFormBorderStyle border;
    TBorderIcons icons;
    Qt::WindowFlags present;
    Qt::WindowFlags absent;
};

void PrintTo(const FlagsCase& c, std::ostream* out) { *out << c.name; }

class TFormFlagsTest : public ::testing::TestWithParam<FlagsCase> {};

TEST_P(TFormFlagsTest, FrameFollowsTheSettings)
{
    const FlagsCase& c = GetParam();
    TForm form;
    form.SetFormStyle(c.style);
    form.SetBorderStyle(c.border);
    form.SetBorderIcons(c.icons);
    EXPECT_EQ(form.windowFlags() & c.present, c.present);
    // ANDing with absent must leave no flag set at all.
    EXPECT_EQ(form.windowFlags() & c.absent, Qt::WindowFlags());
    EXPECT_TRUE(form.isWindow());
}

const Qt::WindowFlags kAllButtons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                    | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// A bsDialog border drops the minimise and maximise buttons even when the icons ask for them. An
// empty icon set leaves the title but none of the buttons in kAllButtons.
INSTANTIATE_TEST_SUITE_P(
    Settings, TFormFlagsTest,
    ::testing::Values(
        FlagsCase{"normal", fsNormal, bsSizeable, biSystemMenu | biMinimize | biMaximize, kAllButtons,
                  Qt::WindowStaysOnTopHint},
        FlagsCase{"stayOnTop", fsStayOnTop, bsSizeable, biSystemMenu, Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint,
                  Qt::WindowMinimizeButtonHint},
        FlagsCase{"dialogOffersNoMinimize", fsNormal, bsDialog, biSystemMenu | biMinimize | biMaximize,
                  Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
        FlagsCase{"noIcons", fsStayOnTop, bsDialog, 0, Qt::WindowStaysOnTopHint | Qt::WindowTitleHint, kAllButtons}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TFormTest, DialogBorderFixesTheClientSize)
{
    TForm dialog;
    dialog.SetBorderStyle(bsDialog);
    dialog.SetClientSize(343, 81);
    // With a dialog border, the size, minimum and maximum all equal the client size given, so the
    // user cannot resize the form.
    EXPECT_EQ(dialog.size(), QSize(343, 81));
    EXPECT_EQ(dialog.minimumSize(), QSize(343, 81));
    EXPECT_EQ(dialog.maximumSize(), QSize(343, 81));

    TForm sizedFirst;
    sizedFirst.SetClientSize(200, 50);
    // A sizeable form gets no fixed maximum from SetClientSize. Switching to bsDialog later pins
    // the current size, and switching back keeps the size but lifts the limit again.
    EXPECT_NE(sizedFirst.maximumSize(), QSize(200, 50));
    sizedFirst.SetBorderStyle(bsDialog);
    EXPECT_EQ(sizedFirst.maximumSize(), QSize(200, 50));
    sizedFirst.SetBorderStyle(bsSizeable);
    EXPECT_EQ(sizedFirst.size(), QSize(200, 50));
    EXPECT_NE(sizedFirst.maximumSize(), QSize(200, 50));
}

TEST(TFormTest, OwnerFreesIt)
{
    auto owner = std::make_unique<QWidget>();
    QPointer<TForm> form = new TForm(owner.get());
    form->Show();
    // Destroying the owner deletes the form as its Qt child, which the QPointer sees as null.
    owner.reset();
    EXPECT_FALSE(form);
}

// A form with a text box and two buttons; records the clicks.
class TButtonTest : public ::testing::Test {
protected:
    // The widgets are members declared after form, so they already exist here. Placing them 30
    // pixels apart keeps them from overlapping, and showing the form lets focus and key clicks
    // reach them.
    TButtonTest()
    {
        edit->move(0, 0);
        first->move(0, 30);
        second->move(0, 60);
        form.Show();
    }
    TForm form;
    QLineEdit* edit = new QLineEdit(&form);
    TButton* first = new TButton("&First", &form);
    TButton* second = new TButton("Second", &form);
    // The spies are declared after the buttons they watch, so the buttons exist when the spies
    // connect.
    QSignalSpy firstClicks{first, &QPushButton::clicked};
    QSignalSpy secondClicks{second, &QPushButton::clicked};
};

TEST_F(TButtonTest, EnterPressesTheFocusedButtonOnly)
{
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
    QTest::keyClick(first, Qt::Key_Enter);
    EXPECT_EQ(firstClicks.size(), 2);
    EXPECT_EQ(secondClicks.size(), 0);
    // Both Return and Enter press the focused button, yet it does not become the default button.
    // Enter therefore does nothing while focus is elsewhere.
    EXPECT_FALSE(first->isDefault());
}

TEST_F(TButtonTest, EnterElsewhereAndEscPressNothing)
{
    edit->setFocus();
    // Return in the text box presses neither button, and Esc on any control neither clicks a
    // button nor closes the form.
    QTest::keyClick(edit, Qt::Key_Return);
    for (QWidget* control : QList<QWidget*>{edit, first, second})
        QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_EQ(firstClicks.size(), 0);
    EXPECT_EQ(secondClicks.size(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(TButtonTest, SpacePressesIt)
{
    // keyClick delivers the key to the button directly, so no setFocus is needed first.
    QTest::keyClick(second, Qt::Key_Space);
    EXPECT_EQ(secondClicks.size(), 1);
}

} // namespace
