#pragma once
// The bytes of a line file read a piece at a time into one room of its own
// (a quarter of a megabyte, or more for a longer line), each piece whole
// lines: a cluster of megabytes is parsed as it is read, without a copy of
// the whole of it, whose fresh pages would cost more than the parse. The
// bytes come from a source: a file, or an archive's entry as it is
// inflated.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

class PieceFeed {
public:
    // Fills `to` with up to `size` more bytes: how many, 0 at the end. A
    // source that fails raises its run-time error (or ends, when its owner
    // learns of the failure otherwise).
    using Source = std::function<size_t(char* to, size_t size)>;

    explicit PieceFeed(Source source) : source_(std::move(source)) {}
    // The file of the open descriptor, closed with the feed; a failed read
    // raises errorOf(errno).
    PieceFeed(int fd, int (*errorOf)(int errnum));
    PieceFeed(const PieceFeed&) = delete;
    PieceFeed& operator=(const PieceFeed&) = delete;

    // The next piece: the lines after those of the last piece, up to the
    // last line whose ending is read whole (a CR, and its LF when one
    // follows); at the end of the bytes the rest, a last line without ending
    // included. Empty at the end.
    std::string_view next();

private:
    void grow();

    Source source_;
    std::unique_ptr<char[]> room_;
    size_t size_ = 0, have_ = 0, cut_ = 0;
    bool ended_ = false;
};
