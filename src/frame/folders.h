#pragma once
// The program's guarded folder delete: FSO_DELTREE over the platform's tree
// delete, keeping the data folder (`nb_data_loc`) and every folder that holds it.
#include <string>

// 0 when the folder and everything in it is deleted, -100 otherwise.
int FSO_DELTREE(const std::string& folder, int clearReadOnly);
