#pragma once

#include <QString>

namespace platform {

// A text-file variable of the run time: AssignFile names the file, Reset opens it for reading
// (sharing reading with others), CloseFile closes it. Reset raises EInOutError with a
// Windows-style error code: 2 "File not found", 3 "Invalid filename", 4 "Too many open files",
// 5 "File access denied" (a folder too), 32 for a file another holds exclusively.
class TextFile {
public:
    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void AssignFile(const QString& path);
    void Reset();
    void CloseFile();

private:
    QString path_;
    int fd_ = -1;
};

// The message of an input/output error code: "I/O error %d" for a code without its own.
QString InOutErrorMessage(int code);

} // namespace platform
