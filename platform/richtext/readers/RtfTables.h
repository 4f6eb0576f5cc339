#pragma once

#include <QRgb>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::richtext {

// The font table: entries "\fN name;" give each font number its name.
class RtfFontTable {
public:
    void beginEntry(int number);
    void addText(std::string_view text); // the name runs to the ';' that ends the entry
    void endGroup();                     // an entry may end with its group instead
    const QString* name(int number) const;

private:
    void commit();

    std::unordered_map<int, QString> names_;
    std::string pending_;
    int entry_ = 0;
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
