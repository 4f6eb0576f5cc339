#pragma once

#include "common/QtPrinters.h"
#include "common/RegistryTestSupport.h"
#include "common/ScriptedDialogs.h"
#include "common/TestEnvironment.h"
#include "platform/app/TApplication.h"
#include "platform/registry/TRegistry.h"
#include "viewer/TformSearch.h"
#include "viewer/TformView.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// Starts the main window as the program does, with scripted dialogs, a command line and an
// empty registry.
class ViewerTest : public testing_env::CleanRegistry {
protected:
    // Shown and activated for the first time, as at every start.
    void start(const QStringList& arguments = {})
    {
        create(arguments);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Created and shown, before its first activation.
    void create(const QStringList& arguments = {})
    {
        platform::TApplication& application = platform::TApplication::instance();
        application.SetTitle("Corvanta File Viewer");
        application.SetCommandLine(arguments);
        form = std::make_unique<TformView>();
        FreeFormSearch(); // what an earlier start in the same test left
        formSearch = new TformSearch;
        form->show();
    }

    // The main window goes first, then what the application still owns, as at the end of a run.
    ~ViewerTest() override
    {
        form.reset();
        FreeFormSearch();
    }

    // Where "C:" points for this test.
    QString mapDriveC()
    {
        // Each test maps an empty drive, whatever earlier tests in this process left on it.
        const QString folder = testing_env::config().scratchDir() + "/drive-c";
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        platform::TRegistry registry;
        registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
        EXPECT_TRUE(registry.OpenKey("System\\DriveMap", true));
        registry.WriteString("C:", folder);
        return folder;
    }

    static void writeCurrentPractice(const QString& folder)
    {
        platform::TRegistry registry;
        EXPECT_TRUE(registry.OpenKey("Software\\Corvanta", true));
        registry.WriteString("Current Practice", folder);
    }

    // The last error box the program showed, or an empty text.
    QString lastErrorText() const
    {
        for (auto it = dialogs.messages().rbegin(); it != dialogs.messages().rend(); ++it)
            if (it->type == platform::mtError)
                return it->text;
        return {};
    }

    testing_env::ScriptedDialogs dialogs;
    std::unique_ptr<TformView> form;
};
