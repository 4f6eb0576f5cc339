#pragma once

#include <QString>
#include <string>

namespace platform {

// A file opened for reading with writing by others denied: a shared lock that is refused
// while another holds the file exclusively, kept until the file is closed. Drive-letter paths
// go through the drive map. A file that is missing, not a regular file, unreadable or held
// that way raises EFOpenError "Cannot open file %s" with the path as given. Only the open
// fails: a read error after it ends the content at what was read up to there.
class SharedReadFile {
public:
    explicit SharedReadFile(const QString& path);
    ~SharedReadFile();
    SharedReadFile(const SharedReadFile&) = delete;
    SharedReadFile& operator=(const SharedReadFile&) = delete;

    std::string readAll();

private:
    [[noreturn]] void fail() const;
    size_t readSome(char* into, size_t size);   // 0 at the end of the file or on a read error

    QString path_;
    int fd_ = -1;
};

} // namespace platform
