#pragma once

#include "platform/dialogs/TFontDialog.h"
#include "platform/dialogs/TOpenDialog.h"
#include "platform/menu/TMenuItem.h"
#include "platform/richtext/TWPRichText.h"
#include "platform/widgets/TImageList.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QCloseEvent;
class QLabel;
class QStatusBar;
class QToolBar;

// The viewer's main window: menu, toolbar, the read-only view and the status bar.
class TformView : public QMainWindow {
    Q_OBJECT
public:
    explicit TformView(QWidget* parent = nullptr);

    // Components, in the window's declaration order.
    platform::TOpenDialog* OpenDialog1;
    platform::TMainMenu* MainMenu1;
    platform::TMenuItem* File1;
    platform::TMenuItem* OpenAllFiles;
    platform::TMenuItem* Help1;
    platform::TMenuItem* OpenAutoexec;
    platform::TMenuItem* OpenConfig;
    platform::TMenuItem* menuPrint;
    platform::TMenuItem* N1;
    platform::TMenuItem* Exit1;
    platform::TMenuItem* Contents1;
    platform::TMenuItem* N2;
    platform::TMenuItem* Search1;
    platform::TMenuItem* Find1;
    platform::TWPRichText* MainwpText;
    QToolBar* ToolBar1;
    QAction* ToolButton1;
    QAction* ToolButton3;
    QAction* TBPrint;
    QAction* ToolButton6;
    QAction* ToolButton7;
    platform::TImageList* ImageList1;
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0;
    QLabel* StatusPanel1;
    platform::TMenuItem* WordWrap1;
    platform::TMenuItem* N3;
    platform::TMenuItem* Font1;
    platform::TFontDialog* FontDialog1;

    // Handlers.
    void FormCreate(QObject* Sender);
    void OpenAllFilesClick(QObject* Sender);
    void OpenConfigClick(QObject* Sender);
    void OpenAutoexecClick(QObject* Sender);
    void Exit1Click(QObject* Sender);
    void Contents1Click(QObject* Sender);

    void ApplyViewFont();
    void ConvertFormFeeds();

    QString CurrentFile;
    QString CurrentDir;   // at most 100 characters

    // Print is one command on the menu and the toolbar.
    void SetPrintEnabled(bool enabled);

    // Caret position in status panel 0, on the view's column and line reports.
    void MainwpTextXPosChanged(QObject* Sender);

    // Stored view settings (font name and size, word wrap), the first activation, the close,
    // and the WordWrap and Font commands. TransferSettings(true) loads, (false) stores.
    void TransferSettings(bool load);
    void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender, QCloseEvent& Action);
    void WordWrap1Click(QObject* Sender);
    void Font1Click(QObject* Sender);

protected:
    bool event(QEvent* event) override;            // activation runs FormActivate
    void closeEvent(QCloseEvent* event) override;  // runs FormClose; the close always goes on

private:
    void buildMenu();
    void buildImageList();
    void buildToolBar();
    void buildStatusBar();
    void buildView();
    void openStartupFile(const QString& path, const QString& shownName, const QString& question);
    void showLoadedFile(const QString& file, const QString& folder);

    std::unique_ptr<platform::TOpenDialog> openDialog_;
    std::unique_ptr<platform::TFontDialog> fontDialog_;
};

extern TformView* formView;
extern QString ParamFileName;
extern bool FirstActivation;

// The folder part of a path: up to and including its last delimiter.
QString FolderPart(const QString& path);
// The folder remembered for a path: its folder part cut to 100 characters.
QString FolderOfPath(const QString& path);
