#pragma once
// kolvaro-calc's standard output, written through a buffer that notices a write that fails: a
// full disk, a closed descriptor, a reader that went away. A script must not take a failed
// write for a result.

#include <array>
#include <iosfwd>
#include <streambuf>
#include <string>

namespace Kolvaro {

// A stream buffer on a file descriptor. After the first write that fails it keeps that
// write's errno and drops everything after it.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int descriptor);
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // errno of the first write that failed; 0 while every write succeeded.
    int Error() const { return FirstError; }
    // Counts the output as failed with errno error from now on.
    void MarkFailed(int error);

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool Drain();

    int Descriptor;
    int FirstError = 0;
    std::array<char, 64 * 1024> Buffer;
};

// While it lives, std::cout writes to standard output through a DescriptorBuffer. A closed
// standard output or error is first given /dev/null, so that no file the program opens later
// takes its number; a closed standard output then counts as failed (EBADF).
class StandardOutput {
public:
    StandardOutput();
    ~StandardOutput();
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;

    // Flushes std::cout. When some output could not be written, names the cause on err and
    // gives ExitCode::UsageOrRead; otherwise gives code.
    int Finish(int code, std::ostream& err);

private:
    DescriptorBuffer Buffer;
    std::streambuf* Previous;
};

// "cannot write the output: " and the system's text for errno error.
std::string OutputFailedText(int error);

} // namespace Kolvaro
