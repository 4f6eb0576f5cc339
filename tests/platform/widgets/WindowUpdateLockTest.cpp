/*
 * Tests the process-wide window update lock. LockWindowUpdate lets one window at a time stop
 * painting, and passing nullptr releases it. WindowUpdateLock does the same for the span of a
 * scope. Each test builds Window objects whose child's paints are counted, then checks the count
 * while locked, after release and when a second window is refused. TearDown releases any lock, so
 * a failing test cannot leave the next one locked.
 */
#include "tests/platform/richtext/view/ViewFixture.h"
#include "platform/widgets/WindowUpdateLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

using platform::LockWindowUpdate;
using platform::WindowUpdateLock;

using widget_test::PaintCounter;

// A top-level window with one child whose paint events are counted.
struct Window {
    Window()
    {
        top.resize(200, 120);
        child = new QWidget(&top);
        child->setGeometry(10, 10, 100, 60);
        counter = std::make_unique<PaintCounter>(child);
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
        settle();
        // Paints caused by showing the window are dropped, so each check counts only what it
        // triggers itself.
        counter->count = 0;
    }

    // Resets the count, asks the child to update and lets the queue run. A result of zero means
    // the window is locked.
    int paintsAfterUpdate()
    {
        counter->count = 0;
        child->update();
        settle();
        return counter->count;
    }

    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QWidget top;
    QWidget* child = nullptr;
    std::unique_ptr<PaintCounter> counter;
};

class WindowUpdateLockTest : public ::testing::Test {
protected:
    void TearDown() override { LockWindowUpdate(nullptr); }
};

TEST_F(WindowUpdateLockTest, LockedWindowPaintsNothingAndRepaintsOnceOnRelease)
{
    Window w;
    ASSERT_GT(w.paintsAfterUpdate(), 0);

    ASSERT_TRUE(LockWindowUpdate(&w.top));
    w.counter->count = 0;
    w.child->update();
    // Even repaint(), which paints at once on an unlocked widget, must paint nothing while the
    // window is locked.
    w.child->repaint();
    w.top.update();
    Window::settle();
    EXPECT_EQ(w.counter->count, 0);

    EXPECT_TRUE(LockWindowUpdate(nullptr));
    Window::settle();
    // The release produces exactly one paint of the child, not one per request made while locked.
    EXPECT_EQ(w.counter->count, 1);
    EXPECT_GT(w.paintsAfterUpdate(), 0);
}

TEST_F(WindowUpdateLockTest, OneWindowAtATime)
{
    Window a;
    Window b;
    ASSERT_TRUE(LockWindowUpdate(&a.top));
    EXPECT_FALSE(LockWindowUpdate(&b.top));
    // Locking the window that already holds the lock is refused as well.
    EXPECT_FALSE(LockWindowUpdate(&a.top));

    EXPECT_GT(b.paintsAfterUpdate(), 0);   // the refused window was left as it was
    EXPECT_EQ(a.paintsAfterUpdate(), 0);   // and the holder still holds

    LockWindowUpdate(nullptr);
    EXPECT_TRUE(LockWindowUpdate(&b.top));
    EXPECT_EQ(b.paintsAfterUpdate(), 0);
}

TEST_F(WindowUpdateLockTest, GuardReleasesWhenAnExceptionLeavesItsScope)
{
    Window w;
    Window other;
    try {
        WindowUpdateLock lock(&w.top);
        EXPECT_TRUE(lock.held());
        EXPECT_EQ(w.paintsAfterUpdate(), 0);
        throw std::runtime_error("step failed");
    } catch (const std::runtime_error&) {
    }
    Window::settle();
    // Unwinding the exception released the lock, and the update held back during the lock then
    // painted once.
    EXPECT_EQ(w.counter->count, 1);
    EXPECT_TRUE(LockWindowUpdate(&other.top));
}

TEST_F(WindowUpdateLockTest, RefusedGuardLeavesTheHoldersLock)
{
    Window holder;
    Window refused;
    ASSERT_TRUE(LockWindowUpdate(&holder.top));
    {
        WindowUpdateLock lock(&refused.top);
        EXPECT_FALSE(lock.held());
        EXPECT_GT(refused.paintsAfterUpdate(), 0);   // the work runs unlocked
    }
    EXPECT_EQ(holder.paintsAfterUpdate(), 0);
    // The refused guard's destructor left the holder's lock in place, so a new lock on the refused
    // window still fails.
    EXPECT_FALSE(LockWindowUpdate(&refused.top));
}

TEST_F(WindowUpdateLockTest, DestroyedHolderFreesTheLock)
{
    auto gone = std::make_unique<QWidget>();
    ASSERT_TRUE(LockWindowUpdate(gone.get()));
    // Destroying the locked widget frees the lock without any release call.
    gone.reset();
    Window w;
    EXPECT_TRUE(LockWindowUpdate(&w.top));
}

} // namespace
