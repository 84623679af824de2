#pragma once
// The league office's one message for an account (`member`.`message`): read
// for the private message window and marked read ("R") when the owner asks
// not to see it again. Both run on a server job (server/serverjob.h) and
// borrow their own connection of the pool.
#include <string>

struct OfficeMessage {
    bool read = false; // false: no connection or the statement failed (logged)
    std::string text;  // as stored; "" when the account has none
};
OfficeMessage readOfficeMessage(long userId);
// True when the message was marked read.
bool markOfficeMessageRead(long userId);
