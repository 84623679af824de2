#pragma once
// Whom the program acts for. The owner's user id in the key store
// ("accessory_kit") only says which owner this computer was set up for; the
// league server says which owner the signed-in account is. The program acts
// for an owner only when the two agree and the stored id is a positive whole
// number.
#include <string>

enum class OwnerIdentity {
    Confirmed,      // the stored id is the account's owner
    Office,         // the account is the league office's: no owner to match
    NotANumber,     // the stored id is not a positive whole number
    Disagrees,      // the server knows the account as another owner
    NotAnOwner,     // the server knows the account as no owner at all
    NoAnswer,       // the server could not be asked
};

struct OwnerIdentityCheck {
    OwnerIdentity result = OwnerIdentity::NoAnswer;
    long serverUserId = 0; // the owner the server named, 0 when none
    std::string message;   // for the owner, empty when Confirmed or Office
};

// True for a positive whole number of at most nine digits, as an owner id
// is written: digits only, no sign, no blanks, no fraction.
bool ownerIdTextValid(const std::string& text);

// Checks the stored id `keyStoreId` against what the league server tells the
// signed-in account (a pool read connection).
OwnerIdentityCheck checkOwnerIdentity(const std::string& keyStoreId);

// Stores the owner's new e-mail address in the account's `member` row (a
// server job of the settings window); true when written.
bool storeOwnerEmail(long userId, const std::string& address);

// The account of a user name, as the launcher's administrator override takes
// it over (a server job); userId 0 when the name is unknown. E-mail and
// install code are read one by one, so an e-mail holding "," cannot shift the
// code.
struct OwnerAccountRow {
    long userId = 0;
    std::string email;
    std::string installCode;
};
OwnerAccountRow lookupOwnerAccount(const std::string& userName);
