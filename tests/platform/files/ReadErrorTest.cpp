#include "common/TestEnvironment.h"
#include "platform/richtext/TWPRichText.h"

#include <QFile>
#include <climits>
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// One file whose reads fail with EIO from a given offset on, as a bad sector would make
// them; every other read of the process goes to the system unchanged.
QByteArray faultyFile;
off_t failFrom = 0;

bool isFaulty(int fd)
{
    if (faultyFile.isEmpty())
        return false;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), target,
                                      sizeof target);
    return length > 0 && QByteArray(target, int(length)) == faultyFile;
}

class ReadFailsFrom {
public:
    ReadFailsFrom(const QString& path, off_t offset)
    {
        faultyFile = QFile::encodeName(path);
        failFrom = offset;
    }
    ~ReadFailsFrom() { faultyFile.clear(); }
};

} // namespace

extern "C" ssize_t read(int fd, void* into, size_t count)
{
    if (isFaulty(fd)) {
        const off_t at = ::lseek(fd, 0, SEEK_CUR);
        if (at >= failFrom) {
            errno = EIO;
            return -1;
        }
        count = std::min(count, static_cast<size_t>(failFrom - at));
    }
    return ::syscall(SYS_read, fd, into, count);
}

namespace {

struct ReadError {
    const char* what;
    const char* name;
    QByteArray content;
    off_t failFrom;
    QStringList shown;
};

void PrintTo(const ReadError& c, std::ostream* out) { *out << c.what; }

class ReadErrorTest : public ::testing::TestWithParam<ReadError> {};

// Only the open fails a load; an error met while reading keeps what was read up to there.
TEST_P(ReadErrorTest, KeepsWhatWasReadBeforeIt)
{
    const QString path = testing_env::writeScratchFile(GetParam().name, GetParam().content);
    platform::TWPRichText view;
    {
        ReadFailsFrom fault(path, GetParam().failFrom);
        EXPECT_NO_THROW(view.LoadDocument(path));
    }
    QStringList shown;
    for (int i = 0; i < view.Paragraphs().Count(); ++i)
        shown << view.Paragraphs().Text(i);
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadErrorTest, ::testing::Values(
    ReadError{"plain_text", "broken.txt", "first\r\nsecond\r\nthird\r\n", 15, {"first", "second"}},
    ReadError{"rich_text", "broken.rtf", "{\\rtf1 one\\par two\\par three\\par}", 21, {"one", "two"}},
    ReadError{"at_the_start", "broken-start.txt", "text", 0, {}}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
