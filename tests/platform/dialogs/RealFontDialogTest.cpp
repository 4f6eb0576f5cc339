/*
 * Drives the real font chooser that ModalSeam::current().font opens. Each test registers an action
 * with whenModalShows before the call, because the call blocks inside the dialog's own event loop.
 * The action reads or sets the chooser's font and colour widgets, then presses OK or Escape. The
 * answer is then compared with the request: the chosen face, size, styles and colour must come
 * back, and an unchanged dialog must return the font it opened on.
 */
#include "WhenModalShows.h"
#include "platform/dialogs/FontChooser.h"
#include "platform/dialogs/ModalSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Builds a font on one fixed face at the given size, leaving every other field at its default.
TFont lucida(int size)
{
    TFont font;
    font.Name = "Lucida Console";
    font.Size = size;
    return font;
}

FontChooser* chooserOf(QWidget* modal)
{
    // Checks that the modal that showed is the font chooser and not some other dialog.
    auto* chooser = qobject_cast<FontChooser*>(modal);
    EXPECT_NE(chooser, nullptr);
    return chooser;
}

void pressOk(FontChooser* chooser)
{
    // Clicks OK through the dialog's button box, the way a user accepts the choice.
    chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

TEST(RealFontDialog, OffersTheEffectsAndKeepsTheNameAskedForWhenTheFaceStays)
{
    QStringList effects;
    QString colourShown;
    int colourCount = 0;
    whenModalShows([&](QWidget* modal) {
        FontChooser* chooser = chooserOf(modal);
        for (const QCheckBox* box : chooser->fonts()->findChildren<QCheckBox*>())
            effects << box->text().remove('&');
        colourShown = chooser->colours()->currentText();
        colourCount = chooser->colours()->count();
        pressOk(chooser);
    });

    const FontAnswer answer = ModalSeam::current().font(FontRequest{lucida(8)});

    EXPECT_TRUE(effects.contains("Underline"));
    EXPECT_TRUE(effects.contains("Strikeout"));
    EXPECT_EQ(colourShown, "Automatic");
    // The colour list opens on Automatic and holds 17 entries in all.
    EXPECT_EQ(colourCount, 17);
    ASSERT_TRUE(answer.accepted);
    EXPECT_EQ(answer.font, lucida(8)) << "a face the system lacks comes back under its own name";
}

TEST(RealFontDialog, ReturnsFaceSizeStylesAndColourChosen)
{
    whenModalShows([](QWidget* modal) {
        FontChooser* chooser = chooserOf(modal);
        QFont chosen("Liberation Serif");
        chosen.setPointSize(16);
        chosen.setBold(true);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        chooser->fonts()->setCurrentFont(chosen);
        // The colour is picked by its label, and the answer carries the matching QColor.
        chooser->colours()->setCurrentIndex(chooser->colours()->findText("Red"));
        pressOk(chooser);
    });

    const FontAnswer answer = ModalSeam::current().font(FontRequest{lucida(10)});

    ASSERT_TRUE(answer.accepted);
    EXPECT_EQ(answer.font.Name, "Liberation Serif");
    EXPECT_EQ(answer.font.Size, 16);
    EXPECT_TRUE(answer.font.Bold);
    EXPECT_TRUE(answer.font.Italic);
    EXPECT_TRUE(answer.font.Underline);
    EXPECT_TRUE(answer.font.StrikeOut);
    EXPECT_EQ(answer.font.Color, QColor(Qt::red));
}

TEST(RealFontDialog, OpensOnTheColourOfTheFont)
{
    QString shown;
    whenModalShows([&](QWidget* modal) {
        shown = chooserOf(modal)->colours()->currentText();
        pressOk(chooserOf(modal));
    });
    TFont navy = lucida(10);
    // Navy is 0,0,128, a colour the list names, so the dialog opens on that entry and returns it
    // unchanged.
    navy.Color = QColor(0x00, 0x00, 0x80);
    EXPECT_EQ(ModalSeam::current().font(FontRequest{navy}).font.Color, navy.Color);
    EXPECT_EQ(shown, "Navy");
}

TEST(RealFontDialog, OkAloneGivesBackTheFontItOpenedOn)
{
    // Faces whose upright style is called "Regular" and "Book".
    for (const char* face : {"Arial", "DejaVu Serif"}) {
        for (const auto& [bold, italic] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true},
                                           std::pair{true, true}}) {
            TFont font;
            font.Name = face;
            font.Size = 12;
            font.Bold = bold;
            font.Italic = italic;
            // Pressing OK with nothing changed must give back each combination of bold and italic
            // unaltered.
            whenModalShows([](QWidget* modal) { pressOk(chooserOf(modal)); });
            const FontAnswer answer = ModalSeam::current().font(FontRequest{font});
            EXPECT_TRUE(answer.accepted);
            EXPECT_EQ(answer.font, font) << face << ", bold " << bold << ", italic " << italic;
        }
    }
}

TEST(RealFontDialog, EscapeCancels)
{
    // Escape closes the chooser without an answer, so accepted is false.
    whenModalShows([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_FALSE(ModalSeam::current().font(FontRequest{lucida(10)}).accepted);
}

} // namespace
