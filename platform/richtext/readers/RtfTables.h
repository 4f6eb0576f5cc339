#pragma once

#include "platform/text/CodePageDecoder.h"

#include <QRgb>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::richtext {

using platform::CodePageDecoder;

// The font table: entries "\fN name;" give each font number its name, and the entry's
// \fcharsetN or \cpgN the code page of its 8-bit text, the name's own included.
class RtfFontTable {
public:
    explicit RtfFontTable(CodePageDecoder& decoder) : decoder_(decoder) {}

    void beginEntry(int number);
    void setCharset(int charset);
    void setCodePage(int codePage);      // wins over the charset
    void addText(std::string_view text); // the name runs to the ';' that ends the entry
    void endGroup();                     // an entry may end with its group instead
    const QString* name(int number) const;
    int codePage(int number) const;      // 0 where the entry names none

private:
    struct Entry {
        QString name;
        int codePage = 0;
    };

    void commit();

    CodePageDecoder& decoder_;
    std::unordered_map<int, Entry> entries_;
    std::string pending_;
    int entry_ = 0;
    int charsetCodePage_ = 0;
    int codePage_ = 0;
    bool open_ = false;
};

// The colour table: entries of \redN \greenN \blueN, each ended by ';'. An entry without
// components stands for the automatic colour.
class RtfColourTable {
public:
    enum class Component { Red, Green, Blue };

    void set(Component component, int value);
    void addText(std::string_view text);
    std::optional<QRgb> colour(int index) const; // none: automatic, also for unknown indexes

private:
    std::vector<std::optional<QRgb>> entries_;
    int rgb_[3] = {0, 0, 0};
    bool given_ = false;
};

} // namespace platform::richtext
