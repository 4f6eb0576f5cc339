/*
 * Builds the viewer's main window in a fixed order: the menu, the image list, the toolbar, the
 * rich-text view as central widget, and the status bar. It then sizes the window and runs
 * FormCreate once every component exists. Menu items and toolbar buttons call the same click
 * handlers, and SetPrintEnabled keeps the Print item and button in step. The window publishes
 * itself through formView, and two helpers take the folder part of a slash-separated path.
 */
#include "TformView.h"

#include "ViewerPictures.h"
#include "platform/app/TApplication.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

TformView* formView = nullptr;
QString ParamFileName;
bool FirstActivation = false;

namespace {

// Hints are kept on the buttons but, as the window shows no hints, never appear.
class SuppressToolTips : public QObject {
public:
    using QObject::QObject;
    // Returning true for tooltip events swallows them; every other event passes through.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

// The form's font is shown by no component: the widget keeps the system's font for its kind,
// marked as its own so that the form's font does not reach it.
void keepSystemFont(QWidget* widget)
{
    QFont font = QApplication::font(widget);
    font.setResolveMask(QFont::AllPropertiesResolved);
    widget->setFont(font);
}

} // namespace

TformView::TformView(QWidget* parent)
    : QMainWindow(parent)
    , openDialog_(std::make_unique<platform::TOpenDialog>())
    , fontDialog_(std::make_unique<platform::TFontDialog>())
{
    // Set first, so code reached during construction, FormCreate included, finds the window.
    formView = this;
    setObjectName("formView");
    setWindowTitle("File Viewer");
    setWindowIcon(viewer_pictures::windowIcon());
    QFont arial("Arial");
    arial.setPixelSize(11);
    setFont(arial);

    // The raw pointers alias the dialogs owned by the window's unique pointers, and they live as
    // long as the window does.
    OpenDialog1 = openDialog_.get();
    OpenDialog1->Options = platform::ofHideReadOnly | platform::ofFileMustExist;
    FontDialog1 = fontDialog_.get();
    FontDialog1->Font.Name = "Lucida Console";
    FontDialog1->Font.Size = 8;

    buildMenu();
    buildImageList();
    buildToolBar();
    buildView();
    buildStatusBar();
    // Done before the resize below, so the menu bar's height hint is measured with its final font.
    keepSystemFont(menuBar());
    keepSystemFont(StatusBar1);
    // The client area, below the menu bar, holds the toolbar, the view and the status bar.
    resize(632, 407 + menuBar()->sizeHint().height());

    platform::TApplication::instance().Guard([this] { FormCreate(this); });
}

void TformView::buildMenu()
{
    using platform::TMenuItem;
    MainMenu1 = new platform::TMainMenu(this);
    TMenuItem* root = MainMenu1->Items();
    File1 = new TMenuItem("&File", root);
    OpenAllFiles = new TMenuItem("&Open...", File1, QKeySequence(Qt::CTRL | Qt::Key_O));
    OpenAutoexec = new TMenuItem("Open &Autoexec.bat", File1);
    OpenConfig = new TMenuItem("Open &Config.sys", File1);
    N3 = new TMenuItem("-", File1);
    WordWrap1 = new TMenuItem("&WordWrap", File1);
    Font1 = new TMenuItem("Fo&nt", File1);
    N2 = new TMenuItem("-", File1);
    menuPrint = new TMenuItem("&Print", File1);
    N1 = new TMenuItem("-", File1);
    Exit1 = new TMenuItem("E&xit", File1, QKeySequence(Qt::ALT | Qt::Key_F4));
    Search1 = new TMenuItem("&Search", root);
    Find1 = new TMenuItem("&Find...", Search1, QKeySequence(Qt::CTRL | Qt::Key_F));
    Help1 = new TMenuItem("&Help", root);
    Contents1 = new TMenuItem("&Contents", Help1);

    // Print stays off until SetPrintEnabled turns it on; the search menu and its item start
    // hidden, and the item also starts disabled.
    menuPrint->SetEnabled(false);
    Search1->SetVisible(false);
    Find1->SetVisible(false);
    Find1->SetEnabled(false);

    OpenAllFiles->OnClick = [this](QObject* sender) { OpenAllFilesClick(sender); };
    OpenAutoexec->OnClick = [this](QObject* sender) { OpenAutoexecClick(sender); };
    OpenConfig->OnClick = [this](QObject* sender) { OpenConfigClick(sender); };
    WordWrap1->OnClick = [this](QObject* sender) { WordWrap1Click(sender); };
    Font1->OnClick = [this](QObject* sender) { Font1Click(sender); };
    Exit1->OnClick = [this](QObject* sender) { Exit1Click(sender); };
    Contents1->OnClick = [this](QObject* sender) { Contents1Click(sender); };
    // Rebuilt once, after every item and handler exists.
    MainMenu1->Rebuild();
}

void TformView::buildImageList()
{
    ImageList1 = new platform::TImageList(20, 20, this);
    // The order of insertion fixes the indices the toolbar uses: 0 open, 1 print, 2 exit.
    for (const QIcon& picture : {viewer_pictures::openDocument(), viewer_pictures::printDocument(),
                                 viewer_pictures::exitViewer()})
        ImageList1->Add(picture.pixmap(ImageList1->Width(), ImageList1->Height()));
}

void TformView::buildToolBar()
{
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(20, 20));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setFixedHeight(31);
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    auto button = [this](int picture, const QString& hint) {
        // The text doubles as the tooltip, which the filter set up below then hides.
        QAction* action = ToolBar1->addAction(ImageList1->Icon(picture), hint);
        action->setToolTip(hint);
        return action;
    };
    // The handler receives the triggering action as its sender.
    auto onClick = [this](QAction* action, const std::function<void(QObject*)>& handler) {
        connect(action, &QAction::triggered, this, platform::Guarded([action, handler] { handler(action); }));
    };
    ToolButton1 = button(0, "Open Document");
    onClick(ToolButton1, [this](QObject* sender) { OpenAllFilesClick(sender); });
    ToolButton3 = ToolBar1->addSeparator();
    TBPrint = button(1, "Print Document");
    ToolButton6 = ToolBar1->addSeparator();
    ToolButton7 = button(2, "Exit File Viewer");
    onClick(ToolButton7, [this](QObject* sender) { Exit1Click(sender); });
    // Starts disabled, like the Print menu item; SetPrintEnabled switches both.
    TBPrint->setEnabled(false);
    auto* suppressToolTips = new SuppressToolTips(ToolBar1);
    // Only the three buttons get the 27 by 26 face and the tooltip filter; the separators get an
    // 8-pixel width.
    for (QAction* action : {ToolButton1, TBPrint, ToolButton7}) {
        QWidget* face = ToolBar1->widgetForAction(action);
        face->setFixedSize(27, 26);
        face->installEventFilter(suppressToolTips);
    }
    for (QAction* separator : {ToolButton3, ToolButton6})
        ToolBar1->widgetForAction(separator)->setFixedWidth(8);
}

void TformView::buildView()
{
    MainwpText = new platform::TWPRichText(this);
    MainwpText->setObjectName("MainwpText");
    MainwpText->OnXPosChanged = [this](QObject* sender) { MainwpTextXPosChanged(sender); };
    // Both position changes call the same handler.
    MainwpText->OnYPosChanged = [this](QObject* sender) { MainwpTextXPosChanged(sender); };
    setCentralWidget(MainwpText);
}

void TformView::buildStatusBar()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(true);
    StatusBar1->setFixedHeight(19);
    StatusPanel0 = new QLabel(StatusBar1);
    // The first panel is fixed at 100 pixels; the second, with stretch 1, takes the rest of the
    // bar.
    StatusPanel0->setFixedWidth(100);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    setStatusBar(StatusBar1);
}

void TformView::SetPrintEnabled(bool enabled)
{
    menuPrint->SetEnabled(enabled);
    TBPrint->setEnabled(enabled);
}

void TformView::Exit1Click(QObject*)
{
    close();
}

QString FolderPart(const QString& path)
{
    // lastIndexOf gives -1 when there is no slash, so the result is empty; "a/b/c.txt" gives
    // "a/b/". Only forward slashes count.
    return path.left(path.lastIndexOf('/') + 1);
}

QString FolderOfPath(const QString& path)
{
    // Keeps the first 100 characters of the folder; shorter folders come back unchanged.
    return FolderPart(path).left(100);
}
