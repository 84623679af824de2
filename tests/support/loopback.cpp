#include "support/loopback.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <initializer_list>

namespace hlxtest {

LoopbackListener::LoopbackListener()
{
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 16) != 0 ||
        ::pipe(stop_) != 0)
        return;
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
}

LoopbackListener::~LoopbackListener()
{
    for (int fd : {fd_, stop_[0], stop_[1]})
        if (fd >= 0)
            ::close(fd);
}

void LoopbackListener::signalStop()
{
    if (stop_[1] >= 0) {
        char c = 0;
        (void)!::write(stop_[1], &c, 1);
    }
}

} // namespace hlxtest
