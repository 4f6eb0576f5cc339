/*
 * Loads RTF with embedded pictures and checks that each picture is one caret position whose box,
 * in twips, sets its width and stands on the baseline. It also covers how lines wrap around
 * pictures, that copying skips them, and how they paint. The fixture turns wrapping off with a
 * very wide width, writes each RTF string to a scratch file for loadFile, and renders lines to an
 * image at 15 twips per pixel.
 */
#include "../EngineFixture.h"
#include "common/TestEnvironment.h"
#include "../readers/PictureFixtures.h"

#include "platform/richtext/render/RichTextPainter.h"

#include <QPainter>
#include <QPalette>

using platform::richtext::FormattedLine;
using platform::richtext::RichTextPainter;
using platform::richtext::ScreenFrame;
using readers_test::imageHex;
using testing_env::writeScratchFile;

namespace {

// Wide enough that no test line wraps unless a test sets its own width.
constexpr int kWide = 100000;

class EnginePictures : public EngineFixture {
protected:
    EnginePictures() { engine.setWrapWidth(kWide); }

    void load(const std::string& rtf)
    {
        engine.loadFile(writeScratchFile("picture.rtf", QByteArray::fromStdString(rtf)));
    }

    // The plain font's descent, which a picture line keeps below its baseline.
    int descent() const { return platform::richtext::measureFont(fixed).descent; }

    // The first lines as the printed page shows them, 15 twips to the pixel, on white.
    QImage rendered(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Paints every line from the origin with paperPalette onto white, so any other colour came
        // from the lines.
        RichTextPainter().paintLineRange(painter, engine, ScreenFrame{15.0, QPointF(0, 0)}, 0,
                                         engine.lineCount(), RichTextPainter::paperPalette());
        return image;
    }
};

const std::string kPng = imageHex("PNG", 8, 4, Qt::red);

std::string pictureRtf(const std::string& words, const std::string& data)
{
    // Puts one picture between "ab" and "cd", making a paragraph of five positions.
    return "{\\rtf1 ab{\\pict" + words + " " + data + "}cd}";
}

} // namespace

TEST_F(EnginePictures, PictureIsOneCaretPositionAsWideAsItsBox)
{
    load(pictureRtf("\\pngblip\\picwgoal1440\\pichgoal720\\picscalex150", kPng));
    EXPECT_EQ(engine.textLength(), 5);
    const std::vector<int> edges = engine.characterEdges(0);
    ASSERT_EQ(edges.size(), 6u);
    // \picwgoal1440 scaled by \picscalex150 gives 2160 twips between the picture's edges; the text
    // around it keeps plain advances.
    EXPECT_EQ(edges[3] - edges[2], 2160);
    EXPECT_EQ(edges[2], 2 * advance());
    EXPECT_EQ(edges[5] - edges[3], 2 * advance());

    engine.setCaret(2);
    engine.moveCaret(platform::richtext::CaretMove::Right, false, 0);
    EXPECT_EQ(engine.caretPosition(), 3);
    // Moving right from 2 steps over the whole picture at once.
    EXPECT_EQ(engine.caretX(), 2 * advance() + 2160);
}

TEST_F(EnginePictures, LineIsAsTallAsItsTallestPictureStandingOnTheBaseline)
{
    load("{\\rtf1 first\\par x{\\pict\\pngblip\\picwgoal300\\pichgoal2880 " + kPng
         + "}y{\\pict\\pngblip\\picwgoal300\\pichgoal1440 " + kPng + "}\\par last}");
    ASSERT_EQ(engine.lineCount(), 3);
    const FormattedLine tall = engine.line(1);
    EXPECT_EQ(tall.top, lineHeight());
    // The taller picture's 2880 twips become the ascent, the font's descent is still added below,
    // and the next line starts after both.
    EXPECT_EQ(tall.ascent, 2880);
    EXPECT_EQ(tall.height, 2880 + descent());
    EXPECT_EQ(engine.line(2).top, lineHeight() + 2880 + descent());
    EXPECT_EQ(engine.line(2).height, lineHeight());
}

TEST_F(EnginePictures, PictureThatDoesNotFitMovesToTheNextLineWhole)
{
    load("{\\rtf1 aaaa {\\pict\\pngblip\\picwgoal1440\\pichgoal300 " + kPng + "}}");
    engine.setWrapWidth(5 * advance() + 1000);
    ASSERT_EQ(engine.lineCount(), 2);
    EXPECT_EQ(engine.line(1).start, 5);
    EXPECT_EQ(engine.line(1).length, 1);
    EXPECT_EQ(engine.line(1).width, 1440);
}

TEST_F(EnginePictures, CopyLeavesPicturesOut)
{
    load(pictureRtf("\\pngblip", kPng));
    engine.selectAll();
    EXPECT_EQ(engine.selectedText(), "abcd");
    engine.setCaret(1);
    engine.setCaret(3, true);
    // Positions 1 to 3 hold "b" and the picture, which copies as nothing; a picture alone gives an
    // empty string, not a null one.
    EXPECT_EQ(engine.selectedText(), "b");
    engine.setCaret(2);
    engine.setCaret(3, true);
    EXPECT_TRUE(engine.selectedText().isEmpty());
    EXPECT_FALSE(engine.selectedText().isNull());
}

TEST_F(EnginePictures, ObjectShowsThePictureOfItsResult)
{
    load("{\\rtf1 ab{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw9000\\objh9000{\\*\\objdata 0105}"
         "{\\result{\\pict\\pngblip\\picwgoal600\\pichgoal600 " + kPng + "}}}cd}");
    EXPECT_EQ(engine.textLength(), 5);
    const std::vector<int> edges = engine.characterEdges(0);
    // The \result picture sets the box; \objw and \objh play no part in the width.
    EXPECT_EQ(edges[3] - edges[2], 600);
}

TEST_F(EnginePictures, ImageIsDrawnScaledIntoItsBox)
{
    load("{\\rtf1 {\\pict\\pngblip\\picwgoal1440\\pichgoal720 " + kPng + "}}");
    const QImage image = rendered(200, 100);
    // 1440 x 720 twips is 96 x 48 pixels from the top left, the picture's top on the line's.
    EXPECT_EQ(QColor(image.pixel(48, 24)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(2, 2)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(93, 45)), QColor(Qt::red));
    // Column 99 lies right of the 96-pixel box, and row 51 lies below its 48 rows.
    EXPECT_EQ(QColor(image.pixel(99, 24)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(48, 51)), QColor(Qt::white));
}

TEST_F(EnginePictures, UndecodablePictureIsAnOutlinedBoxOfItsSize)
{
    // The data is cut short so that it does not decode; the box keeps its goal size.
    load("{\\rtf1 {\\pict\\pngblip\\picwgoal1440\\pichgoal720 89504e470d0a1a0a00}cd}");
    const std::vector<int> edges = engine.characterEdges(0);
    EXPECT_EQ(edges[1], 1440);
    EXPECT_EQ(engine.line(0).ascent, 720);
    const QImage image = rendered(200, 100);
    // At 15 twips per pixel the outline traces a 96 by 48 box: its four sides are black and its
    // inside stays white.
    EXPECT_EQ(QColor(image.pixel(0, 24)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(95, 24)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(48, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(48, 47)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(48, 24)), QColor(Qt::white));
}

TEST_F(EnginePictures, LineBreaksBeforeOrAfterAPictureThatTouchesText)
{
    load("{\\rtf1 xx aaaa{\\pict\\pngblip\\picwgoal1440\\pichgoal300 " + kPng + "}bbbb}");
    // At this width "xx aaaa" and the picture do not fit together, so the break falls between
    // "aaaa" and the picture even though no blank separates them.
    engine.setWrapWidth(1440 + 4 * advance() + 10);
    ASSERT_EQ(engine.lineCount(), 2);
    EXPECT_EQ(engine.line(0).length, 7);   // "xx aaaa", the picture starts the next line
    EXPECT_EQ(engine.line(1).start, 7);

    // Widened so that "xx aaaa" and the picture fit, but "bbbb" after them does not.
    engine.setWrapWidth(7 * advance() + 1440 + 2 * advance());
    ASSERT_EQ(engine.lineCount(), 2);
    EXPECT_EQ(engine.line(0).length, 8);   // the picture ends the first line, "bbbb" the next
    EXPECT_EQ(engine.line(1).start, 8);
}
