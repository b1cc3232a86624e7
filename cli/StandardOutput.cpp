#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "cli/CliOptions.h"
#include "results/PrintableText.h"
#include "wholefile/SystemErrorText.h"

namespace Kolvaro {
namespace {

bool IsOpen(int descriptor) {
    return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF;
}

// Puts /dev/null on a closed descriptor.
void OccupyWithNull(int descriptor) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0 && null != descriptor) {
        ::dup2(null, descriptor);
        ::close(null);
    }
}

} // namespace

DescriptorBuffer::DescriptorBuffer(int descriptor) : Descriptor(descriptor) {
    setp(Buffer.data(), Buffer.data() + Buffer.size());
}

void DescriptorBuffer::MarkFailed(int error) {
    if (FirstError == 0)
        FirstError = error;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!Drain())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int DescriptorBuffer::sync() {
    return Drain() ? 0 : -1;
}

bool DescriptorBuffer::Drain() {
    const char* next = pbase();
    auto left = static_cast<std::size_t>(pptr() - pbase());
    setp(Buffer.data(), Buffer.data() + Buffer.size());
    while (FirstError == 0 && left > 0) {
        const ssize_t written = ::write(Descriptor, next, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            MarkFailed(written < 0 ? errno : EIO);
            break;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return FirstError == 0;
}

StandardOutput::StandardOutput() : Buffer(STDOUT_FILENO) {
    if (!IsOpen(STDOUT_FILENO)) {
        Buffer.MarkFailed(EBADF);
        OccupyWithNull(STDOUT_FILENO);
    }
    if (!IsOpen(STDERR_FILENO))
        OccupyWithNull(STDERR_FILENO);
    Previous = std::cout.rdbuf(&Buffer);
}

StandardOutput::~StandardOutput() {
    std::cout.flush();
    std::cout.rdbuf(Previous);
}

int StandardOutput::Finish(int code, std::ostream& err) {
    std::cout.flush();
    if (Buffer.Error() == 0)
        return code;
    WriteErrorLine(err, OutputFailedText(Buffer.Error()));
    return ExitCode::UsageOrRead;
}

std::string OutputFailedText(int error) {
    return "cannot write the output: " + SystemErrorText(error);
}

} // namespace Kolvaro
