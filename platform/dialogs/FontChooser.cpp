/*
 * Wraps an embedded, non-native QFontDialog and a colour combo box in one modal dialog and turns
 * its choice back into a TFont. The constructor resolves the requested face to a local family,
 * selects the style with its weight and slant, and records the family shown. chosenFont starts
 * from the requested TFont and keeps its name unless the user picked another family, so a face the
 * system lacks survives the round trip. Colours are kept as item data, an invalid QColor standing
 * for Automatic.
 */
#include "platform/dialogs/FontChooser.h"

#include "platform/richtext/layout/FontResolver.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace platform {
namespace {

// The colours the system's font dialog lists.
const std::pair<const char*, QRgb> kColours[] = {
    {"Black", 0x000000}, {"Maroon", 0x800000}, {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},  {"Purple", 0x800080}, {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},   {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},  {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF}, {"White", 0xFFFFFF},
};

bool slanted(const QString& family, const QString& style)
{
    // A style whose name contains "Oblique" counts as slanted as well as any the font database
    // reports as italic.
    return QFontDatabase::italic(family, style) || style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
}

// The dialog selects a face's style by name, and many faces call their upright style "Book"
// or "Regular" rather than "Normal"; without a match it would select the first style listed.
// Of the styles with the font's weight and slant, the plainest name is taken.
QString styleOf(const QFont& font)
{
    QString best;
    for (const QString& style : QFontDatabase::styles(font.family())) {
        if (QFontDatabase::bold(font.family(), style) != font.bold() || slanted(font.family(), style) != font.italic())
            continue;
        // The shortest matching name wins and ties keep the first listed; with no match the result
        // is empty and shownFont sets no style name.
        if (best.isEmpty() || style.size() < best.size())
            best = style;
    }
    return best;
}

QFont shownFont(const TFont& font)
{
    QFont result(richtext::resolveFamily(font.Name));
    // A size of zero or less keeps QFont's default point size.
    if (font.Size > 0)
        result.setPointSize(font.Size);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.StrikeOut);
    const QString style = styleOf(result);
    if (!style.isEmpty())
        result.setStyleName(style);
    return result;
}

} // namespace

FontChooser::FontChooser(const TFont& font, QWidget* parent)
    : QDialog(parent), asked_(font), fonts_(new QFontDialog(this)), colours_(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Font"));
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // The Widget flag makes the font dialog a child inside this layout rather than a window of its
    // own; it still needs the show() at the end of the constructor to appear.
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setCurrentFont(shownFont(font));
    // The family as the dialog reports it after its own matching; chosenFont compares against
    // this, not against the name asked for.
    shownFamily_ = fonts_->currentFont().family();
    // Enter and Esc inside the font lists end the whole dialog.
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);

    colours_->setObjectName(QStringLiteral("colours"));
    addColour(QStringLiteral("Automatic"), QColor());
    for (const auto& [name, rgb] : kColours)
        addColour(QString::fromLatin1(name), QColor::fromRgb(rgb));
    // An invalid colour finds Automatic; a colour not in the list is appended as Custom and
    // selected.
    int current = colours_->findData(font.Color);
    if (current < 0) {
        addColour(QStringLiteral("Custom"), font.Color);
        current = colours_->count() - 1;
    }
    colours_->setCurrentIndex(current);

    auto* effects = new QFormLayout;
    effects->addRow(QStringLiteral("&Color:"), colours_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(effects);
    layout->addWidget(buttons);
    fonts_->show();
}

void FontChooser::addColour(const QString& name, const QColor& colour)
{
    QPixmap swatch(16, 12);
    // Automatic's swatch shows the palette's window-text colour.
    swatch.fill(colour.isValid() ? colour : palette().color(QPalette::WindowText));
    colours_->addItem(QIcon(swatch), name, colour);
}

TFont FontChooser::chosenFont() const
{
    const QFont chosen = fonts_->currentFont();
    TFont font = asked_;
    // An untouched, substituted face comes back under asked_.Name rather than the local family.
    if (chosen.family() != shownFamily_)
        font.Name = chosen.family();
    font.Size = chosen.pointSize();
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    font.Underline = chosen.underline();
    font.StrikeOut = chosen.strikeOut();
    // Automatic yields an invalid QColor, which TFont reads as the window-text colour.
    font.Color = colours_->currentData().value<QColor>();
    return font;
}

} // namespace platform
