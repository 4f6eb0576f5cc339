#pragma once

#include <QWidget>

namespace platform {

enum TFormStyle { fsNormal, fsStayOnTop };
enum TFormBorderStyle { bsSizeable, bsDialog };
enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;
enum TPosition { poDesigned, poScreenCenter };

// A form other than the main window: a top-level window of its own, freed by its owner (or,
// without one, by whoever created it). Closing it only hides it, so the instance lives on with
// what its controls hold. Its size is given as the client area, without the frame.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* owner = nullptr);

    // fsStayOnTop keeps it above every window that is not itself on top.
    void SetFormStyle(TFormStyle style);
    // bsDialog: a fixed size, no sizing frame; minimize and maximize are never offered.
    void SetBorderStyle(TFormBorderStyle style);
    // Without biSystemMenu the frame has no system menu and no close box.
    void SetBorderIcons(TBorderIcons icons);
    // poScreenCenter: centred on the screen at every showing.
    void SetPosition(TPosition position);
    void SetClientSize(int width, int height);

    // Shows it without making it modal, in front and active; returns at once.
    void Show();

    void setVisible(bool visible) override;

private:
    void applyWindowFlags();
    void centreOnScreen();

    TFormStyle formStyle_ = fsNormal;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
};

} // namespace platform
