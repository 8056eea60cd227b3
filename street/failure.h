#pragma once

#include <stdexcept>
#include <string>

namespace street {

// The kinds of failure an error trap can meet; the description says what happened.
enum class FailureKind {
    FileCannotBeOpened,
    EndOfFile,
    SubscriptOutOfRange,
    NoSuchControl,
    Overflow,
    InvalidArgument,
    InvalidPicture,
    NoFreeLot,
    Platform,
};

class Failure : public std::runtime_error {
public:
    Failure(FailureKind kind, const std::string &description)
        : std::runtime_error(description), m_kind(kind)
    {
    }
    FailureKind kind() const { return m_kind; }
    std::string description() const { return what(); }

private:
    FailureKind m_kind;
};

// Thrown out of a yield when the window is going away in the middle of a command.
// Error traps catch only Failure, so this unwinds every command up to the event loop.
class Abandoned {};

} // namespace street
