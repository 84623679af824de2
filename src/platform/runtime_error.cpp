#include "platform/runtime_error.h"

#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <system_error>

const char* RunTimeError::what() const noexcept
{
    switch (number) {
    case kErrSubscript: return "run-time error 9";
    case kErrFileNotFound: return "run-time error 53";
    case kErrInputPastEnd: return "run-time error 62";
    default: return "run-time error";
    }
}

void raiseError(int number)
{
    throw RunTimeError(number);
}

std::string errorText(int number)
{
    switch (number) {
    case 0: return "No Error";
    case kErrIllegalCall: return "Illegal function call";
    case kErrOverflow: return "Overflow";
    case kErrOutOfMemory: return "Out of memory";
    case kErrSubscript: return "Subscript out of range";
    case kErrDivisionByZero: return "Division by zero";
    case kErrBadFileNumber: return "Bad file name or number";
    case kErrFileNotFound: return "File not found";
    case kErrBadFileMode: return "Bad file mode";
    case kErrDeviceIo: return "Device I/O error";
    case kErrFileExists: return "File already exists";
    case kErrDiskFull: return "Disk full";
    case kErrInputPastEnd: return "Input past end";
    case kErrPermissionDenied: return "Permission denied";
    case kErrPathFileAccess: return "Path/File access error";
    case kErrPathNotFound: return "Path not found";
    default: return "Error " + std::to_string(number);
    }
}

namespace {

int numberOfErrorCode(const std::error_code& ec)
{
    if (ec == std::errc::no_such_file_or_directory)
        return kErrFileNotFound;
    if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
        ec == std::errc::read_only_file_system)
        return kErrPermissionDenied;
    if (ec == std::errc::no_space_on_device)
        return kErrDiskFull;
    if (ec == std::errc::not_a_directory)
        return kErrPathNotFound;
    if (ec == std::errc::io_error)
        return kErrDeviceIo;
    return kErrPathFileAccess;
}

} // namespace

int currentErrorNumber() noexcept
{
    try {
        throw;
    } catch (const RunTimeError& e) {
        return e.number;
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    } catch (const std::length_error&) {
        return kErrOutOfMemory;
    } catch (const std::out_of_range&) {
        return kErrSubscript;
    } catch (const std::filesystem::filesystem_error& e) {
        return numberOfErrorCode(e.code());
    } catch (const std::ios_base::failure&) {
        return kErrDeviceIo;
    } catch (const std::system_error& e) {
        return numberOfErrorCode(e.code());
    } catch (...) {
        return kErrIllegalCall;
    }
}
