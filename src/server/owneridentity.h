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
    NameRefused,    // the stored user name is no account name: no sign-in was tried
    SignInRefused,  // the server refused the account's sign-in (its name or install code)
};

struct OwnerIdentityCheck {
    OwnerIdentity result = OwnerIdentity::NoAnswer;
    long serverUserId = 0; // the owner the server named, 0 when none
    std::string message;   // for the owner, empty when Confirmed or Office
};

// True for a positive whole number of at most nine digits, as an owner id
// is written: digits only, no sign, no blanks, no fraction.
bool ownerIdTextValid(const std::string& text);

// True for a name the league server gives an account: 1 to 32 letters
// (a to z, A to Z), digits and underscores.
bool accountNameValid(const std::string& name);
// Before a sign-in: NameRefused, with its message, for an account name no
// account can have (nothing of it is sent, however long it is); otherwise
// NoAnswer and no message.
OwnerIdentityCheck accountNameCheck(const std::string& account);
// After a sign-in of the account failed: SignInRefused, with its message,
// when the calling thread's pending SQL errors say that the server refused
// the account (SQLSTATE 28000) rather than that it could not be reached;
// otherwise NoAnswer and no message.
OwnerIdentityCheck signInFailureCheck(const std::string& account);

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
