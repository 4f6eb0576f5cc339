#pragma once

#include <QString>
#include <exception>

namespace platform {

// Base of every error the platform raises; the application's default handler shows message().
class Exception : public std::exception {
public:
    explicit Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A file could not be opened: "Cannot open file %s".
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A class looked up by name is not registered: "Class %s not found".
class EClassNotFound : public Exception {
public:
    using Exception::Exception;
};

// A stored form could not be read: "Property %s does not exist", "Property is read-only".
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A date or number could not be converted.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Printer object failures, e.g. "There is no default printer currently selected".
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

// A file of the run time's own file variables failed; the code is the system's error code.
class EInOutError : public Exception {
public:
    EInOutError(int code, QString message) : Exception(std::move(message)), ErrorCode(code) {}
    int ErrorCode;
};

// A control could not take what it was given, e.g. "Failed to Load Stream".
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
