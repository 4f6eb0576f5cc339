#pragma once

#include "platform/richtext/view/RichTextWidget.h"
#include "platform/core/TFont.h"

#include <QString>
#include <functional>
#include <vector>

namespace platform {

class TWPRichText;

// The view's paragraph list.
class TWPParagraphs {
public:
    explicit TWPParagraphs(TWPRichText& view) : view_(view) {}
    int Count() const;                          // 0 for no paragraph or one empty paragraph
    QString Text(int index) const;              // without the paragraph end
    bool IsFormFeed(int index) const;           // the whole text is one form feed (code 12)
    void SetText(int index, const QString& text);
    void Delete(int index);                     // the only paragraph becomes empty instead
    void DeleteMany(const std::vector<int>& ascendingIndices); // in one pass over the text
    void SetNewPageBefore(int index, bool flag);
    void Clear();                               // empty text, DefaultFont at the insertion point

private:
    TWPRichText& view_;
};

// The attribute font: the character attributes at the insertion point.
class TWPAttributeFont {
public:
    explicit TWPAttributeFont(TWPRichText& view) : view_(view) {}
    QString Name() const;
    void SetName(const QString& name);   // empty changes nothing
    int Size() const;                    // whole points
    void SetSize(int points);            // 0 or less changes nothing; above 255 gives 255

private:
    TWPRichText& view_;
};

enum TWPPageRange { wprAllPages, wprFromTo, wprPageList };
enum TWPPageSides { wpsAll, wpsOdd, wpsEven };
enum TWPPrintOption { wpDoNotChangePrinterDefaults = 1 };

// Print settings of the view.
struct TWPPrinterEngine {
    int NumberOfCopies = 1;
    TWPPageRange PageRange = wprAllPages;
    TWPPageSides PageSides = wpsAll;
    bool PageMirror = false;
    unsigned PrintOptions = wpDoNotChangePrinterDefaults;
    QString PrintTitle;
};

struct TWPHeader {
    unsigned LoadOptions = 0;   // loANSIFormfeedCode and friends; empty keeps form feeds out
};
inline constexpr unsigned loANSIFormfeedCode = 1;

// The read-only rich-text view with the operations the program calls by name.
class TWPRichText : public richtext::RichTextWidget {
    Q_OBJECT
public:
    explicit TWPRichText(QWidget* parent = nullptr);

    // --- settings
    bool WordWrap() const { return wordWrap(); }
    void SetWordWrap(bool on) { setWordWrap(on); }
    TFont DefaultFont() const;
    void SetDefaultFont(const TFont& font);
    void SetPage(const richtext::PageSettings& page);
    void SetDefaultTabStop(int twips);
    QString TextLoadFormat = "AUTO";
    TWPHeader Header;
    TWPPrinterEngine PrintParameter;

    // --- operations
    TWPParagraphs& Paragraphs() { return paragraphs_; }
    TWPAttributeFont& AttributeFont() { return attributeFont_; }
    void LoadDocument(const QString& path);   // raises EFOpenError or EClassNotFound
    void SelectWholeText();
    void ApplyFontToSelection(const TFont& font);
    void CancelSelection();
    void ReformatAll();
    void MoveCaretToPosition(int position);
    void MoveCaretToLine(int line);
    void SetNewPageBefore(bool flag);          // the caret's paragraph, then lays out again
    int CaretColumn();
    int CaretLine();
    int NumberOfPages();
    // Pages From to To of the text, laid out for the job at the page's text width, on the
    // printer object's current printer with the settings of PrintParameter.
    void PrintPageRange(int From, int To);

    // Both get the view as sender.
    std::function<void(QObject*)> OnXPosChanged;
    std::function<void(QObject*)> OnYPosChanged;

private:
    TWPParagraphs paragraphs_{*this};
    TWPAttributeFont attributeFont_{*this};
};

} // namespace platform
