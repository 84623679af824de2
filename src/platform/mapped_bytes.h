#pragma once
// Bytes of megabytes in a mapping of their own, for a buffer that a writer
// fills whole before it is read (the league cluster inflated from a result
// packet). Growing it clears nothing: the writer writes every byte it hands
// on. The mapping starts on a 2 MiB boundary and spans whole 2 MiB runs,
// with the system asked for large pages there: its first writes then take a
// page fault for every 2 MiB rather than one for every 4 KiB (where the
// system gives no large pages, it takes the usual ones).
#include <cstddef>
#include <string_view>

class MappedBytes {
public:
    MappedBytes() = default;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;
    MappedBytes(MappedBytes&& o) noexcept { swap(o); }
    MappedBytes& operator=(MappedBytes&& o) noexcept
    {
        swap(o);
        return *this;
    }
    ~MappedBytes();

    char* data() { return at_; }
    const char* data() const { return at_; }
    size_t size() const { return size_; }
    size_t capacity() const { return room_; }
    std::string_view view() const { return {at_, size_}; }
    operator std::string_view() const { return view(); }

    // `bytes` long: the bytes it held up to there kept, the rest as they lie
    // (to be written). Throws std::bad_alloc when no memory is left.
    void resizeForOverwrite(size_t bytes);
    void clear() { size_ = 0; }
    void swap(MappedBytes& o) noexcept;

private:
    char* at_ = nullptr;
    size_t size_ = 0, room_ = 0;
};
