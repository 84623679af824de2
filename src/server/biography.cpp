#include "server/biography.h"

#include "server/sqlstatements.h"

std::string storedBiography(int playerNumber)
{
    int status = 0;
    const std::string bio = MySQL_SelectValueByNumber("bio", "bios", "pid", playerNumber, status);
    return status == 1 ? bio : std::string();
}
