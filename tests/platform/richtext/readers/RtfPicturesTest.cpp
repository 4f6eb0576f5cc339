/*
 * Loads small RTF strings and one word-processor fixture through loadRtf and checks how picture
 * groups become document content. Each picture that shows is one character in the text, and that
 * character's run attributes carry a nonzero picture id. The id leads to a Picture holding a size
 * in twips and, when decoding succeeds, an image. Box cases compare declared sizes, scaling, kinds
 * of data and broken data with the size and drawn state the reader must give. Text cases check
 * which groups yield a picture at all, and picturesOf gathers the pictures in text order for every
 * test.
 */
#include "PictureFixtures.h"
#include "ReaderTestSupport.h"

#include "platform/richtext/document/Picture.h"

#include <QFile>

namespace {

using namespace readers_test;
using platform::richtext::Picture;

// The character that stands in the text for each picture; the tests compare the joined text around
// it.
const std::string kObject = "\xEF\xBF\xBC";

// The pictures of a loaded document, in the order their characters stand in the text.
std::vector<Picture> picturesOf(const Loaded& loaded)
{
    // Walks every run of every paragraph. A zero picture id in a run's attributes means plain
    // text, so only picture runs add an entry, in reading order.
    std::vector<Picture> pictures;
    const TextDocument& document = loaded.document;
    for (int p = 0; p < document.paragraphCount(); ++p)
        for (const auto& run : document.runs(p))
            if (const int id = document.attributes().at(run.attr).picture)
                pictures.push_back(document.picture(id));
    return pictures;
}

// One picture group, the size in twips the reader must give it and whether its image must decode.
struct BoxCase {
    const char* name;
    std::string rtf;
    int width;
    int height;
    bool drawn;   // the image decoded
};

// Lets gtest name each instantiated case by its name field.
std::ostream& operator<<(std::ostream& out, const BoxCase& c) { return out << c.name; }

class RtfPictureBox : public testing::TestWithParam<BoxCase> {};

TEST_P(RtfPictureBox, TakesItsSizeInTwips)
{
    const Loaded loaded = loadRtf(GetParam().rtf);
    EXPECT_EQ(loaded.joined(), "a" + kObject + "b");
    const std::vector<Picture> pictures = picturesOf(loaded);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].widthTwips, GetParam().width);
    EXPECT_EQ(pictures[0].heightTwips, GetParam().height);
    // drawn is true exactly when the reader produced a non-null image.
    EXPECT_EQ(!pictures[0].image.isNull(), GetParam().drawn);
}

// Hex text of encoded images of 8 by 4 and 16 by 8 pixels, used as picture data.
const std::string kPng = imageHex("PNG", 8, 4);
const std::string kJpeg = imageHex("JPEG", 16, 8);
std::string pict(const std::string& words, const std::string& data)
{
    // Puts one picture group between the letters a and b: its keywords, a delimiting space, then
    // the data.
    return "{\\rtf1 a{\\pict" + words + " " + data + "}b}";
}

// Goal sizes win over declared pixels, so the first case gives 1440 by 720. Scales are percentages
// of the goal: 1440 at 50 gives 720, and 720 at 200 gives 1440. Declared or decoded pixels count
// 15 twips each (96 per inch), so 40 by 20 gives 600 by 300 and the 8 by 4 image gives 120 by 60.
// Metafile sizes are hundredths of a millimetre, so 2540 is one inch, 1440 twips. With no size the
// box is 720 square, oversized values are held to 31680, and negative ones count as absent.
INSTANTIATE_TEST_SUITE_P(Readers, RtfPictureBox, testing::Values(
    BoxCase{"PngGoalSize", pict("\\pngblip\\picw8\\pich4\\picwgoal1440\\pichgoal720", kPng), 1440, 720, true},
    BoxCase{"JpegGoalSize", pict("\\jpegblip\\picwgoal2000\\pichgoal1000", kJpeg), 2000, 1000, true},
    BoxCase{"Scaled", pict("\\pngblip\\picwgoal1440\\pichgoal720\\picscalex50\\picscaley200", kPng), 720, 1440, true},
    BoxCase{"DeclaredPixelsAt96Dpi", pict("\\pngblip\\picw40\\pich20", kPng), 600, 300, true},
    BoxCase{"ImagePixelsWithoutSizes", pict("\\pngblip", kPng), 120, 60, true},
    BoxCase{"BinaryData", "{\\rtf1 a{\\pict\\pngblip\\picwgoal300\\pichgoal150\\bin"
                          + std::to_string(encodedImage("PNG", 8, 4).size()) + " "
                          + encodedImage("PNG", 8, 4).toStdString() + "}b}", 300, 150, true},
    BoxCase{"DigitsSplitOverLines", pict("\\pngblip\\picwgoal300\\pichgoal150",
                                         kPng.substr(0, 11) + "\r\n" + kPng.substr(11)), 300, 150, true},
    BoxCase{"MetafileInHundredthsOfAMillimetre", pict("\\wmetafile8\\picw2540\\pich1270", "0100090000"), 1440, 720, false},
    BoxCase{"EnhancedMetafile", pict("\\emfblip\\picwgoal500\\pichgoal400", "01000000"), 500, 400, false},
    BoxCase{"MacPicture", pict("\\macpict\\picw20\\pich10", "00"), 300, 150, false},
    BoxCase{"DeviceIndependentBitmap", pict("\\dibitmap0\\picwgoal100\\pichgoal100", "28000000"), 100, 100, false},
    BoxCase{"UnknownKind", pict("\\picwgoal700\\pichgoal300", kPng), 700, 300, false},
    BoxCase{"UndecodablePng", pict("\\pngblip\\picwgoal900\\pichgoal600", "89504e470d0a1a0a0000"), 900, 600, false},
    BoxCase{"TruncatedPng", pict("\\pngblip\\picwgoal900\\pichgoal600", kPng.substr(0, kPng.size() / 2)), 900, 600, false},
    BoxCase{"OddDigitCount", pict("\\pngblip\\picwgoal900\\pichgoal600", kPng + "a"), 900, 600, true},
    BoxCase{"NoSizeNoData", pict("\\wmetafile8", ""), 720, 720, false},
    BoxCase{"HugeDeclaredSizesCapped", pict("\\pngblip\\picwgoal2000000000\\pichgoal99999\\picscalex900", "00"),
            31680, 31680, false},
    BoxCase{"NegativeSizesIgnored", pict("\\pngblip\\picwgoal-5\\pichgoal-5\\picscalex-50", kPng), 120, 60, true}));

TEST(RtfPicture, PngDecodesToItsPixels)
{
    const std::vector<Picture> pictures = picturesOf(loadRtf(pict("\\pngblip", kPng)));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image.size(), QSize(8, 4));
    // Pixel (3, 2) of the decoded fixture image must come out red.
    EXPECT_EQ(QColor(pictures[0].image.pixel(3, 2)), QColor(Qt::red));
}

TEST(RtfPicture, HugeDeclaredImageIsNotDecoded)
{
    // A PNG header that declares 30000 x 30000 pixels and holds no rows.
    QByteArray png = encodedImage("PNG", 1, 1);
    const char huge[] = {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30};
    // Offset 16 of a PNG is where its header chunk stores width and height, four big-endian bytes
    // each. Replacing them makes the image claim far more pixels than it holds.
    png.replace(16, 8, QByteArray(huge, 8));
    const std::vector<Picture> pictures
        = picturesOf(loadRtf(pict("\\pngblip\\picwgoal100\\pichgoal100", png.toHex().toStdString())));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].image.isNull());
    // The image is refused, but the box still takes its width from the goal keyword.
    EXPECT_EQ(pictures[0].widthTwips, 100);
}

TEST(RtfPicture, KeepsTheAttributesAroundIt)
{
    // The picture sits inside a bold group, so its character keeps bold while the y after the
    // group is plain again.
    const Loaded loaded = loadRtf("{\\rtf1 {\\b x{\\pict\\pngblip " + kPng + "}}y}");
    EXPECT_EQ(loaded.joined(), "x" + kObject + "y");
    EXPECT_TRUE(loaded.attributesAt(0, 1).bold);
    EXPECT_NE(loaded.attributesAt(0, 1).picture, 0);
    EXPECT_EQ(loaded.attributesAt(0, 2).picture, 0);
    EXPECT_FALSE(loaded.attributesAt(0, 2).bold);
}

struct TextCase {
    const char* name;
    std::string rtf;
    std::string text;
    size_t pictures;
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class RtfPictureText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfPictureText, GivesOneCharacterPerPictureShown)
{
    const Loaded loaded = loadRtf(GetParam().rtf);
    EXPECT_EQ(loaded.joined(), GetParam().text);
    EXPECT_EQ(picturesOf(loaded).size(), GetParam().pictures);
}

// Only \shppict content shows, not its \nonshppict alternative. An object shows its \result,
// whether that is a picture or text, and without one drops its own text. Pictures in a header or
// an unknown starred group give nothing. Text after a nested group inside the picture still
// belongs to the picture and is not shown. A picture group left unclosed adds neither a character
// nor a picture.
INSTANTIATE_TEST_SUITE_P(Readers, RtfPictureText, testing::Values(
    TextCase{"ShapePictureWithoutItsAlternative",
             "{\\rtf1 a{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip " + kPng
                 + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}b}",
             "a" + kObject + "b", 1},
    TextCase{"ObjectShowsItsResult",
             "{\\rtf1 a{\\object\\objemb{\\*\\objclass Paint.Picture}\\objw100\\objh100{\\*\\objdata 01050000}"
             "{\\result{\\pict\\pngblip\\picwgoal100\\pichgoal100 " + kPng + "}}}b}",
             "a" + kObject + "b", 1},
    TextCase{"ObjectResultAsText",
             "{\\rtf1 a{\\object\\objhtml{\\*\\objclass Word}{\\*\\objdata 0105}{\\result {\\b shown}}}b}",
             "ashownb", 0},
    TextCase{"ObjectWithoutResult", "{\\rtf1 a{\\object\\objemb{\\*\\objclass X} stray}b}", "ab", 0},
    TextCase{"PictureInAHeader", "{\\rtf1 {\\header{\\pict\\pngblip " + kPng + "}}a}", "a", 0},
    TextCase{"PictureInAStarredGroup", "{\\rtf1 {\\*\\blip{\\pict\\pngblip " + kPng + "}}a}", "a", 0},
    TextCase{"TwoPictures", "{\\rtf1 {\\pict\\pngblip " + kPng + "}{\\pict\\jpegblip " + kJpeg + "}}",
             kObject + kObject, 2},
    TextCase{"TextAfterTheDataKeepsTheGroup", "{\\rtf1 {\\pict\\pngblip " + kPng + "{\\*\\x y}zz}a}",
             kObject + "a", 1},
    TextCase{"UnclosedPicture", "{\\rtf1 a{\\pict\\pngblip 89504e", "a", 0}));

// LibreOffice writes the PNG in \shppict and a metafile of it in \nonshppict: one picture shows.
TEST(RtfPicture, ReadsAPictureAsAWordProcessorWritesIt)
{
    // FIXTURES_DIR is a string literal joined to the path at compile time.
    QFile file(FIXTURES_DIR "/readers/libreoffice-picture.rtf");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file's bytes go to the reader unchanged, with their own encoding and line ends.
    const Loaded loaded = loadRtf(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));

    const std::vector<std::string> expected = {
        "A picture written by LibreOffice:", "Before " + kObject + " after the picture.", "Last line."};
    EXPECT_EQ(loaded.paragraphs(), expected);
    const std::vector<Picture> pictures = picturesOf(loaded);
    ASSERT_EQ(pictures.size(), 1u);
    // 1440 by 900 twips is 96 by 60 pixels at 15 twips each, the size the decoded image must have.
    EXPECT_EQ(pictures[0].widthTwips, 1440);
    EXPECT_EQ(pictures[0].heightTwips, 900);
    EXPECT_EQ(pictures[0].image.size(), QSize(96, 60));
    EXPECT_EQ(QColor(pictures[0].image.pixel(48, 30)), QColor(Qt::red));
}

} // namespace
