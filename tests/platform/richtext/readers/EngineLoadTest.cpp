/*
 * Checks how the engine loads a file. Plain text becomes one paragraph per line in the fixture's
 * fixed attributes, and RTF keeps its formatting. A load reports the caret once each way and
 * leaves no page break before the first paragraph. A file that cannot be opened, is locked or has
 * no reader is refused, and the text stays as it was. loadRichEditFile picks its reader by content
 * alone. ExclusiveHolder forks a child that takes a flock, so the lock belongs to another process
 * for as long as the holder lives.
 */
#include "../EngineFixture.h"
#include "common/TestEnvironment.h"
#include "platform/core/Exception.h"

#include <QDir>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::EClassNotFound;
using platform::EFOpenError;
using testing_env::writeScratchFile;

namespace {

// Holds an exclusive flock on a file from a child process until destroyed.
class ExclusiveHolder {
public:
    // Two pipes are used. The child sends one byte on ready to say whether it holds the lock, and
    // it waits on release until the parent lets it go.
    explicit ExclusiveHolder(const QString& path)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) {
            ADD_FAILURE() << "pipe";
            return;
        }
        // The child closes the pipe ends it does not use, so the parent's close of release is the
        // only thing that ends the child's read.
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            // LOCK_EX blocks until the lock is granted. 'n' reports a failed open or flock.
            const char locked = (fd >= 0 && ::flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
            (void)!::write(ready[1], &locked, 1);
            char any;
            (void)!::read(release[0], &any, 1); // returns when the parent closes its end
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        // The write end of release stays open until the destructor, and that keeps the child, and
        // so its lock, alive.
        release_ = release[1];
        // If the child dies before writing, the read returns nothing and locked stays 'n', so the
        // expectation fails.
        char locked = 'n';
        (void)!::read(ready[0], &locked, 1);
        ::close(ready[0]);
        EXPECT_EQ(locked, 'y');
    }
    // The release end must be closed before waitpid. Otherwise the child stays blocked on its read
    // and waitpid never returns.
    ~ExclusiveHolder()
    {
        ::close(release_);
        ::waitpid(child_, nullptr, 0);
    }

private:
    int release_ = -1;
    pid_t child_ = -1;
};

} // namespace

class EngineLoad : public EngineFixture {
protected:
    // Expects the load to fail with exactly this message and to leave the text as it was.
    template <typename Error>
    void expectRefused(const QString& path, const QString& message)
    {
        // The known content "kept" lets the checks below see that a refused load left the document
        // untouched.
        setParagraphs({"kept"});
        try {
            engine.loadFile(path);
            // Reached only when no exception was thrown. An exception of another type leaves the
            // test uncaught.
            ADD_FAILURE() << "loaded " << path.toStdString();
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), message);
        }
        EXPECT_EQ(engine.document().paragraphCount(), 1);
        EXPECT_EQ(engine.document().text(0), "kept");
    }
};

TEST_F(EngineLoad, PlainTextBecomesOneParagraphPerLineInTheInsertionFont)
{
    // The form feed between "third " and " line" is dropped, which leaves two spaces. The CR LF
    // pair gives an empty paragraph, and the last line counts though it has no line end.
    const QString path = writeScratchFile("lines.txt", "first\r\n\r\nthird \x0c line\r\nlast");
    engine.loadFile(path);
    const auto& document = engine.document();
    ASSERT_EQ(document.paragraphCount(), 4);
    EXPECT_EQ(document.text(0), "first");
    EXPECT_EQ(document.text(1), "");
    EXPECT_EQ(document.text(2), "third  line");
    EXPECT_EQ(document.text(3), "last");
    EXPECT_EQ(document.attributes().at(document.attrAt(3, 0)), fixed);
    EXPECT_EQ(engine.caretPosition(), 0);
}

TEST_F(EngineLoad, RichTextKeepsItsFormatting)
{
    const QString path = writeScratchFile("styled.rtf", "{\\rtf1\\ansi plain \\b bold\\b0\\par second}");
    // "plain " is six characters, so offset 7 lies inside "bold", set by \b. Offset 0 is before
    // \b.
    engine.loadFile(path);
    const auto& document = engine.document();
    ASSERT_EQ(document.paragraphCount(), 2);
    EXPECT_EQ(document.text(0), "plain bold");
    EXPECT_EQ(document.text(1), "second");
    EXPECT_FALSE(document.attributes().at(document.attrAt(0, 0)).bold);
    EXPECT_TRUE(document.attributes().at(document.attrAt(0, 7)).bold);
}

TEST_F(EngineLoad, ALoadReportsTheCaretOnceEachWay)
{
    // The caret starts at 0. The load must still call each of the two position callbacks once.
    engine.setCaret(0);
    int x = 0;
    int y = 0;
    engine.onXPosChanged = [&] { ++x; };
    engine.onYPosChanged = [&] { ++y; };
    engine.loadFile(writeScratchFile("report.txt", "abc\r\ndef"));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
}

TEST_F(EngineLoad, TheFirstParagraphNeverStartsAPageAfterALoad)
{
    // The \page before the first paragraph is not kept after the load.
    engine.loadFile(writeScratchFile("paged.rtf", "{\\rtf1 \\page first\\par\\page second}"));
    EXPECT_FALSE(engine.document().newPageBefore(0));
}

TEST_F(EngineLoad, FilesThatCannotBeOpenedAreRefusedWithTheirPath)
{
    // A missing file and a folder give the same EFOpenError, and its message names the path.
    const QString missing = testing_env::config().scratchDir() + "/missing.txt";
    expectRefused<EFOpenError>(missing, "Cannot open file " + missing);
    const QString folder = testing_env::config().scratchDir() + "/folder.txt";
    QDir().mkpath(folder);
    expectRefused<EFOpenError>(folder, "Cannot open file " + folder);
}

TEST_F(EngineLoad, AFileHeldExclusivelyElsewhereIsRefused)
{
    const QString path = writeScratchFile("held.txt", "held");
    {
        ExclusiveHolder otherProcess(path);
        expectRefused<EFOpenError>(path, "Cannot open file " + path);
    }
    // flock locks belong to each open file description, so a second open inside this process also
    // conflicts with the engine's own open.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    expectRefused<EFOpenError>(path, "Cannot open file " + path);
    ::close(fd);
    // Once the descriptor is closed the lock is gone and the same file loads.
    engine.loadFile(path);
    EXPECT_EQ(engine.document().text(0), "held");
}

TEST_F(EngineLoad, HtmlIsRefusedForWantOfAReader)
{
    const QString path = writeScratchFile("page.htm", "<p>hello</p>");
    // The .htm extension chooses the HTML format, and with no reader for it the load throws
    // EClassNotFound.
    expectRefused<EClassNotFound>(path, "Class TWPHTMLReader not found");
}

TEST_F(EngineLoad, RichEditLoadingGoesByTheContentAlone)
{
    struct Case {
        const char* name;
        const char* content;
        std::vector<std::string> paragraphs;
    };
    // The extension is ignored here. RTF content in a .txt is read as RTF. HTML in a .htm is kept
    // as plain lines, tags included, and plain words in a .rtf stay plain.
    const Case cases[] = {
        {"styled.txt", "{\\rtf1\\ansi plain \\b bold\\b0\\par second}", {"plain bold", "second"}},
        {"page.htm", "<p>hello</p>\r\nnext", {"<p>hello</p>", "next"}},
        {"plain.rtf", "not rich\r\ntext", {"not rich", "text"}},
    };
    for (const Case& each : cases) {
        engine.loadRichEditFile(writeScratchFile(each.name, each.content));
        std::vector<std::string> paragraphs;
        for (int i = 0; i < engine.document().paragraphCount(); ++i)
            paragraphs.emplace_back(engine.document().text(i));
        EXPECT_EQ(paragraphs, each.paragraphs) << each.name;
    }
    const QString missing = testing_env::config().scratchDir() + "/missing.dat";
    EXPECT_THROW(engine.loadRichEditFile(missing), EFOpenError);
}
