#include "frame/folders.h"

#include "frame/globals.h"
#include "platform/fileutil.h"

int FSO_DELTREE(const std::string& folder, int clearReadOnly)
{
    return deleteFolderTree(folder, clearReadOnly, {nb_data_loc});
}
